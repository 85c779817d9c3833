// The column restrictions of a role: which columns a table offers, masks read per kind of
// entry, bits of the kind never shown kept from what the service gave, rows for another table
// passed over, and the save's shape.

#include "Tavo/admin/roles/ColumnPrivileges.h"

#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Of these six columns the tests expect three to be offered: freight, collect and phone. The
// others are left out: id, note with its empty caption, and v_freight with fmt2 set. A column
// added here changes the expected lists and the count of saved lines below.
const ColumnSpec kSampleColumns[] = {
    {.name = "id", .caption = "编号", .dbType = "id"},
    {.name = "freight", .caption = "运费", .dbType = "money"},
    {.name = "note", .caption = "", .dbType = "string"},
    {.name = "v_freight", .caption = "未核销运费", .dbType = "money", .fmt2 = 0x10},
    {.name = "collect", .caption = "代收货款", .dbType = "money"},
    {.name = "phone", .caption = "电话", .dbType = "string"},
};
const TableSpec kSampleTable = {.name = "TEST_COLUMN_RIGHTS", .columns = kSampleColumns};

// Every test gets its own privileges object, while the sample table stays registered in the shared
// theTableContainer from one test to the next.
class ColumnPrivilegesTest : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        // The registry outlives the suite, so a repeated run in the same process finds the table
        // and does not register the name a second time.
        if (theTableContainer.FindTable(kSampleTable.name) == nullptr)
            (void)theTableContainer.RegisterTable(kSampleTable);
    }
    // Builds rows shaped like the service's answer: {"freight", "4"} becomes an item with
    // column_name=freight and mask=4. With no table given, the table_name child is left out
    // altogether, which ApplyMasks accepts as a row for the table asked about.
    static void Masks(CAPPParamItem& items, std::initializer_list<std::pair<const char*, const char*>> rows,
                      const char* table = nullptr)
    {
        for (const auto& [column, mask] : rows) {
            CAPPParamItem* item = items.AddObject("item");
            if (table != nullptr)
                item->AddChild("table_name", table);
            item->AddChild("column_name", column);
            item->AddChild("mask", mask);
        }
    }
    // Flattens the save into strings so that order and content are compared in one go. Each table
    // gives one "table/role" line followed by a "column=mask" line per column, always for role 62.
    std::vector<std::string> SavedMasks() const
    {
        CAPPParamItem items;
        privileges.AppendSaveItems(&items, "62");
        std::vector<std::string> saved;
        for (const auto& item : items.children) {
            saved.push_back(item->GetChildValue("table_name") + "/" + item->GetChildValue("user_role_id"));
            for (const auto& column : item->FindChild("RZ_TABLE_PRIVILEGE")->children)
                saved.push_back(column->GetChildValue("column_name") + "=" + column->GetChildValue("mask"));
        }
        return saved;
    }

    CColumnPrivileges privileges;
};

TEST_F(ColumnPrivilegesTest, OffersOnlyCaptionedPlainColumnsInTheirOrder)
{
    CRZTableContainer* columns = privileges.GetColumnRecords(kSampleTable.name);
    ASSERT_NE(columns, nullptr);
    std::vector<std::string> shown;
    for (const CRZTable* column : columns->Records())
        shown.push_back(column->GetValue("column_name").str() + ":" + column->GetValue("title").str());
    // The expected captions pass through GbkToUtf8String because the titles are compared as UTF-8.
    // The vector comparison also fixes the order, which is that of kSampleColumns.
    EXPECT_EQ(shown, (std::vector<std::string>{"freight:" + GbkToUtf8String("运费"),
                                               "collect:" + GbkToUtf8String("代收货款"),
                                               "phone:" + GbkToUtf8String("电话")}));
    // A second request returns the same container, so masks and ticks already set on it are not
    // lost by asking again.
    EXPECT_EQ(privileges.GetColumnRecords(kSampleTable.name), columns);
    // An unknown table offers nothing and is not kept, so nothing of it is saved.
    EXPECT_EQ(privileges.GetColumnRecords("NO_SUCH_TABLE"), nullptr);
    // Four lines are the one "table/role" line and the three offered columns.
    EXPECT_EQ(SavedMasks().size(), 4u);
}

TEST_F(ColumnPrivilegesTest, EachKindReadsItsOwnBit)
{
    (void)privileges.GetColumnRecords(kSampleTable.name);
    // The query kind reads the bit of value 1 and the update kind the bit of value 4. So 4 sets
    // update alone, 5 (4 + 1) sets both, and "x", which is no number, sets neither.
    CAPPParamItem rows;
    Masks(rows, {{"freight", "4"}, {"collect", "5"}, {"phone", "x"}});
    privileges.ApplyMasks(kSampleTable.name, "query", &rows, true);
    const CRZTableContainer* columns = privileges.Find(kSampleTable.name);
    const auto flag = [&](const char* column, const char* field) {
        return columns->FindTable("column_name", column)->GetValue(field).str();
    };
    EXPECT_EQ(flag("freight", "query"), "0");
    EXPECT_EQ(flag("collect", "query"), "1");
    EXPECT_EQ(flag("phone", "query"), "0");
    // The same rows are applied again for the other kind. Only the field update is expected to
    // follow from it, so freight with mask 4 now reads 1 where query gave 0.
    privileges.ApplyMasks(kSampleTable.name, "update", &rows, true);
    EXPECT_EQ(flag("freight", "update"), "1");
    EXPECT_EQ(flag("collect", "update"), "1");
}

TEST_F(ColumnPrivilegesTest, BitsOfAKindNeverShownKeepTheirStoredValue)
{
    (void)privileges.GetColumnRecords(kSampleTable.name);
    // 不让改 is stored for freight, a further bit for collect; only 不让看 is shown and changed.
    CAPPParamItem rows;
    // 17 is 16 + 1: the 1 is the bit shown as query, the 16 belongs to neither kind and has to
    // survive the save.
    Masks(rows, {{"freight", "4"}, {"collect", "17"}});
    privileges.ApplyMasks(kSampleTable.name, "query", &rows, true);
    CRZTableContainer* columns = privileges.Find(kSampleTable.name);
    columns->FindTable("column_name", "freight")->SetValue("query", "1");
    columns->FindTable("column_name", "collect")->SetValue("query", "0");
    // freight keeps its stored 4 and gains 1, giving 5. collect loses the 1 from 17, leaving 16.
    // phone had no row and was not ticked, so it goes out as 0.
    EXPECT_EQ(SavedMasks(), (std::vector<std::string>{std::string(kSampleTable.name) + "/62", "freight=5",
                                                      "collect=16", "phone=0"}));
}

TEST_F(ColumnPrivilegesTest, BothKindsShownComposeOneMask)
{
    // The stored mask is 5 in each case, so both bits are set beforehand. With query 1 and update
    // 0 the result must be 1: a kind that was shown decides its bit alone, and the stored 4 must
    // not come back.
    const struct {
        const char* query;
        const char* update;
        UINT mask;
    } cases[] = {{"1", "1", 5}, {"1", "0", 1}, {"0", "1", 4}, {"0", "0", 0}};
    for (const auto& c : cases) {
        CRZTable column;
        column.SetValue("query", c.query);
        column.SetValue("update", c.update);
        column.SetValue("stored_mask", "5");
        EXPECT_EQ(CColumnPrivileges::ComposeMask(column), c.mask) << c.query << c.update;
    }
}

TEST_F(ColumnPrivilegesTest, RowsNamingAnotherTableArePassedOver)
{
    (void)privileges.GetColumnRecords(kSampleTable.name);
    CAPPParamItem other;
    // The column name does exist in the sample table, so only the differing table name can keep
    // this row out.
    Masks(other, {{"freight", "1"}}, "RZ_CUSTOMER");
    privileges.ApplyMasks(kSampleTable.name, "query", &other, true);
    EXPECT_EQ(privileges.Find(kSampleTable.name)->FindTable("column_name", "freight")->GetValue("query"),
              "0");
    CAPPParamItem own;
    Masks(own, {{"freight", "1"}}, kSampleTable.name);
    privileges.ApplyMasks(kSampleTable.name, "query", &own, true);
    EXPECT_EQ(privileges.Find(kSampleTable.name)->FindTable("column_name", "freight")->GetValue("query"),
              "1");
    // A later chunk only adds.
    CAPPParamItem more;
    // These rows carry no table name and are applied with false as the last argument. freight has
    // no row here, yet must keep the 1 it got from the chunk before.
    Masks(more, {{"collect", "1"}});
    privileges.ApplyMasks(kSampleTable.name, "query", &more, false);
    EXPECT_EQ(privileges.Find(kSampleTable.name)->FindTable("column_name", "freight")->GetValue("query"),
              "1");
    EXPECT_EQ(privileges.Find(kSampleTable.name)->FindTable("column_name", "collect")->GetValue("query"),
              "1");
}

} // namespace
