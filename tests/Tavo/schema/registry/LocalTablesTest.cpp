/*
 * Checks the local tables that a CTableContainer builds: their listing against a golden file,
 * their order, and the column counts and details of selected ones. The fixture tests look at a
 * registry filled by LoadDefinitions, while the plain tests call single Define methods to show
 * what depends on the order of calls and what the full load leaves out.
 */
#include "Tavo/schema/registry/TableContainer.h"

#include "SchemaListing.h"

#include <gtest/gtest.h>

namespace
{

class LoadedRegistry : public testing::Test
{
  protected:
    // gtest makes a new fixture object for each test, so the definitions are loaded into a fresh
    // registry every time.
    void SetUp() override { registry.LoadDefinitions(); }
    CTableContainer registry;
};

// CompareListing returns a description of the difference, and an empty text means a match. An
// intended change to a local table needs the golden file changed with it.
TEST_F(LoadedRegistry, LocalTablesMatchTheReviewedGoldenListing)
{
    const std::string difference = CompareListing("local_tables.golden", ListLocalTables(registry));
    EXPECT_TRUE(difference.empty()) << difference;
}

TEST_F(LoadedRegistry, LocalBlockRunsFromPrintTemplatesToDistributionFeeTemplate)
{
    ASSERT_EQ(registry.m_localTables.size(), 42u);
    EXPECT_EQ(registry.m_localTables.front()->name, "RZ_PRINT_TEMP");
    EXPECT_EQ(registry.m_localTables.back()->name, "RZ_DISTRIBUTION_FEE");
}

// The combined table has 40 columns: positions 0 to 26 are the 27 goods columns, and the fee
// columns begin at 27.
TEST_F(LoadedRegistry, GoodsListAllHoldsTheGoodsColumnsThenTheFeeColumns)
{
    const CControlItem* all = registry.FindLocalTable("RZ_SHIPPING_ORDER_GOODS_LIST_ALL");
    const CControlItem* goods = registry.FindLocalTable("RZ_SHIPPING_ORDER_GOODS_LIST");
    const CControlItem* fees = registry.FindLocalTable("RZ_SHIPPING_ORDER_GOODS_LIST_FEE");
    ASSERT_TRUE(all && goods && fees);
    ASSERT_EQ(all->GetChildCount(), 40);
    EXPECT_EQ(goods->GetChildCount(), 27);
    EXPECT_EQ(all->GetChild(26)->name, "created_time");
    EXPECT_EQ(all->GetChild(27)->name, "price_type");
    // Copies, not shared items: the sources keep their own columns.
    EXPECT_NE(all->GetChild(0), goods->GetChild(0));
}

// The combined table copies from tables that are already registered. Called first, it is still
// registered but stays without columns, so its sources must be defined before it.
TEST(LocalTables, GoodsListAllBuiltBeforeItsSourcesGetsNoColumns)
{
    CTableContainer registry;
    registry.DefineShippingOrderGoodsListAll();
    ASSERT_NE(registry.FindLocalTable("RZ_SHIPPING_ORDER_GOODS_LIST_ALL"), nullptr);
    EXPECT_EQ(registry.FindLocalTable("RZ_SHIPPING_ORDER_GOODS_LIST_ALL")->GetChildCount(), 0);
}

TEST(LocalTables, ShortAliasTablesAreNotLoadedButBuildWhenCalled)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    for (const char* name : {"S", "SF", "SFF"}) {
        EXPECT_EQ(registry.FindLocalTable(name), nullptr) << name;
        EXPECT_EQ(registry.FindTable(name), nullptr) << name;
    }
    // Removes the loaded tables, so that the count of four at the end covers just the tables
    // defined here.
    registry.Clear();
    registry.DefineShortShippingOrder();
    registry.DefineShortShippingOrderFee();
    registry.DefineShortShippingOrderFinance();
    // Must come after DefineShortShippingOrder: a lookup by name returns the first match, and this
    // table shares the name "S".
    registry.DefineShortShippingOrderHead();
    const CControlItem* waybill = registry.FindLocalTable("S");
    ASSERT_NE(waybill, nullptr);
    EXPECT_EQ(waybill->GetChildCount(), 81);
    EXPECT_EQ(waybill->FindItemSz("s_accd")->db_type, "date");
    EXPECT_EQ(waybill->FindItemSz("s_bt")->table_name, "CT");
    EXPECT_EQ(waybill->FindItemSz("s_bt")->table_type_item_value, "bt");
    EXPECT_EQ(waybill->FindItemSz("s_bt")->fmt, 0x2u);
    EXPECT_EQ(waybill->FindItemSz("s_no")->length, 32);
    EXPECT_EQ(waybill->FindItemSz("s_cno")->length, 0);
    EXPECT_EQ(waybill->FindItemSz("s_cno")->name_rc.right, 128);
    EXPECT_EQ(waybill->FindItemSz("ucnt")->length, 12);
    EXPECT_EQ(registry.FindLocalTable("SF")->GetChildCount(), 37);
    EXPECT_EQ(registry.FindLocalTable("SFF")->GetChildCount(), 10);
    // The five-column twin comes second and is never the one found.
    ASSERT_EQ(registry.m_localTables.size(), 4u);
    EXPECT_EQ(registry.m_localTables[3]->GetChildCount(), 5);
}

} // namespace
