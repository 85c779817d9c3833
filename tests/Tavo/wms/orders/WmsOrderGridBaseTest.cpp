// The grid base of the warehouse order editors, through the goods list: typing through the
// column families inside the stock-in editor with its totals, the button rule, the row texts,
// the searches whose replies answer only their own row, and the row commands against the fake
// service.

#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

namespace
{

// The goods list with the measure and dimension columns a test types into.
class CMeasuredGoodsList : public CRZWMSOrderGoodsListSubDlg
{
  public:
    CMeasuredGoodsList() : CRZWMSOrderGoodsListSubDlg(nullptr) {}
    // Adds the typed-into columns to whichever table the list control names, by field name.
    // AddTableItem's result is dropped, so a name it could not add would show up only later, when
    // a test reads that column.
    void BuildListColumns(CControlItem* list) override
    {
        const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str());
        // A fatal assertion leaves this function alone: a missing table definition marks the test
        // failed, but the dialog carries on opening without these columns.
        ASSERT_NE(table, nullptr);
        for (const char* name :
             {"number",          "name",        "stock_meter", "quantity",    "piece",
              "item_weight",     "item_tare",   "item_gross",  "item_volume", "weight",
              "volume",          "r_w",         "r_h",         "r_l",         "warehouse_location_code",
              "production_date", "expiry_date", "descr",       "remark",      "in_contract_number"})
            (void)AddTableItem(list, table, name);
    }
};

// Turns a cell text into a whole number with six implied decimals, so "4" becomes 4000000. Checks
// that go through it compare values and don't care whether a cell shows "4" or "4.0"; checks on
// the raw text do.
INT64 Number(const CString& text)
{
    return ParseFixedPoint(text.str(), 6);
}

class WmsOrderGridBaseTest : public WmsGridTest
{
  protected:
    // A new stock-in order of bill type D in its editor, with the measured goods list.
    std::unique_ptr<CRZWMSOrderDlg> OpenNewStockIn()
    {
        // The replacement has to be registered before OpenEditor runs, because the editor gets its
        // goods list by class name. RegisterWmsCreators comes after that, when this editor already
        // has its measured list.
        RegisterDialogCreator("CRZWMSOrderGoodsListSubDlg",
                              [](const DialogOpenArgs&) -> std::unique_ptr<CMyDialog> {
                                  return std::make_unique<CMeasuredGoodsList>();
                              });
        auto editor = OpenEditor("CRZWMSOrderInDlg", {{"order_type", "in"}, {"bill_type", "D"}}, true);
        RegisterWmsCreators();
        return editor;
    }
    // Reads the order field from the editor's own item, which is where the totals arrive. A
    // missing field gives "(no field)", so the comparison fails with a readable text instead of
    // following a null pointer.
    static CString Stored(CRZWMSOrderDlg& editor, const char* field)
    {
        const CControlItem* item = editor.FindItemIn("WMS_ORDER", field);
        return item ? item->value : CString("(no field)");
    }
};

// One typed cell has to travel three steps: the cell itself, the computed cells of its line, then
// the sums over the lines in the editor. Two lines are used so that the totals differ from the
// typed line's own values.
TEST_F(WmsOrderGridBaseTest, TypingRecomputesItsLineAndTheEditorsTotals)
{
    auto editor = OpenNewStockIn();
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
    ASSERT_NE(list, nullptr);
    CMyListCtrl* grid = list->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    // Set before anything is typed, since the total weight below is expected in tonnes while the
    // first line is weighed in kilograms.
    editor->SetItemValue("WMS_ORDER", "unit_of_weight", "t");
    // AddLine hands back a row id, which the cell calls take directly. SetCurSel wants a position,
    // so the id goes through GetRowIndex first.
    const int row = AddLine(*list, {{"number", "HD-DT150"},
                                    {"stock_meter", "piece"},
                                    {"item_weight", "2"},
                                    {"item_volume", "0.5"},
                                    {"weight_unit", "kg"},
                                    {"volume_unit", "m3"}});
    // This line has a weight of 1 t but no quantity, pieces or volume. It therefore adds to the
    // weight total alone, and in a unit other than the first line's.
    const int other = AddLine(*list, {{"number", "HD-DT300"},
                                      {"stock_meter", "piece"},
                                      {"item_weight", "1"},
                                      {"weight_unit", "t"},
                                      {"weight", "1"},
                                      {"volume_unit", "m3"}});
    (void)grid->SetCurSel(grid->GetRowIndex(row));

    // Quantity: the line's pieces, weight and volume, then the order's totals in tonnes.
    Type(*grid, row, "quantity", "4");
    // The line is metered by piece, so quantity 4 is also 4 pieces. Weight is 4 x 2 = 8 kg and
    // volume 4 x 0.5 = 2 m3, each scaled by a million here.
    EXPECT_EQ(Number(grid->GetItemTextByName(row, "piece")), 4000000);
    EXPECT_EQ(Number(grid->GetItemTextByName(row, "weight")), 8000000);
    EXPECT_EQ(Number(grid->GetItemTextByName(row, "volume")), 2000000);
    EXPECT_EQ(grid->GetItemData(row)->GetValue("quantity"), "4"); // an order being entered keeps the text
    // 8 kg is 0.008 t, plus the other line's 1 t gives 1.008. Adding the bare numbers without
    // converting units would give 9.
    EXPECT_EQ(Stored(*editor, "total_weight"), "1.008");
    EXPECT_EQ(Stored(*editor, "total_volume"), "2.0");
    EXPECT_EQ(Stored(*editor, "total_piece"), "4.0");

    // Tare and gross follow each other; the same gross again changes nothing more.
    Type(*grid, row, "item_tare", "0.5");
    // Gross is item weight plus tare: 2 + 0.5 = 2.5. Typing gross 3 then works backwards and gives
    // tare 3 - 2 = 1, with the item weight left at 2.
    EXPECT_EQ(grid->GetItemTextByName(row, "item_gross"), "2.5");
    Type(*grid, row, "item_gross", "3");
    EXPECT_EQ(grid->GetItemTextByName(row, "item_tare"), "1");
    Type(*grid, row, "item_gross", "3");
    EXPECT_EQ(grid->GetItemTextByName(row, "item_tare"), "1");

    // Dimensions in centimetres give the line's volume in its unit.
    struct Volume {
        const char* unit;
        INT64 volume;
    };
    // 40 x 30 x 100 cm is 120000 cm3, or 0.12 m3. With six implied decimals that is 120000 for m3
    // and 120000000000 for cm3; the second does not fit in 32 bits, hence the LL suffix.
    for (const Volume& v : {Volume{"m3", 120000}, Volume{"cm3", 120000000000LL}}) {
        SCOPED_TRACE(v.unit);
        grid->GetItemData(other)->SetValue("volume_unit", v.unit);
        (void)grid->SetItemTextByName(other, "r_w", "");
        // The width was blanked just before, so on the second pass 40 is a new value again. Height
        // and length still hold 30 and 100 from the first pass.
        Type(*grid, other, "r_w", "40");
        Type(*grid, other, "r_h", "30");
        Type(*grid, other, "r_l", "100");
        // The volume is checked in the record and in the cell, because a recompute has to reach
        // both.
        EXPECT_EQ(Number(grid->GetItemData(other)->GetValue("volume")), v.volume);
        EXPECT_EQ(Number(grid->GetItemTextByName(other, "volume")), v.volume);
    }

    // Pieces of a line metered by weight: quantity = pieces x item weight, and the line again.
    grid->GetItemData(other)->SetValue("stock_meter", "weight");
    // The item weight goes in first because the pieces are multiplied by it: 3 x 2.5 = 7.5. For
    // this meter the pieces drive the quantity, the reverse of the first line.
    Type(*grid, other, "item_weight", "2.5");
    Type(*grid, other, "piece", "3");
    EXPECT_EQ(grid->GetItemTextByName(other, "quantity"), "7.5");
}

TEST_F(WmsOrderGridBaseTest, AProductionDateFillsTheExpiryOnCalendarDays)
{
    auto editor = OpenNewStockIn();
    CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
    CMyListCtrl* grid = list->GetMainListControl();
    struct Case {
        const char* produced;
        const char* period;
        const char* expiry; // "" unchanged (empty)
    };
    // The expiry is the production date plus the period in days. The 365 days from 2026-10-20
    // contain no 29 February, so they end on the same day a year later. A period of 0 and a date
    // as old as 1999 leave the cell empty.
    const Case cases[] = {{"2026-12-01", "30", "2026-12-31"},
                          {"2026-03-01", "30", "2026-03-31"}, // across the change to summer time
                          {"2026-10-20", "365", "2027-10-20"},
                          {"2026-12-01", "0", ""},
                          {"1999-01-01", "30", ""}}; // not a date near today
    for (const Case& c : cases) {
        SCOPED_TRACE(c.produced + std::string("+") + c.period);
        // Every case gets a fresh line, so an empty expiry means that nothing was filled in, not
        // that an earlier case's date was cleared.
        const int row = AddLine(*list, {{"number", "HD-DT150"}, {"quality_period", c.period}});
        Type(*grid, row, "production_date", c.produced);
        EXPECT_EQ(grid->GetItemTextByName(row, "expiry_date").str(), std::string(c.expiry));
    }
}

TEST_F(WmsOrderGridBaseTest, ReadOnlyColumnsAndReadOnlyGridsRecomputeNothing)
{
    auto editor = OpenNewStockIn();
    CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
    CMyListCtrl* grid = list->GetMainListControl();
    const int row = AddLine(
        *list,
        {{"number", "HD-DT150"}, {"stock_meter", "piece"}, {"item_weight", "2"}, {"weight_unit", "kg"}});
    ColumnInfo* quantity = grid->FindColumnByName("quantity");
    ASSERT_NE(quantity, nullptr);
    // The flag is set on this one column while the grid as a whole stays editable. The typed text
    // may land in the cell, but the weight must stay blank.
    quantity->m_item->fmt |= kFmtReadOnly;
    Type(*grid, row, "quantity", "4");
    EXPECT_EQ(grid->GetItemTextByName(row, "weight"), "");
    // The column must be writable again before the next step; otherwise the blank weight after
    // typing 5 would say nothing about the grid's own two flags.
    quantity->m_item->fmt &= ~0x200u;
    // Neither flag set: the grid is read-only and an edit changes nothing else.
    list->m_editNew = 0;
    list->m_editModify = 0;
    Type(*grid, row, "quantity", "5");
    EXPECT_EQ(grid->GetItemTextByName(row, "weight"), "");
    list->m_editModify = 1;
    Type(*grid, row, "quantity", "6");
    // One of the two flags is enough to bring the recompute back: 6 x 2 kg = 12, or 12000000 with
    // six implied decimals.
    EXPECT_EQ(Number(grid->GetItemTextByName(row, "weight")), 12000000);
}

TEST_F(WmsOrderGridBaseTest, ATypedLocationArmsOneSearchForAStockInLineOnly)
{
    // The search waits for a pause in the typing: the waits below wait for that timer too.
    const TimersWaitedFor searchPause;
    struct Case {
        const char* orderType;
        size_t searches;
    };
    for (const Case& c : {Case{"in", 1}, Case{"out", 0}}) {
        SCOPED_TRACE(c.orderType);
        // The order record belongs to the fixture and outlives the page, so it is emptied before
        // the next order type is set up.
        orderRecord.ClearValues();
        auto page = OpenGoodsList({{"order_type", c.orderType},
                                   {"bill_type", "D"},
                                   {"warehouse_id", "21"},
                                   {"wms_order_state", "draft"}},
                                  true);
        CMyListCtrl* grid = page->GetMainListControl();
        const int row = AddLine(*page, {{"number", "HD-DT150"}});
        (void)grid->SetCurSel(grid->GetRowIndex(row));
        // The fake service keeps the calls of the earlier pass. Counting from here lets the
        // stock-out pass expect no new search although the stock-in pass has already left one.
        const size_t before = fake.CallsTo("/api/searchWMSLocation").size();
        // Typed twice before the search's pause runs out: one search, for what the box holds last.
        (void)grid->SetItemTextByName(row, "warehouse_location_code", "A-01", 1);
        Type(*grid, row, "warehouse_location_code", "A-02");
        const auto searched = fake.CallsTo("/api/searchWMSLocation");
        ASSERT_EQ(searched.size(), before + c.searches);
        // Without a new search the last call would be the stock-in pass's, so its body is looked
        // at only when this pass was to send one.
        if (c.searches != 0) {
            EXPECT_NE(searched.back().json.find(R"("code":"A-02")"), std::string::npos)
                << searched.back().json;
        }
        page->DestroyWindow();
    }
}

TEST_F(WmsOrderGridBaseTest, StockInSearchRepliesFillOnlyTheRowTheyWereSentFor)
{
    for (const auto& [name, value] :
         {std::pair{"order_type", "out"}, std::pair{"bill_type", "D"}, std::pair{"warehouse_id", "21"},
          std::pair{"customer_id", "3001"}, std::pair{"wms_order_state", "draft"}})
        orderRecord.SetValue(name, value);
    // The page is built by hand to get the measured columns, which include in_contract_number. The
    // edit flag, size and parent record are all given before Create.
    auto page = std::make_unique<CMeasuredGoodsList>();
    page->m_editNew = 1;
    page->SetDialogSize(1200, 360);
    page->SetParentRecord(orderRecord);
    ASSERT_TRUE(page->Create(CRZWMSOrderListSubDlg::kTemplate, &host));
    CMyListCtrl* grid = page->GetMainListControl();
    const int first = AddLine(*page, {{"number", "HD-DT150"}, {"in_contract_number", "HT-2026-118"}});
    const int second = AddLine(*page, {{"number", "HD-DT300"}});
    CAPPParamItem reply;
    CAPPParamItem* items = reply.AddArray("items");
    // Three items, the middle one with an empty name. It still counts as a record, so the list
    // must hold three, with the "total" child left out.
    for (const char* name : {"RK202612170001", "", "RK202612170002"}) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("in_name", name);
        item->AddChild("number_1", "HT-2026-118");
    }
    items->AddChild("total", "3"); // not an "item": never read as one
    // Stands in for a search sent for the first line. With the second line selected the reply is
    // dropped, and neither row gets a list; with the first selected again, the same reply is
    // accepted.
    page->inOrderSearchRow = first;
    (void)grid->SetCurSel(grid->GetRowIndex(second));
    page->FillInOrderCombos(items);
    EXPECT_TRUE(page->rowInOrderLists.empty());
    (void)grid->SetCurSel(grid->GetRowIndex(first));
    page->FillInOrderCombos(items);
    ASSERT_EQ(page->rowInOrderLists.count(first), 1u);
    EXPECT_EQ(page->rowInOrderLists[first]->Records().size(), 3u);
    // A second reply replaces the records.
    page->FillInOrderCombos(items);
    // Still three and not six: the records are replaced, not appended to.
    EXPECT_EQ(page->rowInOrderLists[first]->Records().size(), 3u);

    // The search itself: the contract of the line, in UTF-8, for the order's warehouse and customer.
    page->inOrderSearchPending = 1;
    page->ArmLookupTimer(); // as the typed contract number does
    // Returns as soon as the first inventory query is recorded and gives up after 5000 ms. The
    // query leaves on a timer, so reading the calls straight away would find none.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/queryWMSGoodsInventory").empty(); }, 5000));
    const std::string body = fake.CallsTo("/api/queryWMSGoodsInventory").back().json;
    for (const char* field : {"\"in_contract_number\":\"HT-2026-118\"", "\"warehouse_id\":\"21\"",
                              "\"customer_id\":\"3001\"", "\"strict\":\"1\"", "\"number\":\"HD-DT150\""})
        EXPECT_NE(body.find(field), std::string::npos) << field;
    EXPECT_EQ(page->inOrderSearchRow, first);
}

TEST_F(WmsOrderGridBaseTest, ButtonsFollowTheOrderStateTheFlagsAndTheSelection)
{
    struct Case {
        const char* name;
        const char* state;
        const char* verified;
        int editNew;
        int editModify;
        bool select;
        // Ids left out of a case's map are not checked for that case.
        std::map<int, bool> enabled; // 1460 设置库位, 1557 复制添加, 1449 删除行, 1350 打商品标签, 1368
    };
    // Location setting (1460) needs an unverified order and either edit flag while waiting or
    // draft, but m_editModify once working; done refuses it. Copy and delete (1557, 1449) also
    // need a selected row. 1350 stays on in read-only mode and without a selection, as long as the
    // grid has a row, while 1368 follows the selection.
    const Case cases[] = {
        {"waiting, editing, a row selected",
         "waiting",
         "0",
         0,
         1,
         true,
         {{1460, true}, {1557, true}, {1449, true}, {1350, true}, {1368, true}}},
        {"waiting, read-only",
         "waiting",
         "0",
         0,
         0,
         true,
         {{1460, false}, {1557, false}, {1449, false}, {1350, true}, {1368, true}}},
        {"draft, editing, nothing selected",
         "draft",
         "0",
         1,
         0,
         false,
         {{1460, true}, {1557, false}, {1449, false}, {1350, true}, {1368, false}}},
        {"working, edit mode only",
         "working",
         "0",
         1,
         0,
         true,
         {{1460, false}, {1557, false}, {1449, false}}},
        {"working, editable", "working", "0", 0, 1, true, {{1460, true}}},
        {"done, editable", "done", "0", 0, 1, true, {{1460, false}, {1557, false}, {1449, false}}},
        {"verified, editable", "waiting", "1", 0, 1, true, {{1460, false}, {1557, false}, {1449, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        orderRecord.ClearValues();
        auto page = OpenGoodsList(
            {{"order_type", "in"}, {"bill_type", "A"}, {"is_batch", "0"}, {"wms_order_state", "waiting"}});
        // The page opens as waiting in every case, and the state under test is put in the order
        // record afterwards. The result therefore depends on UpdateButtons reading the record
        // anew.
        orderRecord.SetValue("wms_order_state", c.state);
        orderRecord.SetValue("is_verified", c.verified);
        const int row = AddLine(*page, {{"id", "810011"}, {"number", "HD-DT150"}, {"quantity", "2"}});
        page->m_editNew = c.editNew;
        page->m_editModify = c.editModify;
        CMyListCtrl* grid = page->GetMainListControl();
        (void)grid->SetCurSel(c.select ? grid->GetRowIndex(row) : -1);
        page->UpdateButtons();
        for (const auto& [id, on] : c.enabled)
            EXPECT_EQ(Enabled(*page, id), on) << id;
        page->DestroyWindow();
    }
    // Without rows there is nothing to label.
    orderRecord.ClearValues();
    auto empty = OpenGoodsList({{"order_type", "in"}, {"bill_type", "A"}, {"wms_order_state", "waiting"}});
    empty->UpdateButtons();
    EXPECT_FALSE(Enabled(*empty, 1350));
}

TEST_F(WmsOrderGridBaseTest, ReplyRowsGetTheirDisplayTexts)
{
    // The order's units, t and m3, are the target of the conversion case below.
    auto page = OpenGoodsList({{"order_type", "out"}, {"unit_of_weight", "t"}, {"unit_of_volume", "m3"}});
    struct Case {
        const char* name;
        GridFields row;
        const char* setting; // "wms_out_list_unit_save_as_order"
        std::vector<std::pair<const char*, std::string>> expected;
    };
    // A missing p_weight is shown as 0 with the line's unit, and a unit without a name leaves the
    // bare number. With the setting on, 1500 kg becomes 1500 / 1000 = 1.5 t, and the joined text
    // is made from the converted pair.
    const Case cases[] = {
        {"trailing zeros and the unit's name",
         {{"weight", "12.500"}, {"weight_unit", "kg"}},
         "0",
         {{"weight_and_unit", Utf8Text(u8"12.5千克")}, {"p_weight_and_unit", Utf8Text(u8"0千克")}}},
        {"a unit without a name", {{"weight", "3"}, {"weight_unit", "lb"}}, "0", {{"weight_and_unit", "3"}}},
        {"a long number is cut first",
         {{"volume", "1.00000000000000000000009"}, {"volume_unit", "m3"}},
         "0",
         {{"volume_and_unit", Utf8Text(u8"1立方米")}}},
        {"trace code as number",
         {{"trace_code", "TC-1"}, {"p_weight", "4"}},
         "0",
         {{"i_number", "TC-1"}, {"input_weight", "4"}}},
        {"converted into the order's units",
         {{"weight", "1500"}, {"weight_unit", "kg"}},
         "1",
         {{"weight", "1.5"}, {"weight_unit", "t"}, {"weight_and_unit", Utf8Text(u8"1.5吨")}}},
        {"the same row unconverted without the setting",
         {{"weight", "1500"}, {"weight_unit", "kg"}},
         "0",
         {{"weight", "1500"}, {"weight_unit", "kg"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting is stored first, then a reply is passed in, then the row is formatted. In
        // another order the "1" of the conversion case could still apply to the case after it.
        ASSERT_TRUE(SetConfigValue("wms_out_list_unit_save_as_order", c.setting));
        CAPPParamItem row;
        for (const auto& [name, value] : c.row)
            row.AddChild(name, value);
        CAPPParamItem reply;
        reply.AddChild("tag", "other");
        page->OnQueryData(&reply); // a new reply: the settings are read again
        page->FormatRecord(&row);
        for (const auto& [field, value] : c.expected)
            EXPECT_EQ(row.GetChildValue(field), value) << field;
        // Formatting must not add a field that the reply row did not carry.
        EXPECT_TRUE(row.FindChild("descr") == nullptr);
    }
}

} // namespace

// Types into nine columns of one line in turn and lets every chain of follow-up edits run out,
// then compares the deepest nesting seen with the chain's own limit.
TEST_F(WmsOrderGridBaseTest, EachTypedCellsChainEndsWithinTheDepthBound)
{
    auto editor = OpenNewStockIn();
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
    ASSERT_NE(list, nullptr);
    CMyListCtrl* grid = list->GetMainListControl();
    const int row = AddLine(*list, {{"number", "HD-DT150"},
                                    {"stock_meter", "piece"},
                                    {"item_weight", "2"},
                                    {"item_volume", "0.5"},
                                    {"weight_unit", "kg"},
                                    {"volume_unit", "m3"}});
    (void)grid->SetCurSel(grid->GetRowIndex(row));
    // Each typed cell sets off a chain of its own; the widest ones run through the dimensions
    // into the volume and the quantity into the pieces, weights and volumes.
    struct Typed {
        const char* column;
        const char* text;
    };
    const Typed typed[] = {{"quantity", "4"},    {"piece", "6"},      {"item_weight", "2.5"},
                           {"item_tare", "0.5"}, {"r_w", "40"},       {"r_h", "30"},
                           {"r_l", "100"},       {"item_gross", "3"}, {"production_date", "2026-12-01"}};
    for (const Typed& t : typed) {
        Type(*grid, row, t.column, t.text);
        // The chain has to be back at depth 0 before the next cell is typed, or the nesting of two
        // cells could add up. The column name in the message tells which chain did not finish
        // within 20 seconds.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return list->EditChain().Depth() == 0; }, 20000))
            << t.column;
    }
    // At least one level must have been counted; if typing never entered the chain, the upper
    // bound below would hold without proving anything.
    EXPECT_GE(list->EditChain().DeepestDepth(), 1);
    EXPECT_LE(list->EditChain().DeepestDepth(), CWmsEditChain::kDepthBound);
}
