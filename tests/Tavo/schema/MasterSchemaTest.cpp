/*
 * Checks single tables of the loaded registry, above all that FindTable, FindLocalTable and
 * FindUITable search separate sets. One name may stand for a server table and a local table at
 * once, and a name that looks like a layout may be a table.
 */
#include "Tavo/schema/TableContainer.h"

#include <gtest/gtest.h>


namespace
{

class MasterSchema : public testing::Test
{
  protected:
    void SetUp() override { registry.LoadDefinitions(); }
    CTableContainer registry;
};

TEST_F(MasterSchema, ServerConstantsStandApartFromTheLocalTable)
{
    const CControlItem* server = registry.FindTable("RZ_CONSTANT");
    const CControlItem* local = registry.FindLocalTable("RZ_CONSTANT");
    ASSERT_NE(server, nullptr);
    ASSERT_NE(local, nullptr);
    // Both lookups succeed for the same name but give different objects, so a change to one
    // definition does not reach the other.
    EXPECT_NE(server, local);
    EXPECT_EQ(server->displayname, "长量表");
    EXPECT_EQ(server->type, "ui_table");
    ASSERT_EQ(server->GetChildCount(), 3);
    EXPECT_EQ(server->GetChild(0)->name, "type");
    // The server's definitions never reach the list the local store builds its tables from.
    for (const char* name : {"RZ_CONSTANT", "RZ_ACCOUNT_SET", "RZ_DISTRIBUTION_FEE"}) {
        for (const CControlItem* table : registry.m_localTables)
            EXPECT_NE(table, registry.FindTable(name)) << name;
    }
}

TEST_F(MasterSchema, DriverFeesAreATableUnderALayoutName)
{
    const CControlItem* driverFee = registry.FindTable("ui_table_rz_driver_fee");
    ASSERT_NE(driverFee, nullptr);
    EXPECT_EQ(driverFee->db_type, "ui_table");
    EXPECT_EQ(driverFee->alias, "driver_fee_mg");
    EXPECT_EQ(driverFee->GetChildCount(), 7);
    // The ui_ prefix decides nothing: this item is kept among the tables, and the layout lookup
    // does not know it.
    EXPECT_EQ(registry.FindUITable("ui_table_rz_driver_fee"), nullptr);
}

TEST_F(MasterSchema, DrayageOrderIsFoundByItsExactName)
{
    const CControlItem* order = registry.FindTable("RZ_DRAYAGE_ORDER");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->fmt2, 0x80000004u);
    // Lower case, a trailing space and mixed case each fail, so callers must pass the name exactly
    // as registered.
    for (const char* near : {"rz_drayage_order", "RZ_DRAYAGE_ORDER ", "RZ_Drayage_Order"})
        EXPECT_EQ(registry.FindTable(near), nullptr) << near;
}

} // namespace
