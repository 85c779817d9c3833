// The purchase-order editor against the fake service's orders: a new order's defaults and
// buttons, goods lines picked (fixed fields, each number once), copied and deleted, the line
// arithmetic and the order totals after each kind of change, cells locked by the state, the
// stock-in with its date prompt and the location search on the lookup timer.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/pss/PssPageSample.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/framework/pickers/SelectOrderDlg.h"
#include "Tavo/pss/orders/RZPSSPurchaseOrderDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using PoLine = std::map<std::string, std::string>;

// The goods picker as the editor opens it by name: it hands back the records a test prepared.
class ScriptedPssGoodsPicker : public CSelectOrderDlg
{
  public:
    explicit ScriptedPssGoodsPicker(CWnd* parent) : CSelectOrderDlg(CRZBaseDlg::kEmptyTemplate, parent) {}
};

} // namespace

// Each test shares two pieces of state with the picker creator registered in SetUp: picked goes in
// before the editor's add command, and pickerArgs comes back out holding the arguments the editor
// passed.
class PssPurchaseOrderEditorTest : public PssPageTest
{
  protected:
    void SetUp() override
    {
        PssPageTest::SetUp();
        for (const char* right : {"pss_p_order_new", "pss_p_order_update", "pss_p_order_in"})
            pss.Grant(right);
        // The creator runs whenever the editor opens this dialog name and reads picked at that
        // moment, so a test may change picked between two add commands. It captures this, which
        // ties the registration to the fixture's lifetime.
        RegisterDialogCreator("CWarehouseSelectGoodsForInDlg", [this](const DialogOpenArgs& args) {
            pickerArgs = args;
            auto picker = std::make_unique<ScriptedPssGoodsPicker>(args.owner);
            for (const PoLine& fields : picked) {
                auto* record = new CRZTable;
                for (const auto& [name, value] : fields)
                    record->SetValue(name.c_str(), value.c_str());
                picker->m_selectedRecords.AddTable(record);
            }
            return std::unique_ptr<CMyDialog>(std::move(picker));
        });
    }
    void TearDown() override
    {
        // The registered creator holds a pointer to this fixture, so it has to be replaced before
        // the fixture is destroyed.
        RegisterDialogCreator("CWarehouseSelectGoodsForInDlg", {});
        // The manual clock is switched off here and not at the end of the test that uses it,
        // because a failed ASSERT leaves a test early and later tests would inherit the stopped
        // clock.
        platform::test::UseManualClock(false);
        PssPageTest::TearDown();
    }
    std::unique_ptr<CRZPSSPurchaseOrderDlg> OpenNew()
    {
        DialogOpenArgs args;
        args.newRecord = true;
        args.width = 1200;
        args.height = 760;
        // The supplier is given from outside, as a new order has no stored record to take it from.
        // The tests expect it back both in the header and in the arguments of the goods picker.
        args.SetField("supplier_id", "4203");
        args.SetField("supplier_name", platform::GbkToUtf8String("上海申联物流有限公司").c_str());
        return Make<CRZPSSPurchaseOrderDlg>("CRZPSSPurchaseOrderDlg", args, CRZBaseDlg::kEmptyTemplate);
    }
    // A stored order, its lines shown; with modify the editor is switched to edit mode.
    std::unique_ptr<CRZPSSPurchaseOrderDlg> OpenStored(const char* id, bool modify)
    {
        DialogOpenArgs args;
        args.width = 1200;
        args.height = 760;
        args.SetField("order_type", "purchase");
        args.SetField("id", id);
        auto editor =
            Make<CRZPSSPurchaseOrderDlg>("CRZPSSPurchaseOrderDlg", args, CRZBaseDlg::kEmptyTemplate);
        if (!editor)
            return nullptr;
        // The expected line count comes from the fake's own data, so the helper keeps working when
        // the sample orders change. Lines arrive after the window is built, hence the pumping. A
        // timeout is recorded as a failure, but the editor is still returned.
        const size_t lines = PssOrderChain(fake, kPssPurchaseSide).Lines(id).size();
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return editor->GoodsGrid() != nullptr &&
                       editor->GoodsGrid()->GetItemCount() == static_cast<int>(lines);
            },
            10000));
        // Edit mode is entered after the lines are in, so that the load cannot overlap with what
        // the test does next.
        if (modify)
            editor->OnCommandId(0, kCmdModify);
        return editor;
    }
    // Runs 添加 with the picker handing back these records.
    void Pick(CRZPSSPurchaseOrderDlg& editor, std::vector<PoLine> records)
    {
        // The records must be in place, and the closing action queued, before the command runs:
        // the command opens the picker as a modal box, and the queued action is what ends it with
        // IDOK.
        picked = std::move(records);
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CMyDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
        editor.OnCommandId(0, kCmdAdd);
        // If the command opened no box, the action would still be queued and would close the next
        // box of the test instead.
        platform::test::ClearModalScript();
    }
    // Gives the numbers in the order the rows are shown, so comparing the result also checks the
    // order. A blank line appears as an empty string, and a missing grid gives an empty list.
    static std::vector<std::string> Numbers(CRZPSSPurchaseOrderDlg& editor)
    {
        std::vector<std::string> numbers;
        CMyListCtrl* grid = editor.GoodsGrid();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
            numbers.push_back(grid->GetItemData(grid->GetRowId(pos))->GetValue("number").str());
        return numbers;
    }
    // Returns the row id, not the position; the grid calls that take a position need GetRowIndex
    // first. When no line has the number the test is marked failed but goes on with id 0, so later
    // failures may only follow from this one.
    static int RowOfLine(CRZPSSPurchaseOrderDlg& editor, const char* number)
    {
        CMyListCtrl* grid = editor.GoodsGrid();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("number") == number)
                return grid->GetRowId(pos);
        }
        ADD_FAILURE() << "no line " << number;
        return 0;
    }
    // A cell typed in place and committed, as the grid reports it.
    static void EditCell(CRZPSSPurchaseOrderDlg& editor, int rowId, const char* column, const char* text)
    {
        // Typing has two halves: the text is put into the cell, then the editor is told through
        // OnListRowChanged, where the subtotals, totals and the location search start. Setting the
        // text alone would test none of that.
        CMyListCtrl* grid = editor.GoodsGrid();
        const ColumnInfo* info = grid->FindColumnByName(column);
        // ASSERT_NE needs a void function and returns from this helper alone, so the calling test
        // carries on after an unknown column.
        ASSERT_NE(info, nullptr) << column;
        (void)grid->SetItemTextByName(rowId, column, text);
        // The result of setting the text is ignored and the change is reported regardless, so a
        // locked cell goes down the same path. Callers see whether the edit was taken by reading
        // the cell back.
        editor.OnListRowChanged(editor.GoodsList()->id, MakeGridCellParam(info->m_index, rowId));
    }
    static std::string Cell(CRZPSSPurchaseOrderDlg& editor, int rowId, const char* column)
    {
        return editor.GoodsGrid()->GetItemTextByName(rowId, column).str();
    }
    // Reads the value from the header's control, whereas editor.m_record holds the order's record;
    // tests choose between the two on purpose.
    static std::string Field(CRZPSSPurchaseOrderDlg& editor, const char* name)
    {
        return editor.GetItemValue(CRZPSSPurchaseOrderDlg::kTable, name).str();
    }
    static void Select(CRZPSSPurchaseOrderDlg& editor, int rowId)
    {
        CMyListCtrl* grid = editor.GoodsGrid();
        // SetCurSel takes a position, so the row id is translated first. Events are then processed
        // and the buttons updated by a direct call, so IsEnabled reflects the new selection as
        // soon as this returns.
        grid->SetCurSel(grid->GetRowIndex(rowId));
        platform::test::ProcessEvents();
        editor.UpdateButtons();
    }

    std::vector<PoLine> picked;
    // A copy of the arguments from the latest opening of the picker; it is overwritten by the next
    // one.
    DialogOpenArgs pickerArgs;
};

TEST_F(PssPurchaseOrderEditorTest, ANewOrderStartsInStateOneWithTheSessionsWarehouse)
{
    // The clock is pinned before the editor is built, because opening a new order is what fills in
    // its times. The one-digit hour, minute and second show the zero padding: 9, 5, 7 must give
    // 09:05:07.
    const platform::test::PinnedWallClock clock(2026, 12, 20, 9, 5, 7);
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->m_record.GetValue("pss_state"), "1");
    EXPECT_EQ(editor->m_record.GetValue("i_type"), "1");
    EXPECT_EQ(editor->m_record.GetValue("making_time"), "2026-12-20 09:05:07");
    EXPECT_EQ(editor->m_record.GetValue("p_in_time"), "2026-12-20 09:05:07");
    EXPECT_EQ(editor->m_record.GetValue("warehouse_id"), "301");
    EXPECT_EQ(Field(*editor, "supplier_id"), "4203");
    ASSERT_NE(editor->GoodsGrid(), nullptr);
    EXPECT_EQ(editor->GoodsGrid()->GetItemCount(), 0);
    // An order without lines can be added to and saved. The commands below are off: there is no
    // stored order to modify or stock in, and no line to copy, delete or print.
    for (int id : {kCmdAdd, kCmdSave})
        EXPECT_TRUE(IsEnabled(*editor, id)) << id;
    for (int id : std::initializer_list<int>{kCmdModify, kCmdStockIn, kCmdCopyNew, kCmdDeleteRow,
                                             kCmdPrintGoodsLabels})
        EXPECT_FALSE(IsEnabled(*editor, id)) << id;
    // The two line buttons share a style name and are still two buttons.
    EXPECT_NE(editor->FindItemById(kCmdCopyNew), editor->FindItemById(kCmdDeleteRow));
}

TEST_F(PssPurchaseOrderEditorTest, TheHeadersOwnFieldsAreNamedAndOnlyTheDerivedOnesAreReadOnly)
{
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    // The result keeps the order of the names asked for, so the expected list must follow it too.
    // Of the 17 names, 8 are read-only; the other 9, among them making_time, order_number and both
    // extra fees, stay editable.
    EXPECT_EQ(
        ReadOnlyAmong(*editor, CRZPSSPurchaseOrderDlg::kTable,
                      {"pss_state", "making_time", "p_in_time", "in_time", "warehouse_name", "order_number",
                       "supplier_name", "supplier_contact", "supplier_phone", "p_total_fee", "total_fee",
                       "freight_fee", "unloading_fee", "i_type", "returner", "remark", "op_name"}),
        (std::vector<std::string>{"pss_state", "in_time", "warehouse_name", "supplier_name", "p_total_fee",
                                  "total_fee", "i_type", "op_name"}));
}

TEST_F(PssPurchaseOrderEditorTest, PickedGoodsBringOnlyTheirGoodsFieldsAndEachNumberOnce)
{
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    // Four records make two lines: the second repeats SL-3001 and the third has no number, so both
    // are dropped.
    Pick(*editor,
         {{{"id", "8106"}, {"number", "SL-3001"}, {"name", "rice"}, {"p_price", "5.80"}, {"token", "x"}},
          {{"id", "8106"}, {"number", "SL-3001"}},
          {{"id", "8109"}, {"name", "no number"}},
          {{"id", "8107"}, {"number", "SL-3002"}}});
    EXPECT_EQ(pickerArgs.mode, 1);
    EXPECT_EQ(pickerArgs.GetField("supplier_id"), "4203");
    EXPECT_EQ(Numbers(*editor), (std::vector<std::string>{"SL-3001", "SL-3002"}));
    const CRZTable* line = editor->GoodsGrid()->GetItemData(RowOfLine(*editor, "SL-3001"));
    // The goods record's id 8106 must not become the line's id: a line's own id is what the
    // deletion of a saved line posts, so a foreign one would point at the wrong record.
    EXPECT_TRUE(line->GetValue("id").IsEmpty());
    EXPECT_EQ(line->GetValue("p_price"), "5.80");
    // A field outside the goods fields never reaches the line, nor a save.
    EXPECT_TRUE(line->GetValue("token").IsEmpty());
    // A number already listed adds nothing.
    Pick(*editor, {{{"number", "SL-3002"}}, {{"number", "SL-3003"}}});
    EXPECT_EQ(Numbers(*editor), (std::vector<std::string>{"SL-3001", "SL-3002", "SL-3003"}));
}

TEST_F(PssPurchaseOrderEditorTest, PickedLinesTakeTheirPackageWeightAndVolumeFromTheirItems)
{
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    // The first record gives 4.6 x 4 = 18.4 and 0.0062 x 4 = 0.0248, written with six decimals.
    // The last has a weight but no volume, so its volume stays blank while the weight is still
    // derived.
    Pick(*editor,
         {{{"number", "SL-3002"}, {"item_weight", "4.6"}, {"item_volume", "0.0062"}, {"package_piece", "4"}},
          // No pieces per package: nothing to derive.
          {{"number", "SL-3003"}, {"item_weight", "13.5"}, {"package_piece", ""}},
          {{"number", "SL-3001"}, {"item_weight", "10"}, {"package_piece", "1"}}});
    const auto value = [&](const char* number, const char* field) {
        return editor->GoodsGrid()->GetItemData(RowOfLine(*editor, number))->GetValue(field).str();
    };
    EXPECT_EQ(value("SL-3002", "package_weight"), "18.400000");
    EXPECT_EQ(value("SL-3002", "package_volume"), "0.024800");
    EXPECT_EQ(value("SL-3003", "package_weight"), "");
    EXPECT_EQ(value("SL-3001", "package_weight"), "10.000000");
    EXPECT_EQ(value("SL-3001", "package_volume"), "");
    // A product past 64 bits is told and leaves the line without a value.
    picked = {{{"number", "JH-2001"}, {"item_weight", "9000000000000"}, {"package_piece", "100000"}}};
    // Pick cannot be used here, as it queues a single action. This command opens two boxes, first
    // the picker and then the warning, and the actions have to be queued in that order.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CMyDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    std::vector<std::string> warnings;
    platform::test::PushModalAction([&warnings](HWND box) {
        // The type is checked before the box is read as a warning, so a box of another kind leaves
        // the list empty and the count below fails.
        if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box))) {
            warnings.push_back(dialog->m_text.str());
            dialog->EndDialog(IDOK);
        }
    });
    editor->OnCommandId(0, kCmdAdd);
    platform::test::ClearModalScript();
    // 9000000000000 x 100000 is 9e17, which still fits a signed 64-bit integer; with six decimals
    // kept it becomes 9e23 and no longer does.
    EXPECT_EQ(warnings.size(), 1u);
    // The line itself is still added: looking it up by number would fail the test if it were
    // missing.
    EXPECT_EQ(value("JH-2001", "package_weight"), "");
}

TEST_F(PssPurchaseOrderEditorTest, SubtotalsAndTotalsFollowEachKindOfLineChange)
{
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    Pick(*editor, {{{"number", "SL-3001"}}, {{"number", "SL-3002"}}});
    const int rice = RowOfLine(*editor, "SL-3001");
    const int oil = RowOfLine(*editor, "SL-3002");
    // One edit and what must be seen after it: the subtotals are those of the edited row, the
    // totals those of the whole order.
    struct Case {
        const char* what;
        int row;
        const char* column;
        const char* text;
        const char* pSubtotal; // of the edited row
        const char* subtotal;
        const char* pTotal;
        const char* total;
    };
    // The cases build on one another and cannot be reordered. 12.345 is taken as 12.35; times 2
    // that is 24.70, times 3 it is 37.05. The other line adds 89 x 0.5 = 44.50 to the purchase, so
    // 24.7 + 44.5 = 69.2. Subtotals keep eight decimals, while the header totals drop trailing
    // zeros.
    const Case cases[] = {
        // A total that stays zero is not written.
        {"price read at two decimals", rice, "p_price", "12.345", "0.00000000", "0.00000000", "", ""},
        {"purchase quantity", rice, "p_quantity", "2", "24.70000000", "0.00000000", "24.7", ""},
        // A quantity alone moves the stock-in total too.
        {"stock-in quantity", rice, "quantity", "3", "24.70000000", "37.05000000", "24.7", "37.05"},
        {"the other line", oil, "p_price", "89", "0.00000000", "0.00000000", "24.7", "37.05"},
        {"its quantities", oil, "p_quantity", "0.5", "44.50000000", "0.00000000", "69.2", "37.05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditCell(*editor, c.row, c.column, c.text);
        EXPECT_EQ(Cell(*editor, c.row, "p_subtotal"), c.pSubtotal);
        EXPECT_EQ(Cell(*editor, c.row, "subtotal"), c.subtotal);
        EXPECT_EQ(Field(*editor, "p_total_fee"), c.pTotal);
        EXPECT_EQ(Field(*editor, "total_fee"), c.total);
    }
    // A product past 64 bits warns and leaves the line's subtotals as they were.
    const std::vector<std::string> warnings =
        WarningsOf([&] { EditCell(*editor, oil, "p_quantity", "100000000000"); });
    // 89 x 100000000000 is 8.9e12, which overflows once the eight decimals of a subtotal are kept.
    // The 44.50 expected below is left from the last case of the loop.
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], "数量超出范围！");
    EXPECT_EQ(Cell(*editor, oil, "p_subtotal"), "44.50000000");
}

TEST_F(PssPurchaseOrderEditorTest, ACopiedLineHasNoSubtotalUntilItsQuantityIsEntered)
{
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    Pick(*editor, {{{"number", "SL-3001"}}});
    const int rice = RowOfLine(*editor, "SL-3001");
    // 12.35 x 2 gives the purchase subtotal 24.70 and 12.35 x 3 the stock-in subtotal 37.05. The
    // two quantities differ so that the tests below can tell which half of the line was copied.
    EditCell(*editor, rice, "p_price", "12.35");
    EditCell(*editor, rice, "p_quantity", "2");
    EditCell(*editor, rice, "quantity", "3");
    EditCell(*editor, rice, "lc", "A-01-01");
    Select(*editor, rice);
    EXPECT_TRUE(IsEnabled(*editor, kCmdCopyNew));
    editor->OnCommandId(0, kCmdCopyNew);
    CMyListCtrl* grid = editor->GoodsGrid();
    ASSERT_EQ(grid->GetItemCount(), 2);
    // The copy is expected directly below its original, at position 1.
    const int copy = grid->GetRowId(1);
    const CRZTable* line = grid->GetItemData(copy);
    // What belongs to the stock-in (quantity, location, subtotal) starts blank on the copy, while
    // the purchase side is carried over. The purchase total therefore doubles, 2 x 24.70 = 49.4,
    // and the stock-in total stays at 37.05.
    EXPECT_TRUE(line->GetValue("quantity").IsEmpty());
    EXPECT_TRUE(line->GetValue("lc").IsEmpty());
    EXPECT_TRUE(line->GetValue("subtotal").IsEmpty());
    EXPECT_EQ(line->GetValue("p_subtotal"), "24.70000000");
    // The totals count the copy's purchase, and no stock-in it does not have.
    EXPECT_EQ(Field(*editor, "p_total_fee"), "49.4");
    EXPECT_EQ(Field(*editor, "total_fee"), "37.05");
}

TEST_F(PssPurchaseOrderEditorTest, DeletingTheOnlyUnsavedLineLeavesABlankLine)
{
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    Pick(*editor, {{{"number", "SL-3001"}}});
    const int rice = RowOfLine(*editor, "SL-3001");
    EditCell(*editor, rice, "p_price", "5");
    EditCell(*editor, rice, "p_quantity", "10");
    EditCell(*editor, rice, "quantity", "10");
    Select(*editor, rice);
    // Cleared so that the check after the command sees only what the deletion asked. A line that
    // was never saved goes without a question.
    questions.clear();
    editor->OnCommandId(0, kCmdDeleteRow);
    EXPECT_TRUE(questions.empty());
    CMyListCtrl* grid = editor->GoodsGrid();
    // The grid does not end up empty: one row remains, with no number.
    ASSERT_EQ(grid->GetItemCount(), 1);
    EXPECT_TRUE(grid->GetItemData(grid->GetRowId(0))->GetValue("number").IsEmpty());
    // The purchase stood at 5 x 10 = 50 before the deletion. Both a blank field and 0 are accepted
    // as no total.
    const std::string total = Field(*editor, "p_total_fee");
    EXPECT_TRUE(total.empty() || total == "0") << total;
}

TEST_F(PssPurchaseOrderEditorTest, ASavedLineIsDeletedAfterTheQuestionAndTheTotalsFollow)
{
    auto editor = OpenStored("6201", true);
    ASSERT_TRUE(editor);
    const int cups = RowOfLine(*editor, "ZT-1001");
    Select(*editor, cups);
    EXPECT_TRUE(IsEnabled(*editor, kCmdDeleteRow));
    questions.clear();
    // The answer is queued first, because the command asks its question before anything is posted.
    AnswerQuestion(true);
    // Counting the calls made so far lets AwaitPost wait for exactly one more, whatever was sent
    // earlier.
    const size_t before = fake.CallsTo("/api/deletePSSPOrderGoodsList").size();
    editor->OnCommandId(0, kCmdDeleteRow);
    ASSERT_TRUE(AwaitPost("/api/deletePSSPOrderGoodsList", before + 1));
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0], "您确认要【删除】该条记录吗？");
    EXPECT_EQ(ItemsSentTo("/api/deletePSSPOrderGoodsList"), (SentItems{{"id=62011"}}));
    // The row disappears after the service has replied, so the grid is polled instead of read at
    // once.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return Numbers(*editor) == std::vector<std::string>{"JH-2001"}; }, 5000));
    // 40 x 46.00 stays of the purchase.
    EXPECT_EQ(Field(*editor, "p_total_fee"), "1840");
}

TEST_F(PssPurchaseOrderEditorTest, AStockedInOrderTakesNoPriceEditsAndAnApprovedOneOnlyStockInCells)
{
    // Order 6204 is stocked in and refuses both columns, 6202 is approved and takes the stock-in
    // quantity but not the price, and 6201 is still open to a price change. Each typed value has
    // to differ from the stored one, or a refusal would look like an accepted edit.
    struct Case {
        const char* id;
        const char* number;
        const char* column;
        const char* typed;
        bool taken;
    } const cases[] = {
        {"6204", "ZT-1001", "p_price", "1", false}, {"6204", "ZT-1001", "quantity", "1", false},
        {"6202", "SL-3001", "p_price", "1", false}, {"6202", "SL-3001", "quantity", "450", true},
        {"6201", "ZT-1001", "p_price", "30", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.column);
        auto editor = OpenStored(c.id, true);
        ASSERT_TRUE(editor);
        const int row = RowOfLine(*editor, c.number);
        // Read before the edit, since a refused cell must show this value again afterwards.
        const std::string stored = editor->GoodsGrid()->GetItemData(row)->GetValue(c.column).str();
        EditCell(*editor, row, c.column, c.typed);
        EXPECT_EQ(Cell(*editor, row, c.column), c.taken ? std::string(c.typed) : stored);
        // Each case opens its own editor, so this one is closed before the next order is loaded.
        editor->DestroyWindow();
    }
}

TEST_F(PssPurchaseOrderEditorTest, StockInAsksForTheTimeAndPostsItForASavedOrderOnly)
{
    {
        auto fresh = OpenNew();
        ASSERT_TRUE(fresh);
        // StockIn is called directly because its button is disabled on a new order; the method has
        // to refuse an unsaved order by itself.
        const std::vector<std::string> warnings = WarningsOf([&] { fresh->StockIn(); });
        ASSERT_EQ(warnings.size(), 1U);
        EXPECT_EQ(warnings[0], "入库单还没有保存，请保存后再入库！");
        fresh->DestroyWindow();
    }
    auto editor = OpenStored("6203", false);
    ASSERT_TRUE(editor);
    // The order was opened without edit mode, and stock-in is offered all the same.
    EXPECT_TRUE(IsEnabled(*editor, kCmdStockIn));
    std::string title;
    // Cancelled: nothing is sent.
    platform::test::PushModalAction([&title](HWND box) {
        auto* prompt = static_cast<CInputDateDlg*>(CWnd::FromHandle(box));
        CString text;
        prompt->GetWindowText(text);
        title = text.str();
        prompt->EndDialog(IDCANCEL);
    });
    const size_t before = fake.CallsTo("/api/inPSSPOrder").size();
    editor->OnCommandId(0, kCmdStockIn);
    // Any request already started is given time to finish; without this wait an unchanged call
    // count would prove little.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/inPSSPOrder").size(), before);
    EXPECT_EQ(title, "请输入入库日期");
    platform::test::PushModalAction([](HWND box) {
        auto* prompt = static_cast<CInputDateDlg*>(CWnd::FromHandle(box));
        prompt->m_result = "2026-12-20 16:30:00";
        prompt->EndDialog(IDOK);
    });
    editor->OnCommandId(0, kCmdStockIn);
    ASSERT_TRUE(AwaitPost("/api/inPSSPOrder", before + 1));
    // The time given in the prompt goes out unchanged, along with the department. The stock-in
    // from the order list posts the id alone.
    EXPECT_EQ(ItemsSentTo("/api/inPSSPOrder"),
              (SentItems{{"id=6203", "in_time=2026-12-20 16:30:00", "department_id=7"}}));
    EXPECT_EQ(PssOrderChain(fake, kPssPurchaseSide).Order("6203")["pss_state"], "4");
}

TEST_F(PssPurchaseOrderEditorTest, ALocationEditSearchesOnceOnTheNextTickForTheSelectedLine)
{
    // Switched on before the editor opens, so that its lookup timer runs on the manual clock from
    // the start and fires only when the test advances it.
    platform::test::UseManualClock(true);
    auto editor = OpenStored("6203", true);
    ASSERT_TRUE(editor);
    const int board = RowOfLine(*editor, "JH-2001");
    Select(*editor, board);
    // Two edits fall before the same tick. They must lead to one search, with the later text
    // B-02-0, as the request is sent by the timer and not by the edit.
    EditCell(*editor, board, "lc", "B-02");
    EditCell(*editor, board, "lc", "B-02-0");
    EXPECT_EQ(fake.CallsTo("/api/searchWMSLocation").size(), 0U);
    platform::test::AdvanceClock(1000);
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/searchWMSLocation").size() == 1; }, 20000));
    const std::string sent = fake.CallsTo("/api/searchWMSLocation").back().json;
    EXPECT_NE(sent.find(R"("code":"B-02-0")"), std::string::npos) << sent;
    // The search is limited to the order's warehouse.
    EXPECT_NE(sent.find(R"("warehouse_id":"301")"), std::string::npos) << sent;
    // The flag was taken: the next tick sends nothing.
    platform::test::AdvanceClock(1000);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/searchWMSLocation").size(), 1U);
    // Working offline, nothing reaches the service either.
    session.offline = true;
    EditCell(*editor, board, "lc", "B-04");
    // The tick has to pass while the session is still offline; all the counts from here on stay at
    // the 1 of the first search.
    platform::test::AdvanceClock(1000);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/searchWMSLocation").size(), 1U);
    // Back online before the last case, so that the missing warehouse is the one thing left to
    // hold the search back.
    session.offline = false;
    // Without a warehouse on the order or the line nothing is searched.
    editor->m_record.SetValue("warehouse_id", "");
    EditCell(*editor, board, "lc", "B-03");
    platform::test::AdvanceClock(1000);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/searchWMSLocation").size(), 1U);
}
