// The warehouse goods import on real .xls sheets: unit words to codes, placeholders ignored,
// names tidied, pieces per package from the packing text, per-piece values, numbering, repeats
// left out and counted (keys as tuples, so parts never run together), and the missing-name stop.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "Tavo/excel/import/ImportSheetReader.h"
#include "Tavo/excel/import/WmsGoodsImport.h"
#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "src/params/ParamItem.h"
#include "tests/support/TempDir.h"

namespace wms_goods_import_test
{

std::string U8(const std::u16string& text)
{
    return platform::Utf16ToUtf8String(text);
}

struct Heading {
    const char16_t* caption;
    const char* field;
    const char* kind;
};

// The heading row of the workbook and the reader's columns are both built from this table, so they
// cannot drift apart. Tests address cells by caption, which leaves the order of the entries free
// to change.
const Heading kHeadings[] = {
    {u"商品编号", "number", "string"},
    {u"商品名称", "name", "string"},
    {u"规格", "spec", "string"},
    {u"每箱件数", "package_piece", "int"},
    {u"包装单位", "package_unit", "string"},
    {u"箱重", "package_weight", "float"},
    {u"单件重量", "item_weight", "float"},
    {u"计量方式", "stock_meter", "string"},
    {u"重量单位", "weight_unit", "string"},
    {u"体积单位", "volume_unit", "string"},
    {u"货主", "customer_name", "string"},
    {u"关键字", "key", "string"},
};

using Row = std::vector<std::pair<const char16_t*, std::u16string>>;

// The reader is declared last because it is given the members above it. The constructor body fills
// the columns after the reader exists, so the reader must see the vector itself. A fresh object
// for each test keeps the tree, error and repeat count apart.
struct Import {
    TempDir dir;
    std::vector<ImportColumn> columns;
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    CString error;
    CAPPParamItem tree;
    int repeated = 0;
    ImportSheetReader reader{columns, stop, progress, error};

    Import()
    {
        for (const Heading& h : kHeadings) {
            ImportColumn c;
            c.name = h.field;
            c.caption = platform::Utf16ToGbkString(h.caption).c_str();
            c.kind = h.kind;
            columns.push_back(c);
        }
    }

    bool Run(const std::vector<Row>& rows)
    {
        YExcel::BasicExcel book;
        book.New(1);
        YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
        for (size_t c = 0; c < std::size(kHeadings); ++c)
            sheet->Cell(0, static_cast<int>(c))->SetWString(kHeadings[c].caption);
        // Data starts one row below the heading, hence the + 1. A row without cells still takes up
        // its place in the sheet. A caption that is not in the table writes nothing and raises no
        // error, so a mistyped one shows up only as a missing field.
        for (size_t r = 0; r < rows.size(); ++r)
            for (const auto& [heading, value] : rows[r])
                for (size_t c = 0; c < std::size(kHeadings); ++c)
                    if (std::u16string(kHeadings[c].caption) == heading && !value.empty())
                        sheet->Cell(static_cast<int>(r) + 1, static_cast<int>(c))->SetWString(value);
        const std::string path = dir.File("goods.xls");
        EXPECT_TRUE(book.SaveAs(path.c_str()));
        return ImportWmsGoods(reader, path.c_str(), "ui_table_wms_goods", tree, error, repeated);
    }

    // The row index is not checked, so tests assert the number of children before they read
    // fields.
    std::string Field(size_t row, const char* field) const
    {
        return tree.children[row]->GetChildValue(field);
    }
    bool Has(size_t row, const char* field) const { return tree.children[row]->FindChild(field) != nullptr; }
};

TEST(WmsGoodsImport, UnitWordsBecomeTheirCodesAndOtherWordsStoreNothing)
{
    // Matching is exact: KG and kg are both known, but the mixed Kg stores nothing. The same holds
    // for volumes, where 公升 gives "dm3" and 立方分米 gives no field.
    struct Case {
        const char16_t* weight;
        const char* weightCode; // null: no field
        const char16_t* volume;
        const char* volumeCode;
    } cases[] = {
        {u"KG", "kg", u"m3", "m3"},         {u"kg", "kg", u"方", "m3"},
        {u"公斤", "kg", u"立方米", "m3"},   {u"吨", "t", u"升", "dm3"},
        {u"LB", "lb", u"毫升", "cm3"},      {u"Kg", nullptr, u"立方分米", nullptr},
        {u"千克", nullptr, u"公升", "dm3"},
    };
    std::vector<Row> rows;
    // Distinct numbers G0 to G6 keep the rows from being left out as repeats, so that tree row i
    // belongs to case i.
    for (size_t i = 0; i < std::size(cases); ++i)
        rows.push_back({{u"商品编号", u"G" + platform::Utf8ToUtf16String(std::to_string(i))},
                        {u"重量单位", cases[i].weight},
                        {u"体积单位", cases[i].volume}});
    Import im;
    ASSERT_TRUE(im.Run(rows));
    ASSERT_EQ(im.tree.children.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(im.Has(i, "weight_unit"), c.weightCode != nullptr) << U8(c.weight);
        if (c.weightCode != nullptr) {
            EXPECT_EQ(im.Field(i, "weight_unit"), c.weightCode) << U8(c.weight);
        }
        EXPECT_EQ(im.Has(i, "volume_unit"), c.volumeCode != nullptr) << U8(c.volume);
        if (c.volumeCode != nullptr) {
            EXPECT_EQ(im.Field(i, "volume_unit"), c.volumeCode) << U8(c.volume);
        }
    }
}

// The pieces come from the part after the first star: 500g*24 gives 24 and 1*12*3 gives 12. A
// count of one, as in 1*1, and a text without a star give nothing. Pieces found this way also
// bring the unit 箱, unless the row names its own, as 袋 in the second row.
TEST(WmsGoodsImport, SpecificationsGivePiecesAndPackagesGivePerPieceValues)
{
    Import im;
    ASSERT_TRUE(im.Run({
        {{u"商品编号", u"A1"}, {u"规格", u"500g*24"}},
        {{u"商品编号", u"A2"}, {u"规格", u"500g*24"}, {u"包装单位", u"袋"}},
        {{u"商品编号", u"A3"}, {u"规格", u"1*12*3"}},
        {{u"商品编号", u"A4"}, {u"规格", u"1*1"}},
        {{u"商品编号", u"A5"}, {u"规格", u"24"}},
        {{u"商品编号", u"A6"}, {u"每箱件数", u"5"}, {u"计量方式", u"piece"}, {u"箱重", u"12"}},
        {{u"商品编号", u"A7"}, {u"每箱件数", u"5"}, {u"计量方式", u"box"}, {u"箱重", u"12"}},
        {{u"商品编号", u"A8"},
         {u"每箱件数", u"5"},
         {u"计量方式", u"piece"},
         {u"箱重", u"12"},
         {u"单件重量", u"3"}},
        {{u"商品编号", u"A9"}, {u"每箱件数", u"3"}, {u"计量方式", u"piece"}, {u"箱重", u"2"}},
    }));
    ASSERT_EQ(im.tree.children.size(), 9u);
    EXPECT_EQ(im.Field(0, "package_piece"), "24");
    EXPECT_EQ(im.Field(0, "package_unit"), U8(u"箱"));
    EXPECT_EQ(im.Field(1, "package_unit"), U8(u"袋"));
    EXPECT_EQ(im.Field(2, "package_piece"), "12");
    EXPECT_FALSE(im.Has(3, "package_piece"));
    EXPECT_FALSE(im.Has(4, "package_piece"));
    // Counted by piece, the weight of a package is divided by its pieces and written with eight
    // decimals: 12 / 5 = 2.40000000 and 2 / 3 = 0.66666667. Counting by box derives nothing, and
    // an item weight given in the sheet stays as written.
    EXPECT_EQ(im.Field(5, "item_weight"), "2.40000000");
    EXPECT_FALSE(im.Has(6, "item_weight"));
    EXPECT_EQ(im.Field(7, "item_weight"), "3");
    EXPECT_EQ(im.Field(8, "item_weight"), "0.66666667");
}

TEST(WmsGoodsImport, RepeatedGoodsAreLeftOutCountedAndTheOthersNumberedWithoutGaps)
{
    Import im;
    ASSERT_TRUE(im.Run({
        {{u"商品编号", u"G1"}, {u"商品名称", u"牛腱"}},
        {{u"商品编号", u"G1"}, {u"商品名称", u"牛腱二"}}, // same number
        {{u"商品名称", u"羊排"}, {u"货主", u"甲"}},
        {{u"商品名称", u"羊排"}, {u"货主", u"乙"}}, // another owner
        {{u"商品名称", u"牛肉-A"}},                 // would meet 牛肉 of owner A
        {{u"商品名称", u"牛肉"}, {u"货主", u"A"}},
        {{u"商品名称", u"鸡翅"}, {u"规格", u"1kg"}, {u"关键字", u"name|spec"}},
        {{u"商品名称", u"鸡翅"}, {u"规格", u"2kg"}, {u"关键字", u"name|spec"}},
        {{u"商品名称", u"鸡翅"}, {u"规格", u"2kg"}, {u"关键字", u"name|spec"}}, // same name and spec
    }));
    // Nine rows go in and two are left out: the second G1, despite its different name, and the
    // last 鸡翅. The key cell name|spec makes the specification part of the comparison, so 1kg and
    // 2kg remain two goods.
    ASSERT_EQ(im.tree.children.size(), 7u);
    EXPECT_EQ(im.repeated, 2);
    for (size_t i = 0; i < im.tree.children.size(); ++i)
        EXPECT_EQ(im.Field(i, "seq"), std::to_string(i + 1));
    EXPECT_EQ(im.Field(0, "name"), U8(u"牛腱"));
}

TEST(WmsGoodsImport, NamesLoseLineBreaksAndDoubledSpacesAndPlaceholdersCountAsEmpty)
{
    Import im;
    ASSERT_TRUE(im.Run({{{u"商品编号", u"G1"}, {u"商品名称", u"冷冻\r牛腱    精选"}, {u"规格", u"#N/A"}},
                        {{u"商品编号", u"G2"}, {u"商品名称", u"羊排"}, {u"规格", u"无资料"}}}));
    ASSERT_EQ(im.tree.children.size(), 2u);
    // The carriage return becomes one space and the run of four spaces shrinks to one. For a
    // placeholder the field is missing altogether, not stored as empty.
    EXPECT_EQ(im.Field(0, "name"), U8(u"冷冻 牛腱 精选"));
    EXPECT_FALSE(im.Has(0, "spec"));
    EXPECT_FALSE(im.Has(1, "spec"));
}

TEST(WmsGoodsImport, GoodsWithoutNumberOrNameStopTheImportNamingTheRow)
{
    Import im;
    // The placeholder counts as an empty name, and the filled specification keeps the row from
    // being skipped like the empty one before it. The reported 3 counts from the first row below
    // the heading and includes the empty row. The good G1 is dropped as well.
    EXPECT_FALSE(im.Run(
        {{{u"商品编号", u"G1"}, {u"商品名称", u"牛腱"}}, {}, {{u"商品名称", u"#N/A"}, {u"规格", u"1kg"}}}));
    EXPECT_TRUE(im.tree.children.empty());
    EXPECT_EQ(platform::GbkToUtf8String(im.error.str()),
              U8(u"【商品编号】为的【商品名称】为空，请把为空的填写后再导入！第3行"));
}

} // namespace wms_goods_import_test
