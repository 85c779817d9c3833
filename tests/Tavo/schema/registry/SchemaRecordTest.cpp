#include "Tavo/schema/registry/SessionInfo.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "SchemaListing.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The whole dictionary as it is built, written down once: every table, UI table and local table
// the load registers (without a session, and with one whose business type and edition change
// some of them), and the short-alias tables that are built only when called, each column with
// every field a definition can set, in order. However the definitions are written, what they
// build must stay this. A deliberate change rewrites the record with TAVO_WRITE_LISTINGS=1.

namespace
{

// The session fields some definitions read: the dispatch goods take the order columns for this
// business type, the purchase order the supplier columns in this edition.
class IwdPsiSession : public CSessionInfo
{
  public:
    CString GetCompanyIdText() const override { return "7"; }
    const std::map<std::string, CAPPParamItem*>& GetOrderFeeItemMap() const override { return feeItems; }
    CString GetBusinessType() const override { return "IWD"; }
    CString GetEdition() const override { return "PSI"; }

    std::map<std::string, CAPPParamItem*> feeItems;
};

void ListItemTree(const CControlItem* column, const std::string& indent, std::string& out)
{
    out += indent + ListColumn(column) + "\n";
    for (const CControlItem* child : column->GetChildren())
        ListItemTree(child, indent + "  ", out);
}

void ListTableTree(const char* kind, const CControlItem* table, std::string& out)
{
    std::ostringstream header;
    header << kind << " " << table->name.str() << " | alias " << table->alias.str() << " | \""
           << platform::GbkToUtf8String(table->displayname.str()) << "\" | db_type " << table->db_type.str()
           << " | type " << table->type.str() << " | fmt2 0x" << std::hex << table->fmt2 << std::dec
           << " | list layout " << table->ui_table.str() << " | " << table->GetChildCount() << " columns\n";
    out += header.str();
    for (const CControlItem* column : table->GetChildren())
        ListItemTree(column, "", out);
}

// One entry per table, local table and UI table, each its header line and its column lines.
std::vector<std::string> EntriesOf(const CTableContainer& registry)
{
    std::vector<std::string> entries;
    std::set<const CControlItem*> listed;
    for (const CControlItem* table : registry.m_tables) {
        ListTableTree("TABLE", table, entries.emplace_back());
        listed.insert(table);
    }
    for (const CControlItem* table : registry.m_localTables) {
        ListTableTree("LOCAL", table, entries.emplace_back());
        listed.insert(table);
    }
    for (const auto& [name, uiTable] : registry.m_uiTables) {
        std::string& out = entries.emplace_back();
        out += "UI_TABLE " + name + " | table " + uiTable->table + " | \"" +
               platform::GbkToUtf8String(uiTable->caption) + "\" | kind " + uiTable->kind + " | privilege " +
               uiTable->privilege_code + " | " + std::to_string(uiTable->columns.size()) + " columns\n";
        // A column borrowed from a listed table is that table's column, written down there.
        for (const CControlItem* column : uiTable->columns) {
            if ((column->fmt2 & 0x10000) == 0 && listed.count(column->parent) != 0)
                out += "  " + std::string(column->name.str()) + " < " + column->parent->name.str() + "\n";
            else
                ListItemTree(column, "", out);
        }
    }
    return entries;
}

std::string Joined(const std::vector<std::string>& entries)
{
    std::string out;
    for (const std::string& entry : entries)
        out += entry;
    return out;
}

TEST(SchemaRecord, TheLoadWithoutASessionBuildsTheRecordedDictionary)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    const std::string difference = CompareListing("schema_record.golden", Joined(EntriesOf(registry)));
    EXPECT_TRUE(difference.empty()) << difference;
}

// Its record holds only the entries that differ from the load without a session.
TEST(SchemaRecord, TheLoadForABusinessTypeAndEditionBuildsTheRecordedDictionary)
{
    CTableContainer plain;
    plain.LoadDefinitions();
    const std::vector<std::string> plainEntries = EntriesOf(plain);
    const std::set<std::string> plainSet(plainEntries.begin(), plainEntries.end());
    IwdPsiSession session;
    CTableContainer registry;
    registry.m_pSession = &session;
    registry.LoadDefinitions();
    std::vector<std::string> differing;
    for (const std::string& entry : EntriesOf(registry)) {
        if (plainSet.count(entry) == 0)
            differing.push_back(entry);
    }
    const std::string difference = CompareListing("schema_record_edition.golden", Joined(differing));
    EXPECT_TRUE(difference.empty()) << difference;
}

TEST(SchemaRecord, TheShortAliasTablesBuildAsRecorded)
{
    CTableContainer registry;
    registry.DefineShortShippingOrder();
    registry.DefineShortShippingOrderFee();
    registry.DefineShortShippingOrderFinance();
    registry.DefineShortShippingOrderHead();
    const std::string difference = CompareListing("schema_record_short.golden", Joined(EntriesOf(registry)));
    EXPECT_TRUE(difference.empty()) << difference;
}

} // namespace
