// The quotation import on real .xls sheets: band headings recognised by their words (one
// counter for all families, open and closed bands, old eight-band top columns), charge types and
// units checked against the session's constants, dates normalised and the default currency.
// Band headings are read as whole characters.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "Tavo/excel/import/ImportSheetReader.h"
#include "Tavo/excel/import/QuotationBands.h"
#include "Tavo/excel/import/QuotationImport.h"
#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "src/params/ParamItem.h"
#include "tests/support/TempDir.h"

namespace quotation_import_test
{

// Tree values and session constants are compared as UTF-8, while captions and error messages are
// in GBK, so each side needs its own conversion.
std::string U8(const std::u16string& text)
{
    return platform::Utf16ToUtf8String(text);
}

// One column mapping: the heading text in the sheet, the field it fills and the kind of value. Two
// entries may share a field, as 线路 and 线路二 do with line_name.
struct Mapped {
    const char16_t* caption;
    const char* field;
    const char* kind;
};

// The template's own columns; band headings are not in it unless a case adds one.
const std::vector<Mapped> kTemplate = {
    {u"报价类型", "quotation_charge_type", "string"},
    {u"单位", "value_unit", "string"},
    {u"币种", "currency", "string"},
    {u"生效日期", "time_limit_begin", "string"},
    {u"起步价", "start_price", "money"},
    {u"线路", "line_name", "string"},
    {u"线路二", "line_name", "string"},
};

// One import with everything it needs. The members before reader must stay before it: members are
// initialised in declaration order and reader is bound to columns, stop, progress and error. The
// atomics also make the struct non-copyable, so a copy can't end up with a reader tied to another
// object's members.
struct Import {
    TempDir dir;
    std::vector<ImportColumn> columns;
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    CString error;
    CAPPParamItem tree;
    ImportSessionData session;
    ImportSheetReader reader{columns, stop, progress, error};

    // Fills columns after reader has been built, which works because reader looks at this same
    // vector. Extra mappings go behind the template's own, so columns.back() is the last extra
    // one.
    explicit Import(std::vector<Mapped> extra = {})
    {
        std::vector<Mapped> all = kTemplate;
        all.insert(all.end(), extra.begin(), extra.end());
        for (const Mapped& m : all) {
            ImportColumn c;
            c.name = m.field;
            c.caption = platform::Utf16ToGbkString(m.caption).c_str();
            c.kind = m.kind;
            columns.push_back(c);
        }
        // Adds code and description pairs under one constant type. Sheets carry the description
        // (按重量) and the import stores or checks the code (weight).
        auto group = [&](const char* type, std::vector<std::pair<std::u16string, std::u16string>> entries) {
            for (const auto& [code, descr] : entries)
                session.constants[type].emplace_back(U8(code), U8(descr));
        };
        // km is a known charge word with no unit group below, which lets a test tell it apart from
        // a word that isn't known at all.
        group("quotation_charge_type",
              {{u"weight", u"按重量"}, {u"volume", u"按体积"}, {u"piece", u"按件"}, {u"km", u"按公里"}});
        // kg stands only here and t only in weight_cn, so a weight row finds its unit only if both
        // groups are searched.
        group("weight", {{u"kg", u"公斤"}});
        group("weight_cn", {{u"t", u"吨"}});
        group("volume", {{u"m3", u"立方米"}});
        group("currency", {{u"CNY", u"人民币"}, {u"USD", u"美元"}});
        // Gives 5 families times 20 bands, 100 names from t_range1 to p_range20. A band numbered
        // 21 therefore has no column to go to.
        for (const char* family : {"t", "kg", "m3", "cm3", "p"})
            for (int band = 1; band <= 20; ++band)
                session.quotationBandColumns.insert(std::string(family) + "_range" + std::to_string(band));
    }

    // The first row gives the headings.
    bool Run(const std::vector<std::vector<std::u16string>>& rows)
    {
        YExcel::BasicExcel book;
        book.New(1);
        YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
        // Empty strings write no cell at all, so the import meets a missing cell and not an empty
        // text.
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].empty())
                    sheet->Cell(static_cast<int>(r), static_cast<int>(c))->SetWString(rows[r][c]);
        const std::string path = dir.File("quotation.xls");
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and can't be
        // used in a function that returns bool.
        EXPECT_TRUE(book.SaveAs(path.c_str()));
        return ImportQuotations(reader, path.c_str(), "ui_table_rz_quotation", session, tree, error);
    }

    std::string Error() const { return platform::GbkToUtf8String(error.str()); }
    // Does no bounds check: call it only once Run has succeeded and the row is known to exist.
    const CAPPParamItem& Row(size_t i) const { return *tree.children[i]; }
};

// The range records of a row as "name begin end op price" lines.
std::vector<std::string> Ranges(const CAPPParamItem& row)
{
    // A row without range records gives an empty list, so a comparison fails cleanly instead of
    // following a null pointer.
    std::vector<std::string> out;
    if (const CAPPParamItem* ranges = row.FindChild("RZ_QUOTATION_RANGE"))
        for (const auto& r : ranges->children)
            out.push_back(r->GetChildValue("range_name") + " " + r->GetChildValue("begin_range") + " " +
                          r->GetChildValue("end_range") + " " + r->GetChildValue("range_op_type") + " " +
                          r->GetChildValue("price"));
    return out;
}

// Field names in the order they were added, for tests where the position in the row matters and
// not just the value.
std::vector<std::string> Names(const CAPPParamItem& row)
{
    std::vector<std::string> out;
    for (const auto& child : row.children)
        out.push_back(child->name);
    return out;
}

using Lines = std::vector<std::string>;

// The sheet has no 单位 column, so the unit must come from the band headings. Open bands keep their
// one bound in begin_range and 0 in end_range: 20吨以上 gives "20 0 gt". A closed band fills both, as
// in "5 10 to".
TEST(QuotationImport, TonneBandsBecomeRecordsAndPriceFieldsInSheetOrder)
{
    Import im;
    ASSERT_TRUE(im.Run({{u"报价类型", u"5吨以下", u"5-10吨", u"10-20吨", u"20吨以上"},
                        {u"按重量", u"1,200.5", u"110", u"100", u"90"}}))
        << im.Error();
    ASSERT_EQ(im.tree.children.size(), 1u);
    const CAPPParamItem& row = im.Row(0);
    EXPECT_EQ(Ranges(row), (Lines{"t_range1 5 0 lt 1200.5", "t_range2 5 10 to 110", "t_range3 10 20 to 100",
                                  "t_range20 20 0 gt 90"}));
    // The range container comes in with the first band, and value_unit right after that band's two
    // price fields, since the row had no unit until then. The unit's description and the default
    // currency close the row.
    EXPECT_EQ(Names(row), (Lines{"quotation_charge_type", "RZ_QUOTATION_RANGE", "range1", "t_range1",
                                 "value_unit", "range2", "t_range2", "range3", "t_range3", "range20",
                                 "t_range20", "unit", "currency"}));
    EXPECT_EQ(row.GetChildValue("value_unit"), "t");
    EXPECT_EQ(row.GetChildValue("unit"), U8(u"吨")); // from the Chinese weight units
    EXPECT_EQ(row.GetChildValue("currency"), "CNY");
    // Each record's children in their order: closed bands put the operator before the price.
    const CAPPParamItem& closed = *row.FindChild("RZ_QUOTATION_RANGE")->children[1];
    EXPECT_EQ(closed.children[3]->name, "range_op_type");
    const CAPPParamItem& open = *row.FindChild("RZ_QUOTATION_RANGE")->children[0];
    EXPECT_EQ(open.children[3]->name, "price");
}

// Counting runs per row over filled cells. With 5-10吨 left empty, 10-20吨 is the second filled band
// and becomes t_range2. The count carries across families: 100-200公斤 becomes kg_range4 after tonne
// bands 1 and 2. Headings with 以上 take band 20 and those with 以下 band 1, whatever the count. A
// heading that yields no record can still use up a number: 5-10m3 gives none, yet the next band is
// t_range3.
TEST(QuotationImport, OneCounterNumbersTheBandsOfEveryFamilyAndEmptyCellsDoNotCount)
{
    struct Case {
        const char* what;
        std::vector<std::u16string> headings;
        std::vector<std::u16string> cells;
        Lines ranges;
    } cases[] = {
        {"two families",
         {u"5吨以下", u"5-10吨", u"10吨以上", u"100公斤以下", u"100-200公斤"},
         {u"1", u"2", u"3", u"4", u"5"},
         {"t_range1 5 0 lt 1", "t_range2 5 10 to 2", "t_range20 10 0 gt 3", "kg_range1 100 0 lt 4",
          "kg_range4 100 200 to 5"}},
        {"an empty cell",
         {u"5吨以下", u"5-10吨", u"10-20吨", u"20吨以上"},
         {u"1", u"", u"3", u"4"},
         {"t_range1 5 0 lt 1", "t_range2 10 20 to 3", "t_range20 20 0 gt 4"}},
        {"a first closed band is the open lower band",
         {u"0-5吨", u"5-10吨"},
         {u"7", u"8"},
         {"t_range1 0 0 lt 7", "t_range2 5 10 to 8"}},
        {"letters upper-cased",
         {u"5-10kg", u"5-10m3", u"5-10 tons"},
         {u"1", u"2", u"3"},
         {"kg_range1 5 0 lt 1", "t_range3 5 10 to 3"}},
        {"other separators",
         {u"1吨以下", u"5 ~ 10 方", u"5－10方", u"5～10方"},
         {u"1", u"2", u"3", u"4"},
         {"t_range1 1 0 lt 1", "m3_range2 5 10 to 2", "m3_range3 5 10 to 3", "m3_range4 5 10 to 4"}},
        {"an open band without bound", {u"以下5吨", u"5-10吨"}, {u"1", u"2"}, {"t_range2 5 10 to 2"}},
        {"pieces", {u"10件以下", u"10-50件"}, {u"1", u"2"}, {"p_range1 10 0 lt 1", "p_range2 10 50 to 2"}},
    };
    for (const Case& c : cases) {
        Import im;
        // The unit is given as kg in each case, so what varies is the band headings alone. Bands
        // of other families are still recorded under it.
        std::vector<std::u16string> headings = {u"报价类型", u"单位"};
        std::vector<std::u16string> cells = {u"按重量", u"kg"};
        headings.insert(headings.end(), c.headings.begin(), c.headings.end());
        cells.insert(cells.end(), c.cells.begin(), c.cells.end());
        ASSERT_TRUE(im.Run({headings, cells})) << c.what << ": " << im.Error();
        EXPECT_EQ(Ranges(im.Row(0)), c.ranges) << c.what;
    }
}

// The template maps 20吨以上 to t_range8, yet both the range record and the plain price field must
// carry number 20.
TEST(QuotationImport, ATemplatesOldEightBandTopColumnBecomesTheTopBand)
{
    Import im({{u"20吨以上", "t_range8", "float"}});
    ASSERT_TRUE(im.Run({{u"报价类型", u"单位", u"20吨以上"}, {u"按重量", u"t", u"80"}})) << im.Error();
    EXPECT_EQ(Ranges(im.Row(0)), (Lines{"t_range20 20 0 gt 80"}));
    EXPECT_EQ(im.Row(0).GetChildValue("range20"), "80");
    // The template's own column is left as it was.
    EXPECT_EQ(im.columns.back().name, "t_range8");
}

// 1吨以下 is band 1, so heading i-(i+1) asks for band i+1. 19-20吨 reaches band 20 and is written as
// an open upper band with bound 19, while 20-21吨 would need band 21 and is dropped without an
// error.
TEST(QuotationImport, TwentyBandsAfterTheLowerOneNameNoMoreThanTheTopBand)
{
    std::vector<std::u16string> headings = {u"报价类型", u"单位", u"1吨以下"};
    std::vector<std::u16string> cells = {u"按重量", u"t", u"1"};
    for (int i = 1; i <= 20; ++i) {
        headings.push_back(platform::Utf8ToUtf16String(std::to_string(i) + "-" + std::to_string(i + 1)) +
                           u"吨");
        // Prices run from 101 to 120, so a price tells which heading it came from: 119 belongs to
        // 19-20吨.
        cells.push_back(platform::Utf8ToUtf16String(std::to_string(100 + i)));
    }
    Import im;
    ASSERT_TRUE(im.Run({headings, cells})) << im.Error();
    const Lines ranges = Ranges(im.Row(0));
    // One lower band plus the headings for i = 1 to 19 make 20 records. ASSERT guards the index 19
    // used next.
    ASSERT_EQ(ranges.size(), 20u);
    EXPECT_EQ(ranges[19], "t_range20 19 0 gt 119");
}

TEST(QuotationImport, ChargeTypesUnitsDatesAndCurrencies)
{
    Import im;
    ASSERT_TRUE(
        im.Run({{u"报价类型", u"单位", u"币种", u"生效日期", u"起步价", u"线路", u"线路二"},
                {u"按重量", u"KG", u"美元", u"2024-03-05 08:30:00", u"1,250.50", u"杭州-上海", u"别的线路"},
                {u"按件", u"t", u"日元", u"", u"", u"", u""},
                {u"按体积", u"M3", u"", u"", u"", u"", u""}}))
        << im.Error();
    ASSERT_EQ(im.tree.children.size(), 3u);
    // Unit cells are matched in lower case, so KG finds the code kg and M3 in the last row finds
    // m3.
    EXPECT_EQ(im.Row(0).GetChildValue("value_unit"), "kg");
    EXPECT_EQ(im.Row(0).GetChildValue("unit"), U8(u"公斤"));
    EXPECT_EQ(im.Row(0).GetChildValue("currency"), "USD");
    EXPECT_EQ(im.Row(0).GetChildValue("time_limit_begin"), "2024-03-05 08:30:00");
    // The thousands comma goes but the final zero stays, as the value is kept as text.
    EXPECT_EQ(im.Row(0).GetChildValue("start_price"), "1250.50");
    EXPECT_EQ(im.Row(0).GetChildValue("line_name"), U8(u"杭州-上海")); // the left column wins
    // The charge type decides here: a 按件 row is labelled 件 although its unit cell says t, and the
    // session holds no group for pieces.
    EXPECT_EQ(im.Row(1).GetChildValue("unit"), U8(u"件"));
    // 日元 isn't among the session's currencies. It falls back to CNY instead of stopping the
    // import, unlike an unknown charge type or unit.
    EXPECT_EQ(im.Row(1).GetChildValue("currency"), "CNY");
    EXPECT_EQ(im.Row(2).GetChildValue("unit"), U8(u"立方米"));
}

// Messages quote the text after normalising: the unit KG is reported as kg, and the heading
// 约5-10kg as 约5-10KG. A closed band needs a separator such as - or ~, which 至 is not, and a number
// at its start, which 约 prevents.
TEST(QuotationImport, BadChargeTypesUnitsAndBandsStopTheImportAndSendNothing)
{
    struct Case {
        const char* what;
        std::vector<std::u16string> headings;
        std::vector<std::u16string> cells;
        const char16_t* message;
    } cases[] = {
        {"unknown charge word",
         {u"报价类型", u"单位"},
         {u"按天", u"kg"},
         u"报价类型不对【单位】,没有计费类型"},
        {"no unit",
         {u"报价类型", u"10件以下"},
         {u"按件", u"5"},
         u"【单位】不能为空，请填写正确后再导入，如2吨、3方，10件等！"},
        {"unknown unit",
         {u"报价类型", u"单位"},
         {u"按体积", u"KG"},
         u"【单位】不对，请填写正确后再导入，如2吨、3方，10件等！,导入为kg"},
        {"charge type without unit rule",
         {u"报价类型", u"单位"},
         {u"按公里", u"km"},
         u"报价类型不对【单位】,没有计费类型,导入为km"},
        {"a closed band without separator",
         {u"报价类型", u"单位", u"5吨以下", u"5吨至10吨"},
         {u"按重量", u"t", u"1", u"2"},
         u"报价区间不对【5吨至10吨】"},
        {"a closed band without lower bound",
         {u"报价类型", u"单位", u"5吨以下", u"约5-10kg"},
         {u"按重量", u"t", u"1", u"2"},
         u"报价区间不对【约5-10KG】"},
    };
    for (const Case& c : cases) {
        Import im;
        // A 按重量 row comes before the case's own row, so the empty tree checked below also covers
        // rows placed ahead of the bad one.
        EXPECT_FALSE(im.Run({c.headings, std::vector<std::u16string>{u"按重量", u"t"}, c.cells})) << c.what;
        EXPECT_TRUE(im.tree.children.empty()) << c.what;
        EXPECT_EQ(im.Error(), U8(c.message)) << c.what;
    }
}

TEST(QuotationImport, BandHeadingsAreSearchedAsWholeCharacters)
{
    // "T" as the second byte of a double-byte character is no tonne mark: 乀 is 0x81 0x54.
    std::u16string heading = u"5-10乀";
    int counter = 1;
    // The set offers t_range2, the very name a false tonne match would produce, so an empty result
    // shows that no family was recognised.
    EXPECT_EQ(ResolveQuotationBand(heading, counter, {"t_range2"}), "");
    // The counter moves on although no band was found, so the next closed heading asks for number
    // 3.
    EXPECT_EQ(counter, 2);
    std::u16string tonnes = u"5-10t";
    EXPECT_EQ(ResolveQuotationBand(tonnes, counter, {"t_range3"}), "t_range3");
    // The heading is passed by reference and upper-cased in place, which is why it is a named
    // variable and not a literal.
    EXPECT_EQ(tonnes, u"5-10T");
}

} // namespace quotation_import_test
