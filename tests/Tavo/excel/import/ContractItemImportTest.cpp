// Contract items, settlement items and goods lines read from real sheets: folding rates, price
// bands from their headings, the business-type and charge-mode rules with the sheet row in each
// message, rows left out for a repeated number or goods code and for a weight that is no number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tavo/excel/import/ContractItemImport.h"
#include "Tavo/excel/import/FoldingRate.h"
#include "tests/Tavo/excel/import/ImportSheetFixture.h"

namespace contract_item_import_test
{

using import_sheet_fixture::ImportSheet;
using import_sheet_fixture::SheetHeading;
using import_sheet_fixture::U8;

// A whole number from 2 up is taken as a percentage: "30" gives 0.3 and "150" gives 1.5. Small
// values such as "0.6", "1" and "1.5" are already rates and stay as they are. A plain number loses
// its decimals when it is shifted ("85.7" gives 0.85, "2.5" gives 0.02), while one with a percent
// sign keeps them ("85.7%" gives 0.857). Text that is no number gives the empty string.
TEST(FoldingRate, ReadsPlainNumbersAndPercentages)
{
    const struct {
        const char* text;
        const char* rate;
    } cases[] = {
        {"30", "0.3"},
        {"30%", "0.3"},
        {"25", "0.25"},
        {"100", "1"},
        {"150", "1.5"},
        {"85.7", "0.85"},
        {"2.5", "0.02"},
        {"0.6", "0.6"},
        {"0.85", "0.85"},
        {"1", "1"},
        {"1.5", "1.5"},
        {"x0.6", ""},
        {"", ""},
        {"1.5%", "0.015"},
        {"85.7%", "0.857"},
        {"1%", "0.01"},
        {"007", "0.07"},
        {"0.5%", "0.005"},
        // Digits beyond any integer type are shifted as text.
        {"123456789012345678901234567890", "1234567890123456789012345678.9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldingRate(c.text), c.rate) << c.text;
}

// b_t and price_type as plain text columns, so that the rules see exactly what the sheet says.
std::vector<SheetHeading> TmsHeadings(const char16_t* band1 = u">=0", const char16_t* band2 = u">=5")
{
    // The rows in the tests are positional, so this order is part of every case: the two band
    // prices are the eighth and ninth cells, and a shorter row leaves its last columns empty. As a
    // string column, item_weight lets "12kg" through the cell check to the rule that leaves the
    // row out.
    return {{u"业务类型", "b_t", "string"},
            {u"计费方式", "price_type", "string"},
            {u"车型", "vehicle_type", "string"},
            {u"单价", "price", "float"},
            {u"编号", "number", "string"},
            {u"折叠率", "folding_ratio", "float"},
            {u"单品重量", "item_weight", "string"},
            {band1, "range1", "float"},
            {band2, "range2", "float"}};
}

// What one import gave: error is UTF-8 and empty on success, and rows counts what the tree holds
// afterwards, so rows left behind by a refused import would show.
struct TmsRun {
    bool ok = false;
    std::string error;
    size_t rows = 0;
    ImportLeftOutRows leftOut;
};

// The caller keeps the sheet, because the fields of the imported rows are read from its tree
// afterwards.
TmsRun ReadTms(ImportSheet& sheet, const std::vector<std::vector<std::u16string>>& rows)
{
    TmsRun run;
    run.ok = ImportTmsContractItems(sheet.reader, sheet.Write(rows).c_str(), "items", sheet.tree, sheet.error,
                                    run.leftOut);
    run.error = sheet.Error();
    run.rows = sheet.tree.children.size();
    return run;
}

// The headings are sheet row 1, so the single data row is reported as row 2. Codes are matched by
// case: "v" passes and "V" is refused. A price of 0 passes when the bands hold prices (10 and 8);
// with neither a price nor a band price the row is refused.
TEST(TmsContractItemImport, EachRuleStopsTheImportWithItsMessageAndTheSheetRow)
{
    const struct {
        std::vector<std::u16string> row;
        const char16_t* message; // empty: the row is imported
    } cases[] = {
        {{u"l", u"weight", u"", u"12"}, u""},
        {{u"v", u"vehicle", u"9.6米", u"1500"}, u""},
        {{u"l", u"weight", u"", u"0", u"", u"", u"", u"10", u"8"}, u""},
        {{u"", u"weight", u"", u"12"}, u"第2行【业务类型】为空，请把为空的填写后再导入！"},
        {{u"V", u"vehicle", u"9.6米", u"12"}, u"第2行【业务类型】错误，请把业务类型填写正确后再导入！"},
        {{u"l", u"", u"", u"12"}, u"第2行【计费方式】为空，请把为空的填写后再导入！"},
        {{u"v", u"weight", u"", u"12"}, u"第2行【业务类型】为整车时，计费方式一定要为【车型】！"},
        {{u"t", u"vehicle", u"", u"12"}, u"第2行计费方式为【车型】时，车型不能为空！"},
        {{u"l", u"weight", u"", u"0"}, u"第2行【报价区间】有误！"},
        {{u"l", u"weight"}, u"第2行【报价区间】有误！"},
    };
    for (const auto& c : cases) {
        // A fresh sheet for each case, so that no row or message of the case before is counted in
        // this one.
        ImportSheet sheet(TmsHeadings());
        const TmsRun run = ReadTms(sheet, {c.row});
        const std::string expected = U8(c.message);
        // The trace reads the first two cells, so each case must have at least these two.
        EXPECT_EQ(run.error, expected) << U8(c.row[0]) << "/" << U8(c.row[1]);
        EXPECT_EQ(run.ok, expected.empty());
        EXPECT_EQ(run.rows, expected.empty() ? 1u : 0u);
    }
}

// A band keeps the number of its column. The first row fills only the second band and gets range2
// and price2, with no range1; the bands are not moved up to close the gap.
TEST(TmsContractItemImport, BandsTakeTheirBoundFromTheHeadingAndTheirPriceFromTheCell)
{
    ImportSheet sheet(TmsHeadings(u">=0", u">=5"));
    const TmsRun run = ReadTms(sheet, {{u"l", u"weight", u"", u"", u"", u"", u"", u"", u"120"},
                                       {u"l", u"weight", u"", u"0", u"", u"", u"", u"10", u"8"}});
    ASSERT_TRUE(run.ok) << run.error;
    ASSERT_EQ(run.rows, 2u);
    EXPECT_EQ(sheet.Field(0, "range2"), "5");
    EXPECT_EQ(sheet.Field(0, "price2"), "120");
    EXPECT_FALSE(sheet.Has(0, "range1"));
    EXPECT_EQ(sheet.Field(1, "range1"), "0");
    EXPECT_EQ(sheet.Field(1, "price1"), "10");
}

// The first row has a price under ">=5" only, the second also has 12 under the heading being
// tried, which is why the messages name sheet row 3. The first row was good, yet it is not kept
// either: a refused import leaves no rows.
TEST(TmsContractItemImport, BadBandHeadingsStopAtTheFirstRowWithAPriceUnderThem)
{
    const struct {
        const char16_t* heading;
        const char16_t* message;
    } cases[] = {
        {u"5吨以上", u"第3行【报价区间】格式不对，缺少【>=】符号！"},
        {u">=abc", u"第3行【报价区间】格式不对，数值有误！"},
        {u">=inf", u"第3行【报价区间】格式不对，数值有误！"},
        {u">=99999999999999999999", u"第3行【报价区间】格式不对，数值有误！"},
        {u">=5.0000", u"第3行【报价区间】有误！"}, // equal to ">=5" once read
    };
    for (const auto& c : cases) {
        ImportSheet sheet(TmsHeadings(u">=5", c.heading));
        // The first row leaves the column empty, so its heading is not looked at.
        const TmsRun run = ReadTms(sheet, {{u"l", u"weight", u"", u"0", u"", u"", u"", u"10"},
                                           {u"l", u"weight", u"", u"0", u"", u"", u"", u"10", u"12"}});
        EXPECT_EQ(run.error, U8(c.message)) << U8(c.heading);
        EXPECT_EQ(run.rows, 0u);
    }
    // ">=" alone is the empty bound, read as 0.
    ImportSheet bare(TmsHeadings(u">=5", u">="));
    const TmsRun run = ReadTms(bare, {{u"l", u"weight", u"", u"0", u"", u"", u"", u"10", u"12"}});
    ASSERT_TRUE(run.ok) << run.error;
    // The bound reads back as the empty text, not as "0". It also follows a band of 5, so the
    // bounds need not rise from left to right.
    EXPECT_EQ(bare.Field(0, "range2"), "");
}

// Five rows give three: the second repeats C-001 and the fourth has the weight "12kg", so the rows
// priced 12, 14 and 16 become rows 0, 1 and 2. The third and fifth both lack a number and are both
// kept, as an empty number repeats nothing. Neither kind of left-out row makes the import fail.
TEST(TmsContractItemImport, RepeatedNumbersAndWeightsThatAreNoNumberAreLeftOutAndCounted)
{
    ImportSheet sheet(TmsHeadings());
    const TmsRun run = ReadTms(sheet, {{u"l", u"weight", u"", u"12", u"C-001", u"30%"},
                                       {u"l", u"weight", u"", u"13", u"C-001"},
                                       {u"l", u"weight", u"", u"14", u"", u"85.7"},
                                       {u"l", u"weight", u"", u"15", u"", u"", u"12kg"},
                                       {u"l", u"weight", u"", u"16"}});
    ASSERT_TRUE(run.ok) << run.error;
    ASSERT_EQ(run.rows, 3u);
    EXPECT_EQ(sheet.Field(0, "price"), "12");
    EXPECT_EQ(sheet.Field(0, "folding_ratio"), "0.3");
    EXPECT_EQ(sheet.Field(1, "folding_ratio"), "0.85");
    EXPECT_EQ(sheet.Field(2, "price"), "16");
    EXPECT_EQ(run.leftOut.repeated, 1);
    EXPECT_EQ(run.leftOut.badNumbers, 1);
}

// The words are turned into codes before the rules run; otherwise "整车" would be refused as a wrong
// business type. A cell that already holds the code, such as "l" in the second row, is kept.
TEST(TmsContractItemImport, WordsOfCodedColumnsBecomeTheirCodes)
{
    ImportSheet sheet({{u"业务类型", "b_t", "string", "b_t"},
                       {u"计费方式", "price_type", "string", "price_type"},
                       {u"车型", "vehicle_type", "string"},
                       {u"单价", "price", "float"}});
    // Each list is found by the fourth value of its heading and pairs a code with its word.
    sheet.constants["b_t"] = {{"l", U8(u"零担")}, {"v", U8(u"整车")}};
    sheet.constants["price_type"] = {{"vehicle", U8(u"车型")}, {"weight", U8(u"重量")}};
    const TmsRun run = ReadTms(sheet, {{u"整车", u"车型", u"9.6米", u"1500"}, {u"l", u"重量", u"", u"3"}});
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_EQ(sheet.Field(0, "b_t"), "v");
    EXPECT_EQ(sheet.Field(0, "price_type"), "vehicle");
    EXPECT_EQ(sheet.Field(1, "b_t"), "l");
    EXPECT_EQ(sheet.tree.children[0]->FindChild("b_t")->type, "");
}

std::vector<SheetHeading> ItemHeadings()
{
    return {{u"货物编码", "serial", "string"},
            {u"货物名称", "goods_name", "string"},
            {u"折叠率", "folding_ratio", "float"},
            {u"体积", "r_item_volume", "string"}};
}

// Codes are compared by case, so "a01" is a line of its own beside "A01". Of the four rows, the
// second "A01" is counted as repeated and "B02" as a bad number for its volume "abc", which leaves
// two.
TEST(ItemRowImport, GoodsLinesNeedTheirCodeAndKeepTheFirstRowOfEach)
{
    ImportSheet sheet(ItemHeadings());
    ImportLeftOutRows leftOut;
    const std::string path = sheet.Write(
        {{u"A01", u"纸箱"}, {u"A01", u"纸箱二"}, {u"a01", u"小箱"}, {u"B02", u"木箱", u"", u"abc"}});
    ASSERT_TRUE(ImportItemRows(sheet.reader, "s_order_goods", path.c_str(), "goods", sheet.tree, sheet.error,
                               leftOut));
    ASSERT_EQ(sheet.tree.children.size(), 2u);
    EXPECT_EQ(sheet.Field(0, "goods_name"), U8(u"纸箱"));
    EXPECT_EQ(sheet.Field(1, "serial"), "a01");
    EXPECT_EQ(leftOut.repeated, 1);
    EXPECT_EQ(leftOut.badNumbers, 1);

    // Unlike a repeated code, a missing one stops the whole import: the two good rows before it
    // are dropped as well, and the message names sheet row 4, the third row under the headings.
    ImportSheet missing(ItemHeadings());
    const std::string gap = missing.Write({{u"A01", u"纸箱"}, {u"A02", u"木箱"}, {u"", u"无码"}});
    EXPECT_FALSE(ImportItemRows(missing.reader, "s_order_goods", gap.c_str(), "goods", missing.tree,
                                missing.error, leftOut));
    EXPECT_EQ(missing.Error(), U8(u"第4行【货物编码】为空，请把为空的填写后再导入！"));
    EXPECT_TRUE(missing.tree.children.empty());
}

// Both rows have an empty code and the same name. For these two kinds that is neither refused nor
// taken as a repeat, so both are kept. The rates follow the reading tested above: "25%" becomes
// 0.25 and "1.2" stays.
TEST(ItemRowImport, SettlementAndContractItemsNeedNoCodeAndReadTheirFoldingRate)
{
    for (const char* kind : {"settlement_item", "customer_contract_item"}) {
        ImportSheet sheet(ItemHeadings());
        ImportLeftOutRows leftOut;
        const std::string path = sheet.Write({{u"", u"运费", u"25%"}, {u"", u"运费", u"1.2", u""}});
        ASSERT_TRUE(
            ImportItemRows(sheet.reader, kind, path.c_str(), "items", sheet.tree, sheet.error, leftOut))
            << sheet.Error();
        ASSERT_EQ(sheet.tree.children.size(), 2u) << kind;
        EXPECT_EQ(sheet.Field(0, "folding_ratio"), "0.25");
        EXPECT_EQ(sheet.Field(1, "folding_ratio"), "1.2");
        // An empty volume cell adds no field and keeps the row.
        EXPECT_FALSE(sheet.Has(1, "r_item_volume"));
    }
}

} // namespace contract_item_import_test
