// The putaway dialog against the fake service with the program's own grid windows: opened from a
// real stock-in order's goods items, its planned, put and remaining quantities, the check before
// OK, the box arithmetic, the option-dependent columns and the location type-ahead.

#include "tests/Tavo/wms/moves/WmsMoveSample.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/wms/orders/RZWMSOrderGoodsItemSubDlg.h"
#include "Tavo/wms/putaway/RZWMSPutawayDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Both values are kept as text, because they are typed into cells and a test needs to enter an
// empty location or a negative quantity as it stands.
struct PutawayRow {
    const char* quantity;
    const char* location;
};

// Each test opens the dialog for one planned goods line, types rows into its grid and reads back
// the three totals or the result records. The question and warning texts are collected by the base
// fixture, so tests clear them before the step they check.
class WmsPutawayDlgTest : public WmsMoveTest
{
  protected:
    void SetUp() override
    {
        WmsMoveTest::SetUp();
        // The goods master's record of the lines' yarn: twelve rolls to a box.
        CAPPParamItem yarn;
        yarn.AddChild("number", "HD-DT150");
        yarn.AddChild("name", Utf8Text(u8"涤纶长丝150D"));
        yarn.AddChild("unit", Utf8Text(u8"卷"));
        yarn.AddChild("package_unit", Utf8Text(u8"箱"));
        yarn.AddChild("package_piece", "12");
        yarn.AddChild("stock_meter", "piece");
        yarn.AddChild("item_weight", "6.5");
        // The record has to be in the store before a dialog is opened, because the dialog looks
        // the goods up while opening and takes package_piece from the answer.
        ASSERT_TRUE(fake.RecordStore().Insert(kWmsGoodsRecords, yarn));
    }
    // The dialog as the goods items open it, for a line of number HD-DT150 planned at planned.
    std::unique_ptr<CRZWMSPutawayDlg> OpenPutaway(const char* planned, const char* warehouseId = "21",
                                                  const char* number = "HD-DT150")
    {
        // The plan and the goods are passed twice, once as arguments and once as the first row's
        // record. Both come from the same parameters, so the planned total and the row's starting
        // quantity agree.
        DialogOpenArgs args;
        args.width = 1360;
        args.height = 720;
        args.SetField("warehouse_id", warehouseId);
        args.SetField("warehouse_name", Utf8Text(u8"杭州下沙一号仓").c_str());
        args.SetField("quantity", planned);
        args.SetField("number", number);
        args.SetField("batch", "20261201");
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSPutawayDlg", args);
        auto* dialog = dynamic_cast<CRZWMSPutawayDlg*>(made.get());
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSPutawayDlg> owned(dialog);
        auto* line = new CRZTable;
        line->SetValue("id", "830011");
        line->SetValue("number", number);
        line->SetValue("batch", "20261201");
        line->SetValue("quantity", planned);
        line->SetValue("stock_meter", "piece");
        // The line is added before Create so that the grid opens with it as its first row. Idle
        // time is pumped afterwards to let the work started by opening run before a test types
        // anything.
        owned->InitialRows().AddTable(line);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        PumpIdle();
        return owned;
    }
    // The grid holds exactly these rows, typed in as a user types them.
    static void Fill(CRZWMSPutawayDlg& dialog, const std::vector<PutawayRow>& rows)
    {
        // A row is added only when the index reaches the current count. With the one row a dialog
        // opens with, entry 0 reuses it and entry 1 asks for the next row. Rows beyond the list
        // are not removed, so the helper expects a freshly opened dialog.
        CMyListCtrl* grid = dialog.GoodsGrid();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (static_cast<int>(i) >= grid->GetItemCount())
                dialog.OnListEditNextRow(0, dialog.FindItem(CRZWMSPutawayDlg::kGoodsList)->id);
            const int rowId = grid->GetRowId(static_cast<int>(i));
            Type(*grid, rowId, "warehouse_location_code", rows[i].location);
            Type(*grid, rowId, "quantity", rows[i].quantity);
        }
    }
    // The names read here are quantity for the plan, p_quantity for what is put and s_quantity for
    // the rest.
    static std::string Shown(CRZWMSPutawayDlg& dialog, const char* name)
    {
        return dialog.GetItemValue("PUTAWAY_QUANTITY", name).str();
    }
    // Writes each result record as quantity@location, such as \"6@A-01-01\", in the order the
    // dialog hands them back. It is meaningful after an accepted check.
    static std::vector<std::string> Results(CRZWMSPutawayDlg& dialog)
    {
        std::vector<std::string> shown;
        for (const CRZTable* record : dialog.ResultRecords().Records())
            shown.push_back(record->GetValue("quantity").str() + "@" +
                            record->GetValue("warehouse_location_code").str());
        return shown;
    }
    // Returns the column names from left to right, so comparing the list checks the order of the
    // columns as well as which ones exist.
    static std::vector<std::string> Headings(CMyListCtrl& grid)
    {
        std::vector<std::string> names;
        for (int column = 0; column < grid.GetColumnCount(); ++column)
            names.push_back(grid.GetColumnName(column).str());
        return names;
    }
};

TEST_F(WmsPutawayDlgTest, TheCheckBeforeOkAsksAboutTheTotalThenStopsAtTheFirstFailingRow)
{
    // The answer has three states because the absence of a question is itself checked. A null
    // warning likewise means that no warning may appear.
    struct Case {
        const char* name;
        std::vector<PutawayRow> rows;
        int answer; // -1: no question expected; 0 No, 1 Yes
        const char* warning;
        bool accepted;
        std::vector<std::string> results;
    };
    // The question depends on the sum of all rows against the plan of 10. 6 + 3 = 9 asks, and 10 +
    // 0 does not. 10 + 5 - 1 = 14 asks first and, after Yes, stops at a row. The two failing cases
    // hold the same rows in opposite order, and the upper one decides which warning is shown.
    const Case cases[] = {
        {"the plan at one location", {{"10", "A-01-01"}}, -1, nullptr, true, {"10@A-01-01"}},
        {"less than planned, No", {{"6", "A-01-01"}, {"3", "A-01-02"}}, 0, nullptr, false, {}},
        {"less than planned, Yes",
         {{"6", "A-01-01"}, {"3", "A-01-02"}},
         1,
         nullptr,
         true,
         {"6@A-01-01", "3@A-01-02"}},
        {"a zero row without location is passed over",
         {{"10", "A-01-01"}, {"0", ""}},
         -1,
         nullptr,
         true,
         {"10@A-01-01"}},
        {"a row without location above a negative one",
         {{"10", "A-01-01"}, {"5", ""}, {"-1", "B-03-01"}},
         1,
         "上架库位不能为空",
         false,
         {}},
        {"a negative row above one without location",
         {{"10", "A-01-01"}, {"-1", "B-03-01"}, {"5", ""}},
         1,
         "上架数量不能小于零！",
         false,
         {}},
        // Nothing to put away is still handed back, empty, once the user said Yes.
        {"nothing put", {{"0", ""}}, 1, nullptr, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = OpenPutaway("10");
        ASSERT_TRUE(dialog);
        Fill(*dialog, c.rows);
        questions.clear();
        warnings.clear();
        // Answers are queued before the check starts, because its boxes are modal and open inside
        // the call. The question's answer goes in ahead of the warning's, in the order in which
        // the dialog shows them.
        if (c.answer >= 0)
            AnswerQuestion(c.answer == 1);
        if (c.warning != nullptr)
            CatchWarnings(1);
        EXPECT_EQ(dialog->ValidateForm() != FALSE, c.accepted);
        // An answer that was not used is dropped here, so a box that failed to appear cannot
        // disturb the next case.
        platform::test::ClearModalScript();
        if (c.answer >= 0)
            EXPECT_EQ(questions, std::vector<std::string>{"上架数量和计划数量不一致,是否继续上架？"});
        else
            EXPECT_TRUE(questions.empty());
        EXPECT_EQ(warnings, c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
        // The records are compared only after acceptance. A refused check promises nothing about
        // them, and the cases that refuse leave their list empty.
        if (c.accepted) {
            EXPECT_EQ(Results(*dialog), c.results);
        }
        dialog->DestroyWindow();
    }
}

TEST_F(WmsPutawayDlgTest, ARowWithAQuantityAndNoLocationIsSelectedWithItsLocationEditorOpen)
{
    auto dialog = OpenPutaway("10");
    ASSERT_TRUE(dialog);
    // 4 + 6 matches the plan of 10, so no question comes up and the check goes straight to the
    // rows. The second row has a quantity and no place to go.
    Fill(*dialog, {{"4", "A-01-01"}, {"6", ""}});
    CMyListCtrl* grid = dialog->GoodsGrid();
    (void)grid->SetCurSel(0);
    // Row 0 is made current before the check, so finding the second row selected afterwards shows
    // that the check moved the selection.
    CatchWarnings(1);
    EXPECT_FALSE(dialog->ValidateForm());
    const int second = grid->GetRowId(1);
    EXPECT_EQ(grid->GetSelectedItem(), second);
    const RowItem* editing = grid->GetEditCell();
    // The pointer must be tested before use, since it is null when no cell is being edited. The
    // row and the column are then checked apart, as opening the wrong cell of the right row would
    // leave the user in the wrong field.
    ASSERT_NE(editing, nullptr);
    EXPECT_EQ(editing->Row()->m_id, second);
    EXPECT_EQ(editing->Column()->Name(), "warehouse_location_code");
    dialog->DestroyWindow();
}

TEST_F(WmsPutawayDlgTest, TheGoodsRecordGivesBoxesAndTheTotalsFollowEveryEdit)
{
    // The option is set before the dialog is opened, because the box columns exist only when it is
    // on and the grid is built during opening.
    moves.options.packageBulk = true;
    auto dialog = OpenPutaway("10");
    ASSERT_TRUE(dialog);
    CMyListCtrl* grid = dialog->GoodsGrid();
    ASSERT_EQ(grid->GetItemCount(), 1);
    const int rowId = grid->GetRowId(0);
    // The goods look-up answered: twelve to a box, so the line's 10 are no box and 10 loose.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return grid->GetItemData(rowId)->GetValue("package_piece") == "12"; }, 5000));
    // 10 is less than a box of 12, so no full box can be made and all 10 are loose. The plan is
    // covered by the line itself, which leaves a rest of 0.
    EXPECT_EQ(grid->GetItemTextByName(rowId, "bulk_quantity"), "10");
    EXPECT_EQ(Shown(*dialog, "quantity"), "10");
    EXPECT_EQ(Shown(*dialog, "p_quantity"), "10");
    EXPECT_EQ(Shown(*dialog, "s_quantity"), "0");
    // Two boxes and three loose make 27: more than planned shows a negative rest.
    Type(*grid, rowId, "package_quantity", "2");
    Type(*grid, rowId, "bulk_quantity", "3");
    // 2 x 12 + 3 = 27 is worked out from the two box cells and written back to the quantity. The
    // rest is the plan less what is put, 10 - 27 = -17, and it is shown without being cut off at
    // zero.
    EXPECT_EQ(grid->GetItemTextByName(rowId, "quantity"), "27");
    EXPECT_EQ(Shown(*dialog, "p_quantity"), "27");
    EXPECT_EQ(Shown(*dialog, "s_quantity"), "-17");
    // A second row starts from the goods with nothing on it and no location.
    dialog->OnListEditNextRow(0, dialog->FindItem(CRZWMSPutawayDlg::kGoodsList)->id);
    ASSERT_EQ(grid->GetItemCount(), 2);
    // The new row copies the goods but not the amount or the place, so adding it leaves the totals
    // as they were. It also becomes the selected row.
    const int added = grid->GetRowId(1);
    EXPECT_EQ(grid->GetItemTextByName(added, "number"), "HD-DT150");
    EXPECT_EQ(grid->GetItemData(added)->GetValue("quantity"), "0");
    EXPECT_TRUE(grid->GetItemTextByName(added, "warehouse_location_code").IsEmpty());
    EXPECT_EQ(grid->GetSelectedItem(), added);
    // 0 x 12 + 4.5 gives the first row 4.5, and the second is typed directly as 5.5. They add up
    // to exactly 10, so fractions must be summed without leaving a remainder in the shown rest.
    Type(*grid, rowId, "package_quantity", "0");
    Type(*grid, rowId, "bulk_quantity", "4.5");
    Type(*grid, added, "quantity", "5.5");
    EXPECT_EQ(Shown(*dialog, "p_quantity"), "10");
    EXPECT_EQ(Shown(*dialog, "s_quantity"), "0");
    dialog->DestroyWindow();
}

TEST_F(WmsPutawayDlgTest, TheBoxColumnsAndTheHintsFollowTheBoxOption)
{
    // A new dialog is opened for each setting, since the option takes effect when the grids are
    // built.
    for (const bool packageBulk : {false, true}) {
        SCOPED_TRACE(packageBulk ? "boxes" : "no boxes");
        moves.options.packageBulk = packageBulk;
        auto dialog = OpenPutaway("10");
        ASSERT_TRUE(dialog);
        std::vector<std::string> goods = {"seq", "number", "name", "batch"};
        // The box columns stand between batch and quantity, so they are inserted at this point of
        // the expected list and not appended at its end.
        if (packageBulk) {
            goods.push_back("package_quantity");
            goods.push_back("bulk_quantity");
        }
        for (const char* name :
             {"quantity", "warehouse_location_code", "quality", "production_date", "expiry_date"})
            goods.push_back(name);
        // The name of the leading column is not under test. Whatever it is, it is replaced by seq
        // unless it is number, in which case the leading column is missing and the comparison
        // below fails.
        std::vector<std::string> shown = Headings(*dialog->GoodsGrid());
        if (!shown.empty() && shown.front() != "number")
            shown.front() = "seq";
        EXPECT_EQ(shown, goods);
        std::vector<std::string> hints = {"number"};
        if (packageBulk) {
            hints.push_back("package_stock");
            hints.push_back("bulk_stock");
        }
        for (const char* name : {"stock", "warehouse_location_code", "quality"})
            hints.push_back(name);
        EXPECT_EQ(Headings(*dialog->HintGrid()), hints);
        // Where the goods already lie, as the service answered the strict look-up.
        CMyListCtrl* located = dialog->HintGrid();
        // The hint rows arrive with a service answer after opening, so their count is waited for
        // before cells are read by position.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return located->GetItemCount() == 2; }, 5000));
        EXPECT_EQ(located->GetItemTextByName(located->GetRowId(0), "warehouse_location_code"), "A-01-01");
        EXPECT_EQ(located->GetItemTextByName(located->GetRowId(1), "stock"), "9");
        dialog->DestroyWindow();
    }
    const auto goods = fake.CallsTo("/api/queryWMSGoods");
    ASSERT_FALSE(goods.empty());
    // The look-up is strict and names the department, so a number that merely resembles the line's
    // is not asked for. The call's whole body is printed when a field is missing.
    for (const char* field : {"\"number\":\"HD-DT150\"", "\"strict\":\"1\"", "\"department_id\":\"12\""})
        EXPECT_NE(goods.back().json.find(field), std::string::npos) << field << "\n" << goods.back().json;
    // Where the goods lie is asked of the dialog's warehouse alone.
    const auto stock = fake.CallsTo("/api/queryWMSLocationStock");
    ASSERT_FALSE(stock.empty());
    EXPECT_NE(stock.back().json.find("\"warehouse_id\":\"21\""), std::string::npos) << stock.back().json;
}

TEST_F(WmsPutawayDlgTest, ATypedLocationIsLookedUpOnTheTickAndOnlyTheNewestReplyFillsItsRow)
{
    // The look-up waits for a timer, so the clock is put under the test's control before the
    // dialog is created. Time then moves only through AdvanceClock.
    platform::test::UseManualClock(true);
    auto dialog = OpenPutaway("10");
    ASSERT_TRUE(dialog);
    CMyListCtrl* grid = dialog->GoodsGrid();
    const int first = grid->GetRowId(0);
    (void)grid->SetCurSel(0);
    Type(*grid, first, "warehouse_location_code", "A-0");
    Type(*grid, first, "warehouse_location_code", "A-01");
    // Two texts were typed in a row and one look-up is pending. Settling the messages without
    // moving the clock must send nothing, which shows that typing alone does not trigger the
    // request.
    EXPECT_TRUE(dialog->IsLookupPending());
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/searchWMSLocation").empty());
    // One tick sends a single request with the last text, A-01. The earlier A-0 never reaches the
    // service.
    platform::test::AdvanceClock(500);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/searchWMSLocation").size() == 1; }, 5000));
    const std::string body = fake.CallsTo("/api/searchWMSLocation").front().json;
    for (const char* field :
         {"\"code\":\"A-01\"", "\"warehouse_id\":\"21\"", "\"department_id\":\"12\"", "\"rows\":\"50\""})
        EXPECT_NE(body.find(field), std::string::npos) << field << "\n" << body;
    // The grid has no warehouse column: the name is not sent.
    EXPECT_EQ(body.find("\"warehouse_name\""), std::string::npos) << body;
    // A further tick without new typing must not repeat the search, so the pending state ends once
    // the request is sent.
    platform::test::AdvanceClock(500);
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/searchWMSLocation").size(), 1u);

    // Replies numbered as the dialog numbered its look-ups: an older one arriving late fills nothing.
    const auto reply = [](int seq, std::initializer_list<const char*> codes) {
        auto made = std::make_unique<CAPPParamItem>();
        made->AddChild("code", "0");
        made->AddChild("tag", CRZWMSPutawayDlg::kSearchTag);
        made->AddChild("q_seq", std::to_string(seq));
        CAPPParamItem* items = made->AddArray("items");
        for (const char* code : codes)
            items->AddObject("item")->AddChild("code", code);
        return made;
    };
    Type(*grid, first, "warehouse_location_code", "B");
    platform::test::AdvanceClock(500);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/searchWMSLocation").size() == 2; }, 5000));
    // The service's own answer to the second search is handled first, so it cannot add entries to
    // the list while the hand-made replies are being tested.
    Settle();
    // The combo window exists only while its cell is being edited, so the editor is opened before
    // the combo is looked up. It is then emptied to make the counts below start from zero.
    grid->EditCellByName(first, "warehouse_location_code");
    CMyComboBox* combo = item_windows::LiveComboOf(
        dialog->FindItem(CRZWMSPutawayDlg::kGoodsList)->FindItemSz("warehouse_location_code"));
    ASSERT_NE(combo, nullptr);
    combo->ResetContent();
    // Two searches have been sent, so 2 is the newest number. Reply 1 brings two locations and
    // must leave the list empty; reply 2 brings one and fills it.
    auto stale = reply(1, {"A-01-01", "A-01-02"});
    dialog->OnQueryData(stale.get());
    EXPECT_EQ(combo->GetCount(), 0);
    auto newest = reply(2, {"B-03-01"});
    dialog->OnQueryData(newest.get());
    EXPECT_EQ(combo->GetCount(), 1);
    dialog->DestroyWindow();
}

TEST_F(WmsPutawayDlgTest, WithoutAWarehouseATypedLocationSendsNoSearch)
{
    platform::test::UseManualClock(true);
    // The second argument leaves the warehouse id empty; number and plan are the same as in the
    // test above.
    auto dialog = OpenPutaway("10", "");
    ASSERT_TRUE(dialog);
    CMyListCtrl* grid = dialog->GoodsGrid();
    (void)grid->SetCurSel(0);
    Type(*grid, grid->GetRowId(0), "warehouse_location_code", "A-01");
    platform::test::AdvanceClock(500);
    Settle();
    // After the tick nothing is left pending, so the look-up is given up and not put off until a
    // warehouse is known.
    EXPECT_FALSE(dialog->IsLookupPending());
    EXPECT_TRUE(fake.CallsTo("/api/searchWMSLocation").empty());
    dialog->DestroyWindow();
}

TEST_F(WmsPutawayDlgTest, OpenedFromAStockInLineItsRowsArePostedAsTheLinesPutOn)
{
    auto editor = OpenEditor(
        "CRZWMSOrderInDlg",
        {{"id", "71001"}, {"order_type", "in"}, {"bill_type", "A"}, {"department_id", "12"}}, false);
    ASSERT_TRUE(editor);
    // The pointer is set inside the wait below, which captures it by reference, and stays in use
    // after it. The wait ends only when the page exists and its three lines are loaded.
    CRZWMSOrderGoodsItemSubDlg* page = nullptr;
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            page = dynamic_cast<CRZWMSOrderGoodsItemSubDlg*>(editor->GetPage(CRZWMSOrderDlg::kGoodsItemPage));
            return page && page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 3;
        },
        10000));
    CMyListCtrl* items = page->GetMainListControl();
    // 0 stands for not found, so the assertion after the loop catches a sample without this line
    // before the selection is set.
    int line = 0;
    for (int pos = 0; pos < items->GetItemCount(); ++pos) {
        if (items->GetItemData(items->GetRowId(pos))->GetValue("id") == "830013")
            line = items->GetRowId(pos);
    }
    ASSERT_NE(line, 0);
    (void)items->SetCurSel(items->GetRowIndex(line));
    std::string caption;
    std::vector<std::string> before;
    // The putaway dialog is modal and runs inside the page's command, so all work on it is queued
    // beforehand. An assertion in the lambda leaves only the lambda, not the test; the caption or
    // totals then stay empty and the checks after the command fail.
    platform::test::PushModalAction([&](HWND box) {
        auto* putaway = dynamic_cast<CRZWMSPutawayDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(putaway, nullptr);
        caption = putaway->m_captionText.str();
        // The totals are read before Fill changes them, as they should show the line as it was
        // opened: 6 planned, 0 put, 6 left.
        before = {Shown(*putaway, "quantity"), Shown(*putaway, "p_quantity"), Shown(*putaway, "s_quantity")};
        CMyListCtrl* grid = putaway->GoodsGrid();
        ASSERT_EQ(grid->GetItemCount(), 1);
        EXPECT_EQ(grid->GetItemTextByName(grid->GetRowId(0), "number"), "HD-DT450");
        // 4 + 2 equals the plan of 6 and both rows have a location, so confirming raises neither
        // question nor warning and the dialog closes on its own.
        Fill(*putaway, {{"4", "A-01-02"}, {"2", "B-03-01"}});
        putaway->ConfirmForm(0, 1911);
    });
    page->OnCommandId(0, 1432);
    platform::test::ClearModalScript();
    EXPECT_EQ(caption, "商品上架");
    // The line's plan of 6, nothing on it yet.
    EXPECT_EQ(before, (std::vector<std::string>{"6", "0", "6"}));
    ASSERT_TRUE(AwaitPost("/api/v1/wms/goods/on"));
    CAPPParamItem sent;
    const std::string body = fake.CallsTo("/api/v1/wms/goods/on").back().json;
    // The body is parsed because the nested lines are to be compared field by field. The item
    // names the order and its goods line, and the rows typed into the dialog hang below it as
    // WMS_ORDER_GOODS_LIST.
    ASSERT_TRUE(ParseJsonText(&sent, body.c_str(), static_cast<int>(body.size())));
    const CAPPParamItem* item =
        sent.FindChild("items") ? sent.FindChild("items")->FindChild("item") : nullptr;
    ASSERT_NE(item, nullptr) << body;
    EXPECT_EQ(item->GetChildValue("wms_order_id"), "71001");
    EXPECT_EQ(item->GetChildValue("id"), "830013");
    const CAPPParamItem* lines = item->FindChild("WMS_ORDER_GOODS_LIST");
    ASSERT_NE(lines, nullptr) << body;
    std::vector<std::string> put;
    // Each sent row is put into one string with goods number, batch, quantity and location. Number
    // and batch were never typed in the dialog, so finding them in both rows shows that the second
    // row took them over from the line.
    for (const auto& sentLine : lines->children)
        put.push_back(sentLine->GetChildValue("number") + " " + sentLine->GetChildValue("batch") + " " +
                      sentLine->GetChildValue("quantity") + "@" +
                      sentLine->GetChildValue("warehouse_location_code"));
    EXPECT_EQ(put, (std::vector<std::string>{"HD-DT450 20261202 4@A-01-02", "HD-DT450 20261202 2@B-03-01"}));
    // Only the fields with a value travel.
    EXPECT_EQ(body.find("\"remark\""), std::string::npos) << body;
}

} // namespace
