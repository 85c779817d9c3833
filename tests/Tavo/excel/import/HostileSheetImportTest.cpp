// Workbooks made to take memory or time, and workbooks from other writers, read through the
// import's reading loop: what the rows hold stays bounded (counted by the reader itself), a
// workbook past the bound is refused with the user's message, and values reach the rows as the
// spreadsheet shows them, characters outside the program's code page included.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/workbook/WorkbookModel.h"
#include "tests/Tavo/excel/import/ImportSheetFixture.h"
#include "tests/platform/workbook/HostileWorkbooks.h"
#include "tests/support/SpreadsheetPeer.h"

using import_sheet_fixture::Book;
using import_sheet_fixture::ImportSheet;
using import_sheet_fixture::U8;

namespace
{

constexpr const char* kOverLimit = "读取Excel文件失败：工作簿内容超出读取上限";

std::string WriteBytes(const ImportSheet& sheet, const char* name, const std::vector<BYTE>& bytes)
{
    const std::string path = sheet.dir.File(name);
    FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file != nullptr) {
        EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::fclose(file);
    }
    return path;
}

bool Read(ImportSheet& sheet, const std::string& path)
{
    return sheet.reader.Read(path.c_str(), "ui_table_rz_shipping_order", sheet.tree, {}, nullptr);
}

} // namespace

TEST(HostileSheetImport, LongTextsAreCutToACellAndTooMuchTextIsRefused)
{
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        size_t rows; // rows read; 0: refused
    };
    const std::string heading = U8(u"收货单位");
    const Case cases[] = {
        {"8 rows of a million characters", hostile::LongStringXlsx(1000000, 8, heading), 8},
        {"8 rows of a hundred million characters", hostile::LongStringXlsx(100000000, 8, heading), 0},
        {"10,000 rows under a format of 30,000 zeros", hostile::ZeroFormatXlsx(30000, 10000, heading), 0},
        {"1,000 rows under a format of 30,000 zeros", hostile::ZeroFormatXlsx(30000, 1000, heading), 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImportSheet sheet({{u"收货单位", "consignee_name", "string"}});
        const bool read = Read(sheet, WriteBytes(sheet, "hostile.xlsx", c.bytes));
        if (c.rows == 0) {
            EXPECT_FALSE(read);
            EXPECT_EQ(sheet.Error(), platform::GbkToUtf8String(kOverLimit));
            EXPECT_TRUE(sheet.tree.children.empty());
        } else {
            ASSERT_TRUE(read) << sheet.Error();
            ASSERT_EQ(sheet.tree.children.size(), c.rows);
            const size_t length = sheet.Field(c.rows - 1, "consignee_name").size();
            EXPECT_LE(length, platform::WorkbookLimits::kMaxCellText);
            EXPECT_GE(length, 30000u);
        }
        // Never more than the bound, and one cell past it at most.
        EXPECT_LE(sheet.reader.HeldBytes(), ImportSheetReader::kMaxHeldBytes +
                                                platform::WorkbookLimits::kMaxCellText +
                                                ImportSheetReader::kFieldBytes);
    }
}

TEST(HostileSheetImport, NamesOutsideTheProgramsCodePageReachTheRowsUnchanged)
{
    const std::vector<std::u16string> names = {u"王䶮", u"𠮷野家", u"•项目", u"杭州织造厂"};
    for (Book book : {Book::Xls, Book::Xlsx}) {
        SCOPED_TRACE(book == Book::Xls ? "xls" : "xlsx");
        ImportSheet sheet(
            {{u"收货单位", "consignee_name", "string"}, {u"发货单位", "consignor_name", "string"}});
        sheet.book = book;
        std::vector<std::vector<std::u16string>> rows;
        for (const std::u16string& name : names)
            rows.push_back({name, u" " + name + u" "});
        ASSERT_TRUE(Read(sheet, sheet.Write(rows))) << sheet.Error();
        ASSERT_EQ(sheet.tree.children.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(sheet.Field(i, "consignee_name"), U8(names[i]));
            EXPECT_EQ(sheet.Field(i, "consignor_name"), U8(names[i])); // trimmed as before
        }
    }
}

TEST(HostileSheetImport, AnOpenpyxlWorkbookWithUncomputedFormulasImportsAndAmountsKeepTheirDigits)
{
    const std::string python = FindOpenpyxlPython();
    if (python.empty())
        GTEST_SKIP() << "no Python with openpyxl";
    // openpyxl writes a formula with no result: the spreadsheet computes it when it opens. (The
    // headings are escaped: the tests' narrow texts are in the program's code page.)
    const char* script = R"(
import sys, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.append(["\u6258\u8fd0\u5355\u53f7", "\u4ef6\u6570", "\u5408\u8ba1\u8fd0\u8d39", "\u4ee3\u6536\u8d27\u6b3e"])
ws.append(["XL0001", 3, "=B2*10", 1234567890.12])
ws.append(["XL0002", 4, "=B3*10", 99999999999.99])
wb.save(sys.argv[1])
)";
    ImportSheet sheet({{u"托运单号", "number", "string"},
                       {u"件数", "quantity", "int"},
                       {u"合计运费", "total_fee", "money"},
                       {u"代收货款", "collect", "money"}});
    const std::string path = sheet.dir.File("openpyxl.xlsx");
    std::string output;
    ASSERT_TRUE(RunPythonScript(python, script, {path}, output)) << output;
    ASSERT_TRUE(Read(sheet, path)) << sheet.Error();
    ASSERT_EQ(sheet.tree.children.size(), 2u);
    EXPECT_EQ(sheet.Field(0, "number"), "XL0001");
    EXPECT_EQ(sheet.Field(1, "quantity"), "4");
    // No result yet: the cell shows nothing, as it would before the spreadsheet computed it.
    EXPECT_FALSE(sheet.Has(0, "total_fee"));
    EXPECT_FALSE(sheet.Has(1, "total_fee"));
    EXPECT_EQ(sheet.Field(0, "collect"), "1234567890.12");
    EXPECT_EQ(sheet.Field(1, "collect"), "99999999999.99");
}

// A sheet of 100,000 waybills of 30 columns, names, addresses and remarks as long as a user's,
// imports whole: the rows' bound counts what they really hold, and that stays within it.
TEST(HostileSheetImport, ASheetOf100000RowsOf30ColumnsImportsWhole)
{
    constexpr size_t kRows = 100000;
    constexpr size_t kColumns = 30;
    const std::vector<std::u16string> pool = {u"上海市浦东新区张江高科技园区碧波路690号3号楼",
                                              u"杭州市西湖区文三路478号华星时代广场A座12楼",
                                              u"华东物流（上海）有限公司",
                                              u"浙江宏达五金制品有限公司",
                                              u"易碎品，轻拿轻放，请勿倒置，到货后电话联系",
                                              u"13800138000",
                                              u"0571-88886666",
                                              u"钢材",
                                              u"纸箱",
                                              u"1250.50",
                                              u"张三",
                                              u"李四",
                                              u"月结",
                                              u"送货上门",
                                              u"广州市白云区机场路1388号白云物流园B区",
                                              u"回单两份，签字盖章后寄回"};
    std::vector<std::string> texts;
    std::vector<import_sheet_fixture::SheetHeading> headings;
    std::vector<std::u16string> headingTexts;
    std::vector<std::string> fields;
    for (size_t c = 0; c < kColumns; ++c) {
        headingTexts.push_back(u"列" + platform::Utf8ToUtf16String(std::to_string(c + 1)));
        fields.push_back("field_" + std::to_string(c + 1));
    }
    for (size_t c = 0; c < kColumns; ++c)
        headings.push_back({headingTexts[c].c_str(), fields[c].c_str(), "string"});
    for (const std::u16string& heading : headingTexts)
        texts.push_back(U8(heading));
    // Each cell one of the pool's texts, marked with its row's number so that rows differ.
    for (size_t k = 0; k < 997; ++k)
        texts.push_back(U8(pool[k % pool.size()]) + "#" + std::to_string(k));
    const auto textOf = [&](size_t r, size_t c) { return r == 0 ? c : kColumns + (r * 31 + c * 7) % 997; };
    ImportSheet sheet(headings);
    {
        const std::string bytes = inline_xlsx::SharedTextsXlsxOf(texts, kRows + 1, kColumns, textOf);
        const std::string path = sheet.dir.File("waybills.xlsx");
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::fclose(file);
    }
    ASSERT_TRUE(Read(sheet, sheet.dir.File("waybills.xlsx"))) << sheet.Error();
    ASSERT_EQ(sheet.tree.children.size(), kRows);
    size_t valueBytes = 0;
    for (size_t r : {size_t{0}, size_t{1}, kRows / 2, kRows - 1}) {
        ASSERT_EQ(sheet.tree.children[r]->children.size(), kColumns) << r;
        for (size_t c = 0; c < kColumns; ++c)
            EXPECT_EQ(sheet.Field(r, fields[c].c_str()), texts[textOf(r + 1, c)]) << r << "," << c;
    }
    for (const auto& row : sheet.tree.children)
        for (const auto& field : row->children)
            valueBytes += field->value.size() + field->name.size();
    // What the reader counted covers at least the texts and a node's bytes for each field, and
    // stays within the bound.
    EXPECT_GE(sheet.reader.HeldBytes(), valueBytes + kRows * kColumns * sizeof(CAPPParamItem));
    EXPECT_LE(sheet.reader.HeldBytes(), ImportSheetReader::kMaxHeldBytes);
    EXPECT_GE(sheet.reader.TextBytes(), valueBytes / 2);
    EXPECT_LE(sheet.reader.TextBytes(), ImportSheetReader::kMaxTextBytes);
    std::printf("held %zu MB, of them texts %zu MB, for %zu fields\n", sheet.reader.HeldBytes() >> 20,
                sheet.reader.TextBytes() >> 20, kRows * kColumns);
}
