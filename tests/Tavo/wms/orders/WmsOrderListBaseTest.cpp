// The warehouse order list base against the fake service: goods-column query conditions,
// editable number columns, buttons by the states of the ticked orders and colours by state.

#include "tests/Tavo/wms/orders/WmsPageSample.h"

#include "Tavo/controls/grid/GridRecords.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace
{

// Each test builds a sample page, sets its list, ticks or record fields, calls the page method
// under test directly and compares the request, the button set or the cell colours it leaves.
// Tests that need only columns construct the page without a parent, while those that need orders
// open it through OpenWmsPage, which fills the grid from the fake service. Most tests walk a table
// of cases, often on one page, so ticks, flags and table name carry over unless a case sets them
// again. Expected button sets cover the ids in kWmsRuledButtons and nothing else.
class WmsOrderListBaseTest : public WmsPageTest
{
  protected:
    // The ids of the ruled buttons that are enabled.
    static std::set<int> EnabledButtons(CSampleWmsPage& page)
    {
        // A set makes the comparison independent of the order in kWmsRuledButtons. A button
        // missing from that list can't appear here, so a newly ruled button must be added there
        // before these tests notice it.
        std::set<int> enabled;
        for (const int id : kWmsRuledButtons) {
            if (page.IsButtonEnabled(id))
                enabled.insert(id);
        }
        return enabled;
    }
};

// Pads n to four digits, so 1 ends in 0001 and 16 in 0016, matching the sample stock-in orders.
// The out list uses another prefix and needs its numbers spelled out.
std::string NumberIn(int n)
{
    char text[32];
    std::snprintf(text, sizeof text, "RK20261217%04d", n);
    return text;
}

TEST_F(WmsOrderListBaseTest, QueryTypeGoodsColumnsJoinInTheirFixedOrderAfterThePagesType)
{
    struct Case {
        const char* name;
        std::vector<const char*> columns;
        const char* queryType;
        const char* expected; // null: no "rz_query_type" at all
    };
    // The last case gives the whole order, and the shorter ones are cut from it: batch stands
    // before goods_name in the list, yet the result is goods_name|batch. Columns such as
    // note_number add nothing.
    const Case cases[] = {
        {"no goods columns, no type", {"note_number", "customer_name"}, "", nullptr},
        {"the page's type alone", {"note_number"}, "in_list", "in_list"},
        {"goods name and batch", {"batch", "note_number", "goods_name"}, "", "goods_name|batch"},
        {"fixed order, not column order", {"factory", "goods_number"}, "", "goods_number|factory"},
        {"after the page's type", {"goods_name", "batch"}, "t", "t|goods_name|batch"},
        {"every name",
         {"number_1", "in_name", "model", "batch", "goods_remark", "goods_name", "goods_number", "factory"},
         "",
         "goods_number|goods_name|goods_remark|batch|model|in_name|number_1|factory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh page for each case keeps one case's columns and type out of the next.
        CSampleWmsPage page(nullptr, "in", c.columns);
        page.m_queryType = c.queryType;
        CAPPParamItem params;
        page.AddQueryType(&params);
        // FindChild tells a missing entry from an empty one, which comparing the value alone might
        // not.
        const CAPPParamItem* type = params.FindChild("rz_query_type");
        if (!c.expected) {
            EXPECT_EQ(type, nullptr);
            continue;
        }
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->value, c.expected);
    }
    // Without a main list only the page's own type goes.
    CSampleWmsPage page(nullptr, "in");
    // With the list name empty no columns can be looked up, so the result must be the bare type,
    // with no separator after it.
    page.m_mainListName = "";
    page.m_queryType = "x";
    CAPPParamItem params;
    page.AddQueryType(&params);
    EXPECT_EQ(params.GetChildValue("rz_query_type"), "x");
}

TEST_F(WmsOrderListBaseTest, EditableColumnsNumberColumnsBecomeEditsAndNothingElseChanges)
{
    // customer_name becomes an edit as well, though its name holds no "number"; goods_name and
    // quantity are the two that must stay as they were.
    CSampleWmsPage page(nullptr, "in",
                        {"number", "order_number", "note_number", "lading_number", "customer_name",
                         "contract_number", "goods_name", "quantity"});
    page.SetupEditableColumns(page.list);
    for (const CControlItem* column : page.list->GetChildren()) {
        SCOPED_TRACE(column->name.str());
        const bool editable = column->name != "goods_name" && column->name != "quantity";
        // Comparing with the flag checks both directions: a column that should change and didn't
        // fails just as one that changed wrongly does.
        EXPECT_EQ(column->type == "edit", editable);
        EXPECT_EQ((column->fmt & 0x200) != 0, editable);
    }
}

TEST_F(WmsOrderListBaseTest, ListQueriesCarryTheGoodsColumnsShown)
{
    auto page = OpenWmsPage();
    // Opening the page already sends the query, so the test triggers none itself. The last call is
    // the one examined, and the check for an empty list must come before back().
    const auto calls = fake.CallsTo("/api/v1/wms/in/query");
    ASSERT_FALSE(calls.empty());
    CAPPParamItem params;
    (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
    // The page has no type of its own here, so the value is the goods column alone, without a
    // leading separator.
    EXPECT_EQ(params.GetChildValue("rz_query_type"), "goods_name");
    EXPECT_EQ(page->RecordOf("RK202612170001")->GetValue("id"), "71001");
}

TEST_F(WmsOrderListBaseTest, ButtonsFollowTheStatesOfTheTickedOrders)
{
    auto page = OpenWmsPage();
    // Sample orders: 01 waiting, 02 done, 04 working, 05 break, 07 draft, 08 invalid, 16 done
    // and verified.
    struct Case {
        const char* name;
        std::vector<int> ticked;
        std::set<int> enabled;
    };
    // One fitting order among the ticked ones is enough: the last case has 1548, which the
    // verified order 16 alone leaves off, and still keeps 1544, which that order brings.
    const Case cases[] = {
        {"one verified done order", {16}, {1358, 1544, 1487}},
        {"waiting and unverified done", {1, 2}, {1977, 1938, 1553, 1548, 1358, 1586, 1552, 1587, 1487}},
        {"an invalid order", {8}, {1903, 1548}},
        {"a working order", {4}, {1548, 1357}},
        {"a draft order", {7}, {1977, 1938, 1548}},
        {"a broken order", {5}, {1548}},
        {"verified done with unverified done", {16, 2}, {1548, 1358, 1544, 1586, 1587, 1487}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMyListCtrl* grid = page->Grid();
        // The page is shared by all cases, so ticks of the previous case would otherwise add their
        // buttons to this one.
        grid->UncheckAll();
        for (const int n : c.ticked)
            grid->SetCheck(page->RowOf(NumberIn(n).c_str()), 0, 1);
        // Unticked rows in other states never count while one row is ticked.
        MakeCurrentOrder(*page, NumberIn(1).c_str());
        // Order 01 is current but unticked in most cases. With 08 ticked, 1977 must stay off
        // although the waiting order would enable it.
        page->UpdateButtons();
        EXPECT_EQ(EnabledButtons(*page), c.enabled);
    }
    // Nothing ticked: the current order alone; without one every ruled button is off.
    page->Grid()->UncheckAll();
    MakeCurrentOrder(*page, NumberIn(4).c_str());
    page->UpdateButtons();
    // The same set as for ticking order 04, so the current order is judged by the same rules as a
    // ticked one.
    EXPECT_EQ(EnabledButtons(*page), (std::set<int>{1548, 1357}));
    MakeCurrentOrder(*page, nullptr);
    page->UpdateButtons();
    EXPECT_EQ(EnabledButtons(*page), std::set<int>{});
    // A page in an edit mode keeps modify off.
    page->m_editModify = 1;
    TickOrders(*page, {"RK202612170001"});
    EXPECT_FALSE(page->IsButtonEnabled(kCmdModify));
    // The counter-check: the same ticked order still enables this button, so modify is off because
    // of the edit mode and not for want of an order.
    EXPECT_TRUE(page->IsButtonEnabled(kCmdInvalidateEntry));
}

TEST_F(WmsOrderListBaseTest, PurchaseAndSalesTablesRuleVerifyAndDoneOtherwise)
{
    auto page = OpenWmsPage();
    struct Case {
        const char* table;
        int ticked;
        bool verify; // 1548
        bool done;   // 1357
    };
    // Order 02, done but unverified, shows the difference: WMS_ORDER offers verify for it,
    // WMS_PURCHASE_ORDER does not. Order 16, verified, gets done on the purchase and sales tables
    // but neither button on WMS_ORDER.
    const Case cases[] = {
        {"WMS_PURCHASE_ORDER", 1, true, false}, {"WMS_PURCHASE_ORDER", 16, false, true},
        {"WMS_PURCHASE_ORDER", 4, false, true}, {"WMS_PURCHASE_ORDER", 2, false, false},
        {"WMS_SALES_ORDER", 1, true, false},    {"WMS_SALES_ORDER", 16, false, true},
        {"WMS_ORDER", 1, true, false},          {"WMS_ORDER", 16, false, false},
        {"WMS_ORDER", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + NumberIn(c.ticked));
        // Only the table name changes while the loaded rows stay, so UpdateButtons has to read the
        // name afresh on each call.
        page->m_tableName = c.table;
        page->Grid()->UncheckAll();
        page->Grid()->SetCheck(page->RowOf(NumberIn(c.ticked).c_str()), 0, 1);
        page->UpdateButtons();
        EXPECT_EQ(page->IsButtonEnabled(kCmdVerify), c.verify);
        EXPECT_EQ(page->IsButtonEnabled(kCmdDone), c.done);
    }
}

TEST_F(WmsOrderListBaseTest, OutListEnablesArrivalForDeliveredOrders)
{
    auto page = OpenWmsPage("out");
    // 03 is in delivery, 02 done and unverified.
    TickOrders(*page, {"CK202612170003"});
    EXPECT_TRUE(page->IsButtonEnabled(kCmdConfirmArrival));
    // This relies on TickOrders replacing the earlier ticks; were 03 still ticked, arrival would
    // stay enabled.
    TickOrders(*page, {"CK202612170002"});
    EXPECT_FALSE(page->IsButtonEnabled(kCmdConfirmArrival));
    EXPECT_TRUE(page->IsButtonEnabled(kCmdCancelStockOut));
    EXPECT_TRUE(page->IsButtonEnabled(1487));
}

TEST_F(WmsOrderListBaseTest, RowsAndColumnsTakeTheColoursOfTheirState)
{
    auto page = OpenWmsPage();
    CMyListCtrl* grid = page->Grid();
    const char* number = "RK202612170001";
    // Edits the grid's own record and repaints that row without a new query. The flags are cleared
    // first because the record is reused, but wms_order_state is not, so each call has to pass it.
    auto paint = [&](std::map<std::string, std::string> fields) {
        CRZTable* record = page->RecordOf(number);
        for (const char* flag : {"is_invalid", "is_verified", "is_closed", "is_done", "is_hold"})
            record->SetValue(flag, "0");
        for (const auto& [name, value] : fields)
            record->SetValue(name.c_str(), value.c_str());
        page->PaintRowState(grid, page->RowOf(number), record);
    };
    // Finds the cell by column name, so the test doesn't depend on where the columns stand.
    auto cell = [&](const char* column) {
        return grid->FindRow(page->RowOf(number))->Cell(grid->FindColumnByName(column)->m_index);
    };
    struct Case {
        const char* name;
        std::map<std::string, std::string> fields;
        COLORREF text;
        COLORREF background;
    };
    // A background of 0 means no colour of the row's own. The working case follows break on the
    // same row, so it also proves that the earlier grey is cleared and not just left unpainted.
    const Case cases[] = {
        {"invalid state", {{"wms_order_state", "invalid"}}, RGB(128, 128, 128), RGB(250, 250, 250)},
        {"invalid wins over waiting",
         {{"wms_order_state", "waiting"}, {"is_invalid", "1"}},
         RGB(128, 128, 128),
         RGB(250, 250, 250)},
        {"verified wins over waiting",
         {{"wms_order_state", "waiting"}, {"is_verified", "1"}},
         RGB(10, 10, 10),
         RGB(220, 226, 241)},
        {"held", {{"wms_order_state", "working"}, {"is_hold", "1"}}, RGB(10, 10, 10), RGB(198, 217, 241)},
        {"waiting", {{"wms_order_state", "waiting"}}, RGB(10, 10, 10), RGB(255, 204, 204)},
        {"waiting in", {{"wms_order_state", "waiting_in"}}, RGB(10, 10, 10), RGB(255, 204, 204)},
        {"break", {{"wms_order_state", "break"}}, RGB(10, 10, 10), RGB(204, 204, 204)},
        {"working keeps the grid's own", {{"wms_order_state", "working"}}, RGB(10, 10, 10), 0},
        {"an empty state", {{"wms_order_state", ""}}, RGB(10, 10, 10), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paint(c.fields);
        // customer_name stands for the plain columns, which follow the row's state.
        EXPECT_EQ(cell("customer_name")->m_textColor, c.text);
        EXPECT_EQ(cell("customer_name")->m_bkColor, c.background);
        // Named columns keep their colours on every row.
        EXPECT_EQ(cell("quantity")->m_bkColor, RGB(251, 160, 195));
        EXPECT_EQ(cell("order_type")->m_bkColor, RGB(135, 206, 250));
        EXPECT_EQ(cell("department_name")->m_bkColor, RGB(220, 226, 241));
        // Holds on invalid rows too, where the plain cells turn to grey text.
        EXPECT_EQ(cell("quantity")->m_textColor, RGB(10, 10, 10));
    }
    // The state cell is marked unless the order is invalid by state.
    paint({{"wms_order_state", "waiting"}});
    EXPECT_EQ(cell("wms_order_state")->m_bkColor, RGB(251, 160, 195));
    paint({{"wms_order_state", "invalid"}});
    EXPECT_EQ(cell("wms_order_state")->m_bkColor, RGB(250, 250, 250));

    // With the option off, nothing changes.
    paint({{"wms_order_state", "waiting"}});
    // Set after the waiting colours are painted, so that the next call has something to leave
    // alone: the option must neither apply the invalid colours nor wipe the old ones.
    session.rowColoringOff = true;
    paint({{"wms_order_state", "invalid"}});
    EXPECT_EQ(cell("customer_name")->m_bkColor, RGB(255, 204, 204));
    EXPECT_EQ(cell("wms_order_state")->m_bkColor, RGB(251, 160, 195));
}

TEST_F(WmsOrderListBaseTest, PageRendersItsOrders)
{
    auto page = OpenWmsPage();
    page->ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
    // The picture is saved only when the variable names a file, and a failed save doesn't fail the
    // test.
    if (const char* keep = std::getenv("TAVO_KEEP_WMS_PNG"))
        (void)shot.SavePng(keep);
    // Width is all that is checked, so a wrong-looking page still passes; the saved picture is
    // there for judging by eye.
    EXPECT_EQ(shot.width, 1180);
}

} // namespace
