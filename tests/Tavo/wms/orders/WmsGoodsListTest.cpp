// The goods list of a warehouse order: inside the stock-in and stock-out editors on the fake
// service's sample orders, its buttons and editors by order type, bill type, batch flag and
// state, the lines it hands to the editor's save, and the order totals it writes back.

#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{

using WmsGoodsListTest = WmsGridTest;

// The value the editor's form field stores (UTF-8), whatever its box shows.
CString Stored(CRZWMSOrderDlg& editor, const char* field)
{
    // A field the form lacks gives the text "(no field)", so a comparison with the expected value
    // fails and shows why instead of reading through a null pointer.
    const CControlItem* item = editor.FindItemIn("WMS_ORDER", field);
    return item ? item->value : CString("(no field)");
}

// Records hold UTF-8.
const char* const kGoodsName = reinterpret_cast<const char*>(u8"涤纶长丝150D");

// Opens order 71001 in the stock-in editor and follows its lines from the service query, through
// the rows' records, to the text of the grid cells.
TEST_F(WmsGoodsListTest, AStockInEditorShowsItsOrdersLinesFromTheService)
{
    auto editor = OpenSavedOrder("CRZWMSOrderInDlg",
                                 {{"id", "71001"}, {"order_type", "in"}, {"department_id", "12"}}, 2);
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_mainListName, "WMS_ORDER_IN_GOODS_LIST");
    EXPECT_EQ(list->m_printType, "wms_in_order");
    // The last recorded query is the one looked at, since the editor may have asked more than
    // once. The order id and the department must both be in it, as JSON strings.
    const auto calls = fake.CallsTo("/api/v1/wms/in/list/query");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.back().json.find("\"wms_order_id\":\"71001\""), std::string::npos);
    EXPECT_NE(calls.back().json.find("\"department_id\":\"12\""), std::string::npos);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return editor->goodsListLoaded == 1; }, 5000));

    CMyListCtrl* grid = list->GetMainListControl();
    // GetItemData takes a row id, not a position, so position 0 goes through GetRowId first.
    const CRZTable* first = grid->GetItemData(grid->GetRowId(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetValue("number"), "HD-DT150");
    // The display texts of the row: number and unit without a separator.
    EXPECT_EQ(first->GetValue("weight_and_unit").str(), Utf8Text(u8"78千克"));
    EXPECT_EQ(first->GetValue("volume_and_unit").str(), Utf8Text(u8"0.72立方米"));
    // Record values above are compared with UTF-8 text, the cell's text with a plain literal. If
    // the two differ, the message lists the bytes, because an encoding mix-up is hard to see in
    // printed characters.
    const std::string shownName = grid->GetItemTextByName(grid->GetRowId(0), "name").str();
    EXPECT_EQ(shownName, std::string("涤纶长丝150D"))
        << ::testing::PrintToString(std::vector<unsigned char>(shownName.begin(), shownName.end()));
    const platform::test::Snapshot shot = RenderGridWindow(*editor, "wms_order_in_goods_list.png");
    EXPECT_EQ(shot.width, 1300);
}

// Opens one page per case and sorts the button ids into three groups: shown, made but hidden, and
// not made. A hidden button must still be found by its id, while an absent one gives null; mixing
// up the two fails the test.
TEST_F(WmsGoodsListTest, ButtonsFollowOrderTypeBillTypeBatchAndState)
{
    struct Case {
        const char* name;
        GridFields order;
        // Passed on to OpenGoodsList. The two sorting cases have the same order fields and differ
        // in this value alone, yet expect different buttons.
        int sortingIn;
        std::map<int, int> shownAt; // id -> x of a shown button whose caption fits its width
        std::vector<int> hidden;    // made but hidden
        std::vector<int> absent;    // not made at all
    };
    // The two stock-in cases of bill A differ in state alone. Waiting, 1557 and 1449 stand at 8
    // and 84, and 1350 at 160. Done, both are hidden and 1350 moves up to 8, 1590 from 438 to 286:
    // each 152 to the left, so hidden buttons leave no gap.
    const Case cases[] = {
        {"batch stock-in",
         {{"order_type", "in"}, {"is_batch", "1"}, {"bill_type", "D"}, {"wms_order_state", "waiting"}},
         0,
         {{1350, 8}, {1352, 98}, {1368, 188}, {1590, 286}, {1460, 476}},
         {},
         {1557, 1449, 1912}},
        {"stock-in of bill A",
         {{"order_type", "in"}, {"is_batch", "0"}, {"bill_type", "A"}, {"wms_order_state", "waiting"}},
         0,
         {{1557, 8}, {1449, 84}, {1350, 160}, {1590, 438}, {1460, 628}},
         {},
         {1912}},
        {"done stock-in",
         {{"order_type", "in"}, {"is_batch", "0"}, {"bill_type", "A"}, {"wms_order_state", "done"}},
         0,
         {{1350, 8}, {1590, 286}},
         {1557, 1449, 1460},
         {}},
        {"stock-out of bill A",
         {{"order_type", "out"}, {"bill_type", "A"}, {"wms_order_state", "waiting"}},
         0,
         {{1449, 8}},
         {},
         {1557, 1350, 1352, 1368, 1460, 1590}},
        {"stock-out of bill D",
         {{"order_type", "out"}, {"bill_type", "D"}, {"wms_order_state", "waiting"}},
         0,
         {{1557, 8}, {1449, 84}},
         {},
         {1350, 1460}},
        {"sorting, stock-out side",
         {{"order_type", "sort"}, {"wms_order_state", "waiting"}},
         0,
         {{1912, 8}, {1449, 92}},
         {},
         {1350, 1460}},
        {"sorting, stock-in side",
         {{"order_type", "sort"}, {"wms_order_state", "waiting"}},
         1,
         {{1350, 8}, {1352, 98}, {1368, 188}, {1460, 386}},
         {},
         {1590, 1449, 1912}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's order record is shared by the cases. Without clearing it, a field that a
        // case doesn't set, such as is_batch of the stock-out orders, would keep the value of the
        // case before.
        orderRecord.ClearValues();
        auto page = OpenGoodsList(c.order, false, c.sortingIn);
        page->ShowWindow(SW_SHOW);
        // A caption wider than its button widens it and moves the buttons after it along, in
        // their order and clear of each other.
        std::vector<CRect> row;
        // The map runs by button id, not by place: 1350 comes before 1557 although it stands to
        // its right in the bill A case. The rectangles are therefore collected here and sorted by
        // their left edge below.
        for (const auto& [id, x] : c.shownAt) {
            SCOPED_TRACE(id);
            const CControlItem* button = page->FindItemById(id);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(Shows(*page, id));
            // The x of the table is a lower bound, because a widened caption earlier in the row
            // may push this button further right.
            EXPECT_GE(button->name_rc.left, x);
            row.push_back(button->name_rc);
        }
        std::sort(row.begin(), row.end(), [](const CRect& a, const CRect& b) { return a.left < b.left; });
        for (size_t n = 1; n < row.size(); ++n)
            EXPECT_GE(row[n].left, row[n - 1].right);
        for (const int id : c.hidden) {
            SCOPED_TRACE(id);
            // Checked before Shows is asked, so that a button that was not made cannot pass as a
            // hidden one.
            ASSERT_NE(page->FindItemById(id), nullptr);
            EXPECT_FALSE(Shows(*page, id));
        }
        for (const int id : c.absent)
            EXPECT_EQ(page->FindItemById(id), nullptr) << id;
        // Both lists are captioned alike; only a stock-out order gets the hidden delivery list.
        EXPECT_EQ(page->FindItem(page->m_mainListName)->displayname, "出库信息：");
        // Compares two truth values, so the test fails both when a stock-out order lacks the
        // delivery list and when another order type has it.
        EXPECT_EQ(page->FindItem("WMS_ORDER_DELIVERY_GOODS_LIST") != nullptr,
                  orderRecord.GetValue("order_type") == "out");
        page->DestroyWindow();
    }
}

// Runs the column rules on a bare list item, without a window or a service. The page takes order
// type and bill type from the record given to SetParentRecord, so that call comes before
// SetupEditableColumns.
TEST_F(WmsGoodsListTest, ColumnsOpenTheEditorsTheirBillTypeAllows)
{
    struct Expect {
        const char* column;
        const char* kind; // "" no editor
        // Compared only where there is an editor; in a row whose kind is "" the value has no
        // effect.
        bool readOnly;
        int length; // 0: not checked
    };
    struct Case {
        const char* name;
        const char* orderType;
        const char* billType;
        std::vector<Expect> columns;
    };
    const Case cases[] = {
        {"stock-in, empty bill type",
         "in",
         "",
         {{"quality", "edit", false, 0},
          {"quantity", "edit", true, 0},
          {"batch", "", false, 0},
          {"warehouse_location_code", "edit", true, 0}}},
        {"stock-out, bill C",
         "out",
         "C",
         {{"quality", "edit", true, 0}, {"quantity", "edit", true, 0}, {"remark", "", false, 0}}},
        {"stock-out, bill D",
         "out",
         "D",
         {{"batch", "edit", true, 0},
          {"warehouse_location_code", "", false, 0},
          {"pallet_number", "", false, 0},
          {"is_bonded", "", false, 0},
          {"item_weight", "", false, 0},
          {"quantity", "edit", false, 12},
          {"unloading_fee", "edit", false, 0},
          {"remark", "edit", false, 255}}},
        {"stock-in, bill D",
         "in",
         "D",
         {{"warehouse_location_code", "combo", false, 16},
          {"production_date", "date", false, 0},
          {"is_bonded", "combo", true, 16},
          {"in_name", "edit", false, 0},
          {"number", "edit", true, 0}}},
        {"sorting, bill D",
         "sort",
         "D",
         {{"warehouse_location_code", "combo", false, 16},
          {"in_name", "edit", true, 0},
          {"batch", "edit", false, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRZWMSOrderGoodsListSubDlg page(nullptr);
        CRZTable order;
        order.SetValue("order_type", c.orderType);
        order.SetValue("bill_type", c.billType);
        page.SetParentRecord(order);
        CControlItem list;
        for (const Expect& e : c.columns) {
            // Each column starts as a read-only combo of length 40, so that expected results have
            // to be set by the rule. An "edit" that may be typed in needs both a new type and a
            // cleared flag, and the checked lengths 12, 16 and 255 all differ from 40.
            CControlItem* column = list.AddItem(e.column, e.column, "", "string", "combo", 40);
            column->fmt |= kFmtReadOnly;
        }
        page.SetupEditableColumns(&list);
        for (const Expect& e : c.columns) {
            SCOPED_TRACE(e.column);
            const CControlItem* column = list.FindItemSz(e.column);
            EXPECT_EQ(column->type, e.kind);
            if (*e.kind) {
                EXPECT_EQ((column->fmt & 0x200) != 0, e.readOnly);
            }
            if (e.length) {
                EXPECT_EQ(column->length, e.length);
            }
            // Holds for the columns without an editor too.
            EXPECT_EQ(column->valuealign, 0x40000000u);
        }
        // The money columns of bill D are money editors.
        if (std::string(c.billType) == "D" && list.FindItemSz("unloading_fee")) {
            EXPECT_EQ(list.FindItemSz("unloading_fee")->db_type, "money");
        }
    }
}

// A done bill D order first has the columns of its normal rule, then, once made editable, a
// different set: the location loses its combo while quantity and batch can be typed in.
TEST_F(WmsGoodsListTest, AFinishedBillDOrderMadeEditableOpensItsCorrections)
{
    auto page = OpenGoodsList(
        {{"order_type", "in"}, {"bill_type", "D"}, {"wms_order_state", "done"}, {"id", "71002"}});
    CControlItem* list = page->FindItem(page->m_mainListName);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->FindItemSz("warehouse_location_code"), nullptr);
    EXPECT_EQ(list->FindItemSz("warehouse_location_code")->type, "combo");
    // Set before SetEditable, which picks the columns to open.
    page->m_editModify = 1;
    page->SetEditable(TRUE);
    EXPECT_EQ(list->FindItemSz("warehouse_location_code")->type, "");
    EXPECT_EQ(list->FindItemSz("quantity")->type, "edit");
    EXPECT_EQ(list->FindItemSz("batch")->type, "edit");
    // Another bill type keeps the columns of its rule.
    orderRecord.SetValue("bill_type", "A");
    // The columns still carry the bill D corrections at this point, so the rule is applied again
    // for bill A before the page is made editable. The batch then has no editor and the quantity
    // is read-only, which shows that the corrections did not open.
    page->SetupEditableColumns(list);
    page->SetEditable(TRUE);
    EXPECT_EQ(list->FindItemSz("batch")->type, "");
    EXPECT_TRUE(list->FindItemSz("quantity")->fmt & 0x200);
}

// Builds the default columns under three option sets. The package columns follow packageBulk and
// the fee columns follow the charge type; the last case, without bulk packages but charged by
// goods, has fees without packages and so shows that the two don't depend on each other.
TEST_F(WmsGoodsListTest, TheDefaultColumnsFollowThePackageAndFeeOptions)
{
    struct Case {
        bool packageBulk;
        const char* charge;
        bool packages;
        bool fees;
    };
    for (const Case& c : {Case{false, "simple", false, false}, Case{true, "goods", true, true},
                          Case{false, "goods", false, true}}) {
        SCOPED_TRACE(c.charge);
        // Both options are set before the page is made and the columns are built, as
        // BuildListColumns works from them.
        grids.gridOptions.packageBulk = c.packageBulk;
        grids.options.feeChargeType = c.charge;
        CRZWMSOrderGoodsListSubDlg page(nullptr);
        CControlItem list;
        list.ui_table = "ui_table_wms_order_in_goods_list";
        page.BuildListColumns(&list);
        // The options change what lies between the ends: number stays first and remark stays last
        // in all three cases.
        EXPECT_EQ(list.GetChild(0)->name, "number");
        EXPECT_EQ(list.FindItemSz("package_quantity") != nullptr, c.packages);
        EXPECT_EQ(list.FindItemSz("unloading_fee") != nullptr, c.fees);
        EXPECT_EQ(list.GetChild(list.GetChildCount() - 1)->name, "remark");
        // A layout the registry lacks gives no columns.
        CControlItem unknown;
        unknown.ui_table = "ui_table_no_such_layout";
        page.BuildListColumns(&unknown);
        EXPECT_EQ(unknown.GetChildCount(), 0);
    }
}

// CollectForSave returns 0 when every line has a quantity above zero, otherwise the one-based
// position of the first line that has none. With 5, 0, 3 it returns 2: the first line is numbered
// 1, and the third stays without a number although its quantity is good.
TEST_F(WmsGoodsListTest, SavingNumbersTheLinesUpToTheFirstWithoutAQuantity)
{
    struct Case {
        std::vector<const char*> quantities;
        std::vector<std::string> seqs; // "" for none
        int result;
    };
    const Case cases[] = {{{"5", "0", "3"}, {"1", "", ""}, 2},
                          {{"2", "7"}, {"1", "2"}, 0},
                          {{"", "4"}, {"", ""}, 1},
                          // Just below and just above nothing.
                          {{"3", "-1"}, {"1", ""}, 2},
                          {{"0.000001", "-0.000001"}, {"1", ""}, 2},
                          {{}, {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantities.size());
        orderRecord.ClearValues();
        auto page =
            OpenGoodsList({{"order_type", "in"}, {"bill_type", "D"}, {"wms_order_state", "draft"}}, true);
        for (const char* quantity : c.quantities)
            (void)AddLine(*page, {{"number", "HD-DT150"}, {"name", kGoodsName}, {"quantity", quantity}});
        CAPPParamItem order;
        EXPECT_EQ(page->CollectForSave(&order), c.result);
        const CAPPParamItem* lines = order.FindChild("WMS_ORDER_GOODS_LIST");
        // The array is expected even when the order has no lines; only its children are then
        // missing.
        ASSERT_NE(lines, nullptr);
        // Lines from the stop onwards are handed over as well, with an empty iseq, so the count
        // matches the rows and not the numbered ones.
        ASSERT_EQ(lines->children.size(), c.seqs.size());
        for (size_t i = 0; i < c.seqs.size(); ++i) {
            EXPECT_EQ(lines->children[i]->GetChildValue("iseq"), c.seqs[i]);
            // The goods name goes to the service in UTF-8.
            EXPECT_EQ(lines->children[i]->GetChildValue("name"), Utf8Text(u8"涤纶长丝150D"));
        }
        page->DestroyWindow();
    }
}

// Adds two lines in different units and reads the totals as text, so that a rounding remainder in
// the last digits would fail the comparison.
TEST_F(WmsGoodsListTest, OrderTotalsAreExactSumsInTheOrdersUnits)
{
    auto editor = OpenEditor("CRZWMSOrderInDlg", {{"order_type", "in"}, {"bill_type", "D"}}, true);
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
    ASSERT_NE(list, nullptr);
    // Without rows every total is zero.
    list->UpdateOrderTotals();
    // A whole total keeps one decimal, here "0.0" and below "3500.0".
    EXPECT_EQ(Stored(*editor, "total_weight"), "0.0");
    (void)AddLine(*list, {{"piece", "3"},
                          {"weight", "1500"},
                          {"gross", "1600"},
                          {"weight_unit", "kg"},
                          {"volume", "2000000"},
                          {"volume_unit", "cm3"}});
    (void)AddLine(*list, {{"piece", "2.5"},
                          {"weight", "2"},
                          {"gross", "2.1"},
                          {"weight_unit", "t"},
                          {"volume", "0.000001"},
                          {"volume_unit", "m3"}});
    struct Case {
        const char* unit;
        const char* weight;
        const char* gross;
    };
    // In tonnes the weight is 1500 kg = 1.5 plus 2, so 3.5, and the gross 1.6 plus 2.1, so 3.7; in
    // kilograms the same sums are 3500 and 3700. Pieces and volume don't depend on the weight
    // unit: 3 + 2.5 = 5.5, and 2000000 cm3 = 2 m3 plus 0.000001 gives 2.000001.
    for (const Case& c : {Case{"t", "3.5", "3.7"}, Case{"kg", "3500.0", "3700.0"}}) {
        SCOPED_TRACE(c.unit);
        // The unit is changed in the form alone and the lines stay as they are; the next
        // UpdateOrderTotals converts them anew.
        editor->SetItemValue("WMS_ORDER", "unit_of_weight", c.unit);
        list->UpdateOrderTotals();
        EXPECT_EQ(Stored(*editor, "total_weight"), c.weight);
        EXPECT_EQ(Stored(*editor, "total_gross"), c.gross);
        EXPECT_EQ(Stored(*editor, "total_piece"), "5.5");
        EXPECT_EQ(Stored(*editor, "total_volume"), "2.000001");
    }
}

// 添加 on a new stock-out order's goods list opens the stock picker for the order's customer: the
// stand-in's stock query names the customer by its id, not by its name alone, and the order's
// warehouse.
TEST_F(WmsGoodsListTest, TheStockPickerOfTheGoodsListAsksForTheCustomersStockByItsId)
{
    auto editor = OpenEditor("CRZWMSOrderOutDlg",
                             {{"order_type", "out"},
                              {"bill_type", "D"},
                              {"customer_id", "3001"},
                              {"customer_name", reinterpret_cast<const char*>(u8"杭州恒达纺织有限公司")},
                              {"warehouse_id", "21"},
                              {"department_id", "12"}},
                             true);
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Stored(*editor, "customer_id"), "3001");
    // Queries made up to now are counted, so that the wait below ends on a new one and not on one
    // left from opening the editor.
    const size_t before = fake.CallsTo("/api/queryWMSLocationStock").size();
    bool opened = false;
    // Queued before the command, because the picker is modal: OnCommandId does not return until
    // the box is closed. The action waits for the query while the box is open and then cancels it,
    // so no stock is picked.
    platform::test::PushModalAction([&](HWND box) {
        opened = true;
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryWMSLocationStock").size() > before; }, 20000));
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    list->OnCommandId(0, kCmdAdd);
    // Drops the action if no box came up, so that it cannot act on a later dialog.
    platform::test::ClearModalScript();
    // The checks inside the action run only if a box opened; without this one, a command that
    // opens nothing would skip them unnoticed.
    ASSERT_TRUE(opened);
    const auto calls = fake.CallsTo("/api/queryWMSLocationStock");
    ASSERT_GT(calls.size(), before);
    CAPPParamItem sent;
    ASSERT_TRUE(ParseJsonText(&sent, calls.back().json.c_str(), static_cast<int>(calls.back().json.size())));
    // Field by field, as the editor's own opener has the picker ask; a new order picks no line,
    // so no goods number narrows it.
    std::vector<std::string> fields;
    // The paging fields offset and rows are left out. The others are kept in the order they were
    // sent, and the comparison below depends on that order as well as on the values, so an extra,
    // missing or moved field fails.
    for (const auto& field : sent.children)
        if (field->name != "offset" && field->name != "rows")
            fields.push_back(field->name + "=" + field->value);
    EXPECT_EQ(fields,
              (std::vector<std::string>{"rz_query_type=valid_stock", "warehouse_id=21", "customer_id=3001",
                                        std::string("customer_name=") +
                                            reinterpret_cast<const char*>(u8"杭州恒达纺织有限公司"),
                                        "strict=1", "department_id=12"}));
}

} // namespace
