// The initial stock and location imports on real .xls sheets: numbers without thousands
// separators, the bonded-store flag, the warehouse stamp, upper-case numbers, per-piece values,
// required location codes and warehouse, and bad numbers that stop the import.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "Tavo/excel/import/ImportSheetReader.h"
#include "Tavo/excel/import/WmsStockImport.h"
#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "src/params/ParamItem.h"
#include "tests/support/TempDir.h"

namespace wms_stock_import_test
{

// Builds .xls sheets from headings and rows of text, runs the stock and location imports on them
// and compares the resulting tree. Import ties this together: its constructor turns the headings
// into columns, Write saves the rows under a temporary directory and returns the path, and the
// tests pass that path with the reader, tree and error of the same object. Captions and errors are
// GBK inside the program, while the comparisons are made in UTF-8, so error text is converted on
// its way out.
std::string U8(const std::u16string& text)
{
    return platform::Utf16ToUtf8String(text);
}

struct Heading {
    const char16_t* caption;
    const char* field;
    const char* kind;
};

// Test rows give their cells in this order. A shorter row leaves the remaining columns blank, as
// the ab-02 row does for the warehouse.
const std::vector<Heading> kStock = {
    {u"商品编号", "number", "string"},      {u"商品名称", "name", "string"},
    {u"客户品名", "in_name", "string"},     {u"库存", "stock", "float"},
    {u"计量方式", "stock_meter", "string"}, {u"重量", "weight", "weight"},
    {u"毛重", "gross", "weight"},           {u"单件毛重", "item_gross", "weight"},
    {u"保税", "is_bonded", "string"},       {u"仓库编号", "warehouse_id", "string"},
};

// Two columns fill the same field, so the tests can show which of them counts.
const std::vector<Heading> kLocations = {
    {u"库位编码", "code", "string"}, {u"库位编码二", "code", "string"}, {u"库区", "zone", "string"}};

struct Import {
    TempDir dir;
    std::vector<ImportColumn> columns;
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    CString error;
    CAPPParamItem tree;
    std::vector<Heading> headings;
    // The reader is built while columns is still empty, and the constructor body fills it later,
    // so it has to see this very vector and not a copy. The members handed to it are declared
    // above it: they are built before it and destroyed after it, an order to keep when members are
    // moved.
    ImportSheetReader reader{columns, stop, progress, error};

    explicit Import(std::vector<Heading> all) : headings(std::move(all))
    {
        for (const Heading& h : headings) {
            ImportColumn c;
            c.name = h.field;
            // The caption is kept in GBK because it comes back inside the error messages, which
            // Error() converts from GBK.
            c.caption = platform::Utf16ToGbkString(h.caption).c_str();
            c.kind = h.kind;
            columns.push_back(c);
        }
    }

    std::string Write(const std::vector<std::vector<std::u16string>>& rows)
    {
        YExcel::BasicExcel book;
        book.New(1);
        YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
        for (size_t c = 0; c < headings.size(); ++c)
            sheet->Cell(0, static_cast<int>(c))->SetWString(headings[c].caption);
        // Row 0 holds the headings, so data row r goes to sheet row r + 1. Empty texts write no
        // cell, and an empty list of cells therefore leaves a gap in the sheet.
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].empty())
                    sheet->Cell(static_cast<int>(r) + 1, static_cast<int>(c))->SetWString(rows[r][c]);
        const std::string path = dir.File("sheet.xls");
        // ASSERT_TRUE cannot be used here, since it returns without a value and this function
        // returns a string.
        EXPECT_TRUE(book.SaveAs(path.c_str()));
        return path;
    }

    std::string Error() const { return platform::GbkToUtf8String(error.str()); }
    std::string Field(size_t row, const char* field) const
    {
        return tree.children[row]->GetChildValue(field);
    }
    bool Has(size_t row, const char* field) const { return tree.children[row]->FindChild(field) != nullptr; }
};

TEST(WmsStockImport, StockRowsAreCleanedStampedAndGetTheirPerPieceValues)
{
    Import im(kStock);
    const std::string path = im.Write({
        {u"ab-01", u"", u"澳洲羊排", u"4", u"piece", u"1,250.5", u"10", u"", u"保税库", u"99"},
        {u"ab-02", u"牛腱", u"", u"1,2,3", u"piece", u",", u"", u"", u"保税仓"},
        {u"ab-03", u"牛腱", u"", u"3", u"box", u"10", u"", u"", u"保税"},
        {},
        {u"ab-03", u"牛腱", u"", u"0", u"piece", u"10", u"30", u"3", u"是"},
    });
    ASSERT_TRUE(ImportWmsStock(im.reader, path.c_str(), "t", "21", im.tree, im.error)) << im.Error();
    // Five rows are given and the blank one takes no place, so index 3 is the fifth row. Both
    // ab-03 rows stay: equal numbers are not merged.
    ASSERT_EQ(im.tree.children.size(), 4u);
    EXPECT_EQ(im.Field(0, "number"), "AB-01");
    // The name cell is blank, so the name comes from the customer's goods name, 澳洲羊排 giving 羊肉.
    EXPECT_EQ(im.Field(0, "name"), U8(u"羊肉"));
    EXPECT_EQ(im.Field(0, "weight"), "1250.5");
    // 1250.5 / 4 pieces = 312.625 and, for the gross weight, 10 / 4 = 2.5, both stored with six
    // decimals.
    EXPECT_EQ(im.Field(0, "item_weight"), "312.625000");
    EXPECT_EQ(im.Field(0, "item_gross"), "2.500000");
    EXPECT_EQ(im.Field(0, "is_bonded"), "1");
    // The sheet's warehouse column stays in front of the current warehouse's.
    std::vector<std::string> warehouses;
    // The field occurs twice under one name, so the children are walked to see both values and
    // their order.
    for (const auto& field : im.tree.children[0]->children)
        if (field->name == "warehouse_id")
            warehouses.push_back(field->value);
    EXPECT_EQ(warehouses, (std::vector<std::string>{"99", "21"}));
    // Commas go wherever they stand, not just between thousands: 1,2,3 becomes 123.
    EXPECT_EQ(im.Field(1, "stock"), "123");
    EXPECT_FALSE(im.Has(1, "weight")); // only commas
    // 保税仓 gives 0, whereas 保税库 in the first row and 保税 in the third give 1.
    EXPECT_EQ(im.Field(1, "is_bonded"), "0");
    EXPECT_FALSE(im.Has(2, "item_weight")); // not counted by piece
    EXPECT_EQ(im.Field(2, "is_bonded"), "1");
    EXPECT_FALSE(im.Has(3, "item_weight")); // no stock
    // The stock is 0, so nothing is divided, and the 3 written in the sheet stays as it is.
    EXPECT_EQ(im.Field(3, "item_gross"), "3");
}

TEST(WmsStockImport, ANumberThatIsNoNumberStopsTheImportNamingItsHeading)
{
    Import im(kStock);
    const std::string path =
        im.Write({{u"G1", u"牛腱", u"", u"4"}, {u"G2", u"牛腱", u"", u"2", u"piece", u"12kg"}});
    EXPECT_FALSE(ImportWmsStock(im.reader, path.c_str(), "t", "21", im.tree, im.error));
    // The first row is valid, yet it is dropped together with the faulty one.
    EXPECT_TRUE(im.tree.children.empty());
    EXPECT_EQ(im.Error(), U8(u"【重量】值为12kg字段值有误！"));
}

TEST(WmsLocationImport, LocationsNeedTheirCodeAndTheWarehouseOfTheImport)
{
    {
        Import im(kLocations);
        const std::string path =
            im.Write({{u"A-01-01", u"", u"冷冻区"}, {}, {u"A-01-02", u"X-9", u"冷冻区"}});
        ASSERT_TRUE(ImportWmsLocations(im.reader, path.c_str(), "t", "21", im.tree, im.error)) << im.Error();
        // The blank row is skipped and does not count as a location without a code.
        ASSERT_EQ(im.tree.children.size(), 2u);
        // Both code columns are filled in this row, and the first wins over X-9.
        EXPECT_EQ(im.Field(1, "code"), "A-01-02");
        EXPECT_EQ(im.Field(1, "warehouse_id"), "21");
    }
    // The last case lacks both the code and the warehouse and expects the message about the code,
    // which fixes which of the two faults is reported.
    struct Case {
        std::vector<std::vector<std::u16string>> rows;
        const char* warehouse;
        const char16_t* message;
    } cases[] = {
        {{{u"A-01-01", u"", u"冷冻区"}, {u"", u"", u"冷冻区"}},
         "21",
         u"【库位编码】不能为空，请把为空的填写后再导入！"},
        {{{u"A-01-01"}}, "", u"导入仓库还未选择，请选择后再导入！"},
        {{{u"", u"", u"冷冻区"}}, "", u"【库位编码】不能为空，请把为空的填写后再导入！"},
    };
    for (const Case& c : cases) {
        Import im(kLocations);
        const std::string path = im.Write(c.rows);
        EXPECT_FALSE(ImportWmsLocations(im.reader, path.c_str(), "t", c.warehouse, im.tree, im.error));
        EXPECT_TRUE(im.tree.children.empty());
        EXPECT_EQ(im.Error(), U8(c.message));
    }
}

} // namespace wms_stock_import_test
