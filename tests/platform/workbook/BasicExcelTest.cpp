// The workbook kit: what it refuses, and what an independent reader (python3-xlrd) finds in the
// files it saves, including strings split over continuation records and files large enough to
// need an extended sector table.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/workbook/BasicExcel.h"
#include "tests/platform/workbook/WorkbookFixtures.h"
#include "tests/support/SpreadsheetPeer.h"
#include "tests/support/TempDir.h"

using YExcel::BasicExcel;
using YExcel::BasicExcelCell;
using YExcel::BasicExcelWorksheet;

namespace
{

// Narrow literals here are code page 936; the reader answers in UTF-8.
using fixtures::GbkAsUtf8;
using fixtures::Utf8;

// Each test gets its own fixture object, so its own empty folder and its own search for the
// interpreter. The tests share the path from building a book, through ReadBack, to comparing the
// PeerSheet values.
class BasicExcelPeerTest : public ::testing::Test
{
  protected:
    // GTEST_SKIP in SetUp keeps the test body from running, so ReadBack can rely on `python` not
    // being empty.
    void SetUp() override
    {
        python = FindXlrdPython();
        if (python.empty())
            GTEST_SKIP() << "python3-xlrd is not installed (scripts/setup installs it); "
                            "the files cannot be read back by an independent reader";
    }
    // This returns a value, so it can't use the ASSERT macros, which need a void function. A
    // failed save or read is recorded and the sheets come back as they are, perhaps none, so
    // callers must assert the count before they index.
    std::vector<PeerSheet> ReadBack(const BasicExcel& book)
    {
        // The name is fixed: a second call within one test writes to the same path.
        const std::string path = dir.File("book.xls");
        EXPECT_TRUE(book.SaveAs(path.c_str()));
        std::vector<PeerSheet> sheets;
        std::string error;
        EXPECT_TRUE(ReadXlsWithPeer(python, path, sheets, error)) << error;
        return sheets;
    }

    std::string python;
    TempDir dir;
};

} // namespace

TEST(BasicExcel, NewSheetsAreNumberedAndRenamedOnlyToValidUnusedNames)
{
    BasicExcel book;
    book.New(2);
    ASSERT_EQ(book.GetTotalWorkSheets(), 2);
    ASSERT_NE(book.GetWorksheet(u"Sheet1"), nullptr);
    ASSERT_NE(book.GetWorksheet(u"Sheet2"), nullptr);
    struct Case {
        std::u16string from;
        std::u16string to;
        bool renamed;
    };
    // The rows run in order on one book, and each starts from the names the earlier ones left. The
    // first turns Sheet1 into sheet1, the refused rows must leave that name alone, and the row
    // with 31 letters sets the name that the last row starts from. A row can't be moved without
    // checking `from` in those after it.
    const Case cases[] = {
        {u"Sheet1", u"sheet1", true},  // its own name in another case
        {u"Sheet1", u"SHEET2", false}, // another sheet's name, whatever the case
        {u"Sheet9", u"x", false},      // no such sheet
        {u"sheet1", u"", false},
        {u"sheet1", u"a/b", false},
        {u"sheet1", u"[x]", false},
        {u"sheet1", u"what?", false},
        {u"sheet1", std::u16string(32, u'a'), false},
        {u"sheet1", std::u16string(31, u'a'), true},
        {std::u16string(31, u'a'), u"运单明细", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(book.RenameWorksheet(c.from, c.to), c.renamed) << Utf8(c.from) << " -> " << Utf8(c.to);
        if (c.renamed) {
            EXPECT_NE(book.GetWorksheet(c.to), nullptr);
        }
    }
}

TEST(BasicExcel, CellsOutsideTheFormatAreRefusedAndLongTextsCutToWhatACellHolds)
{
    BasicExcel book;
    book.New(1);
    BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
    ASSERT_NE(sheet, nullptr);
    // Rows run from 0 to 65535 and columns from 0 to 255. The first value past each upper edge
    // gives null, as does a negative row, while the last corner cell must still be there.
    EXPECT_EQ(sheet->Cell(-1, 0), nullptr);
    EXPECT_EQ(sheet->Cell(65536, 0), nullptr);
    EXPECT_EQ(sheet->Cell(0, 256), nullptr);
    EXPECT_NE(sheet->Cell(65535, 255), nullptr);
    BasicExcelCell* cell = sheet->Cell(0, 0);
    // A text over the limit is shortened and kept, not refused: 40000 units go in and exactly
    // kMaxText come out.
    cell->SetWString(std::u16string(40000, u'x'));
    EXPECT_EQ(cell->GetWString().size(), BasicExcelCell::kMaxText);
}

TEST(BasicExcel, SaveIntoAMissingFolderFailsAndLeavesNoFile)
{
    TempDir dir;
    BasicExcel book;
    book.New(1);
    const std::string path = dir.File("no-such-folder/book.xls");
    EXPECT_FALSE(book.SaveAs(path.c_str()));
    EXPECT_FALSE(PathFileExists(path.c_str()));
    // An empty path is refused by a false return too, like the missing folder.
    EXPECT_FALSE(book.SaveAs(""));
}

TEST(BasicExcel, SavesACompoundFileHoldingTheWorkbookStream)
{
    BasicExcel book;
    book.New(1);
    const std::vector<BYTE> bytes = book.Serialize();
    // The least size is a 512-byte header and 4096 bytes of stream; the compound file format puts
    // streams shorter than 4096 in the mini stream instead. This has to be an ASSERT because the
    // checks below index up to byte 517.
    ASSERT_GE(bytes.size(), 512U + 4096U);
    EXPECT_EQ(bytes.size() % 512, 0U);
    const BYTE signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
    // The stream starts in sector 0 with the BIFF8 globals' BOF record.
    EXPECT_EQ(bytes[512], 0x09);
    // Numbers are stored low byte first, so 09 08 is record type 0x0809. Bytes 514 and 515 hold
    // the record's length, which is not checked here.
    EXPECT_EQ(bytes[513], 0x08);
    // The body starts after the four-byte record header, at 512 + 4 = 516. Its first field is the
    // version, 0x0600, stored as 00 06.
    EXPECT_EQ(bytes[516], 0x00);
    EXPECT_EQ(bytes[517], 0x06);
}

TEST_F(BasicExcelPeerTest, TextsNumbersAndIntegersReadBackCellByCell)
{
    BasicExcel book;
    book.New(2);
    ASSERT_TRUE(book.RenameWorksheet(u"Sheet1", u"sheet1"));
    BasicExcelWorksheet* sheet = book.GetWorksheet(u"sheet1");
    sheet->Cell(0, 0)->SetWString(u"序号");
    sheet->Cell(0, 1)->SetWString(u"收货单位 \"华东\"");
    // An empty text is still a cell: the reader is expected to report a text of no characters at
    // row 1, column 0, not a gap.
    sheet->Cell(1, 0)->SetWString(u"");
    sheet->Cell(1, 1)->SetWString(u"序号"); // a repeated text shares its table entry
    sheet->Cell(2, 0)->SetDouble(12.5);
    sheet->Cell(2, 1)->SetDouble(-0.125);
    sheet->Cell(3, 0)->SetInteger(7);
    sheet->Cell(3, 1)->SetInteger(-536870912); // the smallest packed integer
    sheet->Cell(3, 2)->SetInteger(536870912);  // past it: a full number
    // The value is 2 to the power 53, 9007199254740992, the end of the range in which a double
    // holds every integer exactly, so it must come back without rounding.
    sheet->Cell(3, 3)->SetInteger(9007199254740993LL - 1);
    // Row 4 is left empty and this cell is in the last column, so the saved sheet has gaps in both
    // directions.
    sheet->Cell(5, 255)->SetWString(u"￥");
    book.GetWorksheet(u"Sheet2")->Cell(0, 0)->SetWString(u"第二页");

    const std::vector<PeerSheet> sheets = ReadBack(book);
    ASSERT_EQ(sheets.size(), 2U);
    EXPECT_EQ(sheets[0].name, "sheet1");
    EXPECT_EQ(sheets[1].name, "Sheet2");
    using Cell = std::pair<std::string, std::string>;
    // Keys are zero-based row and column. The peer gives every number as a floating-point text,
    // which is why the integer 7 is expected as 7.0.
    const std::map<std::pair<int, int>, Cell> expected = {
        {{0, 0}, {"text", GbkAsUtf8("序号")}},
        {{0, 1}, {"text", GbkAsUtf8("收货单位 \"华东\"")}},
        {{1, 0}, {"text", ""}},
        {{1, 1}, {"text", GbkAsUtf8("序号")}},
        {{2, 0}, {"number", "12.5"}},
        {{2, 1}, {"number", "-0.125"}},
        {{3, 0}, {"number", "7.0"}},
        {{3, 1}, {"number", "-536870912.0"}},
        {{3, 2}, {"number", "536870912.0"}},
        {{3, 3}, {"number", "9007199254740992.0"}},
        {{5, 255}, {"text", GbkAsUtf8("￥")}},
    };
    // Comparing whole maps also fails on a cell that was never set, which looking up the expected
    // keys one by one would miss.
    EXPECT_EQ(sheets[0].cells, expected);
    EXPECT_EQ(sheets[1].cells.at({0, 0}).second, GbkAsUtf8("第二页"));
}

TEST_F(BasicExcelPeerTest, LongTextsAndManyStringsCrossContinuationRecordsWhole)
{
    BasicExcel book;
    book.New(1);
    BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
    // A text far past one record, and a run of strings whose headers meet every record edge.
    std::u16string longText;
    // The characters need two bytes each, so the text takes 40000 bytes, and at 8224 a record that
    // is at least five records. The pattern repeats only after 500 characters, so a lost or
    // shifted piece shows up in the comparison.
    for (int i = 0; i < 20000; ++i)
        longText += static_cast<char16_t>(u'一' + i % 500);
    sheet->Cell(0, 0)->SetWString(longText);
    // Between 0 and 6 letters x are added, so string lengths keep changing and the record edges
    // fall at different places in them. Row 3000 gets four, as 3000 % 7 is 4. The row number makes
    // every text different.
    for (int row = 1; row <= 3000; ++row)
        sheet->Cell(row, 0)->SetWString(u"运单" + std::u16string(static_cast<size_t>(row % 7), u'x') +
                                        platform::GbkToUtf16String(std::to_string(row)));
    const std::vector<PeerSheet> sheets = ReadBack(book);
    ASSERT_EQ(sheets.size(), 1U);
    EXPECT_EQ(sheets[0].cells.at({0, 0}).second, Utf8(longText));
    for (int row = 1; row <= 3000; ++row) {
        const std::string want =
            GbkAsUtf8("运单") + std::string(static_cast<size_t>(row % 7), 'x') + std::to_string(row);
        // An ASSERT stops at the first wrong row; one string read out of step would otherwise fail
        // thousands of rows after it.
        ASSERT_EQ(sheets[0].cells.at({row, 0}).second, want) << row;
    }
}

TEST_F(BasicExcelPeerTest, AWorkbookPastSevenMegabytesUsesTheExtendedSectorTable)
{
    BasicExcel book;
    book.New(1);
    BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
    // The row number at the end keeps all 130 texts distinct, so that they can't share one table
    // entry. They hold over 4160000 characters, or 8320000 bytes at two bytes each.
    for (int row = 0; row < 130; ++row)
        sheet->Cell(row, 0)->SetWString(std::u16string(32000, static_cast<char16_t>(u'A' + row % 26)) +
                                        platform::GbkToUtf16String(std::to_string(row)));
    // The header of a compound file has room for 109 sector table entries; each table sector lists
    // 128 sectors of 512 bytes. That covers 7143424 bytes, and only a larger file needs the
    // extended table, so a smaller one would make this test prove nothing.
    ASSERT_GT(book.Serialize().size(), 109U * 128U * 512U);
    const std::vector<PeerSheet> sheets = ReadBack(book);
    ASSERT_EQ(sheets.size(), 1U);
    ASSERT_EQ(sheets[0].cells.size(), 130U);
    // The last row is the one furthest into the file. 129 % 26 is 25, so its text is 32000 letters
    // Z followed by 129.
    EXPECT_EQ(sheets[0].cells.at({129, 0}).second,
              std::string(32000, static_cast<char>('A' + 129 % 26)) + "129");
}
