/*
 * Checks the fixed list of registration steps and what LoadDefinitions makes of it.
 * RegistrationOrder can be read without a registry, so the first test counts its steps by kind,
 * and the next compares the names of the local steps with the tables really registered. The others
 * look at definitions the initialiser builds itself and at a reload after Clear.
 */
#include "Tavo/schema/TableContainer.h"

#include <gtest/gtest.h>

#include <string_view>

namespace
{

using Kind = CTableContainer::RegistrationStep::Kind;

TEST(RegistrationOrder, HasEveryStepOfTheDictionary)
{
    int family = 0, local = 0, inlineUI = 0, inlineTable = 0;
    for (const auto& step : CTableContainer::RegistrationOrder()) {
        switch (step.kind) {
        case Kind::kFamily:
            ++family;
            break;
        case Kind::kLocal:
            ++local;
            // A local step must carry its define function. Family steps are only counted here.
            EXPECT_NE(step.define, nullptr) << step.registers;
            break;
        case Kind::kInline:
            (step.define != nullptr ? inlineTable : inlineUI)++;
            break;
        }
    }
    // 586 definition operations (544 of the schema families besides the print templates, and
    // the 42 local definitions) and 26 definitions the initialiser builds itself.
    EXPECT_EQ(CTableContainer::RegistrationOrder().size(), 612u);
    EXPECT_EQ(family, 544);
    EXPECT_EQ(local, 42);
    EXPECT_EQ(inlineUI, 25);
    EXPECT_EQ(inlineTable, 1);
    const auto order = CTableContainer::RegistrationOrder();
    EXPECT_EQ(std::string_view(order.front().registers), "RZ_DEST_STATION_ADDRESS");
    EXPECT_EQ(std::string_view(order.back().registers), "ui_cash_account");
}

TEST(RegistrationOrder, LocalDefinitionsRegisterInTheirFixedOrder)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    std::vector<std::string> expected;
    for (const auto& step : CTableContainer::RegistrationOrder()) {
        if (step.kind == Kind::kLocal)
            expected.emplace_back(step.registers);
    }
    std::vector<std::string> registered;
    // Both lists keep their order, so the comparison fails on a swapped pair as well as on an
    // absent or extra table. The two indexed names below pin the sequence itself, which would
    // otherwise be free to change in both places at once.
    for (const CControlItem* table : registry.m_localTables)
        registered.push_back(table->name.str());
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(registered[1], "RZ_SHIPPING_ORDER_CONSIGNEE_ADDRESS");
    EXPECT_EQ(registered[22], "ACCOUNT_INFO");
}

TEST(RegistrationOrder, InlineLayoutsAndDistributionFinanceAreRegistered)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    const UITableDef* eOrder = registry.FindUITable("ui_table_wms_e_order");
    ASSERT_NE(eOrder, nullptr);
    EXPECT_EQ(eOrder->table, "WMS_E_ORDER");
    EXPECT_EQ(eOrder->kind, "ui_table");
    EXPECT_EQ(eOrder->privilege_code, "wms_e_order_mg");
    const UITableDef* equipment = registry.FindUITable("ui_equipment");
    ASSERT_NE(equipment, nullptr);
    // A layout need not name a table or a kind, so code that reads these fields has to cope with
    // empty ones.
    EXPECT_TRUE(equipment->table.empty());
    EXPECT_TRUE(equipment->kind.empty());
    EXPECT_EQ(registry.m_uiTables.size(), 25u);

    // The write-off table of distribution fees carries the local fee template's columns.
    const CControlItem* finance = registry.FindTable("RZ_DISTRIBUTION_FINANCE");
    ASSERT_NE(finance, nullptr);
    EXPECT_EQ(finance->fmt2, 0x4u);
    EXPECT_TRUE(finance->alias.IsEmpty());
    ASSERT_EQ(finance->GetChildCount(), 13);
    EXPECT_EQ(finance->GetChild(0)->name, "dest_delivery_type");
    // The columns are copies, so each table owns its own. The copy is taken from the local fee
    // template, which has to be registered before this table is built.
    EXPECT_NE(finance->GetChild(0), registry.FindLocalTable("RZ_DISTRIBUTION_FEE")->GetChild(0));
}

TEST(RegistrationOrder, ReloadRebuildsTheSameRegistry)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    const size_t tables = registry.m_tables.size();
    const size_t uiTables = registry.m_uiTables.size();
    const size_t localTables = registry.m_localTables.size();
    // Clear has to empty all three lists, since the second load is expected to end with the same
    // sizes and not with added entries. Only the sizes are compared, not the contents.
    registry.Clear();
    registry.LoadDefinitions();
    EXPECT_EQ(registry.m_tables.size(), tables);
    EXPECT_EQ(registry.m_uiTables.size(), uiTables);
    EXPECT_EQ(registry.m_localTables.size(), localTables);
}

} // namespace
