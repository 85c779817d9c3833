// The goods items of a warehouse order inside the stock-in and stock-out editors on the fake
// service's sample orders: planned against actual colours, the quantity check, the shelf
// buttons, each shelf operation with its dialog scripted, the save and the customer's goods.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"
#include "tests/Tavo/wms/orders/WmsRecordingPicker.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/wms/orders/RZWMSAddGoodsForTakeDownDlg.h"
#include "Tavo/wms/orders/RZWMSOrderGoodsItemSubDlg.h"
#include "Tavo/wms/stock/SelectLocationDlg.h"
#include "Tavo/wms/stock/WarehouseSelectGoodsForInDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Opens a stock-in or stock-out editor on the fake service, takes its goods item page through
// Items and sends it commands by id. A dialog that a command opens is played either by a
// PickerScript registered under the dialog's class name or by an action queued for the next modal
// box, and both have to be in place before the command. Results are read from the grid's records,
// the recorded questions and the requests kept by the fake service. Replies come in through the
// message loop, so the tests pump until a request or its effect is there before they build on it.
class WmsGoodsItemTest : public WmsGridTest
{
  protected:
    // The orders these tests open stand in 杭州下沙一号仓, whose stock rows the pickers offer.
    void SetUp() override
    {
        WmsGridTest::SetUp();
        // Both orders get the id and the name of the warehouse together, so the two fields agree.
        // The id is what the put-on dialogs receive, seen as 21 in the tests. A failed ASSERT in
        // SetUp keeps the test body from running.
        for (const auto& [orders, id] :
             {std::pair{&kStockInOrderRecords, "71001"}, std::pair{&kStockOutOrderRecords, "72001"}})
            ASSERT_TRUE(fake.RecordStore().Update(
                *orders, id,
                FakeRecordStore::Record{
                    {"warehouse_id", "21"},
                    {"warehouse_name", reinterpret_cast<const char*>(u8"杭州下沙一号仓")}}));
    }

    // A saved stock-in order of bill type A: its goods items page with the three sample items.
    std::unique_ptr<CRZWMSOrderDlg> OpenStockIn(const char* id = "71001", int items = 3)
    {
        auto editor = OpenEditor(
            "CRZWMSOrderInDlg",
            {{"id", id}, {"order_type", "in"}, {"bill_type", "A"}, {"department_id", "12"}}, false);
        // A helper that returns a value cannot use ASSERT, so a failure is reported and null
        // returned; the callers assert on the result.
        EXPECT_TRUE(editor);
        if (!editor)
            return nullptr;
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                CRZWMSOrderGoodsItemSubDlg* page = Items(*editor);
                return page && page->GetMainListControl() &&
                       page->GetMainListControl()->GetItemCount() == items;
            },
            10000));
        return editor;
    }
    static CRZWMSOrderGoodsItemSubDlg* Items(CRZWMSOrderDlg& editor)
    {
        return dynamic_cast<CRZWMSOrderGoodsItemSubDlg*>(editor.GetPage(CRZWMSOrderDlg::kGoodsItemPage));
    }
    // Returns a row id for FindRow and GetItemData, not a position; 0 means that no record has the
    // id. The id is read from the record, so a row without a record is passed over.
    static int RowWithId(CMyListCtrl& grid, const char* id)
    {
        for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
            const CRZTable* record = grid.GetItemData(grid.GetRowId(pos));
            if (record && record->GetValue("id") == id)
                return grid.GetRowId(pos);
        }
        return 0;
    }
    // Takes a row id and turns it into the position SetCurSel needs. Events are processed so that
    // the page has followed the selection before a command uses it.
    static void Select(CMyListCtrl& grid, int rowId)
    {
        (void)grid.SetCurSel(grid.GetRowIndex(rowId));
        platform::test::ProcessEvents();
    }
    // The location picker ends with the code typed into it.
    void ChooseLocation(const char* code)
    {
        // The action runs later, when a command opens the box, so code has to point to a text that
        // lives that long; the tests pass literals. The cast relies on the location picker being
        // the next modal box. The warehouse is copied out before ConfirmForm ends the dialog.
        platform::test::PushModalAction([this, code](HWND box) {
            auto* picker = static_cast<CSelectLocationDlg*>(CWnd::FromHandle(box));
            locationWarehouse = picker->m_record.GetValue("warehouse_id").str();
            picker->FindItem("code")->SetValue(code);
            picker->ConfirmForm(0, 0);
        });
    }
    std::string locationWarehouse;
};

TEST_F(WmsGoodsItemTest, RowsAreColouredByPlannedAgainstActualQuantity)
{
    auto editor = OpenStockIn();
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsItemSubDlg* page = Items(*editor);
    EXPECT_EQ(page->m_mainListName, "WMS_ORDER_IN_GOODS_ITEM");
    ASSERT_FALSE(fake.CallsTo("/api/v1/wms/in/item/query").empty());
    CMyListCtrl* grid = page->GetMainListControl();
    struct Case {
        const char* id;
        COLORREF back;
    };
    // Grey marks a row whose actual equals its plan, as in 830011 with 12 of 12; the other two
    // differ and get green or pink. The quantity cell has the same colour in all three cases, so
    // it is checked apart from the name cell.
    for (const Case& c : {Case{"830011", RGB(204, 204, 204)}, Case{"830012", RGB(152, 245, 152)},
                          Case{"830013", RGB(255, 204, 204)}}) {
        SCOPED_TRACE(c.id);
        RowInfo* row = grid->FindRow(RowWithId(*grid, c.id));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(grid->FindCellByName(row, "name")->m_bkColor, c.back);
        EXPECT_EQ(grid->FindCellByName(row, "quantity")->m_bkColor, RGB(251, 160, 195));
    }
    // An actual above the plan is marked as well; equal at six decimals counts as equal.
    CRZTable* record = grid->GetItemData(RowWithId(*grid, "830011"));
    record->SetValue("quantity", "13");
    // The record is written directly, so the paint step is run by hand. The plan is 12: 13 turns
    // the row pink, while 12.0000004 is 12.000000 at six decimals and turns it grey again.
    page->PaintRowState(grid, RowWithId(*grid, "830011"), record);
    EXPECT_EQ(grid->FindCellByName(grid->FindRow(RowWithId(*grid, "830011")), "name")->m_bkColor,
              RGB(255, 204, 204));
    record->SetValue("quantity", "12.0000004");
    page->PaintRowState(grid, RowWithId(*grid, "830011"), record);
    EXPECT_EQ(grid->FindCellByName(grid->FindRow(RowWithId(*grid, "830011")), "name")->m_bkColor,
              RGB(204, 204, 204));

    // The check before stocking names the rows that differ.
    CString rows;
    // Row 1 still holds 12.0000004 and is not named, so this check treats small differences as the
    // painting does. The row numbers in the text count from 1.
    EXPECT_FALSE(page->ValidateRows(rows));
    EXPECT_EQ(rows, "第2行,第3行");
    editor->subSheet.SelectTabByPageId(page->GetDialogId());
    const platform::test::Snapshot shot = RenderGridWindow(*editor, "wms_order_in_goods_items.png");
    EXPECT_EQ(shot.width, 1300);
}

TEST_F(WmsGoodsItemTest, ShelfButtonsFollowTheRowsAndTheEditorsEditing)
{
    auto editor = OpenStockIn();
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsItemSubDlg* page = Items(*editor);
    CMyListCtrl* grid = page->GetMainListControl();
    struct Case {
        const char* name;
        const char* current;
        int editNew;
        std::map<int, bool> enabled; // 1432 上架, 1433 取消上架, 1657 批量上架, 1658 取消批量上架
    };
    // The single commands follow the current row: 830012 is on the shelf, so putting on is
    // disabled and cancelling enabled, and 830011 gives the reverse. The batch commands stay
    // enabled for both. While a new order is entered, 1658 is the one that remains enabled.
    const Case cases[] = {
        {"on the put-on row", "830012", 0, {{1432, false}, {1433, true}, {1657, true}, {1658, true}}},
        {"on an open row", "830011", 0, {{1432, true}, {1433, false}, {1657, true}, {1658, true}}},
        {"while a new order is entered",
         "830011",
         1,
         {{1432, false}, {1433, false}, {1657, false}, {1658, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor->m_editNew = c.editNew;
        Select(*grid, RowWithId(*grid, c.current));
        page->UpdateButtons();
        for (const auto& [id, on] : c.enabled)
            EXPECT_EQ(Enabled(*page, id), on) << id;
    }
    // Back to 0, so that the state done alone turns the buttons off; with 1 left in place three of
    // them would be off anyway.
    editor->m_editNew = 0;
    // A finished order: every shelf button is off.
    editor->m_record.SetValue("wms_order_state", "done");
    page->UpdateButtons();
    for (const int id : {1432, 1433, 1657, 1658})
        EXPECT_FALSE(Enabled(*page, id)) << id;
}

TEST_F(WmsGoodsItemTest, BatchPutOnAndItsCancelGoToTheServiceOnceEach)
{
    auto editor = OpenStockIn();
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsItemSubDlg* page = Items(*editor);
    CMyListCtrl* grid = page->GetMainListControl();
    // A line not saved yet is not put on.
    (void)AddLine(*page, {{"number", "HD-DT600"}, {"p_quantity", "2"}, {"is_off", "0"}});

    // Every saved row goes, whatever its flag; the service refuses a row already on the shelf,
    // and its message is shown.
    ChooseLocation("A-02-05");
    // Second in the queue: the location picker uses the action queued before it, and this answers
    // the message with the service's refusal. The order of the two calls must stay.
    platform::test::PushModalAnswer(IDOK);
    page->OnCommandId(0, 1657);
    ASSERT_TRUE(AwaitPost("/api/v1/wms/goods/on"));
    EXPECT_EQ(locationWarehouse, "21");
    const SentItems sent = ItemsSentTo("/api/v1/wms/goods/on");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0][0], "wms_order_id=71001");
    EXPECT_EQ(sent[0][1], "id=830011");
    const std::string body = fake.CallsTo("/api/v1/wms/goods/on").back().json;
    EXPECT_NE(body.find(R"("WMS_ORDER_GOODS_LIST":[{"number":"HD-DT150","warehouse_location_code":"A-02-05",)"
                        R"("warehouse_id":"21","quantity":"12","sn":""}])"),
              std::string::npos);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !page->IsShelfRequestPending(); }, 5000));
    // The refusal holds for the whole batch: 830011 could have been put on, but its flag stays 0.
    EXPECT_EQ(grid->GetItemData(RowWithId(*grid, "830011"))->GetValue("is_off"), "0");

    // The cancel sends only the row that is on the shelf; a double press sends once.
    AnswerQuestion(true);
    page->OnCommandId(0, 1658);
    // One answer is queued for two presses, so the second must return before it asks; the request
    // of the first is still open.
    page->OnCommandId(0, 1658);
    ASSERT_TRUE(AwaitPost("/api/v1/wms/goods/unon"));
    EXPECT_EQ(questions.back(), "您确认要对该商品做取消上架吗？");
    EXPECT_EQ(fake.CallsTo("/api/v1/wms/goods/unon").size(), 1u);
    EXPECT_EQ(ItemsSentTo("/api/v1/wms/goods/unon"), SentItems({{"wms_order_id=71001", "id=830012"}}));
    // The flag in the grid turns 0 after the reply, and the next batch needs that, since a row
    // still on the shelf would be refused again.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return grid->GetItemData(RowWithId(*grid, "830012"))->GetValue("is_off") == "0"; }, 5000));
    // After a shelf operation the editor reads its order again.
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/v1/wms/in/query").size() >= 2; }, 5000));

    // Now nothing is on the shelf: the batch put-on goes through.
    ChooseLocation("A-02-05");
    page->OnCommandId(0, 1657);
    // The refused request counts too, so this waits for the second one on the path. No answer for
    // a message is queued this time.
    ASSERT_TRUE(AwaitPost("/api/v1/wms/goods/on", 2));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return grid->GetItemData(RowWithId(*grid, "830013"))->GetValue("is_off") == "1"; }, 5000));
}

TEST_F(WmsGoodsItemTest, PutOnAndTakeOffRunThroughTheirDialogs)
{
    PickerScript putaway;
    // The two places take 5 and 1, together the 6 that the page presets for 830013.
    putaway.records = {{{"warehouse_location_code", "A-01-01"}, {"quantity", "5"}},
                       {{"warehouse_location_code", "A-01-02"}, {"quantity", "1"}}};
    // The picker goes on using this object, which lets the test read opened and presets and change
    // result later. The script must therefore outlive the registration.
    RegisterRecordingPicker("CRZWMSPutawayDlg", putaway);
    auto editor = OpenStockIn();
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsItemSubDlg* page = Items(*editor);
    CMyListCtrl* grid = page->GetMainListControl();
    Select(*grid, RowWithId(*grid, "830013"));
    page->OnCommandId(0, 1432);
    EXPECT_EQ(putaway.opened, 1);
    EXPECT_EQ(putaway.presets["quantity"], "6");
    EXPECT_EQ(putaway.presets["number"], "HD-DT450");
    EXPECT_EQ(putaway.presets["warehouse_id"], "21");
    ASSERT_TRUE(AwaitPost("/api/v1/wms/goods/on"));
    const std::string body = fake.CallsTo("/api/v1/wms/goods/on").back().json;
    EXPECT_NE(
        body.find(
            R"("id":"830013","WMS_ORDER_GOODS_LIST":[{"quantity":"5","warehouse_location_code":"A-01-01"},)"
            R"({"quantity":"1","warehouse_location_code":"A-01-02"}])"),
        std::string::npos)
        << body;
    // A cancelled dialog sends nothing.
    putaway.result = IDCANCEL;
    Select(*grid, RowWithId(*grid, "830011"));
    // The first request has to be finished before the second command. Otherwise the page could
    // turn the command down because a request is open, and the missing post would not show that
    // the cancelled dialog stopped it.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !page->IsShelfRequestPending(); }, 5000));
    page->OnCommandId(0, 1432);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/v1/wms/goods/on").size(), 1u);
    // Takes the registration back before the local script it refers to goes out of scope.
    RegisterDialogCreator("CRZWMSPutawayDlg", nullptr);
}

TEST_F(WmsGoodsItemTest, TakeOffAsksThePickerForWhatIsLeftOfTheLine)
{
    PickerScript takeDown;
    takeDown.records = {{{"id", "7332"}, {"warehouse_location_code", "A-02-05"}, {"quantity", "7"}}};
    RegisterRecordingPicker("CRZWMSAddGoodsForTakeDownDlg", takeDown);
    auto editor = OpenEditor(
        "CRZWMSOrderOutDlg",
        {{"id", "72001"}, {"order_type", "out"}, {"bill_type", "A"}, {"department_id", "12"}}, false);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return Items(*editor) && Items(*editor)->GetMainListControl()->GetItemCount() == 1; }, 10000));
    CRZWMSOrderGoodsItemSubDlg* page = Items(*editor);
    EXPECT_EQ(page->m_mainListName, "WMS_ORDER_OUT_GOODS_ITEM");
    CMyListCtrl* grid = page->GetMainListControl();
    Select(*grid, grid->GetRowId(0));
    page->OnCommandId(0, 1543);
    EXPECT_EQ(takeDown.presets["quantity"], "7");
    // gi_id is the order line, while the id 7332 in the posted list is the stock line that the
    // picker returned.
    EXPECT_EQ(takeDown.presets["gi_id"], "840011");
    EXPECT_EQ(takeDown.presets["wms_order_id"], "72001");
    // The grid shows no "number_1" column: nothing of it is preset.
    EXPECT_EQ(takeDown.presets.count("number_1"), 0u);
    ASSERT_TRUE(AwaitPost("/api/v1/wms/goods/off"));
    EXPECT_NE(
        fake.CallsTo("/api/v1/wms/goods/off")
            .back()
            .json.find(
                R"("WMS_ORDER_GOODS_LIST":[{"id":"7332","quantity":"7","warehouse_location_code":"A-02-05"}])"),
        std::string::npos);
    // Cancelling the take-off asks first.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !page->IsShelfRequestPending(); }, 5000));
    Select(*grid, grid->GetRowId(0));
    AnswerQuestion(true);
    page->OnCommandId(0, 1563);
    ASSERT_TRUE(AwaitPost("/api/v1/wms/goods/unoff"));
    EXPECT_EQ(questions.back(), "您确认要对该商品做取消下架吗？");
    RegisterDialogCreator("CRZWMSAddGoodsForTakeDownDlg", nullptr);
}

TEST_F(WmsGoodsItemTest, ANewOrderSendsNoShelfRequestAndSavesItsItemsNumbered)
{
    auto editor = OpenEditor("CRZWMSOrderInDlg", {{"order_type", "in"}, {"bill_type", "A"}}, true);
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsItemSubDlg* page = Items(*editor);
    ASSERT_NE(page, nullptr);
    // The lines carry an id and the flag of a row on the shelf, so the selected one looks ready
    // for cancelling. What holds the commands back is the order, which is new and has no id.
    for (const char* planned : {"5", "0", "3"})
        (void)AddLine(*page,
                      {{"id", "830099"}, {"number", "HD-DT150"}, {"p_quantity", planned}, {"is_off", "1"}});
    CMyListCtrl* grid = page->GetMainListControl();
    Select(*grid, grid->GetRowId(0));
    questions.clear();
    page->OnCommandId(0, 1433);
    page->OnCommandId(0, 1658);
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/wms/goods/unon").empty());

    CAPPParamItem order;
    // The lines have plans of 5, 0 and 3. The returned 2 counts those with a plan, yet all three
    // are collected: the one with 0 is kept and gets an empty iseq.
    EXPECT_EQ(page->CollectForSave(&order), 2);
    const CAPPParamItem* items = order.FindChild("WMS_ORDER_GOODS_ITEM");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 3u);
    EXPECT_EQ(items->children[0]->GetChildValue("iseq"), "1");
    EXPECT_EQ(items->children[1]->GetChildValue("iseq"), "");
}

TEST_F(WmsGoodsItemTest, CustomerGoodsBecomeRowsWithTheOrdersContract)
{
    PickerScript goods;
    goods.records = {{{"id", "9001"}, {"number", "HD-DT150"}, {"name", Utf8Text(u8"涤纶长丝150D")}},
                     {{"id", "9002"}, {"number", ""}},
                     {{"id", "9003"}, {"number", "HD-DT300"}}};
    RegisterRecordingPicker("CWarehouseSelectGoodsForInDlg", goods);
    auto editor = OpenEditor("CRZWMSOrderOutDlg",
                             {{"order_type", "out"}, {"bill_type", "A"}, {"customer_id", "3001"}}, true);
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsItemSubDlg* page = Items(*editor);
    ASSERT_NE(page, nullptr);
    // Set before the command, because the rows take the contract number while they are added; the
    // single value ends up in all three fields checked below.
    editor->SetItemValue("WMS_ORDER", "contract_number", "HT-2026-118");
    page->OnCommandId(0, 1912);
    EXPECT_EQ(goods.opened, 1);
    EXPECT_EQ(goods.presets["order_type"], "out");
    EXPECT_EQ(goods.width, 1024);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_EQ(grid->GetItemCount(), 2);
    for (int pos = 0; pos < 2; ++pos) {
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        // The picker's id 9001 belongs to the goods, not to an order line. Kept in the row, it
        // would make the line look saved, and the batch put-on tells saved lines from new ones by
        // their id.
        EXPECT_EQ(record->GetValue("id"), "");
        for (const char* field : {"contract_number", "in_contract_number", "number_1"})
            EXPECT_EQ(record->GetValue(field), "HT-2026-118") << field;
    }
    EXPECT_EQ(grid->GetSelectedItem(), grid->GetRowId(0));
    EXPECT_EQ(page->inOrderSearchPending, 1);
    RegisterDialogCreator("CWarehouseSelectGoodsForInDlg", nullptr);
}

TEST_F(WmsGoodsItemTest, TakeOffHandsTheRealPickersChosenStockLinesToTheService)
{
    auto editor = OpenEditor(
        "CRZWMSOrderOutDlg",
        {{"id", "72001"}, {"order_type", "out"}, {"bill_type", "A"}, {"department_id", "12"}}, false);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return Items(*editor) && Items(*editor)->GetMainListControl()->GetItemCount() == 1; }, 20000));
    CRZWMSOrderGoodsItemSubDlg* page = Items(*editor);
    CMyListCtrl* grid = page->GetMainListControl();
    Select(*grid, grid->GetRowId(0));
    std::string plan;
    std::string caption;
    // Runs inside the command's modal loop. The picker ends with it, so caption and plan are
    // copied into locals for the checks afterwards. An ASSERT in the action leaves the action, not
    // the test.
    platform::test::PushModalAction([&](HWND box) {
        auto* picker = dynamic_cast<CRZWMSAddGoodsForTakeDownDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(picker, nullptr);
        caption = picker->m_captionText.str();
        plan = picker->planQuantity.str();
        CMyListCtrl* stock = picker->GetMainListControl();
        ASSERT_TRUE(platform::test::PumpUntil([&] { return stock && stock->GetItemCount() == 2; }, 20000));
        int column = 0;
        while (column < stock->GetColumnCount() && stock->GetColumnName(column) != "quantity")
            ++column;
        for (int pos = 0; pos < stock->GetItemCount(); ++pos) {
            const int rowId = stock->GetRowId(pos);
            const bool first = stock->GetItemData(rowId)->GetValue("id") == "7331";
            (void)stock->SetItemTextByName(rowId, "quantity", first ? "4" : "3");
            // The text is set by code, so the picker is told of the changed cell explicitly. The
            // notice carries the column and the row id in one parameter, which is why the column
            // index was looked up.
            picker->OnListRowChanged(picker->FindItem("select_wms_goods_for_take")->id,
                                     MakeGridCellParam(column, rowId));
        }
        picker->ConfirmForm(0, 1911);
    });
    page->OnCommandId(0, 1543);
    // If the picker did not open, the action would still be queued with references to this test's
    // locals.
    platform::test::ClearModalScript();
    EXPECT_EQ(caption, "选择下架商品和数量");
    // The line's plan of 10 less the 3 already taken off.
    EXPECT_EQ(plan, "7");
    ASSERT_TRUE(AwaitPost("/api/v1/wms/goods/off"));
    CAPPParamItem sent;
    const std::string body = fake.CallsTo("/api/v1/wms/goods/off").back().json;
    ASSERT_TRUE(ParseJsonText(&sent, body.c_str(), static_cast<int>(body.size())));
    const CAPPParamItem* item =
        sent.FindChild("items") ? sent.FindChild("items")->FindChild("item") : nullptr;
    ASSERT_NE(item, nullptr) << body;
    EXPECT_EQ(item->GetChildValue("id"), "840011");
    const CAPPParamItem* lines = item->FindChild("WMS_ORDER_GOODS_LIST");
    ASSERT_NE(lines, nullptr) << body;
    std::vector<std::string> taken;
    for (const auto& line : lines->children)
        taken.push_back(line->GetChildValue("wms_goods_stock_id") + "=" + line->GetChildValue("quantity") +
                        "@" + line->GetChildValue("warehouse_location_code"));
    // 4 from 7331 and 3 from 7332 make up the plan of 7, each with its own location.
    EXPECT_EQ(taken, (std::vector<std::string>{"7331=4@A-01-01", "7332=3@A-02-05"}));
}

TEST_F(WmsGoodsItemTest, TheRealCustomerGoodsPickerAddsItsPickedGoods)
{
    auto editor = OpenEditor("CRZWMSOrderInDlg",
                             {{"order_type", "in"},
                              {"bill_type", "A"},
                              {"customer_id", "3001"},
                              {"warehouse_id", "21"},
                              {"department_id", "12"}},
                             true);
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsItemSubDlg* page = Items(*editor);
    ASSERT_NE(page, nullptr);
    editor->SetItemValue("WMS_ORDER", "contract_number", "HT-2026-120");
    size_t offered = 0;
    platform::test::PushModalAction([&](HWND box) {
        auto* picker = dynamic_cast<CWarehouseSelectGoodsForInDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(picker, nullptr);
        CMyListCtrl* source = picker->GetMainListControl();
        // Adding all takes what the source list holds at that moment, so its five goods must have
        // arrived first.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return source && source->GetItemCount() == 5; }, 20000));
        offered = static_cast<size_t>(source->GetItemCount());
        picker->OnCommandId(0, 1946); // add all
        picker->OnCommandId(0, 1911); // OK
    });
    page->OnCommandId(0, 1912);
    platform::test::ClearModalScript();
    EXPECT_EQ(offered, 5u);
    CMyListCtrl* grid = page->GetMainListControl();
    // The goods without a code are left out.
    std::vector<std::string> numbers;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        numbers.push_back(record->GetValue("number").str());
        EXPECT_EQ(record->GetValue("id"), "");
        EXPECT_EQ(record->GetValue("contract_number"), "HT-2026-120");
    }
    // Sorted because the test checks which goods were added, not their order.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"SP-1001", "SP-1002", "SP-1003", "SP-1004"}));
}

} // namespace
