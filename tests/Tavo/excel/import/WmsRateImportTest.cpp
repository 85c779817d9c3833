// Front warehouses and warehouse rates read from real sheets: a repeated front code left out, a
// front row without its code leaving nothing; a rate line of price type 1 without a price left
// out (2 decimals, half up), a customer of blanks leaving nothing, constant words as codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tavo/excel/import/ImportKinds.h"
#include "Tavo/excel/import/WmsRateImport.h"
#include "tests/Tavo/excel/import/ImportSheetFixture.h"

namespace wms_rate_import_test
{

using import_sheet_fixture::ImportSheet;
using import_sheet_fixture::SheetHeading;
using import_sheet_fixture::U8;

// Writes small front warehouse and rate sheets, runs the real imports on them and checks the rows
// left in the tree and the error text. Each sheet type fixes its headings, and a test row gives
// its cells in that same order. Read writes the rows and passes the resulting path to the import
// along with the fixture's own reader, tree and error, so one sheet object holds the whole outcome
// of one run.
struct FrontSheet : ImportSheet {
    FrontSheet() : ImportSheet({{u"编码", "front_number", "string"}, {u"名称", "name", "string"}}) {}
    bool Read(const std::vector<std::vector<std::u16string>>& rows)
    {
        return ImportWmsFronts(reader, Write(rows).c_str(), "WMS_FRONT", tree, error);
    }
};

struct RateSheet : ImportSheet {
    RateSheet()
        : ImportSheet({{u"客户名称", "customer_name", "string"},
                       {u"计价方式", "q_type", "string", "q_type"},
                       {u"单价", "price", "money"},
                       {u"费用名称", "fee_name", "string"}})
    {
        // The key has to match the fourth entry of the q_type heading. Each pair gives the code
        // first and the word after it, so 按重量 in a cell becomes 2.
        constants["q_type"] = {{"1", U8(u"按件")}, {"2", U8(u"按重量")}};
    }
    bool Read(const std::vector<std::vector<std::u16string>>& rows)
    {
        return ImportWmsRates(reader, Write(rows).c_str(), "WMS_RATE", tree, error);
    }
};

TEST(WmsFrontImport, ARepeatedCodeIsLeftOutQuietly)
{
    FrontSheet sheet;
    ASSERT_TRUE(sheet.Read({{u"F01", u"萧山前置仓"}, {u"F02", u"滨江前置仓"}, {u"F01", u"重复的前置仓"}}))
        << sheet.Error();
    // Three rows go in and two stay. The name checked below is that of the first F01 row, so the
    // later duplicate neither replaces nor changes it.
    ASSERT_EQ(sheet.tree.children.size(), 2u);
    EXPECT_EQ(sheet.Field(0, "name"), U8(u"萧山前置仓"));
    EXPECT_TRUE(sheet.Error().empty());
}

TEST(WmsFrontImport, ARowWithoutItsCodeLeavesNothingToImport)
{
    FrontSheet sheet;
    // The faulty row stands between two good ones, so F01, which comes before it, must be gone
    // from the tree as well.
    EXPECT_FALSE(sheet.Read({{u"F01", u"萧山前置仓"}, {u"", u"无编码"}, {u"F03", u"余杭前置仓"}}));
    EXPECT_TRUE(sheet.tree.children.empty());
    EXPECT_EQ(sheet.Error(), U8(u"【编码】不能为空，请把为空的填写后再导入！"));
}

TEST(WmsRateImport, APriceTypeOneLineWithoutItsPriceIsLeftOut)
{
    struct Case {
        const char16_t* type;
        const char16_t* price;
        bool kept;
    };
    // The price is judged after rounding: 0.004 becomes 0.00 and counts as no price, while 0.005
    // becomes 0.01 and stays. A line of type 2 stays even with a blank price. The last case gives
    // the code 1 itself instead of its word.
    const Case cases[] = {
        {u"按件", u"0.00", false}, {u"按件", u"0.004", false}, {u"按件", u"", false},
        {u"按件", u"0.005", true}, {u"按重量", u"", true},     {u"1", u"3.5", true},
    };
    for (const Case& c : cases) {
        RateSheet sheet;
        ASSERT_TRUE(sheet.Read({{u"杭州恒达纺织有限公司", c.type, c.price, u"仓储费"}})) << sheet.Error();
        // A line left out is no error: Read still returns true with an empty tree.
        EXPECT_EQ(sheet.tree.children.size(), c.kept ? 1u : 0u) << U8(c.type) << " " << U8(c.price);
    }
}

TEST(WmsRateImport, ConstantWordsAndCodesBecomeCodesAndOtherTextsNothing)
{
    RateSheet sheet;
    ASSERT_TRUE(sheet.Read({{u"甲公司", u"按重量", u"2", u"仓储费"},
                            {u"乙公司", u"2", u"3", u"装卸费"},
                            {u"丙公司", u"按体积", u"4", u"分拣费"}}))
        << sheet.Error();
    ASSERT_EQ(sheet.tree.children.size(), 3u);
    EXPECT_EQ(sheet.Field(0, "q_type"), "2");
    EXPECT_EQ(sheet.Field(1, "q_type"), "2");
    // 按体积 is not among the constants, so the row stays but gets no q_type child at all.
    EXPECT_FALSE(sheet.Has(2, "q_type"));
}

TEST(WmsRateImport, ACustomerOfBlanksLeavesNothingToImport)
{
    RateSheet sheet;
    // Three spaces count as an empty cell. These rows stop after the price, which leaves the fee
    // name blank without harm.
    EXPECT_FALSE(sheet.Read({{u"甲公司", u"按重量", u"2"}, {u"   ", u"按重量", u"2"}}));
    EXPECT_TRUE(sheet.tree.children.empty());
    EXPECT_EQ(sheet.Error(), U8(u"【客户名称】不能为空，请把为空的填写后再导入！"));
}

TEST(WmsRateImport, TheKindsReadTheirOwnRecords)
{
    EXPECT_EQ(FindImportKind("wms_rate").routine, ImportRoutine::WmsRates);
    EXPECT_EQ(FindImportKind("wmns_front").routine, ImportRoutine::WmsFronts);
}

} // namespace wms_rate_import_test
