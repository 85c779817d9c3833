// What each mode of the goods picker decides: rows, lists, key field, query path and type,
// query bar, date caption, split row and the fixed conditions it sends.

#include "Tavo/tms/goodspicker/StowageModes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Checks how a picker mode turns into the settings of a query, calling the mode functions directly
// without opening a window or sending a request. Some functions take the bare mode number, while
// the path, the initial site and the conditions need a filled StowageSetup. The conditions are
// flattened into one text, so names, values and order are compared together. The table runs every
// function on each row, and the later tests cover the switches that the table leaves alone.
std::string StowageConditionText(const StowageSetup& setup)
{
    std::string text;
    // A space goes before each pair but the first, so two pairs read "stock=m_state tos=w|d" and a
    // setup without conditions gives an empty text.
    for (const auto& [name, value] : StowageHiddenConditions(setup))
        text += (text.empty() ? "" : " ") + name + "=" + value;
    return text;
}

TEST(StowageModesTest, EachModeDecidesItsRowsKeyPathBarAndConditions)
{
    // The first four fields go into the setup. The site is an input too, but only for the query
    // path; the fields from key on are expected results.
    struct Case {
        int mode;
        int originSide;
        const char* transportType;
        const char* tt;
        const char* site;
        const char* key;
        const char* stockList;
        const char* path;
        const char* queryType;
        StowageQueryBar bar;
        const char* dateCaption;
        bool splitRow;
        const char* conditions;
    };
    using B = StowageQueryBar;
    // Modes 5 and 13 come with both sides because the side decides their path: mode 5 on side 1
    // asks the RZS inventory as wms=depart, on side 0 the DCS inventory as wms=dest.
    const Case cases[] = {
        {3, 0, "pickup", "", "origin", "shipping_order_id", "ADD_GOODS_WAREHOUSE_SHIPPING_ORDER_LIST",
         "/api/queryRZSOrderInventory", "fee", B::SiteAndConsignor, "受理日期从", true,
         "shipping_order_state=waiting_pickup wms=pickup"},
        {4, 1, "delivery", "", "dest", "shipping_order_id", "ADD_GOODS_WAREHOUSE_SHIPPING_ORDER_LIST",
         "/api/queryDCSOrderInventory", "fee", B::SiteAndConsignor, "受理日期从", true,
         "shipping_order_state=waiting wms=delivery"},
        {5, 1, "", "", "origin", "shipping_order_id", "ADD_GOODS_WAREHOUSE_SHIPPING_ORDER_LIST",
         "/api/queryRZSOrderInventory", "fee", B::SiteAndConsignor, "受理日期从", true,
         "shipping_order_state=waiting wms=depart"},
        {5, 0, "", "", "dest", "shipping_order_id", "ADD_GOODS_WAREHOUSE_SHIPPING_ORDER_LIST",
         "/api/queryDCSOrderInventory", "fee", B::SiteAndConsignor, "受理日期从", true,
         "shipping_order_state=waiting wms=dest"},
        {7, 0, "", "", "dest", "shipping_order_id", "ADD_GOODS_WAREHOUSE_SHIPPING_ORDER_LIST",
         "/api/queryDCSOrderInventory", "fee", B::SiteAndConsignor, "受理日期从", true,
         "shipping_order_state=waiting wms=dest"},
        {13, 0, "vehicle", "", "", "shipping_order_id", "ADD_GOODS_WAREHOUSE_SHIPPING_ORDER_LIST",
         "/api/queryDCSOrderInventory", "fee|order", B::None, "受理日期从", true,
         "shipping_order_state=waiting wms=vehicle"},
        {13, 1, "vehicle", "", "", "shipping_order_id", "ADD_GOODS_WAREHOUSE_SHIPPING_ORDER_LIST",
         "/api/queryRZSOrderInventory", "fee|order", B::None, "受理日期从", true,
         "shipping_order_state=waiting wms=vehicle"},
        {14, 1, "", "m", "", "order_id", "ADD_GOODS_WAREHOUSE_3PL_ORDER_LIST", "/api/queryRZTOrder", "fee",
         B::Supplier, "下单时间从", true, "stock=m_state tos=w|d"},
        {15, 1, "", "p", "", "order_id", "ADD_GOODS_WAREHOUSE_3PL_ORDER_LIST", "/api/queryRZTOrder", "fee",
         B::None, "下单时间从", true, "stock=p_state tos=w|d"},
        {18, 1, "", "p", "", "order_id", "ADD_GOODS_WAREHOUSE_3PL_ORDER_LIST", "/api/queryRZTOrder", "fee",
         B::None, "下单时间从", true, "stock=pbox_state tos=w|d"},
        {19, 1, "", "d", "", "order_id", "ADD_GOODS_WAREHOUSE_3PL_ORDER_LIST", "/api/queryRZTOrder", "fee",
         B::None, "下单时间从", true, "stock=dbox_state tos=w|d"},
        // An unknown leg sends no stock condition at all.
        {15, 1, "", "x", "", "order_id", "ADD_GOODS_WAREHOUSE_3PL_ORDER_LIST", "/api/queryRZTOrder", "fee",
         B::None, "下单时间从", true, "tos=w|d"},
        {16, 1, "", "", "", "id", "ADD_GOODS_WAREHOUSE_3PL_ORDER_LIST", "/api/queryRZTOrder", "fee",
         B::Customer, "下单时间从", true, "stock=out"},
        {17, 1, "", "", "", "id", "ADD_GOODS_WAREHOUSE_3PL_ORDER_LIST", "/api/queryRZTOrder", "fee",
         B::Customer, "下单时间从", true, "stock=in"},
        {20, 1, "", "", "", "cash_id", "ADD_CASH_WAREHOUSE_LIST", "/api/queryRZCash", "fee", B::None, "",
         false, "cash_status=waiting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " side " << c.originSide);
        // A fresh setup for each row keeps one row's values out of the next. useTransfer stays at
        // its default, so the rows of mode 5 expect no is_transfer pair.
        StowageSetup setup;
        setup.mode = c.mode;
        setup.originSide = c.originSide;
        setup.transportType = c.transportType;
        setup.tt = c.tt;
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two plain C strings would compare
        // their addresses.
        EXPECT_STREQ(StowageKeyField(c.mode), c.key);
        EXPECT_STREQ(StowageListsOf(c.mode).stockList, c.stockList);
        // A row that names no site takes the initial site of its setup. That is how the two rows
        // of mode 13 reach different paths through nothing but their side.
        const CString site = *c.site ? CString(c.site) : CString(StowageInitialSite(setup));
        EXPECT_EQ(StowageQueryPath(setup, site), c.path);
        EXPECT_STREQ(StowageQueryType(c.mode), c.queryType);
        // The 1 keeps the supplier field shown, which the row of mode 14 relies on; with 0 that
        // mode has no bar.
        EXPECT_EQ(StowageQueryBarOf(c.mode, 1), c.bar);
        EXPECT_STREQ(StowageDateCaption(c.mode), c.dateCaption);
        EXPECT_EQ(StowageHasSplitRow(c.mode), c.splitRow);
        EXPECT_EQ(StowageConditionText(setup), c.conditions);
    }
}

TEST(StowageModesTest, AllWaybillsDropsTheStateConditionAndQueriesEveryWaybillWhateverTheSite)
{
    // In the table the site switches mode 5 between two inventory paths; here both sites must give
    // the same path.
    for (const char* site : {"origin", "dest"}) {
        StowageSetup setup;
        setup.mode = 6;
        setup.allWaybills = 1;
        setup.transportType = "transfer";
        setup.useTransfer = true;
        EXPECT_EQ(StowageQueryPath(setup, site), "/api/queryRZSOrder");
        EXPECT_EQ(StowageConditionText(setup), "wms=transfer is_transfer=1");
    }
    // The same useTransfer flag gives is_transfer=1 in mode 6 but is_transfer=0 in mode 5, and no
    // such pair at all once mode 5 is moved to side 0.
    StowageSetup direct;
    direct.mode = 5;
    direct.useTransfer = true;
    EXPECT_EQ(StowageConditionText(direct), "shipping_order_state=waiting wms=depart is_transfer=0");
    direct.originSide = 0;
    EXPECT_EQ(StowageConditionText(direct), "shipping_order_state=waiting wms=dest");
}

TEST(StowageModesTest, SupplierFieldOnlyInTheOrderTaskWhileShown)
{
    EXPECT_EQ(StowageQueryBarOf(14, 0), StowageQueryBar::None);
    EXPECT_EQ(StowageQueryBarOf(14, 1), StowageQueryBar::Supplier);
    StowageSetup pickup;
    pickup.mode = 3;
    pickup.originSide = 0;
    // Mode 3 starts at the origin even with originSide 0, where the mode 13 row with side 0 ends
    // up on the DCS path.
    EXPECT_STREQ(StowageInitialSite(pickup), "origin");
}

TEST(StowageModesTest, ColumnsByRowsAndTOrderLayout)
{
    const auto t1 = StowageColumnNames(15, "t1");
    const auto t2 = StowageColumnNames(15, "t2");
    // Stops the test before t1[2] could read past the end of a short list.
    ASSERT_GE(t1.size(), 4u);
    EXPECT_STREQ(t1[2], "project_name");
    EXPECT_STREQ(t2[2], "customer_name");
    // The two layouts are compared by their difference, so a column added to both does not break
    // this check.
    EXPECT_EQ(t1.size(), t2.size() + 3);
    const auto waybills = StowageColumnNames(20, "t1");
    EXPECT_STREQ(waybills.front(), "accept_date");
    EXPECT_STREQ(waybills.back(), "rebate");
    EXPECT_EQ(waybills.size(), 32u);
}

} // namespace
