/*
 * Checks the tables that the registry defines for the local store, which it keeps in m_localTables
 * in the order they were defined. The whole set is written out as text and compared with a golden
 * file, and a few tables are then checked by hand for size, order and copied columns. Tests on
 * LoadedRegistry start from a full LoadDefinitions, while the plain ones call single Define
 * methods to show what depends on the order of calls.
 */
#include "Tavo/schema/TableContainer.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{

// The hex flag stays in this function's own stream, so the lengths and widths that the caller
// prints beside it remain decimal. 0x80000004 comes out as "0x80000004" and zero as "0x0".
std::string Hex(UINT value)
{
    std::ostringstream out;
    out << "0x" << std::hex << value;
    return out.str();
}

// Captions are held in GBK, so they are converted before they go into the UTF-8 listing.
std::string Utf8(const CString& gbk)
{
    return platform::GbkToUtf8String(gbk.str());
}

// One line per table and per column with every attribute the local schema build and the store
// read, captions in UTF-8 so that the listing can be reviewed as text.
std::string DumpLocalTables(const CTableContainer& registry)
{
    std::ostringstream out;
    // Separators, field order and the column count in the heading are all part of the golden text,
    // so a change to the format here needs a new golden file.
    for (const CControlItem* table : registry.m_localTables) {
        out << "TABLE " << table->name.str() << " | alias " << table->alias.str() << " | \""
            << Utf8(table->displayname) << "\" | db_type " << table->db_type.str() << " | type "
            << table->type.str() << " | fmt2 " << Hex(table->fmt2) << " | " << table->GetChildCount()
            << " columns\n";
        for (const CControlItem* c : table->GetChildren()) {
            out << "  " << c->name.str() << " | " << c->db_type.str() << " | len " << c->length << " | width "
                << c->name_rc.right << " | \"" << Utf8(c->displayname) << "\" | fmt " << Hex(c->fmt)
                << " | fmt2 " << Hex(c->fmt2) << " | align " << Hex(c->namealign) << "/" << Hex(c->valuealign)
                << " | lookup " << c->table_name.str() << "/" << c->table_code_item_name.str() << "/"
                << c->table_descr_item_name.str() << "/" << c->table_type_item_name.str() << "/"
                << c->table_type_item_value.str() << " | default \"" << c->default_value.str() << "\"\n";
        }
    }
    return out.str();
}

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps line ends as they are in the file. A file that can't be opened yields an
    // empty string, which the golden test rejects before it compares anything.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The test framework builds a new fixture for each test, so each one loads its own registry and
// can't disturb the others.
class LoadedRegistry : public testing::Test
{
  protected:
    void SetUp() override { registry.LoadDefinitions(); }
    CTableContainer registry;
};

TEST_F(LoadedRegistry, LocalTablesMatchTheReviewedGoldenListing)
{
    const std::string golden = ReadFile(TAVO_SCHEMA_TEST_DIR "/local_tables.golden");
    ASSERT_FALSE(golden.empty());
    const std::string actual = DumpLocalTables(registry);
    // Compare line by line so that a failure names the first differing column.
    std::istringstream want(golden), got(actual);
    std::string wantLine, gotLine;
    int line = 0;
    // The golden file drives the loop: a listing that is too short fails inside it, and one that
    // is too long is caught by the extra read after it.
    while (std::getline(want, wantLine)) {
        ++line;
        ASSERT_TRUE(std::getline(got, gotLine)) << "listing ends before golden line " << line;
        ASSERT_EQ(gotLine, wantLine) << "golden line " << line;
    }
    EXPECT_FALSE(std::getline(got, gotLine)) << "extra line: " << gotLine;
}

TEST_F(LoadedRegistry, LocalBlockRunsFromPrintTemplatesToDistributionFeeTemplate)
{
    ASSERT_EQ(registry.m_localTables.size(), 42u);
    EXPECT_EQ(registry.m_localTables.front()->name, "RZ_PRINT_TEMP");
    EXPECT_EQ(registry.m_localTables.back()->name, "RZ_DISTRIBUTION_FEE");
}

TEST_F(LoadedRegistry, GoodsListAllHoldsTheGoodsColumnsThenTheFeeColumns)
{
    const CControlItem* all = registry.FindLocalTable("RZ_SHIPPING_ORDER_GOODS_LIST_ALL");
    const CControlItem* goods = registry.FindLocalTable("RZ_SHIPPING_ORDER_GOODS_LIST");
    const CControlItem* fees = registry.FindLocalTable("RZ_SHIPPING_ORDER_GOODS_LIST_FEE");
    ASSERT_TRUE(all && goods && fees);
    ASSERT_EQ(all->GetChildCount(), 40);
    EXPECT_EQ(goods->GetChildCount(), 27);
    // The goods columns fill indexes 0 to 26, so the fee columns begin at 27. Of the 40 columns,
    // 13 are left for the fees.
    EXPECT_EQ(all->GetChild(26)->name, "created_time");
    EXPECT_EQ(all->GetChild(27)->name, "price_type");
    // Copies, not shared items: the sources keep their own columns.
    EXPECT_NE(all->GetChild(0), goods->GetChild(0));
}

TEST(LocalTables, GoodsListAllBuiltBeforeItsSourcesGetsNoColumns)
{
    CTableContainer registry;
    // The combined table copies the columns of whatever is registered at the moment of the call.
    // Its two source tables must therefore be defined first, otherwise it is registered with no
    // columns at all.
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
    // Starting from an empty registry makes the four tables defined next the only ones, so the
    // size and the index checked at the end are exact.
    registry.Clear();
    registry.DefineShortShippingOrder();
    registry.DefineShortShippingOrderFee();
    registry.DefineShortShippingOrderFinance();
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
    // A length of 0 does not mean a width of 0: the two are set apart, and s_cno still gets its
    // 128.
    EXPECT_EQ(waybill->FindItemSz("s_cno")->name_rc.right, 128);
    EXPECT_EQ(waybill->FindItemSz("ucnt")->length, 12);
    EXPECT_EQ(registry.FindLocalTable("SF")->GetChildCount(), 37);
    EXPECT_EQ(registry.FindLocalTable("SFF")->GetChildCount(), 10);
    // The five-column twin comes second and is never the one found.
    ASSERT_EQ(registry.m_localTables.size(), 4u);
    EXPECT_EQ(registry.m_localTables[3]->GetChildCount(), 5);
}

} // namespace
