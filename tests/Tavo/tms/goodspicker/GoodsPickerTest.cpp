// The goods picker with its windows against the fake service: what each row kind queries and
// lists, rows moved both ways with their key field, the opener's rows never offered, splits and
// their give-back (also after a new query), the checks of a split, and the seam's result.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/goodspicker/GoodsPickerCreators.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

// Opens the picker on a fake service and drives it by command id, then checks its two grids, its
// records, its message boxes and the JSON the service received. A test calls Open, which returns
// once the stock grid holds the expected rows, then selects a row and sends a command: 1912 and
// 1947 move one row over and back, 1946 and 1948 move them all, 1996 splits, 1978 queries again
// and 1911 ends the dialog with IDOK. Box answers must be queued before the step that shows the
// box. The department and split types that SetUp puts into the login data have to be there before
// a picker is created.
class GoodsPickerTest : public TOrderPageTest
{
  protected:
    // Rows a waybill query lists while no row is carried or loaded. Expected counts are worked out
    // from it, so two carried waybills leave 8 - 2 = 6.
    static constexpr int kSampleWaybills = 8;

    void SetUp() override
    {
        // Goes before the lines below, so that nothing the base fixture sets on env or login can
        // overwrite the department.
        TOrderPageTest::SetUp();
        env.departmentId = "12";
        login->departmentId = "12";
        // The codes in this list are the values the tests later put into SPLIT_TYPE and read back
        // from a row's split_type.
        CAPPParamItem* splits = login->constantsTree->AddArray("split_type");
        for (const auto& [code, descr] : {std::pair{"not", u8"不拆单"}, std::pair{"piece", u8"按件数"},
                                          std::pair{"weight", u8"按重量"}, std::pair{"volume", u8"按体积"}}) {
            CAPPParamItem* constant = splits->AddObject("item");
            constant->AddChild("code", code);
            // Where the compiler gives u8 literals the type char8_t, as C++20 does, they don't
            // convert to const char* by themselves. The cast passes the same UTF-8 bytes on.
            constant->AddChild("descr", reinterpret_cast<const char*>(descr));
        }
    }
    void TearDown() override
    {
        // A test may queue more answers than boxes appear, so the leftovers are dropped here
        // before they can reach the next test.
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Every box that shows is answered and its text kept.
    void AnswerBoxes(int count)
    {
        // One queued action answers one box, which makes count an upper limit on the boxes a test
        // may show. It must be queued before the command, because a modal box holds up the call
        // that opened it.
        for (int i = 0; i < count; ++i)
            platform::test::PushModalAction([this](HWND box) {
                // The text is taken before EndDialog, while the dialog is still up. A box of
                // another class is closed too but leaves no entry in boxes.
                if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    boxes.push_back(dialog->m_text.str());
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
    }
    // Creates a picker in the given mode and waits up to 20 seconds for exactly the given number
    // of stock rows. A wrong number therefore shows up as a timeout, with the actual count in the
    // message, or -1 when there is no stock grid.
    std::unique_ptr<CStowageAddGoodsSubDlg>
    Open(int mode, int rows, const std::function<void(CStowageAddGoodsSubDlg&)>& setup = {})
    {
        auto picker = std::make_unique<CStowageAddGoodsSubDlg>(&host);
        picker->mode = mode;
        picker->SetDialogSize(1200, 900);
        // Setup runs before Create, so that carried keys, flags and record fields are in place for
        // the first query. An empty std::function tests false and is skipped.
        if (setup)
            setup(*picker);
        // EXPECT is used because the fatal ASSERT macros need a function returning void. After a
        // failure the picker is still returned and the test runs on.
        EXPECT_TRUE(picker->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return picker->StockGrid() && picker->StockGrid()->GetItemCount() == rows; }, 20000))
            << (picker->StockGrid() ? picker->StockGrid()->GetItemCount() : -1);
        EXPECT_TRUE(WaitUntilDone());
        return picker;
    }
    // Gives one field of each row from top to bottom, so comparing the result checks the order
    // too. A null grid gives an empty list.
    static std::vector<std::string> Column(CMyListCtrl* grid, const char* field)
    {
        std::vector<std::string> values;
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos)
            values.push_back(grid->GetRowRecord(pos)->GetValue(field).str());
        return values;
    }
    // Selects the first row whose field matches and lets pending events run before the next
    // command. If no row matches, the failure is recorded but not fatal, and the earlier selection
    // stays.
    static void Select(CMyListCtrl* grid, const char* field, const char* value)
    {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            if (grid->GetRowRecord(pos)->GetValue(field) == value) {
                grid->SetCurSel(pos);
                platform::test::ProcessEvents();
                return;
            }
        }
        ADD_FAILURE() << "no row " << value;
    }
    // Returns the grid's own record rather than a copy, or null if no row matches. Look it up
    // again after rows have moved.
    static CRZTable* Find(CMyListCtrl* grid, const char* field, const char* value)
    {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            if (grid->GetRowRecord(pos)->GetValue(field) == value)
                return grid->GetRowRecord(pos);
        }
        return nullptr;
    }
    // Sets the value and pumps events without reporting a modification. A test that needs the
    // dependent fields worked out calls OnItemModified itself.
    static void Type(CStowageAddGoodsSubDlg& picker, const char* item, const char* value)
    {
        picker.FindFormItem(item)->SetValue(value);
        platform::test::ProcessEvents();
    }
    // Setting the value is followed by an explicit OnItemChanged with the item's id, so the
    // picker's handler reacts as it would to a choice in the list.
    static void PickSplitType(CStowageAddGoodsSubDlg& picker, const char* code)
    {
        CControlItem* type = picker.FindFormItem("SPLIT_TYPE");
        type->SetValue(code);
        picker.OnItemChanged(0, type->id);
        platform::test::ProcessEvents();
    }
    // A missing item or one without a window also counts as disabled, so a false result alone
    // doesn't prove the button exists. The move test later expects true for the same id.
    static bool Enabled(CStowageAddGoodsSubDlg& picker, int id)
    {
        CControlItem* item = picker.FindItemById(id);
        return item && item->window && item->window->IsWindowEnabled();
    }
    // Returns an empty string when the path was not called. A test that expects a field to be
    // absent should first wait for the call.
    std::string LastQuery(const char* path) const
    {
        const auto calls = fake.CallsTo(path);
        return calls.empty() ? std::string() : calls.back().json;
    }
    // Texts of the warning boxes in the order they appeared. Tests note the size before a step and
    // expect it to be one larger afterwards.
    std::vector<std::string> boxes;
};

TEST_F(GoodsPickerTest, EachRowKindQueriesItsPathAndListsItsColumns)
{
    struct Case {
        int mode;
        const char* path;
        int rows;
        std::vector<std::string> sent;
        const char* firstColumns[2];
    };
    const Case cases[] = {
        {5,
         "/api/queryRZSOrderInventory",
         kSampleWaybills,
         {R"("shipping_order_state":"waiting")", R"("wms":"depart")", R"("site_type":"origin")",
          R"("rz_query_type":"fee")"},
         {"accept_date", "number"}},
        {15,
         "/api/queryRZTOrder",
         14,
         {R"("stock":"m_state")", R"("tos":"w|d")"},
         {"order_time", "order_number"}},
        {20, "/api/queryRZCash", 3, {R"("cash_status":"waiting")"}, {"accept_date", "number"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto picker =
            Open(c.mode, c.rows, [](CStowageAddGoodsSubDlg& p) { p.m_record.SetValue("t_t", "m"); });
        const std::string sent = LastQuery(c.path);
        // Each fragment is searched for on its own, so the order of the fields in the JSON doesn't
        // matter.
        for (const std::string& part : c.sent)
            EXPECT_NE(sent.find(part), std::string::npos) << part << " in " << sent;
        CMyListCtrl* grid = picker->StockGrid();
        std::vector<std::string> names;
        for (int index = 0; index < grid->GetColumnCount(); ++index) {
            const ColumnInfo* column = grid->GetColumn(index);
            // The seq column and columns without an item are left out, so that names[0] and
            // names[1] are the first two data columns.
            if (column && column->m_item && column->Name() != "seq")
                names.push_back(column->Name().str());
        }
        // Fatal, because the next two lines index into names.
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(names[0], c.firstColumns[0]);
        EXPECT_EQ(names[1], c.firstColumns[1]);
        EXPECT_EQ(picker->LoadedGrid()->GetColumnCount(), grid->GetColumnCount());
        // Modes 5 and 15 have the split fields, while mode 20 must not have them.
        EXPECT_EQ(picker->FindFormItem("SPLIT_TYPE") != nullptr, c.mode != 20);
        picker->DestroyWindow();
    }
}

TEST_F(GoodsPickerTest, PickingTheOtherSiteQueriesTheDistributionCentreUnlessAllWaybills)
{
    for (int all : {0, 1}) {
        SCOPED_TRACE(all);
        auto picker = Open(6, kSampleWaybills, [&](CStowageAddGoodsSubDlg& p) {
            p.allWaybills = all;
            p.m_record.SetValue("transport_type", "transfer");
        });
        CControlItem* site = picker->FindItemIn(picker->m_queryContainerName, "site_type");
        ASSERT_NE(site, nullptr);
        site->SetValue("dest");
        picker->OnItemChanged(0, site->id);
        const char* path = all ? "/api/queryRZSOrder" : "/api/queryDCSOrderInventory";
        // Opening the picker may already have called this path, so the test waits for the count to
        // rise rather than for a first call.
        const size_t before = fake.CallsTo(path).size();
        picker->OnCommandId(0, 1978);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(path).size() > before; }, 10000));
        // Both sides are booleans. With all at 0 the state must be in the query, so false equals
        // false; with all at 1 it must be missing, so true equals true.
        EXPECT_EQ(LastQuery(path).find("shipping_order_state") == std::string::npos, all == 1)
            << LastQuery(path);
        picker->DestroyWindow();
    }
}

TEST_F(GoodsPickerTest, RowsTheOpenerCarriesAreNeverOffered)
{
    // Declared before the picker and so destroyed after it, which keeps the carried records alive
    // as long as the picker may read them.
    CRZTableContainer carried;
    // The key abc matches no stock row and must do no harm. Only the two numeric keys take rows
    // away, hence the expected count of 8 - 2.
    for (const char* key : {"64002", "abc", "64005"}) {
        auto* line = new CRZTable;
        line->SetValue("shipping_order_id", key);
        carried.AddTable(line);
    }
    auto picker =
        Open(5, kSampleWaybills - 2, [&](CStowageAddGoodsSubDlg& p) { p.SetLoadedTables(&carried); });
    // One short page: one request.
    EXPECT_EQ(fake.CallsTo("/api/queryRZSOrderInventory").size(), 1u);
    const auto ids = Column(picker->StockGrid(), "id");
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "64002"), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "64005"), 0);
    // The opener's records stay as they were.
    EXPECT_EQ(carried.Records().front()->GetValue("shipping_order_id"), "64002");
    picker->DestroyWindow();
}

TEST_F(GoodsPickerTest, RowsMoveBothWaysWithTheirKeyFieldAndOneRecordEach)
{
    auto picker = Open(5, kSampleWaybills);
    CMyListCtrl* stock = picker->StockGrid();
    CMyListCtrl* loaded = picker->LoadedGrid();
    // With nothing loaded there is nothing to confirm, so 1911 starts disabled. It is enabled by
    // the first load and disabled again once everything is removed.
    EXPECT_FALSE(Enabled(*picker, 1911));
    Select(stock, "id", "64003");
    picker->OnCommandId(0, 1912);
    Select(stock, "id", "64001");
    picker->OnCommandId(0, 1912);
    // A single add goes to the top of the loaded list, keyed by the waybill.
    EXPECT_EQ(Column(loaded, "shipping_order_id"), (std::vector<std::string>{"64001", "64003"}));
    // The key changes its field on the way over: id is emptied and shipping_order_id holds the
    // waybill. Moving back reverses this.
    EXPECT_EQ(Column(loaded, "id"), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(Enabled(*picker, 1911));
    EXPECT_EQ(stock->GetItemCount(), kSampleWaybills - 2);

    // Removed, the row comes back at the top of the stock list with its id.
    Select(loaded, "shipping_order_id", "64003");
    picker->OnCommandId(0, 1947);
    EXPECT_EQ(Column(stock, "id").front(), "64003");
    EXPECT_EQ(stock->GetRowRecord(0)->GetValue("shipping_order_id"), "");
    Select(stock, "id", "64003");
    picker->OnCommandId(0, 1912);
    // 64003 has been loaded twice by now, yet there is one record for each loaded row and none
    // left over from its first visit.
    EXPECT_EQ(picker->resultSet.Records().size(), 2u);

    // Add all appends in stock order; remove all gives everything back.
    picker->OnCommandId(0, 1946);
    EXPECT_EQ(stock->GetItemCount(), 0);
    EXPECT_EQ(loaded->GetItemCount(), kSampleWaybills);
    // The single adds left 64003 and 64001 at indexes 0 and 1. Add all appends behind them, so the
    // first remaining stock row, 64002, lands at index 2.
    EXPECT_EQ(Column(loaded, "shipping_order_id")[2], "64002");
    EXPECT_EQ(picker->resultSet.Records().size(), static_cast<size_t>(kSampleWaybills));
    picker->OnCommandId(0, 1948);
    EXPECT_EQ(loaded->GetItemCount(), 0);
    EXPECT_EQ(stock->GetItemCount(), kSampleWaybills);
    EXPECT_TRUE(picker->resultSet.Records().empty());
    EXPECT_EQ(picker->StockCount(), static_cast<size_t>(kSampleWaybills));
    EXPECT_FALSE(Enabled(*picker, 1911));
    picker->DestroyWindow();
}

TEST_F(GoodsPickerTest, TOrdersOfAWarehouseOrderKeepTheirIdAndEnterInTheFilterRowAddsTheOnlyRow)
{
    auto picker = Open(16, 1, [](CStowageAddGoodsSubDlg& p) {
        // The service lists 14 orders, 88101 to 88114. Thirteen of them are marked as loaded,
        // which leaves 88104 as the one row offered.
        for (int id = 88101; id <= 88114; ++id) {
            if (id != 88104)
                p.AddLoadedKey(std::to_string(id).c_str());
        }
    });
    CMyListCtrl* stock = picker->StockGrid();
    // The test selects nothing itself: the only row must already be current for the notification
    // below to add it.
    ASSERT_EQ(stock->GetSelectedItem(), 0);
    picker->OnListCode50(0, picker->FindItem(picker->m_mainListName)->id);
    ASSERT_EQ(picker->LoadedGrid()->GetItemCount(), 1);
    // Unlike the waybills of mode 5, these orders keep their key in id when they are loaded.
    EXPECT_EQ(picker->LoadedGrid()->GetRowRecord(0)->GetValue("id"), "88104");
    EXPECT_EQ(stock->GetItemCount(), 0);
    picker->DestroyWindow();
}

TEST_F(GoodsPickerTest, APartialSplitLoadsThePartAndItsGiveBackRestoresTheRowAlsoAfterANewQuery)
{
    AnswerBoxes(4);
    auto picker = Open(5, kSampleWaybills);
    CMyListCtrl* stock = picker->StockGrid();
    CMyListCtrl* loaded = picker->LoadedGrid();
    // The second round starts from the row the first one gave back. Its figures come out the same
    // only if that give-back restored the row exactly.
    for (bool requery : {false, true}) {
        SCOPED_TRACE(requery);
        Select(stock, "id", "64004");
        PickSplitType(*picker, "piece");
        EXPECT_TRUE(Enabled(*picker, 1996));
        Type(*picker, "SPLIT_PIECE", "3");
        // Entering pieces works out the other two in proportion. With 3 of 9 pieces, 135.5 * 3 / 9
        // gives 45.1667 at four decimals and 1.05 * 3 / 9 gives 0.35.
        picker->OnItemModified(0, picker->FindFormItem("SPLIT_PIECE")->id);
        EXPECT_EQ(picker->FindFormItem("SPLIT_WEIGHT")->GetValue(), "45.1667");
        EXPECT_EQ(picker->FindFormItem("SPLIT_VOLUME")->GetValue(), "0.35");
        picker->OnCommandId(0, 1996);
        ASSERT_EQ(loaded->GetItemCount(), 1);
        const CRZTable* part = loaded->GetRowRecord(0);
        EXPECT_EQ(part->GetValue("piece"), "3");
        EXPECT_EQ(part->GetValue("weight"), "45.1667");
        EXPECT_EQ(part->GetValue("shipping_order_id"), "64004");
        // The stock row stays behind with what is left: 9 - 3 = 6 pieces and 135.5 - 45.1667 =
        // 90.3333. It also takes on the split type of the part.
        const CRZTable* remainder = Find(stock, "id", "64004");
        ASSERT_NE(remainder, nullptr);
        EXPECT_EQ(remainder->GetValue("piece"), "6");
        EXPECT_EQ(remainder->GetValue("weight"), "90.3333");
        EXPECT_EQ(remainder->GetValue("split_type"), "piece");

        // The remainder can be neither split again nor added while its part is loaded.
        const size_t warned = boxes.size();
        Select(stock, "id", "64004");
        picker->OnCommandId(0, 1912);
        ASSERT_EQ(boxes.size(), warned + 1);
        EXPECT_EQ(boxes.back(), "    该货物已经配载，要把该货物从【装车货物列表】移除后才能重新配载!");
        EXPECT_EQ(loaded->GetItemCount(), 1);

        if (requery) {
            // After this query the stock grid has no remainder row to merge into, so the give-back
            // has to bring the whole row back by itself.
            const size_t before = fake.CallsTo("/api/queryRZSOrderInventory").size();
            picker->OnCommandId(0, 1978);
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] { return fake.CallsTo("/api/queryRZSOrderInventory").size() > before; }, 10000));
            // The part's row is loaded, so the new query leaves it out.
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] { return stock->GetItemCount() == kSampleWaybills - 1; }, 10000));
        }
        loaded->SetCurSel(0);
        picker->OnCommandId(0, 1947);
        EXPECT_EQ(loaded->GetItemCount(), 0);
        const CRZTable* back = Find(stock, "id", "64004");
        ASSERT_NE(back, nullptr);
        // Part and remainder add up to the original again, 3 + 6 pieces and 45.1667 + 90.3333 =
        // 135.5, and the split type returns to not.
        EXPECT_EQ(back->GetValue("piece"), "9");
        EXPECT_EQ(back->GetValue("weight"), "135.5");
        EXPECT_EQ(back->GetValue("volume"), "1.05");
        EXPECT_EQ(back->GetValue("split_type"), "not");
        EXPECT_EQ(stock->GetItemCount(), kSampleWaybills);
        EXPECT_TRUE(picker->resultSet.Records().empty());
    }
    picker->DestroyWindow();
}

TEST_F(GoodsPickerTest, SplitChecksRefuseWhatCannotBeLoadedAndChangeNothing)
{
    struct Case {
        const char* id;
        const char* type;
        const char* piece;
        const char* weight;
        const char* volume;
        const char* message;
    };
    // 64002 holds 5 pieces and a weight of 75.5. 75.50006 is refused because it rounds to 75.5001
    // at four decimals, just above the stock. 64006 already carries another split type, so piece
    // is refused. An empty message marks the one split that must succeed.
    const Case cases[] = {
        {"64002", "", "1", "1", "0.1", "   请选择拆单方式后再拆单!"},
        {"64002", "not", "1", "1", "0.1", "   选择拆单方式错误!"},
        {"64006", "piece", "1", "1", "0.1", "    拆单方式不能改变，请选择之前的拆单方式进行拆单!"},
        {"64002", "piece", "6", "1", "0.1", "    您输入的【件数】超出了库存量,请重新输入!"},
        {"64002", "piece", "1", "75.50001", "0.1", ""},
        {"64002", "weight", "1", "75.50006", "0.1", "    您输入的【重量】超出了库存量,请重新输入!"},
        {"64002", "volume", "1", "1", "0.56", "    您输入的【体积】超出了库存量,请重新输入!"},
        {"64002", "piece", "-2", "1", "0.1", "    拆单的【件数】【重量】【体积】不能小于0,请重新输入!"},
        {"64002", "weight", "1", "-0.5", "0.1", "    拆单的【件数】【重量】【体积】不能小于0,请重新输入!"},
    };
    // Nine answers are queued for eight expected boxes, since the accepted split shows none.
    // TearDown clears the spare one.
    AnswerBoxes(static_cast<int>(std::size(cases)));
    auto picker = Open(5, kSampleWaybills);
    CMyListCtrl* stock = picker->StockGrid();
    // All cases share one picker, so each must leave its row as it found it or the next one starts
    // from wrong figures.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.piece + "/" + c.weight);
        Select(stock, "id", c.id);
        CControlItem* type = picker->FindFormItem("SPLIT_TYPE");
        type->SetValue(c.type);
        for (const auto& [item, value] :
             {std::pair{"SPLIT_PIECE", c.piece}, std::pair{"SPLIT_WEIGHT", c.weight},
              std::pair{"SPLIT_VOLUME", c.volume}})
            picker->FindFormItem(item)->SetValue(value);
        const size_t warned = boxes.size();
        picker->OnCommandId(0, 1996);
        if (*c.message == '\0') {
            // 75.50001 rounds to the stock weight at four decimals: a valid part.
            EXPECT_EQ(boxes.size(), warned);
            EXPECT_EQ(picker->LoadedGrid()->GetItemCount(), 1);
            picker->LoadedGrid()->SetCurSel(0);
            // Giving the part back restores 64002 in full and frees its split type. Otherwise the
            // weight case that follows would be refused for changing the type.
            picker->OnCommandId(0, 1947);
            continue;
        }
        ASSERT_EQ(boxes.size(), warned + 1);
        EXPECT_EQ(boxes.back(), c.message);
        EXPECT_EQ(picker->LoadedGrid()->GetItemCount(), 0);
        const CRZTable* row = Find(stock, "id", c.id);
        ASSERT_NE(row, nullptr);
        // The id is compared as std::string, so the text decides and not the pointer. A refused
        // split must leave all 5 or 13 pieces in stock.
        EXPECT_EQ(row->GetValue("piece"), c.id == std::string("64002") ? "5" : "13");
    }
    picker->DestroyWindow();
}

TEST_F(GoodsPickerTest, FullQuantitiesMoveTheRowWholeAndZeroMakesAnEmptyPart)
{
    auto picker = Open(5, kSampleWaybills);
    CMyListCtrl* stock = picker->StockGrid();
    Select(stock, "id", "64001");
    PickSplitType(*picker, "weight");
    // These are the full quantities of 64001, so no remainder is left and the row itself must move
    // instead of leaving an empty one in stock.
    for (const auto& [item, value] :
         {std::pair{"SPLIT_PIECE", "3"}, std::pair{"SPLIT_WEIGHT", "45.5"}, std::pair{"SPLIT_VOLUME", "0.3"}})
        picker->FindFormItem(item)->SetValue(value);
    picker->OnCommandId(0, 1996);
    EXPECT_EQ(Find(stock, "id", "64001"), nullptr);
    ASSERT_EQ(picker->LoadedGrid()->GetItemCount(), 1);
    EXPECT_EQ(picker->LoadedGrid()->GetRowRecord(0)->GetValue("split_type"), "weight");
    // Given back it is a row of its own again, keeping the split type it was given.
    picker->LoadedGrid()->SetCurSel(0);
    picker->OnCommandId(0, 1947);
    ASSERT_NE(Find(stock, "id", "64001"), nullptr);
    EXPECT_EQ(Find(stock, "id", "64001")->GetValue("split_type"), "weight");

    Select(stock, "id", "64003");
    PickSplitType(*picker, "piece");
    // Zero is accepted where a negative value is refused. The loaded part has 0 pieces and the
    // stock row keeps all 7.
    for (const char* item : {"SPLIT_PIECE", "SPLIT_WEIGHT", "SPLIT_VOLUME"})
        picker->FindFormItem(item)->SetValue("0");
    picker->OnCommandId(0, 1996);
    ASSERT_EQ(picker->LoadedGrid()->GetItemCount(), 1);
    EXPECT_EQ(picker->LoadedGrid()->GetRowRecord(0)->GetValue("piece"), "0");
    EXPECT_EQ(Find(stock, "id", "64003")->GetValue("piece"), "7");
    picker->DestroyWindow();
}

TEST_F(GoodsPickerTest, TheSeamHandsTheLoadedRecordsOverAndKeepsNoneOfThem)
{
    // The creators must be registered before CreateDialogByName can find the picker by its class
    // name.
    RegisterGoodsPickerCreators();
    DialogOpenArgs args;
    args.owner = &host;
    args.mode = 17;
    args.width = 1200;
    args.height = 900;
    args.SetField("customer_name", "x");
    // The comma-separated ids are left out of the stock list, so 14 orders become 12 and 88103 is
    // the first.
    args.SetField("loaded_ids", "88101,88102");
    std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CStowageAddGoodsSubDlg", args);
    auto* picker = dynamic_cast<CStowageAddGoodsSubDlg*>(dialog.get());
    ASSERT_NE(picker, nullptr);
    // DoModal blocks until the dialog ends, so the steps to run inside it are queued beforehand.
    // They wait for the rows, add them all and confirm with 1911.
    platform::test::PushModalAction([picker](HWND) {
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return picker->StockGrid()->GetItemCount() == 12; }, 20000));
        picker->OnCommandId(0, 1946);
        picker->OnCommandId(0, 1911);
    });
    ASSERT_EQ(picker->DoModal(), IDOK);
    EXPECT_NE(LastQuery("/api/queryRZTOrder").find(R"("stock":"in")"), std::string::npos);
    std::vector<std::unique_ptr<CRZTable>> taken;
    CRZTableContainer* result = picker->GetMainTableContainer();
    while (!result->Records().empty()) {
        CRZTable* record = result->Records().front();
        // The record is detached before a unique_ptr takes it, so that it has a single owner.
        // Detaching also shortens Records, which is what ends the loop.
        result->DetachTable(record);
        taken.emplace_back(record);
    }
    ASSERT_EQ(taken.size(), 12u);
    EXPECT_EQ(taken.front()->GetValue("id"), "88103");
    if (picker->GetSafeHwnd())
        picker->DestroyWindow();
    // The picker is destroyed before the last check, which would fail if the taken records still
    // depended on it.
    dialog.reset();
    // The records outlive the picker they came from.
    EXPECT_EQ(taken.back()->GetValue("order_number"), "TO2612120114");
}

// Each query bar, as the picker opens in its mode at the smallest and the largest font setting:
// every caption shows whole, its text a few pixels clear of the box before it and its own box
// right after it, and 查询 and 清除 stand inside the picker, clear of the fields.
TEST_F(GoodsPickerTest, EachQueryBarShowsItsCaptionsWholeBesideTheirBoxesAndItsButtonsClearOfThem)
{
    struct Case {
        int mode;
        int showSupplier;
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {3, 0, {"仓库:", "发货单位:", "受理日期从", "到"}},
        {14, 1, {"供应商:", "下单时间从", "到"}},
        {15, 0, {"下单时间从", "到"}},
        {16, 0, {"客户名称:", "下单时间从", "到"}},
        {17, 0, {"客户名称:", "下单时间从", "到"}},
    };
    // Switched on before any picker paints, because the caption checks below read the texts noted
    // while drawing.
    platform::test::NoteDrawnTexts(true);
    for (int fontSize : {0, 2}) {
        // Set before the picker is created, so that its query bar is laid out with this font size.
        env.fontSize = fontSize;
        for (const Case& c : cases) {
            SCOPED_TRACE("mode " + std::to_string(c.mode) + " at font setting " + std::to_string(fontSize));
            auto picker = std::make_unique<CStowageAddGoodsSubDlg>(&host);
            picker->mode = c.mode;
            picker->showSupplier = c.showSupplier;
            picker->m_record.SetValue("t_t", "m");
            // The record gets the name converted to UTF-8. The captions below are compared with
            // the drawn text in their literal encoding and converted just for the trace.
            picker->m_record.SetValue("customer_name",
                                      platform::GbkToUtf8String("杭州顺远供应链管理有限公司").c_str());
            picker->SetDialogSize(1200, 900);
            ASSERT_TRUE(picker->Create(CRZBaseDlg::kEmptyTemplate, &host));
            picker->ShowWindow(SW_SHOW);
            EXPECT_TRUE(WaitUntilDone());
            picker->RedrawWindow();
            platform::test::ProcessEvents();
            const CControlItem* bar = picker->FindItem(picker->m_queryContainerName);
            ASSERT_NE(bar, nullptr);
            // The bar's boxes in the picker's client coordinates, from left to right.
            std::vector<CRect> boxes;
            // The local boxes hides the fixture member of the same name and holds window
            // rectangles, not message texts. Children without a visible window are skipped, as
            // they take no room in the bar.
            for (const CControlItem* item : bar->GetChildren()) {
                if (item->window == nullptr || item->window->GetSafeHwnd() == nullptr ||
                    !item->window->IsWindowVisible())
                    continue;
                CRect box;
                item->window->GetWindowRect(&box);
                picker->ScreenToClient(&box);
                boxes.push_back(box);
            }
            ASSERT_FALSE(boxes.empty());
            // The search for a caption's own box and the step back to the box before it both rely
            // on this order.
            std::sort(boxes.begin(), boxes.end(),
                      [](const CRect& a, const CRect& b) { return a.left < b.left; });
            // Texts outside this band, 10 pixels above and below the leftmost box, are ignored, so
            // the same words drawn elsewhere in the picker can't be taken for a caption.
            const int barTop = boxes.front().top - 10;
            const int barBottom = boxes.front().bottom + 10;
            std::vector<platform::test::DrawnText> shown;
            for (const platform::test::DrawnText& text : platform::test::DrawnTexts(picker->GetSafeHwnd()))
                if (text.box.top >= barTop && text.box.bottom <= barBottom)
                    shown.push_back(text);
            for (const std::string& caption : c.captions) {
                SCOPED_TRACE(platform::GbkToUtf8String(caption));
                const auto found =
                    std::find_if(shown.begin(), shown.end(),
                                 [&](const platform::test::DrawnText& t) { return t.text == caption; });
                ASSERT_NE(found, shown.end());
                EXPECT_FALSE(found->cut);
                // Captions are drawn against the right of their box.
                const int textRight = found->box.right;
                // The caption's box can be wider than its text, so the text's start is measured
                // back from the right edge. With a right edge of 200 and a measured width of 84,
                // it starts at 200 - (84 - 4) = 120.
                const int textLeft =
                    textRight - (static_cast<int>(picker->MeasureQueryBarText(caption.c_str(), true).cx) - 4);
                // As the boxes run from left to right, the first one starting at or after the
                // caption's right edge is the caption's own.
                const auto own = std::find_if(boxes.begin(), boxes.end(),
                                              [&](const CRect& b) { return b.left >= textRight; });
                ASSERT_NE(own, boxes.end());
                EXPECT_LE(own->left - textRight, 12);
                // A caption in front of the first box has no box before it, and own - 1 would
                // point outside the vector.
                if (own != boxes.begin()) {
                    const CRect& before = *(own - 1);
                    EXPECT_GE(textLeft - before.right, 6) << "the box before ends at " << before.right
                                                          << ", the caption's text starts at " << textLeft;
                }
            }
            CRect client;
            picker->GetClientRect(&client);
            for (int id : {1978, 1565}) {
                const CControlItem* button = picker->FindItemById(id);
                ASSERT_NE(button, nullptr) << id;
                // The button's place is read from its item's rectangle and compared with the
                // client area and with the last box of the bar.
                const CRect face = button->name_rc;
                EXPECT_LE(face.right, client.right) << id;
                EXPECT_GT(face.left, boxes.back().right) << id;
            }
            picker->DestroyWindow();
        }
    }
    // Stops the noting and puts the font setting back to 0 after both rounds.
    platform::test::NoteDrawnTexts(false);
    env.fontSize = 0;
}

} // namespace
