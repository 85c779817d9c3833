// The sales-order editor against the fake service's sales orders: a new order's defaults and
// buttons, the form by rights and dispatch type, goods taken from stock (on top, reversed,
// without a number dropped), copied and deleted (saved and unsaved, with the blank line), the
// subtotal and total arithmetic with its overflow, the stock-out with its date prompt, prints
// of an unsaved order warned, Esc reloading and the service refusing without the right.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/pss/PssPageSample.h"
#include "tests/support/FakeServicePss.h"
#include "tests/support/FakeServicePssOrderChain.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/pss/sales/RZPSSSalesOrderDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using SoLine = std::map<std::string, std::string>;

// The stock picker as the editor opens it by name: it hands back the rows a test prepared, as
// the picker hands its picked rows to the opener's tree.
class ScriptedSalesStockPicker : public CRZBaseDlg
{
  public:
    // The dialog holds no rows itself. The registered creator fills the opener's tree, and the
    // window exists so that a test can end it with OK or Cancel.
    explicit ScriptedSalesStockPicker(CWnd* parent) : CRZBaseDlg(CRZBaseDlg::kEmptyTemplate, parent) {}
};

} // namespace

class PssSalesOrderEditorTest : public PssPageTest
{
  protected:
    // The base set-up runs first because the rights are granted on the sample it prepares. All
    // three sales rights are given here, so a test about missing rights has to take them away
    // again.
    void SetUp() override
    {
        PssPageTest::SetUp();
        for (const char* right : {"pss_s_order_new", "pss_s_order_update", "pss_s_order_out"})
            pss.Grant(right);
        // The rows go into the result tree as soon as the dialog is created, before anyone presses
        // OK. A cancelled picker therefore leaves rows in the tree too, and the editor has to
        // judge by the dialog's result and not by the tree's content.
        RegisterDialogCreator("CWarehouseAddGoodsForOutDlg", [this](const DialogOpenArgs& args) {
            // Kept so that a test can check afterwards which filters the editor passed to the
            // picker.
            pickerArgs = args;
            for (const SoLine& fields : picked) {
                if (args.resultTree == nullptr)
                    break;
                CAPPParamItem* item = args.resultTree->AddObject("item");
                for (const auto& [name, value] : fields)
                    item->AddChild(name, value);
            }
            return std::unique_ptr<CMyDialog>(std::make_unique<ScriptedSalesStockPicker>(args.owner));
        });
    }
    // The creator captures this fixture, so it is replaced by an empty one before the fixture goes
    // away; a later test opening the picker would otherwise call into a destroyed object.
    void TearDown() override
    {
        RegisterDialogCreator("CWarehouseAddGoodsForOutDlg", {});
        PssPageTest::TearDown();
    }
    // Opens the editor as for a new record, with the customer handed over by the opener. No id is
    // passed, so the order counts as unsaved until a save brings one back.
    std::unique_ptr<CRZPSSSalesOrderDlg> OpenNew()
    {
        DialogOpenArgs args;
        args.newRecord = true;
        args.width = 1200;
        args.height = 760;
        args.SetField("customer_id", "3001");
        args.SetField("customer_name", platform::GbkToUtf8String("杭州恒达纺织有限公司").c_str());
        return Make<CRZPSSSalesOrderDlg>("CRZPSSSalesOrderDlg", args, CRZBaseDlg::kEmptyTemplate);
    }
    // Opens an order the fake service already holds and waits until its header and lines have
    // arrived. Returns null when the editor could not be made, so callers assert on the result
    // first.
    std::unique_ptr<CRZPSSSalesOrderDlg> OpenStored(const char* id, bool modify)
    {
        DialogOpenArgs args;
        args.width = 1200;
        args.height = 760;
        args.SetField("order_type", "sales");
        args.SetField("id", id);
        auto editor = Make<CRZPSSSalesOrderDlg>("CRZPSSSalesOrderDlg", args, CRZBaseDlg::kEmptyTemplate);
        if (!editor)
            return nullptr;
        // The number of lines to wait for comes from the service's own data, which lets one helper
        // serve orders of different lengths.
        const size_t lines = PssOrderChain(fake, kPssSalesSide).Lines(id).size();
        // Both conditions are needed: the grid may be complete while the header's state is still
        // empty, and the buttons depend on that state. A timeout records a failure but still
        // returns the editor.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return editor->GoodsGrid() != nullptr &&
                       editor->GoodsGrid()->GetItemCount() == static_cast<int>(lines) &&
                       !editor->m_record.GetValue("pss_state").IsEmpty();
            },
            10000));
        // Edit mode is entered after loading has finished, since the command acts on the loaded
        // order and its state.
        if (modify)
            editor->OnCommandId(0, kCmdModify);
        return editor;
    }
    void Pick(CRZPSSSalesOrderDlg& editor, std::vector<SoLine> records)
    {
        picked = std::move(records);
        // The answer is queued before the command because opening the picker blocks until the
        // dialog ends. Queued afterwards, it would come too late.
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CMyDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
        editor.OnCommandId(0, kCmdAdd);
        // Drops an answer that was not used, so that it cannot close some later dialog of the same
        // test.
        platform::test::ClearModalScript();
    }
    // Lists the lines from top to bottom by their number; a blank line shows up as an empty
    // string. Tests compare the whole list, which checks order, count and blank lines at once.
    static std::vector<std::string> Numbers(CRZPSSSalesOrderDlg& editor)
    {
        std::vector<std::string> numbers;
        CMyListCtrl* grid = editor.GoodsGrid();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
            numbers.push_back(grid->GetItemData(grid->GetRowId(pos))->GetValue("number").str());
        return numbers;
    }
    // Returns a row id and not a position, so the result can be kept while other lines are
    // handled. If no line matches, it records a failure and returns 0, and the test runs on.
    static int RowOfLine(CRZPSSSalesOrderDlg& editor, const char* number)
    {
        CMyListCtrl* grid = editor.GoodsGrid();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("number") == number)
                return grid->GetRowId(pos);
        }
        ADD_FAILURE() << "no line " << number;
        return 0;
    }
    // Imitates a user committing a cell: the text is written first, then the editor is told which
    // cell changed, because its handler works from the grid's content. The ASSERT leaves this
    // helper alone, not the calling test.
    static void EditCell(CRZPSSSalesOrderDlg& editor, int rowId, const char* column, const char* text)
    {
        CMyListCtrl* grid = editor.GoodsGrid();
        const ColumnInfo* info = grid->FindColumnByName(column);
        ASSERT_NE(info, nullptr) << column;
        (void)grid->SetItemTextByName(rowId, column, text);
        editor.OnListRowChanged(editor.GoodsList()->id, MakeGridCellParam(info->m_index, rowId));
    }
    static std::string Cell(CRZPSSSalesOrderDlg& editor, int rowId, const char* column)
    {
        return editor.GoodsGrid()->GetItemTextByName(rowId, column).str();
    }
    // Reads the value shown on the form. Tests that look at m_record instead check the record
    // behind it, and the two are compared separately on purpose where both matter.
    static std::string Field(CRZPSSSalesOrderDlg& editor, const char* name)
    {
        return editor.GetItemValue(CRZPSSSalesOrderDlg::kTable, name).str();
    }
    static void Select(CRZPSSSalesOrderDlg& editor, int rowId)
    {
        CMyListCtrl* grid = editor.GoodsGrid();
        // The selection takes a position while the tests hold row ids, hence the conversion.
        grid->SetCurSel(grid->GetRowIndex(rowId));
        platform::test::ProcessEvents();
        // Called outright so that the button states a test reads next already reflect the new
        // selection.
        editor.UpdateButtons();
    }
    static bool Present(CMyDialog& dialog, int id) { return dialog.FindItemById(id) != nullptr; }

    std::vector<SoLine> picked;
    DialogOpenArgs pickerArgs;
};

TEST_F(PssSalesOrderEditorTest, ANewOrderStartsInStateOneWithTheCustomerAndTheSessionsWarehouse)
{
    // The clock is pinned before the editor opens, because the default times are taken while it
    // opens. Both time fields must then equal this second exactly.
    const platform::test::PinnedWallClock clock(2026, 12, 20, 9, 5, 7);
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    for (const auto& [field, value] :
         {std::pair{"pss_state", "1"}, std::pair{"o_type", "1"},
          std::pair{"making_time", "2026-12-20 09:05:07"}, std::pair{"p_out_time", "2026-12-20 09:05:07"},
          std::pair{"warehouse_id", "301"}})
        EXPECT_EQ(editor->m_record.GetValue(field), value) << field;
    EXPECT_EQ(Field(*editor, "customer_id"), "3001");
    EXPECT_EQ(Field(*editor, "making_time").substr(0, 10), "2026-12-20");
    ASSERT_NE(editor->GoodsGrid(), nullptr);
    // A new order can take lines and be saved at once, with no change made first.
    for (int id : {kCmdAdd, kCmdSave})
        EXPECT_TRUE(IsEnabled(*editor, id)) << id;
    for (int id : std::initializer_list<int>{kCmdModify, kCmdStockOut, kCmdCopyNew, kCmdDeleteRow,
                                             kCmdPrintGoodsLabels})
        EXPECT_FALSE(IsEnabled(*editor, id)) << id;
    // The two line buttons share an item name and are still two buttons.
    EXPECT_NE(editor->FindItemById(kCmdCopyNew), editor->FindItemById(kCmdDeleteRow));
    EXPECT_NE(editor->FindItemById(kCmdPrintDeliveryNote), editor->FindItemById(kCmdPrint));
}

// The expected names keep the order in which they are asked for, so a field added to the question
// must be placed in the same spot in the answer if it is read-only.
TEST_F(PssSalesOrderEditorTest, TheHeadersOwnFieldsAreNamedAndOnlyTheDerivedOnesAreReadOnly)
{
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    EXPECT_EQ(
        ReadOnlyAmong(*editor, CRZPSSSalesOrderDlg::kTable,
                      {"making_time", "p_out_time", "out_time", "warehouse_name", "order_number",
                       "customer_name", "consignee_contact", "consignee_phone", "pss_state", "total_fee",
                       "freight_fee", "loading_fee", "o_type", "receiver", "remark", "op_name"}),
        (std::vector<std::string>{"out_time", "warehouse_name", "customer_name", "pss_state", "total_fee",
                                  "o_type", "op_name"}));
}

TEST_F(PssSalesOrderEditorTest, TheFormFollowsTheRightsAndTheDispatchType)
{
    // Either writing right brings the add, modify and save group, and the print buttons stand to
    // the right of it at 301. Without the group they move left to 18. The stock-out right changes
    // its own button and not these positions.
    struct Case {
        const char* what;
        std::vector<const char*> rights;
        bool writer;
        bool out;
        int printX;
    } const cases[] = {
        {"every right", {"pss_s_order_new", "pss_s_order_update", "pss_s_order_out"}, true, true, 10 + 291},
        {"only updates", {"pss_s_order_update"}, true, false, 10 + 291},
        {"no writing rights", {"pss_s_order_out"}, false, true, 10 + 8},
        {"none", {}, false, false, 10 + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the rights granted in the set-up; without this each row would run with all three.
        pss.rights.children.clear();
        for (const char* right : c.rights)
            pss.Grant(right);
        auto editor = OpenStored("8204", false);
        ASSERT_TRUE(editor);
        for (int id : {kCmdAdd, kCmdModify, kCmdSave})
            EXPECT_EQ(Present(*editor, id), c.writer) << id;
        EXPECT_EQ(Present(*editor, kCmdStockOut), c.out);
        ASSERT_TRUE(Present(*editor, kCmdPrintDeliveryNote));
        EXPECT_EQ(editor->FindItemById(kCmdPrintDeliveryNote)->name_rc.left, c.printX);
        // The second print button keeps its distance of 116 from the first: 417 beside 301, or 134
        // beside 18.
        EXPECT_EQ(editor->FindItemById(kCmdPrint)->name_rc.left, c.printX + 116);
        EXPECT_TRUE(Present(*editor, kCmdExit));
        editor->DestroyWindow();
    }
}

TEST_F(PssSalesOrderEditorTest, DriverDispatchMakesTheDriverAComboAndDropsTheVehicle)
{
    CSession login;
    // The session is a local object, so the global pointer is reset at the end of the test before
    // the object goes out of scope.
    theSession = &login;
    for (const char* dispatch : {"driver", "vehicle"}) {
        SCOPED_TRACE(dispatch);
        // Set before the editor opens, since the choice between driver and vehicle decides which
        // controls the form is built with.
        login.dispatchType = dispatch;
        auto editor = OpenNew();
        ASSERT_TRUE(editor);
        const CControlItem* vehicle = editor->FindItemIn(CRZPSSSalesOrderDlg::kTable, "vehicle_number");
        const CControlItem* driver = editor->FindItemIn(CRZPSSSalesOrderDlg::kTable, "driver_name");
        ASSERT_NE(driver, nullptr);
        if (std::string(dispatch) == "driver") {
            EXPECT_EQ(vehicle, nullptr);
            EXPECT_EQ(driver->type, "combo");
        } else {
            ASSERT_NE(vehicle, nullptr);
            EXPECT_EQ(vehicle->type, "combo");
            EXPECT_EQ(driver->type, "edit");
        }
        editor->DestroyWindow();
    }
    theSession = nullptr;
}

TEST_F(PssSalesOrderEditorTest, StockRowsGoOnTopInReverseAndARowWithoutANumberIsDropped)
{
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    // Three rows are picked and two arrive. Each accepted row is put on top of the previous one,
    // so SP-1003 then HD-DT150 reads HD-DT150, SP-1003 in the grid.
    Pick(*editor, {{{"id", "95112"}, {"number", "SP-1003"}, {"quantity", "4"}, {"lc", "A-01-01"}},
                   {{"id", "7399"}, {"name", "no number"}, {"quantity", "1"}},
                   {{"id", "95116"}, {"number", "HD-DT150"}, {"quantity", "5"}, {"lc", "A-02-05"}}});
    // The picker is told to show the stock of the order's own warehouse, 301, which the new order
    // took as its default.
    EXPECT_EQ(pickerArgs.GetField("pss"), "1");
    EXPECT_EQ(pickerArgs.GetField("warehouse_id"), "301");
    EXPECT_EQ(Numbers(*editor), (std::vector<std::string>{"HD-DT150", "SP-1003"}));
    CMyListCtrl* grid = editor->GoodsGrid();
    // The last one picked is the current line.
    EXPECT_EQ(grid->GetSelectedItem(), grid->GetRowId(0));
    const CRZTable* line = grid->GetItemData(RowOfLine(*editor, "HD-DT150"));
    // The picked row's id is that of the stock, so it moves to its own field and the line's id
    // stays empty. An empty id is what marks the line as not yet saved.
    EXPECT_EQ(line->GetValue("pss_goods_stock_id"), "95116");
    EXPECT_TRUE(line->GetValue("id").IsEmpty());
    EXPECT_EQ(line->GetValue("quantity"), "5");
    // Picked again: above the lines already there.
    Pick(*editor, {{{"id", "95113"}, {"number", "SP-1004"}, {"quantity", "2"}}});
    EXPECT_EQ(Numbers(*editor), (std::vector<std::string>{"SP-1004", "HD-DT150", "SP-1003"}));
    // A cancelled picker changes nothing.
    picked = {{{"id", "95114"}, {"number", "SP-1005"}, {"quantity", "1"}}};
    // The prepared row is already in the result tree when Cancel is sent, so this shows that the
    // editor ignores it.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CMyDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    editor->OnCommandId(0, kCmdAdd);
    platform::test::ClearModalScript();
    EXPECT_EQ(Numbers(*editor).size(), 3U);
}

TEST_F(PssSalesOrderEditorTest, SubtotalsAndTheTotalFollowPriceAndQuantityEdits)
{
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    Pick(*editor, {{{"id", "95112"}, {"number", "SP-1003"}, {"quantity", "3"}},
                   {{"id", "95116"}, {"number", "HD-DT150"}, {"quantity", "2"}}});
    const int yarn = RowOfLine(*editor, "SP-1003");
    const int filament = RowOfLine(*editor, "HD-DT150");
    struct Case {
        const char* what;
        int row;
        const char* column;
        const char* text;
        const char* subtotal; // of the edited row
        const char* total;
    };
    // The rows build on each other. 12.5 * 3 = 37.5; then 1.005 counts as 1.01, and 1.01 * 2 =
    // 2.02 makes 39.52; four pieces give 50 and 52.02; half a piece gives 0.505 and 50.505; the
    // zero price leaves 0.505. Reordering them changes every total that follows.
    const Case cases[] = {
        {"a price on a line of 3", yarn, "s_price", "12.5", "37.50000000", "37.5"},
        // The price counts at two decimals.
        {"a price past two decimals", filament, "s_price", "1.005", "2.02000000", "39.52"},
        // A quantity rewrites the subtotal, and the total follows it.
        {"a quantity", yarn, "quantity", "4", "50.00000000", "52.02"},
        {"a fractional quantity", filament, "quantity", "0.5", "0.50500000", "50.505"},
        {"a zero price", yarn, "s_price", "0", "0.00000000", "0.505"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditCell(*editor, c.row, c.column, c.text);
        EXPECT_EQ(Cell(*editor, c.row, "subtotal"), c.subtotal);
        EXPECT_EQ(Field(*editor, "total_fee"), c.total);
    }
    // The same amount written otherwise leaves the total's text as it is.
    editor->SetItemValue(CRZPSSSalesOrderDlg::kTable, "total_fee", "0.50500");
    EditCell(*editor, yarn, "s_price", "0.00");
    EXPECT_EQ(Field(*editor, "total_fee"), "0.50500");
    // A product past 64 bits warns and leaves the line's subtotal as it was.
    const std::vector<std::string> warnings =
        WarningsOf([&] { EditCell(*editor, filament, "s_price", "999999999999"); });
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], "数量超出范围！");
    EXPECT_EQ(Cell(*editor, filament, "subtotal"), "0.50500000");
    // The total is left alone as well, so a failed product cannot leave a total that disagrees
    // with the lines.
    EXPECT_EQ(Field(*editor, "total_fee"), "0.50500");
}

TEST_F(PssSalesOrderEditorTest, TheTotalIsComparedAtSixDecimalsOnly)
{
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    Pick(*editor, {{{"id", "95112"}, {"number", "SP-1003"}, {"quantity", "1"}}});
    const int row = RowOfLine(*editor, "SP-1003");
    struct Case {
        const char* what;
        const char* column;
        const char* text;
        const char* subtotal;
        const char* total;
    };
    // At a price of 0.01 the second row gives 0.00000001. At six decimals the total goes from
    // 0.010000 to 0.000000, so it is rewritten. The third row doubles the subtotal, but both
    // amounts are 0.000000 at six decimals, and the old text stays.
    const Case cases[] = {
        {"a cent on one piece", "s_price", "0.01", "0.01000000", "0.01"},
        // The subtotal keeps eight decimals; the total moves as the amount at six decimals does.
        {"a millionth of a piece", "quantity", "0.000001", "0.00000001", "0.00000001"},
        {"two millionths: the same amount at six decimals", "quantity", "0.000002", "0.00000002",
         "0.00000001"},
        {"half a piece", "quantity", "0.5", "0.00500000", "0.005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> warnings =
            WarningsOf([&] { EditCell(*editor, row, c.column, c.text); });
        // These amounts are tiny but valid, so no range warning may appear on the way.
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        EXPECT_EQ(Cell(*editor, row, "subtotal"), c.subtotal);
        EXPECT_EQ(Field(*editor, "total_fee"), c.total);
    }
}

// The order is opened without entering edit mode. The change notice still reaches the editor,
// which has to ignore it: the subtotal stays at 1440 although a price of 1 was written.
TEST_F(PssSalesOrderEditorTest, ACommittedCellInTheViewStateChangesNothing)
{
    auto editor = OpenStored("8201", false);
    ASSERT_TRUE(editor);
    const int yarn = RowOfLine(*editor, "SP-1003");
    const std::string total = Field(*editor, "total_fee");
    EditCell(*editor, yarn, "s_price", "1");
    // The first four characters are compared, so the number of decimals the service sends does not
    // matter.
    EXPECT_EQ(Cell(*editor, yarn, "subtotal").substr(0, 4), "1440");
    EXPECT_EQ(Field(*editor, "total_fee"), total);
}

TEST_F(PssSalesOrderEditorTest, ACopiedLineKeepsItsGoodsAndDropsItsQuantityAndPlace)
{
    auto editor = OpenStored("8201", true);
    ASSERT_TRUE(editor);
    const int yarn = RowOfLine(*editor, "SP-1003");
    Select(*editor, yarn);
    EXPECT_TRUE(IsEnabled(*editor, kCmdCopyNew));
    editor->OnCommandId(0, kCmdCopyNew);
    CMyListCtrl* grid = editor->GoodsGrid();
    ASSERT_EQ(grid->GetItemCount(), 2);
    // The copy is added below the existing line, unlike picked stock, which goes on top.
    const CRZTable* copy = grid->GetItemData(grid->GetRowId(1));
    EXPECT_EQ(copy->GetValue("number"), "SP-1003");
    EXPECT_EQ(copy->GetValue("s_price"), "360.00");
    EXPECT_EQ(copy->GetValue("pss_goods_stock_id"), "95112");
    // Without its id the copy is a new line and cannot overwrite the original when saved. Quantity
    // and place are cleared because they belong to the goods already counted on the first line.
    for (const char* field : {"id", "quantity", "bulk_quantity", "package_quantity", "lc", "trace_code"})
        EXPECT_TRUE(copy->GetValue(field).IsEmpty()) << field;
}

TEST_F(PssSalesOrderEditorTest, DeletingUnsavedLinesKeepsOneBlankLineOnlyWhenNoEmptyOneIsLeft)
{
    auto editor = OpenStored("8201", true);
    ASSERT_TRUE(editor);
    Pick(*editor, {{{"id", "95116"}, {"number", "HD-DT150"}, {"quantity", "2"}}});
    const int filament = RowOfLine(*editor, "HD-DT150");
    EditCell(*editor, filament, "s_price", "10");
    // The saved line brings 1440 and the new one 10 * 2 = 20.
    EXPECT_EQ(Field(*editor, "total_fee"), "1460");
    Select(*editor, filament);
    questions.clear();
    editor->OnCommandId(0, kCmdDeleteRow);
    // An unsaved line goes at once, without a question or a request; the saved one remains
    // with a blank line after it, and the total follows.
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fake.CallsTo("/api/deletePSSSOrderGoodsList").empty());
    EXPECT_EQ(Numbers(*editor), (std::vector<std::string>{"SP-1003", ""}));
    EXPECT_EQ(Field(*editor, "total_fee"), "1440");
    // The blank line deleted again while it is the only empty one: another takes its place.
    CMyListCtrl* grid = editor->GoodsGrid();
    Select(*editor, grid->GetRowId(1));
    editor->OnCommandId(0, kCmdDeleteRow);
    EXPECT_EQ(Numbers(*editor), (std::vector<std::string>{"SP-1003", ""}));
    // With a saved line of zero quantity no blank line is added.
    EditCell(*editor, RowOfLine(*editor, "SP-1003"), "quantity", "0");
    Select(*editor, grid->GetRowId(1));
    editor->OnCommandId(0, kCmdDeleteRow);
    EXPECT_EQ(Numbers(*editor), (std::vector<std::string>{"SP-1003"}));
}

TEST_F(PssSalesOrderEditorTest, ASavedLineIsDeletedAfterTheQuestionAndTheTotalFollows)
{
    auto editor = OpenStored("8201", true);
    ASSERT_TRUE(editor);
    Pick(*editor, {{{"id", "95116"}, {"number", "HD-DT150"}, {"quantity", "2"}}});
    EditCell(*editor, RowOfLine(*editor, "HD-DT150"), "s_price", "10");
    EXPECT_EQ(Field(*editor, "total_fee"), "1460");
    Select(*editor, RowOfLine(*editor, "SP-1003"));
    // Declined: nothing is sent.
    questions.clear();
    // The answer is set before the command, which asks its question while it runs.
    AnswerQuestion(false);
    editor->OnCommandId(0, kCmdDeleteRow);
    EXPECT_EQ(questions, (std::vector<std::string>{"您确认要【删除】该条记录吗？"}));
    EXPECT_TRUE(fake.CallsTo("/api/deletePSSSOrderGoodsList").empty());
    AnswerQuestion(true);
    editor->OnCommandId(0, kCmdDeleteRow);
    ASSERT_TRUE(AwaitPost("/api/deletePSSSOrderGoodsList", 1));
    // The request names the line by its own id, 82011, and not by the order's id.
    EXPECT_EQ(ItemsSentTo("/api/deletePSSSOrderGoodsList"), (SentItems{{"id=82011"}}));
    // The row leaves the grid after the service has answered, so the test waits for it instead of
    // looking at once.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return Numbers(*editor) == std::vector<std::string>{"HD-DT150"}; }, 5000));
    // What remains is the unsaved line, 10 * 2 = 20.
    EXPECT_EQ(Field(*editor, "total_fee"), "20");
    EXPECT_TRUE(PssOrderChain(fake, kPssSalesSide).Lines("8201").empty());
}

TEST_F(PssSalesOrderEditorTest, ARefusedLineDeleteKeepsTheLine)
{
    // The right is withheld at the service while the editor still has it, so the button works and
    // the refusal comes from the reply.
    fake.WithholdRight("pss_s_order_update");
    auto editor = OpenStored("8201", true);
    ASSERT_TRUE(editor);
    Select(*editor, RowOfLine(*editor, "SP-1003"));
    AnswerQuestion(true);
    // The wait for the request runs inside the collecting call, because the warning is shown when
    // the reply arrives and would be missed after it.
    const std::vector<std::string> warnings = WarningsOf([&] {
        editor->OnCommandId(0, kCmdDeleteRow);
        (void)AwaitPost("/api/deletePSSSOrderGoodsList", 1);
    });
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("您没有该操作的权限"), std::string::npos) << warnings[0];
    // The line must still be in the grid after the refusal, since the service keeps it too.
    EXPECT_EQ(Numbers(*editor), (std::vector<std::string>{"SP-1003"}));
    EXPECT_EQ(PssOrderChain(fake, kPssSalesSide).Lines("8201").size(), 1U);
}

TEST_F(PssSalesOrderEditorTest, SavingANewOrderInsertsItAndThenAllowsTheStockOut)
{
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    Pick(*editor, {{{"id", "95112"}, {"number", "SP-1003"}, {"quantity", "3"}}});
    EditCell(*editor, RowOfLine(*editor, "SP-1003"), "s_price", "360");
    editor->OnCommandId(0, kCmdSave);
    ASSERT_TRUE(AwaitPost("/api/insertPSSSOrder", 1));
    const std::string sent = fake.CallsTo("/api/insertPSSSOrder").back().json;
    // The total is 360 * 3 = 1080, sent without trailing decimals. The state is sent as a string,
    // like the other fields.
    for (const char* field : {R"("customer_id":"3001")", R"("pss_state":"1")", R"("total_fee":"1080")"})
        EXPECT_NE(sent.find(field), std::string::npos) << field << "\n" << sent;
    // The new id comes with the reply. It is needed to look the order up at the service, and the
    // editor treats the order as saved from then on.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return IsPositiveIntString(editor->m_record.GetValue("id").str()); }, 5000));
    EXPECT_EQ(PssOrderChain(fake, kPssSalesSide).Order(editor->m_record.GetValue("id").str())["customer_id"],
              "3001");
    // Saved while open: 出库 works without reopening; 保存 is off until something changes.
    EXPECT_TRUE(IsEnabled(*editor, kCmdModify));
    EXPECT_FALSE(IsEnabled(*editor, kCmdSave));
    EXPECT_TRUE(IsEnabled(*editor, kCmdStockOut));
}

TEST_F(PssSalesOrderEditorTest, TheStockOutAsksForTheTimeAndPostsItForASavedOrderOnly)
{
    {
        auto fresh = OpenNew();
        ASSERT_TRUE(fresh);
        // StockOut is called directly because its button is off for a new order; the check inside
        // the method must hold without the button's help.
        const std::vector<std::string> warnings = WarningsOf([&] { fresh->StockOut(); });
        ASSERT_EQ(warnings.size(), 1U);
        EXPECT_EQ(warnings[0], "出库单还没有保存，请保存后再出库！");
        // Neither note of an unsaved order is printed.
        for (int id : std::initializer_list<int>{kCmdPrint, kCmdPrintDeliveryNote}) {
            const std::vector<std::string> printed = WarningsOf([&] { fresh->OnCommandId(0, id); });
            ASSERT_EQ(printed.size(), 1U);
            EXPECT_EQ(printed[0], "该销售订单还没有保存，请先保存后再打印!");
        }
        fresh->DestroyWindow();
    }
    auto editor = OpenStored("8204", false);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(IsEnabled(*editor, kCmdStockOut));
    std::string title;
    // The title is read while the prompt is open, since the window is gone once the command
    // returns.
    platform::test::PushModalAction([&title](HWND box) {
        auto* prompt = static_cast<CInputDateDlg*>(CWnd::FromHandle(box));
        CString text;
        prompt->GetWindowText(text);
        title = text.str();
        prompt->EndDialog(IDCANCEL);
    });
    editor->OnCommandId(0, kCmdStockOut);
    // Pending work is finished first; otherwise an empty list of requests could just mean that one
    // had not been sent yet.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/outPSSSOrder").empty());
    EXPECT_EQ(title, "请输入出库日期");
    platform::test::PushModalAction([](HWND box) {
        auto* prompt = static_cast<CInputDateDlg*>(CWnd::FromHandle(box));
        // The time is stored before the dialog ends, because the editor reads it as soon as the
        // prompt returns OK.
        prompt->m_result = "2026-12-22 16:30:00";
        prompt->EndDialog(IDOK);
    });
    editor->OnCommandId(0, kCmdStockOut);
    ASSERT_TRUE(AwaitPost("/api/outPSSSOrder", 1));
    EXPECT_EQ(ItemsSentTo("/api/outPSSSOrder"), (SentItems{{"id=8204", "out_time=2026-12-22 16:30:00"}}));
    EXPECT_EQ(PssOrderChain(fake, kPssSalesSide).Order("8204")["pss_state"], "5");
    // The form shows the order as the service returned it, and offers no second stock-out.
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return editor->m_record.GetValue("pss_state") == "5"; }, 20000));
    // The form's field now carries the time that was entered in the prompt, after the way through
    // the service and back.
    EXPECT_EQ(Field(*editor, "out_time"), "2026-12-22 16:30:00");
    EXPECT_FALSE(IsEnabled(*editor, kCmdStockOut));
}

// Order 8201 is in state 1, where the editor leaves the button on. The refusal must leave the
// state at 1 on both sides: at the service and in the open record.
TEST_F(PssSalesOrderEditorTest, TheServiceRefusesTheStockOutOfAnUnapprovedOrder)
{
    auto editor = OpenStored("8201", false);
    ASSERT_TRUE(editor);
    // The editor offers it in state 1; the service has the last word.
    EXPECT_TRUE(IsEnabled(*editor, kCmdStockOut));
    platform::test::PushModalAction([](HWND box) {
        auto* prompt = static_cast<CInputDateDlg*>(CWnd::FromHandle(box));
        prompt->m_result = "2026-12-22 16:30:00";
        prompt->EndDialog(IDOK);
    });
    const std::vector<std::string> warnings = WarningsOf([&] {
        editor->OnCommandId(0, kCmdStockOut);
        (void)AwaitPost("/api/outPSSSOrder", 1);
    });
    ASSERT_FALSE(warnings.empty());
    // The message is searched for within the warning, so text around it does not matter.
    EXPECT_NE(warnings[0].find("该订单未审批，不能出库"), std::string::npos) << warnings[0];
    EXPECT_EQ(PssOrderChain(fake, kPssSalesSide).Order("8201")["pss_state"], "1");
    EXPECT_EQ(editor->m_record.GetValue("pss_state"), "1");
}

TEST_F(PssSalesOrderEditorTest, TypingInASavedOrderTurnsTheStockOutOffUntilSaved)
{
    auto editor = OpenStored("8204", true);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(IsEnabled(*editor, kCmdAdd));
    // One changed price is enough to make a pending change. A stock-out now would book the order
    // as the service knows it, without the new price, so saving has to come first.
    EditCell(*editor, RowOfLine(*editor, "SP-1003"), "s_price", "350");
    // The edit is made by the test and not by typing, so the buttons are brought up to date here.
    editor->UpdateButtons();
    EXPECT_FALSE(IsEnabled(*editor, kCmdStockOut));
    EXPECT_TRUE(IsEnabled(*editor, kCmdSave));
}

TEST_F(PssSalesOrderEditorTest, EscReloadsTheFormInsteadOfClosing)
{
    auto editor = OpenStored("8204", true);
    ASSERT_TRUE(editor);
    // The command returns 1 and the window is still there afterwards. The same single line is
    // shown again once the reload has finished.
    EXPECT_EQ(editor->OnCommandId(0, 1905), 1);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(::IsWindow(editor->GetSafeHwnd()));
    EXPECT_EQ(Numbers(*editor), (std::vector<std::string>{"SP-1003"}));
}

TEST_F(PssSalesOrderEditorTest, AnAccountWithoutTheUpdateRightIsRefusedAndTheOrderStays)
{
    // As with the refused line delete, the editor itself still has the right, so saving is offered
    // and the service decides.
    fake.WithholdRight("pss_s_order_update");
    auto editor = OpenStored("8204", true);
    ASSERT_TRUE(editor);
    EditCell(*editor, RowOfLine(*editor, "SP-1003"), "s_price", "1");
    const std::vector<std::string> warnings = WarningsOf([&] {
        editor->OnCommandId(0, kCmdSave);
        (void)AwaitPost("/api/updatePSSSOrder", 1);
    });
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("您没有该操作的权限"), std::string::npos) << warnings[0];
    // Both the line and the header are checked: 360.00 * 7 = 2520.00 still stands, so no part of
    // the refused save was stored.
    EXPECT_EQ(PssOrderChain(fake, kPssSalesSide).Lines("8204").front().at("s_price"), "360.00");
    EXPECT_EQ(PssOrderChain(fake, kPssSalesSide).Order("8204")["total_fee"], "2520.00");
}
