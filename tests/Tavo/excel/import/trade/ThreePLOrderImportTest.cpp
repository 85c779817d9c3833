// 3PL orders read from real sheets: folding ratios written as fractions or percentages, the later
// of two ratio columns winning where plain fields keep their first, constant words as codes,
// empty rows skipped, and a failed cell check leaving nothing to import.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tavo/excel/import/ImportKinds.h"
#include "Tavo/excel/import/trade/ThreePLOrderImport.h"
#include "tests/Tavo/excel/import/ImportSheetFixture.h"

namespace three_pl_order_import_test
{

using import_sheet_fixture::ImportSheet;
using import_sheet_fixture::SheetHeading;
using import_sheet_fixture::U8;

// Feeds 3PL order sheets to the import and checks the folding ratios, constant codes and cell
// checks it applies. The sheet type has default headings, which a test can replace to try two
// columns for one field, and Read writes the rows and runs the import into the fixture's tree. The
// ratio conversion is also called directly, without a sheet, for its many edge cases.
struct ThreePLSheet : ImportSheet {
    explicit ThreePLSheet(std::vector<SheetHeading> headings = {{u"订单号", "order_number", "string"},
                                                                {u"折扣", "folding_ratio", "float"},
                                                                {u"件数", "piece", "int"},
                                                                {u"业务形态", "od_type", "string",
                                                                 "3pl_od_type"}})
        : ImportSheet(std::move(headings))
    {
        // Code first, then the word a cell may hold. The key must match the fourth entry of the
        // od_type heading.
        constants["3pl_od_type"] = {{"1", U8(u"整车")}, {"2", U8(u"零担")}};
    }
    bool Read(const std::vector<std::vector<std::u16string>>& rows)
    {
        return Import3PLOrders(reader, Write(rows).c_str(), "RZ_3PL_ORDER", tree);
    }
};

TEST(ThreePLOrderImport, AFoldingRatioIsAFractionOrAPercentage)
{
    struct Case {
        const char* text;
        const char* stored;
    };
    // A whole number above 1 is taken as a percentage: the point moves two places and trailing
    // zeros go, so 90 gives 0.9 and 150 gives 1.5, while 1 stays 1. 85.7 loses its fraction first
    // and gives 0.85. The 24-digit number keeps all its digits, which a double could not hold.
    const Case cases[] = {
        {"85", "0.85"},   {"85%", "0.85"}, {"90", "0.9"},
        {"100", "1"},     {"150", "1.5"},  {"5", "0.05"},
        {"0.85", "0.85"}, {"1", "1"},      {"85.7", "0.85"},
        {"", ""},         {"abc85", ""},   {"1.5%", "1.5"},
        {"2", "0.02"},    {"01", "01"},    {"123456789012345678901234", "1234567890123456789012.34"}};
    for (const Case& c : cases)
        EXPECT_EQ(ThreePLFoldingRatio(c.text), c.stored) << c.text;
}

TEST(ThreePLOrderImport, RowsKeepTheirRatioCodesAndCheckedNumbers)
{
    ThreePLSheet sheet;
    // The last row has no piece count and the import still succeeds, so a blank number cell does
    // not fail the check.
    ASSERT_TRUE(sheet.Read({{u"SD001", u"85%", u"12", u"零担"},
                            {},
                            {u"SD002", u"约85", u"3", u"1"},
                            {u"SD003", u"0.9", u"", u"快递"}}))
        << sheet.Error();
    // The blank row takes no index: child 1 is SD002 and child 2 is SD003.
    ASSERT_EQ(sheet.tree.children.size(), 3u);
    EXPECT_EQ(sheet.Field(0, "folding_ratio"), "0.85");
    // The ratio is stored with an empty type although its column is of kind float.
    EXPECT_EQ(sheet.tree.children[0]->FindChild("folding_ratio")->type, "");
    EXPECT_EQ(sheet.Field(0, "od_type"), "2");
    EXPECT_EQ(sheet.Field(0, "piece"), "12");
    // A ratio that does not start with a number is stored empty; a code stands for itself.
    EXPECT_TRUE(sheet.Has(1, "folding_ratio"));
    EXPECT_EQ(sheet.Field(1, "folding_ratio"), "");
    EXPECT_EQ(sheet.Field(1, "od_type"), "1");
    // A word that is no constant adds nothing.
    EXPECT_FALSE(sheet.Has(2, "od_type"));
}

TEST(ThreePLOrderImport, TheLaterRatioColumnWinsWhereAPlainFieldKeepsItsFirst)
{
    ThreePLSheet sheet({{u"订单号", "order_number", "string"},
                        {u"订单号二", "order_number", "string"},
                        {u"折扣", "folding_ratio", "float"},
                        {u"折扣二", "folding_ratio", "float"}});
    ASSERT_TRUE(sheet.Read({{u"SD001", u"SD999", u"85", u"70"}})) << sheet.Error();
    const CAPPParamItem& row = *sheet.tree.children[0];
    EXPECT_EQ(row.GetChildValue("order_number"), "SD001");
    // The first ratio column would give 0.85 from 85; the second holds 70, and its 0.7 is what
    // remains.
    EXPECT_EQ(row.GetChildValue("folding_ratio"), "0.7");
    int ratios = 0;
    // The children are counted because reading the value by name would not reveal a second ratio
    // left beside the first.
    for (const auto& child : row.children)
        ratios += child->name == "folding_ratio" ? 1 : 0;
    EXPECT_EQ(ratios, 1);
}

TEST(ThreePLOrderImport, AFailedCellCheckLeavesNothingToImport)
{
    ThreePLSheet sheet;
    std::vector<std::vector<std::u16string>> rows;
    // Five good rows come before the bad one and another follows it, so the empty tree below shows
    // that rows already read are taken back.
    for (int n = 0; n < 5; ++n)
        rows.push_back({u"SD00" + platform::Utf8ToUtf16String(std::to_string(n)), u"85", u"2"});
    // 十二 is twelve in words, but an int column accepts no number written that way.
    rows.push_back({u"SD009", u"85", u"十二"});
    rows.push_back({u"SD010", u"85", u"1"});
    EXPECT_FALSE(sheet.Read(rows));
    EXPECT_TRUE(sheet.tree.children.empty());
    EXPECT_EQ(sheet.Error(), U8(u"【件数】字段的值有误!值为：十二"));
}

TEST(ThreePLOrderImport, TheKindReadsThreePLOrdersFiftyRowsAtATime)
{
    EXPECT_EQ(FindImportKind("3pl_order").routine, ImportRoutine::ThreePLOrders);
    EXPECT_EQ(FindImportKind("3pl_order").rowsPerRequest, 50);
}

} // namespace three_pl_order_import_test
