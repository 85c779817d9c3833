// The workbook reader: .xls and .xlsx files made here record by record, read into the model and
// shown through the automation objects the import routines call; damaged, encrypted, hostile
// and oversized files give a reason and no cells. An independent reader (python3-xlrd) agrees
// with us on the fixtures.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "platform/workbook/CompoundFile.h"
#include "platform/workbook/WorkbookAutomation.h"
#include "platform/workbook/WorkbookFormat.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/platform/workbook/WorkbookFixtures.h"
#include "tests/support/SpreadsheetPeer.h"
#include "tests/support/TempDir.h"

using fixtures::BiffBook;
using fixtures::Bytes;
using platform::WorkbookError;
using platform::WorkbookModel;

using fixtures::Utf8;

namespace
{

// Record types passed to BiffBook::Global for workbook-wide records and to BiffBook::Cell for the
// records of a sheet. Cell calls belong to the Sheet call before them, so the order of calls in a
// fixture is the order of records in the stream.
constexpr unsigned kSst = 0x00FC, kContinue = 0x003C, kLabelSst = 0x00FD, kNumber = 0x0203, kRk = 0x027E,
                   kMulRk = 0x00BD, kBoolErr = 0x0205, kFormula = 0x0006, kString = 0x0207, kLabel = 0x0204,
                   kBlank = 0x0201, kXf = 0x00E0, kFormat = 0x041E, kWindow1 = 0x003D, kCodePage = 0x0042,
                   kFilePass = 0x002F, kDateMode = 0x0022;

// The six bytes that open a single-cell record: row, column and cell format, 16 bits each, with
// row and column counted from zero. CellHead(3, 1, 16) is therefore B4 in cell format 16. A MulRk
// record doesn't start this way, because it carries one format per value.
Bytes CellHead(unsigned row, unsigned column, unsigned xf)
{
    Bytes b;
    b.U16(row).U16(column).U16(xf);
    return b;
}

// Packs an integer as an RK number: the value sits in the upper 30 bits, bit 1 marks an integer
// and bit 0 asks the reader to divide by 100. RkInteger(85, true) is 85 * 4 + 3 = 343 and reads as
// 0.85; RkInteger(7) is 30 and reads as 7. The value has to fit in 30 bits.
DWORD RkInteger(int value, bool hundredths = false)
{
    return (static_cast<DWORD>(value) << 2) | 2 | (hundredths ? 1 : 0);
}

// The globals every .xls fixture shares: sixteen style formats, then cell formats 16 (#,##0.00
// through a format of the file's own), 17 (date) and 18 (percent).
void StandardGlobals(BiffBook& book, unsigned activeSheet)
{
    book.Global(kCodePage, Bytes().U16(1200));
    // The sixth word is the zero-based index of the active sheet. StandardXls passes 1, which is
    // why GetActiveSheet must answer with the second sheet.
    book.Global(kWindow1,
                Bytes().U16(0).U16(0).U16(100).U16(100).U16(0).U16(activeSheet).U16(0).U16(1).U16(600));
    // Format 164 must exist under this number because cell format 16 below refers to it. The 8 is
    // the length of the pattern in characters and has to change with it.
    book.Global(kFormat, Bytes().U16(164).U16(8).Chars(u"#,##0.00", false));
    // Cell formats are known by their position in the stream, so these sixteen take 0 to 15 and
    // the three after them 16, 17 and 18. Adding or moving one shifts the meaning of the format
    // number in the fixtures' cells.
    for (int i = 0; i < 16; ++i)
        book.Global(kXf, BiffBook::Xf(0));
    book.Global(kXf, BiffBook::Xf(164));
    // Formats 14 and 9 are built into the file format, so they need no Format record of their own.
    book.Global(kXf, BiffBook::Xf(14));
    book.Global(kXf, BiffBook::Xf(9));
}

// Shared strings: a Chinese heading, a rich string, a string split over a continuation that
// switches from one byte to two per character, and a string with extension data.
void StandardStrings(BiffBook& book)
{
    Bytes sst;
    // The total number of references and the number of distinct strings. The second must match the
    // strings that follow, here and in the continuation together.
    sst.U32(4).U32(4);
    sst.U16(3).Chars(u"运单号", true);
    // Flag 0x08 announces formatting runs: their count stands before the characters and four bytes
    // per run stand after them. A reader that doesn't skip those four bytes starts the next string
    // in the wrong place.
    sst.U16(4).U8(0x08).U16(1).Raw("Bold").U16(0).U16(1); // one formatting run
    // Ten characters are promised but five are given, one byte each. The other five come from the
    // Continue record.
    sst.U16(10).U8(0).Raw("ABCDE");
    book.Global(kSst, sst);
    Bytes more;
    // Characters resumed in a continuation start with a fresh flag byte, here 1 for two bytes
    // each. "FG收货人" supplies the missing five characters, and without the flag byte the reader
    // would take them at the wrong width.
    more.U8(1);
    for (char16_t c : std::u16string(u"FG收货人"))
        more.U16(c);
    // Flag 0x04 announces extension data: its size, 2 bytes, is given before the text, and the
    // data itself follows the characters and has to be skipped.
    more.U16(3).U8(0x04).U32(2).Raw("ext").U16(0);
    // The continuation must come directly after the string table, since a Continue record extends
    // the record before it.
    book.Global(kContinue, more);
}

// Two sheets, the second active, whose cells span B3:F7 and cover the cell record types named
// above. XlsCellsShowAsTheSpreadsheetShowsThem lists the expected text of each, so a changed cell
// needs a changed case there; the damage tests cut and patch the same bytes.
std::vector<BYTE> StandardXls()
{
    BiffBook book;
    StandardGlobals(book, 1);
    StandardStrings(book);
    book.Sheet(u"封面");
    book.Cell(kLabel, CellHead(0, 0, 15).U16(2).Chars(u"封面", true));
    book.Sheet(u"数据");
    // The used range starts at B3.
    book.Cell(kLabelSst, CellHead(2, 1, 15).U32(0));
    // The indices follow the order in StandardStrings: 1 is the rich string, 2 the split one and 3
    // the one with extension data.
    book.Cell(kLabelSst, CellHead(2, 2, 15).U32(1));
    book.Cell(kLabelSst, CellHead(2, 3, 15).U32(2));
    book.Cell(kLabelSst, CellHead(2, 4, 15).U32(3));
    book.Cell(kNumber, CellHead(3, 1, 16).F64(1200.5));
    // Day 45356 counted from 1900 is 2024/3/5, shown as a date through cell format 17.
    book.Cell(kRk, CellHead(3, 2, 17).U32(RkInteger(45356)));
    // One record for a run of cells: row 3, first column 3, then a format and a value for each
    // cell, then last column 4. D4 gets 0.85 in the percent format and shows 85%; E4 gets a plain
    // 7.
    book.Cell(kMulRk,
              Bytes().U16(3).U16(3).U16(18).U32(RkInteger(85, true)).U16(15).U32(RkInteger(7)).U16(4));
    // The second byte tells the kinds apart: 0 makes the first byte a boolean, 1 makes it an error
    // code. The next record uses 0x2A, the code of #N/A.
    book.Cell(kBoolErr, CellHead(4, 1, 15).U8(1).U8(0));
    book.Cell(kBoolErr, CellHead(4, 2, 15).U8(0x2A).U8(1));
    // The double is the result stored with the formula. The expression after it has length zero,
    // so there is nothing to evaluate and 3.5 can come only from the stored result.
    book.Cell(kFormula, CellHead(4, 3, 15).F64(3.5).U16(0).U32(0).U16(0));
    // 0xFFFF in the top two bytes of the result means that it isn't a number, and the first byte 0
    // means that it is text. The text is in the String record that follows, so the two records
    // must stay together.
    book.Cell(kFormula,
              CellHead(4, 4, 15).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U16(0xFFFF).U16(0).U32(0).U16(0));
    book.Cell(kString, Bytes().U16(4).Chars(u"公式文本", true));
    book.Cell(kLabel, CellHead(5, 1, 15).U16(11).Chars(u"13812345678", false));
    // The ideographic spaces belong to the text and must come back untrimmed.
    book.Cell(kLabel, CellHead(5, 2, 15).U16(3).Chars(u"\u3000甲\u3000", true));
    // An empty but formatted F7. It has no text, yet it stretches the used range to row 7 and
    // column F.
    book.Cell(kBlank, CellHead(6, 5, 15));
    return book.File();
}

// Returns the path even when the file can't be created, so such a failure appears in the caller as
// a workbook that doesn't open. The name's bytes go to fopen unchanged, which lets a caller choose
// their encoding.
std::string WriteFile(const TempDir& dir, const std::string& name, const std::vector<BYTE>& bytes)
{
    const std::string path = dir.File(name);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

// Row and column count from one and from A1, not from the start of the used range, so B3 is (3,
// 2).
std::string Shown(const CRange& cells, long row, long column)
{
    return Utf8(cells.GetItem(row, column).GetText());
}

} // namespace

TEST(WorkbookReader, XlsCellsShowAsTheSpreadsheetShowsThem)
{
    TempDir dir;
    const std::string path = WriteFile(dir, "book.xls", StandardXls());
    CApplication app;
    ASSERT_TRUE(app.CreateDispatch("Excel.Application"));
    const CWorkbook book = app.GetWorkbooks().Add(path.c_str());
    ASSERT_TRUE(book.IsOpen());
    // Both sheets are counted, while the active one comes from the index in the Window1 record.
    EXPECT_EQ(book.GetSheetCount(), 2);
    const CWorksheet sheet = book.GetActiveSheet();
    EXPECT_EQ(Utf8(sheet.GetName()), Utf8(u"数据"));
    // B3:F7, counted from its own first cell.
    EXPECT_EQ(sheet.GetUsedRange().GetRows().GetCount(), 5);
    EXPECT_EQ(sheet.GetUsedRange().GetColumns().GetCount(), 5);
    const CRange cells = sheet.GetCells();
    struct Case {
        long row, column;
        std::u16string shown;
    };
    // Positions are those of StandardXls plus one: CellHead(3, 2, 17) is looked up at (4, 3). A1
    // lies outside the used range and F7 is blank; both must show empty text.
    const Case cases[] = {
        {1, 1, u""},         {3, 2, u"运单号"},      {3, 3, u"Bold"},           {3, 4, u"ABCDEFG收货人"},
        {3, 5, u"ext"},      {4, 2, u"1,200.50"},    {4, 3, u"2024/3/5"},       {4, 4, u"85%"},
        {4, 5, u"7"},        {5, 2, u"TRUE"},        {5, 3, u"#N/A"},           {5, 4, u"3.5"},
        {5, 5, u"公式文本"}, {6, 2, u"13812345678"}, {6, 3, u"\u3000甲\u3000"}, {7, 6, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(cells, c.row, c.column), Utf8(c.shown)) << c.row << "," << c.column;
}

TEST(WorkbookReader, TheKitsOwnFilesReadBack)
{
    YExcel::BasicExcel book;
    book.New(2);
    YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
    ASSERT_NE(sheet, nullptr);
    sheet->Cell(0, 0)->SetWString(u"运单号");
    sheet->Cell(0, 1)->SetInteger(42);
    sheet->Cell(1, 0)->SetDouble(2.25);
    // Enough distinct strings to split the string table over continuation records.
    for (int i = 0; i < 3000; ++i)
        sheet->Cell(2 + i, 2)->SetWString(u"货物名称" + platform::Utf8ToUtf16String(std::to_string(i)));
    // The kit's writer makes the file bytes in memory and the reader takes them straight from
    // there, so a disagreement between the two about the format shows here.
    const std::vector<BYTE> bytes = book.Serialize();
    WorkbookModel model;
    ASSERT_EQ(platform::LoadWorkbook(bytes, model), WorkbookError::None);
    ASSERT_EQ(model.sheets.size(), 2u);
    const platform::WorkbookSheet& first = model.sheets[0];
    EXPECT_EQ(Utf8(platform::WorkbookCellText(*first.Find(0, 0), model)), Utf8(u"运单号"));
    EXPECT_EQ(Utf8(platform::WorkbookCellText(*first.Find(0, 1), model)), "42");
    EXPECT_EQ(Utf8(platform::WorkbookCellText(*first.Find(1, 0), model)), "2.25");
    // The last of the 3000 numbered strings, at row 3001. A string lost or misread at a boundary
    // between continuation records would displace the ones after it, so the end of the table is
    // the telling place.
    EXPECT_EQ(Utf8(platform::WorkbookCellText(*first.Find(2 + 2999, 2), model)), Utf8(u"货物名称2999"));
}

TEST(WorkbookReader, SmallStreamsAreReadFromTheMiniStream)
{
    BiffBook book;
    StandardGlobals(book, 0);
    book.Sheet(u"Sheet1");
    book.Cell(kLabel, CellHead(0, 0, 15).U16(3).Chars(u"运单号", true));
    book.Cell(kNumber, CellHead(1, 0, 16).F64(1200.5));
    // Stream gives the bare workbook stream, without the container that File puts around it, so
    // that the test can choose its own container.
    const std::vector<BYTE> stream = book.Stream();
    // Compound files keep streams under 4096 bytes in the mini stream. If the fixture grew past
    // that, the test would no longer be about the mini stream, so it stops here.
    ASSERT_LT(stream.size(), 4096u);
    WorkbookModel model;
    ASSERT_EQ(platform::LoadWorkbook(fixtures::MiniStreamCompoundFile(u"Workbook", stream), model),
              WorkbookError::None);
    EXPECT_EQ(Utf8(model.TextOf(*model.sheets[0].Find(0, 0))), Utf8(u"运单号"));
    EXPECT_EQ(Utf8(platform::WorkbookCellText(*model.sheets[0].Find(1, 0), model)), "1,200.50");
    // The same stream in the variant container that the third argument asks for: the reader must
    // report it as damaged instead of returning cells.
    EXPECT_EQ(platform::LoadWorkbook(fixtures::MiniStreamCompoundFile(u"Workbook", stream, true), model),
              WorkbookError::Damaged);
}

TEST(WorkbookReader, Biff5TextsComeInTheFilesCodePage)
{
    BiffBook book(0x0500);
    book.Global(kCodePage, Bytes().U16(936));
    // BIFF5 text is bytes in the file's code page, so the sheet name is handed over already
    // encoded as GBK, to match code page 936 above.
    book.Sheet(u"", platform::Utf16ToGbkString(u"数据"));
    // Trail bytes that are "\" and a letter must stay inside their characters.
    const std::string gbk = platform::Utf16ToGbkString(u"表\\A运单");
    // The length counts bytes, not characters: these five characters take 2 + 1 + 1 + 2 + 2 = 8
    // bytes. The book has no cell format records, and the label must still be read.
    book.Cell(kLabel, CellHead(0, 0, 0).U16(static_cast<unsigned>(gbk.size())).Raw(gbk));
    WorkbookModel model;
    ASSERT_EQ(platform::LoadWorkbook(book.File(), model), WorkbookError::None);
    ASSERT_EQ(model.sheets.size(), 1u);
    EXPECT_EQ(Utf8(model.sheets[0].name), Utf8(u"数据"));
    EXPECT_EQ(Utf8(model.TextOf(*model.sheets[0].Find(0, 0))), Utf8(u"表\\A运单"));
}

TEST(WorkbookReader, DateModeAndCellFormatsComeFromTheFile)
{
    BiffBook book;
    StandardGlobals(book, 0);
    book.Global(kDateMode, Bytes().U16(1));
    book.Sheet(u"Sheet1");
    // The 1904 calendar starts 1462 days after the 1900 one, so 43894 here is the same day as
    // 45356 in StandardXls. Ignoring the date mode would show a date about four years too early.
    book.Cell(kNumber, CellHead(0, 0, 17).F64(43894));
    WorkbookModel model;
    ASSERT_EQ(platform::LoadWorkbook(book.File(), model), WorkbookError::None);
    EXPECT_TRUE(model.date1904);
    EXPECT_EQ(Utf8(platform::WorkbookCellText(*model.sheets[0].Find(0, 0), model)), "2024/3/5");
}

TEST(WorkbookReader, TheRangeASheetClaimsOnlyMakesRoomUpToABound)
{
    // The Dimensions record gives the first row, the row past the last, and the same pair for
    // columns. BIFF8 writes the rows in 32 bits and BIFF5 in 16, so each claim names the version
    // its body is laid out for.
    constexpr unsigned kDimensions = 0x0200;
    struct Claim {
        const char* name;
        unsigned version;
        Bytes body;
    };
    const Claim claims[] = {
        {"every cell of a BIFF8 sheet", 0x0600, Bytes().U32(0).U32(65536).U16(0).U16(256).U16(0)},
        {"rows beyond any sheet", 0x0600, Bytes().U32(0).U32(0xFFFFFFFF).U16(0).U16(0xFFFF).U16(0)},
        {"reversed", 0x0600, Bytes().U32(9).U32(2).U16(4).U16(1).U16(0)},
        {"cut short", 0x0600, Bytes().U32(0).U32(65536)},
        {"the cells there are", 0x0600, Bytes().U32(0).U32(2).U16(0).U16(1).U16(0)},
        {"every cell of a BIFF5 sheet", 0x0500, Bytes().U16(0).U16(16384).U16(0).U16(256).U16(0)},
    };
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.name);
        BiffBook book(claim.version);
        StandardGlobals(book, 0);
        book.Sheet(u"Sheet1", "Sheet1");
        // The claim is in the stream before the first cell, so the reader meets it before it knows
        // how many cells there are.
        book.Cell(kDimensions, claim.body);
        // A2 lies outside the reversed claim, yet it must be found: the claim may guide how much
        // room is made but not which cells are kept.
        book.Cell(kNumber, CellHead(1, 0, 0).F64(1200.5));
        WorkbookModel model;
        ASSERT_EQ(platform::LoadWorkbook(book.File(), model), WorkbookError::None);
        ASSERT_NE(model.sheets[0].Find(1, 0), nullptr);
        EXPECT_EQ(Utf8(platform::WorkbookCellText(*model.sheets[0].Find(1, 0), model)), "1200.5");
        // Sixteen million cells claimed would be hundreds of megabytes of empty room.
        EXPECT_LE(model.sheets[0].cells.capacity(), platform::WorkbookLimits::kReservedCells);
    }
}

TEST(WorkbookReader, UnreadableXlsFilesGiveAReasonAndNoCells)
{
    BiffBook encrypted;
    // The FilePass record is what marks a workbook as encrypted. The reader must give that as the
    // reason instead of reading on.
    encrypted.Global(kFilePass, Bytes().U16(0));
    encrypted.Sheet(u"Sheet1");

    BiffBook biff4(0x0400);
    std::vector<BYTE> biff4File;
    {
        // A BIFF4 workbook starts with a BOF record of its own number.
        std::vector<BYTE> stream = {0x09, 0x04, 0x06, 0x00, 0x00, 0x04, 0x10,
                                    0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00};
        biff4File = platform::BuildCompoundFile(u"Workbook", stream);
    }
    std::vector<BYTE> truncated = StandardXls();
    // The signature at the front survives the cut, so the file still counts as a compound file and
    // the reason is Damaged, not NotWorkbook.
    truncated.resize(truncated.size() / 2);

    // A sector chain that points back to itself.
    std::vector<BYTE> looping = StandardXls();
    {
        // Offset 76 of the header holds the number of the first sector of the allocation table;
        // the low two bytes are enough for a file this small.
        const DWORD fatSector = looping[76] | (looping[77] << 8);
        // Sectors are 512 bytes and sector 0 starts after the 512-byte header, hence the added
        // one. Entries are four bytes each, so the entry for sector 1 is at bytes 4 to 7.
        const size_t fatAt = 512 * (1 + static_cast<size_t>(fatSector));
        looping[fatAt + 4] = 0; // sector 1 -> sector 0
        looping[fatAt + 5] = looping[fatAt + 6] = looping[fatAt + 7] = 0;
    }
    // A well-formed container with no workbook stream in it, which must be told apart from a
    // damaged workbook.
    std::vector<BYTE> noStream = platform::BuildCompoundFile(u"Other", std::vector<BYTE>(10, 0));
    // A string table that claims more strings than it holds.
    BiffBook shortSst;
    shortSst.Global(kSst, Bytes().U32(5).U32(5).U16(2).Chars(u"ab", false));
    shortSst.Sheet(u"Sheet1");
    // A cell beyond the format's last column.
    BiffBook wide;
    wide.Sheet(u"Sheet1");
    // Columns end at index 255 in this format, so 300 can't be a real cell and the whole file is
    // refused.
    wide.Cell(kNumber, CellHead(0, 300, 0).F64(1));

    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        WorkbookError error;
    };
    const Case cases[] = {
        {"encrypted", encrypted.File(), WorkbookError::Encrypted},
        {"BIFF4", biff4File, WorkbookError::OldFormat},
        {"truncated", truncated, WorkbookError::Damaged},
        {"looping chain", looping, WorkbookError::Damaged},
        {"no workbook stream", noStream, WorkbookError::NotWorkbook},
        {"short string table", shortSst.File(), WorkbookError::Damaged},
        {"column beyond the format", wide.File(), WorkbookError::Damaged},
        {"plain text", std::vector<BYTE>{'h', 'e', 'l', 'l', 'o'}, WorkbookError::NotWorkbook},
        {"empty", {}, WorkbookError::NotWorkbook},
    };
    for (const Case& c : cases) {
        WorkbookModel model;
        // The model starts with a sheet of its own, so the checks after the load can tell that a
        // failed load leaves the caller's model as it was.
        model.sheets.emplace_back().name = u"untouched";
        EXPECT_EQ(platform::LoadWorkbook(c.bytes, model), c.error) << c.what;
        ASSERT_EQ(model.sheets.size(), 1u) << c.what;
        EXPECT_EQ(Utf8(model.sheets[0].name), "untouched") << c.what;
    }
}

TEST(WorkbookReader, AMissingOrOversizedFileGivesItsReason)
{
    TempDir dir;
    // No CApplication is started here: opening a file by path works without one, unlike adding a
    // blank workbook.
    CWorkbooks books;
    const CWorkbook missing = books.Add(dir.File("none.xls").c_str());
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.GetError(), WorkbookError::CannotOpen);
    // A workbook that failed to open still hands out a sheet and a range, and these count zero
    // rows. Code that loops over the rows does nothing then.
    EXPECT_EQ(missing.GetActiveSheet().GetUsedRange().GetRows().GetCount(), 0);
    EXPECT_EQ(std::string(platform::WorkbookErrorText(WorkbookError::Encrypted)), Utf8(u"文件已加密"));

    const std::string big = dir.File("big.xls");
    FILE* f = std::fopen(big.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Seeking to the limit and writing one byte makes the file exactly one byte too large, without
    // writing the bytes in between.
    std::fseek(f, static_cast<long>(platform::WorkbookLimits::kMaxFileBytes), SEEK_SET);
    std::fputc(0, f);
    std::fclose(f);
    EXPECT_EQ(books.Add(big.c_str()).GetError(), WorkbookError::TooLarge);
}

TEST(WorkbookReader, FileNamesInTheProgramsCodePageOpen)
{
    TempDir dir;
    const std::string gbkName = platform::Utf16ToGbkString(u"运单导入表.xls");
    WriteFile(dir, platform::Utf16ToUtf8String(u"运单导入表.xls"), StandardXls());
    // The file is created under its UTF-8 name but asked for in GBK, so Add has to convert the
    // path. The name is appended directly, so the directory path must already end in a separator.
    const CWorkbook book = CWorkbooks().Add((platform::Utf8ToGbkString(dir.Path()) + gbkName).c_str());
    EXPECT_TRUE(book.IsOpen());
}

TEST(WorkbookReader, XlrdReadsTheSameCellsFromTheFixture)
{
    const std::string python = FindXlrdPython();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    TempDir dir;
    const std::string path = WriteFile(dir, "book.xls", StandardXls());
    std::vector<PeerSheet> peer;
    std::string error;
    ASSERT_TRUE(ReadXlsWithPeer(python, path, peer, error)) << error;
    WorkbookModel model;
    ASSERT_EQ(platform::LoadWorkbookFile(path.c_str(), model), WorkbookError::None);
    ASSERT_EQ(peer.size(), model.sheets.size());
    for (size_t s = 0; s < peer.size(); ++s) {
        EXPECT_EQ(peer[s].name, Utf8(model.sheets[s].name));
        // The model keeps blank formatted cells such as F7 and the peer doesn't list them, so only
        // cells with a value are counted. Equal counts, together with the lookup of each peer cell
        // below, mean that neither side has a cell the other lacks.
        size_t valued = 0;
        for (const auto& [key, cell] : model.sheets[s].cells)
            valued += cell.kind != platform::WorkbookCell::Blank ? 1 : 0;
        EXPECT_EQ(peer[s].cells.size(), valued);
        for (const auto& [at, value] : peer[s].cells) {
            const platform::WorkbookCell* ours = model.sheets[s].Find(at.first, at.second);
            ASSERT_NE(ours, nullptr) << at.first << "," << at.second;
            if (value.first == "text") {
                EXPECT_EQ(Utf8(model.TextOf(*ours)), value.second);
            } else {
                // Whatever isn't text is compared as a number, so the boolean in B5 and the error
                // code in C5 have to be held in number too.
                EXPECT_DOUBLE_EQ(ours->number, std::stod(value.second)) << at.first << "," << at.second;
            }
        }
    }
}

TEST(WorkbookAutomation, CellAddressesNameOneCellAndOthersNone)
{
    CApplication app;
    ASSERT_TRUE(app.CreateDispatch("Excel.Application"));
    const CWorkbook book = app.GetWorkbooks().Add();
    ASSERT_TRUE(book.IsOpen());
    const CWorksheet sheet = book.GetWorksheet(1);
    struct Case {
        const char* address;
        bool written;
        long row, column; // 1-based, where the text lands
    };
    // An address is capital letters followed by a row from 1, with nothing before or after. AB is
    // 1 * 26 + 2 = 28 and XFD is 24 * 676 + 6 * 26 + 4 = 16384, the last column; XFE1 and A1048577
    // are one step past the edges.
    const Case cases[] = {
        {"A1", true, 1, 1},     {"C2", true, 2, 3},
        {"AB12", true, 12, 28}, {"XFD1048576", true, 1048576, 16384},
        {"a1", false, 0, 0},    {"A0", false, 0, 0},
        {"1A", false, 0, 0},    {"A", false, 0, 0},
        {"", false, 0, 0},      {"A1 ", false, 0, 0},
        {"XFE1", false, 0, 0},  {"A1048577", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Each text contains its own address, so a value that lands in another case's cell is
        // noticed.
        const std::u16string text = u"at " + std::u16string(c.address, c.address + std::strlen(c.address));
        EXPECT_EQ(sheet.GetRange(c.address).SetValue(text) != FALSE, c.written) << c.address;
        if (c.written)
            EXPECT_EQ(Utf8(sheet.GetCells().GetItem(c.row, c.column).GetText()), Utf8(text)) << c.address;
    }
    // Nothing but the good addresses was written.
    const auto program = platform::test::LastStartedSpreadsheetProgram();
    ASSERT_NE(program, nullptr);
    ASSERT_EQ(program->workbooks.size(), 1U);
    // Four of the addresses are good, so exactly four cells may exist; a refused address must not
    // leave even an empty cell behind.
    EXPECT_EQ(program->workbooks[0]->sheets[0].cells.size(), 4U);
    // Past a workbook's last sheet there is no cell to write.
    EXPECT_FALSE(book.GetWorksheet(2).GetRange("A1").SetValue(u"x"));
    // A blank workbook needs a started program.
    EXPECT_FALSE(CWorkbooks().Add().IsOpen());
}
