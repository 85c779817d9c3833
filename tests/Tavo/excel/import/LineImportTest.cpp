// Delivery lines read from real sheets: rows of one line code filed as regions of one line in
// sheet order, thousands separators and contact spaces taken out, the right-hand of two columns
// winning, "uc" sparing later cells their check, eleven blank rows ending reading quietly, and a
// row without its region type leaving nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tavo/excel/import/ImportKinds.h"
#include "Tavo/excel/import/LineImport.h"
#include "tests/Tavo/excel/import/ImportSheetFixture.h"

namespace line_import_test
{

using import_sheet_fixture::ImportSheet;
using import_sheet_fixture::SheetHeading;
using import_sheet_fixture::U8;

// The order matters: a region's fields follow this list and not the sheet's columns, which the
// first test checks through the leading "type".
const std::vector<ImportGoodsColumn> kRegionColumns = {{"type", "string"},           {"province", "string"},
                                                       {"city", "string"},           {"county", "string"},
                                                       {"dest_warehouse", "string"}, {"address", "string"}};

// The full set of columns most tests use. Tests that depend on column order or on a doubled column
// pass their own headings instead.
std::vector<SheetHeading> LineHeadings()
{
    return {{u"线路编码", "number", "string"},
            {u"线路名称", "name", "string"},
            {u"区域类型", "type", "string", "rg_type"},
            {u"省", "province", "string"},
            {u"市", "city", "string"},
            {u"运费", "freight", "money"},
            {u"收货联系人", "consignee_contact", "string"},
            {u"备注", "remark", "string"}};
}

// A sheet fixture that already knows the region type words and imports with the line routine. Each
// test makes a new one, so the tree and error start empty.
struct LineSheet : ImportSheet {
    explicit LineSheet(std::vector<SheetHeading> headings = LineHeadings()) : ImportSheet(std::move(headings))
    {
        // The heading of the region type refers to this list by name, so 城市 in a cell is stored as
        // city and 区县 as county.
        constants["rg_type"] = {{"city", U8(u"城市")}, {"county", U8(u"区县")}};
    }
    bool Read(const std::vector<std::vector<std::u16string>>& rows)
    {
        // The string returned by Write lives until the end of the full expression, so the c_str()
        // pointer is valid for the whole import.
        return ImportLines(reader, Write(rows).c_str(), "RZ_LINE", kRegionColumns, tree, error);
    }
};

TEST(LineImport, RowsOfOneCodeBecomeOneLineWithARegionEachInSheetOrder)
{
    LineSheet sheet;
    // L01 stands on sheet rows one, three and four with L02 in between, so lines must be matched
    // by code and not by following one another.
    ASSERT_TRUE(sheet.Read({{u"L01", u"杭甬线", u"城市", u"浙江", u"宁波", u"1,234.50", u"A B C", u"第一行"},
                            {u"L02", u"杭沪线", u"城市", u"上海", u"上海"},
                            {u"L01", u"另一个名字", u"城市", u"浙江", u"绍兴", u"", u"", u"第三行"},
                            {u"L01", u"杭甬线", u"区县", u"浙江", u"余姚"}}))
        << sheet.Error();
    ASSERT_EQ(sheet.tree.children.size(), 2u);
    // Fields of the line itself come from the first row with its code: the name is 杭甬线 and not
    // 另一个名字, the remark 第一行 and not 第三行.
    const CAPPParamItem& line = *sheet.tree.children[0];
    EXPECT_EQ(line.GetChildValue("name"), U8(u"杭甬线"));
    EXPECT_EQ(line.GetChildValue("remark"), U8(u"第一行"));
    // The value stays text: only the comma is taken out, and the trailing zero of 1,234.50 is
    // kept.
    EXPECT_EQ(line.GetChildValue("freight"), "1234.50");
    EXPECT_EQ(line.GetChildValue("consignee_contact"), "ABC");
    const CAPPParamItem* regions = line.FindChild("RZ_DEST_REGION");
    ASSERT_NE(regions, nullptr);
    EXPECT_EQ(regions->type, "table");
    ASSERT_EQ(regions->children.size(), 3u);
    // The cities of sheet rows one, three and four; the L02 row between them neither ends the line
    // nor takes a place in its regions.
    const char16_t* cities[] = {u"宁波", u"绍兴", u"余姚"};
    for (size_t n = 0; n < 3; ++n)
        EXPECT_EQ(regions->children[n]->GetChildValue("city"), U8(cities[n]));
    EXPECT_EQ(regions->children[2]->GetChildValue("type"), "county");
    // The region's fields keep the region table's order.
    EXPECT_EQ(regions->children[0]->children.front()->name, "type");
}

TEST(LineImport, SpacesStayInOtherColumnsAndTheRightHandColumnWins)
{
    // Two columns write the field name. The right-hand one replaces the value of the left, so 右边
    // is expected. The spaces in the remark stay, while those in a contact are removed.
    LineSheet sheet({{u"线路编码", "number", "string"},
                     {u"线路名称", "name", "string"},
                     {u"名称二", "name", "string"},
                     {u"区域类型", "type", "string", "rg_type"},
                     {u"备注", "remark", "string"}});
    ASSERT_TRUE(sheet.Read({{u"L01", u"左边", u"右边", u"城市", u"A B C"}})) << sheet.Error();
    EXPECT_EQ(sheet.Field(0, "name"), U8(u"右边"));
    EXPECT_EQ(sheet.Field(0, "remark"), "A B C");
}

TEST(LineImport, UcSparesOnlyTheCellsReadAfterIt)
{
    // With "uc" in the first column the later freight cell 不是金额 passes although it is no amount.
    const std::vector<SheetHeading> ucFirst = {{u"免检", "uc", "string"},
                                               {u"线路编码", "number", "string"},
                                               {u"线路名称", "name", "string"},
                                               {u"区域类型", "type", "string", "rg_type"},
                                               {u"运费", "freight", "money"}};
    LineSheet spared(ucFirst);
    EXPECT_TRUE(spared.Read({{u"1", u"L01", u"杭甬线", u"城市", u"不是金额"}})) << spared.Error();

    // The same cells with "uc" moved to the end: a row is read from left to right, so the freight
    // is checked before the mark is seen and the sheet is refused.
    const std::vector<SheetHeading> ucLast = {{u"线路编码", "number", "string"},
                                              {u"线路名称", "name", "string"},
                                              {u"区域类型", "type", "string", "rg_type"},
                                              {u"运费", "freight", "money"},
                                              {u"免检", "uc", "string"}};
    LineSheet checked(ucLast);
    EXPECT_FALSE(checked.Read({{u"L01", u"杭甬线", u"城市", u"不是金额", u"1"}}));
    EXPECT_TRUE(checked.tree.children.empty());
    EXPECT_FALSE(checked.Error().empty());
}

TEST(LineImport, TenBlankRowsAreReadPastElevenEndReadingQuietly)
{
    // Both sides of the limit, with a good L02 row behind the blanks to show whether reading went
    // on.
    for (const int blanks : {10, 11}) {
        LineSheet sheet;
        std::vector<std::vector<std::u16string>> rows = {{u"L01", u"杭甬线", u"城市", u"浙江", u"宁波"}};
        for (int n = 0; n < blanks; ++n)
            rows.push_back({});
        rows.push_back({u"L02", u"杭沪线", u"城市", u"上海", u"上海"});
        ASSERT_TRUE(sheet.Read(rows)) << sheet.Error();
        // After 10 blank rows L02 is still read and gives 2 lines. After 11 reading has stopped
        // and only L01 is there, yet the import succeeds without an error text.
        EXPECT_EQ(sheet.tree.children.size(), blanks == 10 ? 2u : 1u) << blanks;
        EXPECT_TRUE(sheet.Error().empty());
    }
}

TEST(LineImport, ARowWithoutANeededFieldLeavesNothingToImport)
{
    struct Case {
        std::vector<std::u16string> row;
        const char16_t* message;
    };
    // Name, code and region type are each left out once. The messages use fixed captions such as
    // 【名称】, not the sheet's own heading 线路名称.
    const Case cases[] = {
        {{u"L02", u"", u"城市"}, u"【名称】不能为空，请确认标题栏是否正确后在导入！"},
        {{u"", u"杭沪线", u"城市"}, u"【编码】不能为空，请确认标题栏是否正确后在导入！"},
        {{u"L02", u"杭沪线", u""}, u"【区域类型】不能为空，请确认标题栏是否正确后在导入！"},
    };
    for (const Case& c : cases) {
        LineSheet sheet;
        // The faulty row stands between two good ones, so the empty tree below shows that the L01
        // row already read is given up as well.
        EXPECT_FALSE(sheet.Read({{u"L01", u"杭甬线", u"城市"}, c.row, {u"L03", u"杭温线", u"城市"}}));
        EXPECT_TRUE(sheet.tree.children.empty());
        EXPECT_EQ(sheet.Error(), U8(c.message));
    }
    // Ties the kind name "line" to the routine tested here; without that entry the import would
    // not reach it by name.
    EXPECT_EQ(FindImportKind("line").routine, ImportRoutine::Lines);
}

} // namespace line_import_test
