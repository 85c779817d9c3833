/*
 * Tests that the list of registration steps and the registry filled by LoadDefinitions agree with
 * each other. The tests read the list through RegistrationOrder(), then load a whole registry or
 * run the steps one at a time, and compare m_tables, m_localTables and m_uiTables with the names
 * the steps give. NamesOf and IsTableName turn the text of a step into single names and sort them
 * into tables and UI tables. A test that needs a registry builds its own, so no state passes
 * between tests.
 */
#include "Tavo/schema/registry/TableContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace
{

using Kind = CTableContainer::RegistrationStep::Kind;

// Pins the size, the mix and both ends of the list, so adding or dropping a step means changing
// these numbers too: 545 + 42 + 25 + 1 = 613.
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
            EXPECT_NE(step.define, nullptr) << step.registers;
            break;
        // An inline step has no kind of its own for tables; a non-null define marks the one that
        // builds a table, a null define the 25 that build UI tables.
        case Kind::kInline:
            (step.define != nullptr ? inlineTable : inlineUI)++;
            break;
        }
    }
    // 586 definition operations (544 of the schema families besides the print templates, and
    // the 42 local definitions) and 26 definitions the initialiser builds itself.
    EXPECT_EQ(CTableContainer::RegistrationOrder().size(), 613u);
    EXPECT_EQ(family, 545);
    EXPECT_EQ(local, 42);
    EXPECT_EQ(inlineUI, 25);
    EXPECT_EQ(inlineTable, 1);
    const auto order = CTableContainer::RegistrationOrder();
    // The string_view makes this a comparison of characters; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(std::string_view(order.front().registers), "RZ_DEST_STATION_ADDRESS");
    EXPECT_EQ(std::string_view(order.back().registers), "ui_cash_account");
}

// Position matters here: the names of the local steps, in list order, must equal m_localTables
// element by element.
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
    for (const CControlItem* table : registry.m_localTables)
        registered.push_back(table->name.str());
    EXPECT_EQ(registered, expected);
    // Two fixed positions, counted from 0, anchor the order itself. The comparison above would
    // still hold if the list and the registry were reordered together.
    EXPECT_EQ(registered[1], "RZ_SHIPPING_ORDER_CONSIGNEE_ADDRESS");
    EXPECT_EQ(registered[22], "ACCOUNT_INFO");
}

TEST(RegistrationOrder, InlineLayoutsAndDistributionFinanceAreRegistered)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    // A lookup by name must succeed before its fields are read, hence ASSERT for the pointer and
    // EXPECT for the fields.
    const UITableDef* eOrder = registry.FindUITable("ui_table_wms_e_order");
    ASSERT_NE(eOrder, nullptr);
    EXPECT_EQ(eOrder->table, "WMS_E_ORDER");
    EXPECT_EQ(eOrder->kind, "ui_table");
    EXPECT_EQ(eOrder->privilege_code, "wms_e_order_mg");
    const UITableDef* equipment = registry.FindUITable("ui_equipment");
    ASSERT_NE(equipment, nullptr);
    // This layout is registered with neither a table nor a kind, so code that reads a UITableDef
    // must accept both as empty.
    EXPECT_TRUE(equipment->table.empty());
    EXPECT_TRUE(equipment->kind.empty());
    int inlineLayouts = 0;
    for (const auto& step : CTableContainer::RegistrationOrder()) {
        if (step.kind == Kind::kInline && step.define == nullptr) {
            EXPECT_NE(registry.FindUITable(step.registers), nullptr) << step.registers;
            ++inlineLayouts;
        }
    }
    EXPECT_EQ(inlineLayouts, 25);

    // The write-off table of distribution fees carries the local fee template's columns.
    const CControlItem* finance = registry.FindTable("RZ_DISTRIBUTION_FINANCE");
    ASSERT_NE(finance, nullptr);
    EXPECT_EQ(finance->fmt2, 0x4u);
    EXPECT_TRUE(finance->alias.IsEmpty());
    // The count is asserted because GetChild(0) is dereferenced next; it must not run on a table
    // without columns.
    ASSERT_EQ(finance->GetChildCount(), 13);
    EXPECT_EQ(finance->GetChild(0)->name, "dest_delivery_type");
    // The columns match the template's but are separate objects, so changing one here leaves the
    // local fee table as it was.
    EXPECT_NE(finance->GetChild(0), registry.FindLocalTable("RZ_DISTRIBUTION_FEE")->GetChild(0));
}

std::vector<std::string> NamesOf(const char* registers)
{
    // "+" joins the names that one operation registers.
    std::vector<std::string> names;
    // Extraction splits on whitespace, so "A + B" gives A and B, while "A+B" without blanks would
    // stay one name. Empty text gives no names.
    std::istringstream in(registers);
    std::string word;
    while (in >> word) {
        if (word != "+")
            names.push_back(word);
    }
    return names;
}

// Upper case names a table and lower case a UI table, but for the few names that the service
// spells the other way: an import template, two list layouts kept as tables and the stock-in
// and stock-out goods lists.
bool IsTableName(const std::string& name)
{
    // The exceptions are tested before the first letter, since the letter would give the opposite
    // answer for each. Otherwise "SM_BOX" is a table and "ui_equipment" is not.
    const std::string_view text(name);
    if (text == "QUOTATION_TEMP")
        return false;
    if (text == "ui_table_rz_loading_point" || text == "ui_table_rz_leave" || text == "wms_in_op_list" ||
        text == "wms_out_op_list")
        return true;
    // The cast is needed because isupper is undefined for negative char values.
    return std::isupper(static_cast<unsigned char>(text[0])) != 0;
}

// Runs the steps in list order on one registry and takes the difference around each, so a step is
// charged only with what it adds itself.
TEST(RegistrationOrder, EveryFilledRowRegistersWhatItNamesAndNothingElse)
{
    CTableContainer registry;
    int filled = 0;
    for (const auto& step : CTableContainer::RegistrationOrder()) {
        const size_t tablesBefore = registry.m_tables.size();
        // The copy keeps the pointers as well as the names, so that a step which replaces an
        // existing UI table can be told from one that leaves it alone.
        const std::map<std::string, UITableDef*> uiBefore = registry.m_uiTables;
        registry.RunRegistrationStep(step);
        // The step has already run by now. Skipped kinds still have to run, so that later steps
        // find the registry as it would be at their place in the order.
        if (step.kind != Kind::kFamily || step.define == nullptr)
            continue;
        ++filled;
        std::vector<std::string> tables, uiTables;
        std::vector<std::string> appended;
        std::set<std::string> layoutItems; // layouts kept among the tables (db_type "ui_table")
        // New tables are appended, so everything from the old size onward belongs to this step. If
        // the size was 10 and is now 12, entries 10 and 11 are its own.
        for (size_t i = tablesBefore; i < registry.m_tables.size(); ++i) {
            appended.push_back(registry.m_tables[i]->name.str());
            if (registry.m_tables[i]->db_type == "ui_table")
                layoutItems.insert(appended.back());
        }
        for (const std::string& name : NamesOf(step.registers))
            (IsTableName(name) || layoutItems.count(name) != 0 ? tables : uiTables).push_back(name);
        // Tables are compared as sequences, so a step must name them in the order it appends them.
        // UI tables sit in a map sorted by name and are compared as sets.
        EXPECT_EQ(appended, tables) << step.registers;
        std::set<std::string> stored;
        for (const auto& [name, uiTable] : registry.m_uiTables) {
            auto before = uiBefore.find(name);
            // A name counts as stored when it is new or now points to another object.
            if (before == uiBefore.end() || before->second != uiTable)
                stored.insert(name);
        }
        EXPECT_EQ(stored, std::set<std::string>(uiTables.begin(), uiTables.end())) << step.registers;
    }
    // A lower bound, so that giving more family rows a define does not break the test, while
    // losing them does.
    EXPECT_GE(filled, 93);
}

TEST(RegistrationOrder, OnlyTheIntendedNamesAreRegisteredTwice)
{
    // Two maps keep the namespaces apart: a table and a UI table of the same name are not a
    // repeat.
    std::map<std::string, int> tables, uiTables;
    for (const auto& step : CTableContainer::RegistrationOrder()) {
        // Local definitions go to m_localTables, a list of their own, so their names cannot clash
        // with those counted here.
        if (step.kind == Kind::kLocal)
            continue;
        for (const std::string& name : NamesOf(step.registers))
            ++(IsTableName(name) ? tables : uiTables)[name];
    }
    std::set<std::string> twice;
    for (const auto* counts : {&tables, &uiTables}) {
        for (const auto& [name, count] : *counts) {
            if (count > 1)
                twice.insert(name);
        }
    }
    EXPECT_EQ(twice, (std::set<std::string>{"PSS_GOODS_STOCK", "SM_BOX", "WMS_PURCHASE_ORDER",
                                            "ui_pss_goods_stock", "ui_table_wms_wave_goods"}));

    // What the load registers holds no other repeated table name.
    CTableContainer registry;
    registry.LoadDefinitions();
    std::map<std::string, int> registered;
    for (const CControlItem* table : registry.m_tables)
        ++registered[table->name.str()];
    // The check runs one way: a name repeated in m_tables must be among the intended ones, but an
    // intended name need not appear twice there.
    for (const auto& [name, count] : registered) {
        if (count > 1) {
            EXPECT_TRUE(twice.count(name) != 0) << name;
        }
    }
}

// Clear must empty all three containers, and a second load must bring each back to its first size.
TEST(RegistrationOrder, ReloadRebuildsTheSameRegistry)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    const size_t tables = registry.m_tables.size();
    const size_t uiTables = registry.m_uiTables.size();
    const size_t localTables = registry.m_localTables.size();
    registry.Clear();
    registry.LoadDefinitions();
    EXPECT_EQ(registry.m_tables.size(), tables);
    EXPECT_EQ(registry.m_uiTables.size(), uiTables);
    EXPECT_EQ(registry.m_localTables.size(), localTables);
}

// Credentials of outside systems and the fuel card's PIN, and nothing else, carry the mark;
// the layouts that show them hold the very column items, so grids built from them see it.
TEST(RegistrationOrder, OnlyCredentialColumnsAreSecret)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    using Column = std::pair<std::string, std::string>;
    std::set<Column> secret;
    // Local tables are searched too, so a mark on a template column would show up as an extra
    // pair.
    for (const auto* list : {&registry.m_tables, &registry.m_localTables}) {
        for (const CControlItem* table : *list) {
            for (const CControlItem* column : table->GetChildren()) {
                if (IsSecretColumn(column))
                    secret.emplace(table->name.str(), column->name.str());
            }
        }
    }
    EXPECT_EQ(secret, (std::set<Column>{{"RZ_CARRIER_IF", "if_passwd"},
                                        {"RZ_CUSTOMER_IF", "if_appkey"},
                                        {"RZ_CUSTOMER_IF", "if_passwd"},
                                        {"RZ_OIL_CARD", "password"},
                                        {"RZ_ORDER_IF", "appkey"}}));
    std::set<Column> inLayouts;
    for (const auto& [name, uiTable] : registry.m_uiTables) {
        for (const CControlItem* column : uiTable->columns) {
            if (IsSecretColumn(column)) {
                // The parent is dereferenced on the next line, so a secret column without one ends
                // the test here.
                ASSERT_NE(column->parent, nullptr) << name;
                // A layout shares the column object, whose parent is still the owning table. For
                // ui_table_rz_oil_card the pair looked up is therefore RZ_OIL_CARD and password.
                EXPECT_EQ(secret.count({column->parent->name.str(), column->name.str()}), 1u) << name;
                inLayouts.emplace(name, column->name.str());
            }
        }
    }
    EXPECT_EQ(inLayouts, (std::set<Column>{{"ui_table_rz_carrier_if", "if_passwd"},
                                           {"ui_table_rz_customer_if", "if_appkey"},
                                           {"ui_table_rz_customer_if", "if_passwd"},
                                           {"ui_table_rz_oil_card", "password"},
                                           {"ui_order_if", "appkey"}}));
}

} // namespace
