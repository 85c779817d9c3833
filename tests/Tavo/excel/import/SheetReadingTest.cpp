// The shared reading loop and the employee and partner imports on real .xls sheets: headings
// mapped by exact text, empty headings, duplicate columns, constant columns, the cell check,
// and all-or-nothing results with the user's messages.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "Tavo/excel/import/EmployeePartnerImport.h"
#include "Tavo/excel/import/ImportSheetReader.h"
#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "src/params/ParamItem.h"
#include "tests/support/TempDir.h"

namespace
{

using Sheet = std::vector<std::vector<std::u16string>>;

// Saves the rows as a one-sheet .xls in dir and returns its path. Empty strings leave the cell
// unwritten. The file name is fixed, so a second call with the same dir replaces the earlier
// sheet, and each sheet has to be read before the next is written.
std::string WriteSheet(const TempDir& dir, const Sheet& rows)
{
    YExcel::BasicExcel book;
    book.New(1);
    YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty())
                sheet->Cell(static_cast<int>(r), static_cast<int>(c))->SetWString(rows[r][c]);
    const std::string path = dir.File("sheet.xls");
    EXPECT_TRUE(book.SaveAs(path.c_str()));
    return path;
}

// The caption is taken as bytes in the program's code page, like the narrow literals here. A
// maxLength of 0 is the default for columns whose length isn't under test.
ImportColumn Column(const char* name, const char* caption, const char* kind = "string", int maxLength = 0)
{
    ImportColumn c;
    c.name = name;
    c.caption = caption;
    c.kind = kind;
    c.maxLength = maxLength;
    return c;
}

// Needed where a narrow literal, which is GBK, is compared with text the reader hands out in
// UTF-8.
std::string U8(const char* gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// The rows of the tree as "field=value;..." lines, values in the program's code page.
std::vector<std::string> Rows(const CAPPParamItem& tree)
{
    std::vector<std::string> out;
    for (const auto& row : tree.children) {
        std::string line;
        for (const auto& field : row->children)
            line += field->name + "=" + platform::Utf8ToGbkString(field->value) + ";";
        out.push_back(line);
    }
    return out;
}

// The reader works on the members above it, so they must be declared first. Tests set columns
// after construction and may run several reads on one object; tree, stop and error then still hold
// what the previous read left.
struct Reading {
    std::vector<ImportColumn> columns;
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    CString error;
    CAPPParamItem tree;
    ImportSheetReader reader{columns, stop, progress, error};
};

} // namespace

// Two empty headings are passed over, while four in a row end the header, so 手机号码 behind them is
// ignored. Outer spaces and line breaks are removed before matching but inner spaces are not:
// "手机号码 " matches and "姓 名" doesn't. Cells are trimmed too, and one left empty adds no field to
// its row. A sheet with only a header is a success with no rows.
TEST(SheetReading, HeadingsMapByTheirExactTextAndEmptyOnesEndTheHeader)
{
    TempDir dir;
    Reading r;
    r.columns = {Column("name", "姓名"), Column("mobile", "手机号码"), Column("remark", "备注")};
    struct Case {
        const char* what;
        Sheet sheet;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"two empty headings between",
         {{u"姓名", u"", u"", u"手机号码"}, {u"张三", u"x", u"y", u"139"}},
         {"name=张三;mobile=139;"}},
        {"four empty headings end the header",
         {{u"姓名", u"", u"", u"", u"", u"手机号码"}, {u"张三", u"", u"", u"", u"", u"139"}},
         {"name=张三;"}},
        {"line break inside a heading",
         {{u"手机\r\n号码", u"姓名"}, {u"139", u"张三"}},
         {"mobile=139;name=张三;"}},
        {"case and inner spaces differ", {{u"姓 名", u"手机号码 "}, {u"张三", u"139"}}, {"mobile=139;"}},
        {"left column wins", {{u"姓名", u"姓名"}, {u"张三", u"李四"}}, {"name=张三;"}},
        {"spaces count as empty, a full-width space does not",
         {{u"姓名", u"备注"}, {u"  张三 ", u"   "}, {u"李四", u"\u3000"}},
         {"name=张三;", "name=李四;remark=\xA1\xA1;"}},
        {"header only", {{u"姓名"}}, {}},
    };
    for (const Case& c : cases) {
        const std::string path = WriteSheet(dir, c.sheet);
        // All cases share one reader and one tree, so this also checks that a read replaces the
        // rows of the one before.
        r.stop = false;
        EXPECT_TRUE(r.reader.Read(path.c_str(), "ui_employee", r.tree, ImportReadOptions{}, nullptr))
            << c.what;
        EXPECT_EQ(Rows(r.tree), c.rows) << c.what;
        EXPECT_EQ(r.tree.name, "ui_employee");
        EXPECT_EQ(r.tree.type, "table");
    }
}

// An unknown description such as 休假 doesn't fail the read; the row just lacks the field.
TEST(SheetReading, ConstantColumnsStoreTheCodeOfTheirDescription)
{
    TempDir dir;
    Reading r;
    ImportColumn state = Column("state", "状态");
    state.lookupTable = "RZ_CONSTANT";
    state.lookupFlag = true;
    r.columns = {Column("name", "姓名"), state};
    // The lookup gets the cell text in UTF-8 and returns the code to store. An empty string means
    // no match. It accepts the code itself as well, so 在职 and 1 both give 1.
    r.reader.SetConstantLookup([](const ImportColumn&, const std::string& text) {
        if (text == U8("在职") || text == "1")
            return std::string("1");
        return std::string();
    });
    const std::string path =
        WriteSheet(dir, {{u"姓名", u"状态", u"状态"}, {u"甲", u"在职", u"1"}, {u"乙", u"休假", u""}});
    ImportReadOptions plainOnly;
    // With this option a lookup column may fill its field twice, so the two 状态 columns give
    // state=1 twice. The default options used further down keep only the left one.
    plainOnly.duplicatesOnlyForPlainColumns = true;
    ASSERT_TRUE(r.reader.Read(path.c_str(), "t", r.tree, plainOnly, nullptr));
    EXPECT_EQ(Rows(r.tree), (std::vector<std::string>{"name=甲;state=1;state=1;", "name=乙;"}));
    ASSERT_TRUE(r.reader.Read(path.c_str(), "t", r.tree, ImportReadOptions{}, nullptr));
    EXPECT_EQ(Rows(r.tree), (std::vector<std::string>{"name=甲;state=1;", "name=乙;"}));
}

// A file that opens but isn't a workbook and a file that can't be opened share the same prefix and
// differ in the reason after it.
TEST(SheetReading, UnreadableWorkbooksGiveTheReadFailureAndNoRows)
{
    TempDir dir;
    Reading r;
    r.columns = {Column("name", "姓名")};
    const std::string bad = dir.File("bad.xls");
    FILE* f = std::fopen(bad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a workbook", f);
    std::fclose(f);
    // A leftover row from earlier use: the failed read must clear the tree, not merely add nothing
    // to it.
    r.tree.AddChild("stale", "1");
    EXPECT_FALSE(r.reader.Read(bad.c_str(), "t", r.tree, ImportReadOptions{}, nullptr));
    EXPECT_STREQ(r.error, "读取Excel文件失败：文件不是Excel工作簿");
    EXPECT_TRUE(r.tree.children.empty());
    EXPECT_FALSE(r.reader.Read(dir.File("missing.xls").c_str(), "t", r.tree, ImportReadOptions{}, nullptr));
    EXPECT_STREQ(r.error, "读取Excel文件失败：文件无法打开");
}

// The flag goes up inside the row callback, as a cancel during the read would. Keep is still
// returned, so it is the flag and not the verdict that ends the read.
TEST(SheetReading, AStopBeforeTheEndLeavesNoRows)
{
    TempDir dir;
    Reading r;
    r.columns = {Column("name", "姓名")};
    const std::string path = WriteSheet(dir, {{u"姓名"}, {u"甲"}, {u"乙"}, {u"丙"}});
    int seen = 0;
    EXPECT_FALSE(r.reader.Read(path.c_str(), "t", r.tree, ImportReadOptions{}, [&](CAPPParamItem&, int) {
        if (++seen == 2)
            r.stop = true;
        return ImportRowVerdict::Keep;
    }));
    // Even the first row, which was read and kept before the stop, has to be gone.
    EXPECT_TRUE(r.tree.children.empty());
    // 丙 never reaches the callback: the flag is noticed before the third row.
    EXPECT_EQ(seen, 2);
}

TEST(SheetReading, ProgressClimbsToHalfAsRowsAreRead)
{
    TempDir dir;
    Reading r;
    r.columns = {Column("name", "姓名")};
    Sheet sheet = {{u"姓名"}};
    for (int i = 0; i < 99; ++i)
        sheet.push_back({u"甲" + platform::Utf8ToUtf16String(std::to_string(i))});
    const std::string path = WriteSheet(dir, sheet);
    ASSERT_TRUE(r.reader.Read(path.c_str(), "t", r.tree, ImportReadOptions{}, nullptr));
    EXPECT_EQ(r.tree.children.size(), 99u);
    // The header counts as a row, so the last of 100 rows has index 99 and the integer division
    // cuts 49.5 down to 49. Reading alone doesn't quite reach 50.
    EXPECT_EQ(r.progress.load(), 49); // 50 * 99 / 100
}

// A row with no cells filled is skipped, but one that has a mobile number and no name is an error,
// and the good row before it is discarded too.
TEST(EmployeeImport, ARowWithoutANameStopsTheWholeImport)
{
    TempDir dir;
    Reading r;
    r.columns = {Column("name", "姓名"), Column("mobile", "手机号码")};
    std::string path = WriteSheet(dir, {{u"姓名", u"手机号码"}, {u"甲", u"1"}, {u"", u""}, {u"乙", u"2"}});
    EXPECT_TRUE(ImportEmployees(r.reader, path.c_str(), "t", r.tree, r.error));
    EXPECT_EQ(Rows(r.tree), (std::vector<std::string>{"name=甲;mobile=1;", "name=乙;mobile=2;"}));

    path = WriteSheet(dir, {{u"姓名", u"手机号码"}, {u"甲", u"1"}, {u"", u"2"}, {u"乙", u"3"}});
    EXPECT_FALSE(ImportEmployees(r.reader, path.c_str(), "t", r.tree, r.error));
    EXPECT_STREQ(r.error, "【姓名】不能为空，请把为空的填写后再导入！");
    EXPECT_TRUE(r.tree.children.empty());
}

// A repeated name is dropped silently, so 甲公司 keeps 1250.50 and not 9. An empty credit cell is no
// error and leaves the field out.
TEST(PartnerImport, NamesAreRequiredFirstRowsWinAndCellsAreChecked)
{
    TempDir dir;
    Reading r;
    // Length is measured in UTF-8 bytes: five Chinese characters make 15 and exceed the limit of
    // 12, while four would just fit.
    r.columns = {Column("name", "客户名称", "string", 12), Column("credit", "信用额度", "money"),
                 Column("remark", "备注", "string", 12)};
    std::string path = WriteSheet(
        dir, {{u"客户名称", u"信用额度"}, {u"甲公司", u"1,250.50"}, {u"甲公司", u"9"}, {u"乙公司", u""}});
    EXPECT_TRUE(ImportPartners(r.reader, "rz_customer", path.c_str(), "t", r.tree, r.error));
    EXPECT_EQ(Rows(r.tree), (std::vector<std::string>{"name=甲公司;credit=1250.50;", "name=乙公司;"}));

    struct Case {
        const char* kind;
        Sheet sheet;
        const char* message;
    };
    // The partner kind picks the label in the name message, whatever the column's caption:
    // rz_carrier says 承运商名称 although the heading is 客户名称. Unlike the employee import, an empty row
    // between filled ones is an error here. Row numbers in messages count from 1 with the header
    // included, so the second data row is 第3行.
    const Case cases[] = {
        {"rz_carrier",
         {{u"客户名称"}, {u"甲"}, {u""}, {u"乙"}},
         "【承运商名称】不能为空，请把为空的填写后再导入！"},
        {"rz_supplier", {{u"客户名称"}, {u""}, {u"乙"}}, "【供应商名称】不能为空，请把为空的填写后再导入！"},
        {"wms_customer",
         {{u"客户名称", u"信用额度"}, {u"", u"5"}},
         "【客户名称】不能为空，请把为空的填写后再导入！"},
        {"rz_customer",
         {{u"客户名称", u"信用额度"}, {u"甲", u"1"}, {u"乙", u"abc"}},
         "【信用额度】字段的值有误!值为：abc,在第3行"},
        {"rz_customer",
         {{u"客户名称", u"备注"}, {u"甲", u"甲乙丙丁五"}},
         "【备注】字段的长度超长!值为：甲乙丙丁五,长度不能超过12个字符,字符长度为15"},
        // A failed check on the name leaves the row without one: the name message replaces it.
        {"rz_customer", {{u"客户名称"}, {u"甲乙丙丁五"}}, "【客户名称】不能为空，请把为空的填写后再导入！"},
    };
    for (const Case& c : cases) {
        path = WriteSheet(dir, c.sheet);
        // Flag and message are shared by all cases. Clearing both keeps an earlier failure from
        // ending this read or from passing its text off as this case's message.
        r.stop = false;
        r.error.Empty();
        EXPECT_FALSE(ImportPartners(r.reader, c.kind, path.c_str(), "t", r.tree, r.error)) << c.message;
        EXPECT_STREQ(r.error, c.message);
        EXPECT_TRUE(r.tree.children.empty()) << c.message;
    }
}
