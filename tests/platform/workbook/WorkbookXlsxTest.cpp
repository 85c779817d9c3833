// The .xlsx side of the workbook reader: parts found through their relationships, shared and
// inline strings, styles, the active tab and 1904 dates; document types, zip bombs, entries that
// lie about their size and cut archives give a reason and no cells.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/workbook/WorkbookFormat.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/platform/workbook/WorkbookFixtures.h"
#include "tests/support/SpreadsheetPeer.h"
#include "tests/support/TempDir.h"

using fixtures::Utf8;
using platform::WorkbookError;
using platform::WorkbookModel;

namespace
{

// Narrow literals of the tests are code page 936; XML parts are UTF-8.
std::string X(const std::u16string& text)
{
    return platform::Utf16ToUtf8String(text);
}

// Builds the book that the cell test and the xlrd test share: a cover sheet and an active second
// sheet spanning B3:F7. XlsxFrom turns it into an archive. The cell test holds the expected texts,
// so a changed cell needs a changed case there.
fixtures::XlsxBook StandardBook()
{
    fixtures::XlsxBook book;
    // activeTab counts from zero, so 1 is the second sheet. The 1904 flag decides what C4 shows:
    // 43894 is 2024/3/5 only when days are counted from 1904.
    book.workbookExtra = R"(<workbookPr date1904="1"/><bookViews><workbookView activeTab="1"/></bookViews>)";
    // Cells name these by position from zero. The second is made of two runs to be joined, and its
    // rPh part is a reading aid that isn't text of the cell. In the third, _x000D_ is the escape
    // for a carriage return and the outer spaces are to be kept. The fourth needs a surrogate pair
    // in UTF-16.
    book.sharedStrings =
        X(u"<si><t>运单号</t></si>"
          u"<si><r><t>收货</t></r><r><rPr><b/></rPr><t>人</t></r><rPh><t>ショウ</t></rPh></si>"
          u"<si><t xml:space=\"preserve\"> 第一行_x000D_\n第二行 </t></si>"
          u"<si><t>\U00020BB7</t></si>");
    // A cell's s attribute counts the entries of cellXfs alone. If the one in cellStyleXfs were
    // counted too, s="1" would land on the general format and B4 would show 1200.5 instead of
    // 1,200.50.
    book.styles =
        R"(<numFmts count="1"><numFmt numFmtId="164" formatCode="#,##0.00"/></numFmts>)"
        R"(<cellStyleXfs count="1"><xf numFmtId="10"/></cellStyleXfs>)"
        R"(<cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="14"/><xf numFmtId="9"/></cellXfs>)";
    book.sheets.push_back({"Cover", R"(<row r="1"><c r="A1" t="inlineStr"><is><t>cover</t></is></c></row>)"});
    // Each sheet is a name and the rows that go inside its sheetData. The styled F7 has no value,
    // but it extends the used range as far as row 7 and column F.
    book.sheets.push_back(
        {X(u"数据"),
         R"(<row r="3"><c r="B3" t="s"><v>0</v></c><c r="C3" t="s"><v>1</v></c><c r="D3" t="s"><v>2</v></c>)"
         R"(<c r="E3" t="s"><v>3</v></c></row>)"
         R"(<row r="4"><c r="B4" s="1"><v>1200.5</v></c><c r="C4" s="2"><v>43894</v></c><c r="D4" s="3"><v>0.85</v></c>)"
         R"(<c r="E4"><v>13812345678</v></c></row>)"
         R"(<row r="5"><c r="B5" t="b"><v>1</v></c><c r="C5" t="e"><v>#DIV/0!</v></c>)"
         R"(<c r="D5"><f>1+2.5</f><v>3.5</v></c><c r="E5" t="str"><f>A1</f><v>formula text</v></c></row>)"
         R"(<row r="7"><c r="F7" s="1"/></row>)"});
    return book;
}

// Shows a cell of the active sheet, with row and column counted from zero. A missing cell and a
// blank one both give an empty string, so a test that must tell them apart uses Find. The model
// has to come from a successful load, because activeSheet is used as an index unchecked.
std::string Shown(const WorkbookModel& model, int row, int column)
{
    const platform::WorkbookCell* cell =
        model.sheets[static_cast<size_t>(model.activeSheet)].Find(row, column);
    return cell ? Utf8(platform::WorkbookCellText(*cell, model)) : std::string();
}

// For cases that are judged by their reason alone; the model is dropped.
WorkbookError Load(const std::vector<BYTE>& bytes)
{
    WorkbookModel model;
    return platform::LoadWorkbook(bytes, model);
}

} // namespace

TEST(WorkbookXlsx, CellsShowAsTheSpreadsheetShowsThem)
{
    WorkbookModel model;
    ASSERT_EQ(platform::LoadWorkbook(fixtures::XlsxFrom(StandardBook()).File(), model), WorkbookError::None);
    ASSERT_EQ(model.sheets.size(), 2u);
    EXPECT_EQ(model.activeSheet, 1);
    EXPECT_TRUE(model.date1904);
    const platform::WorkbookSheet& sheet = model.sheets[1];
    EXPECT_EQ(Utf8(sheet.name), Utf8(u"数据"));
    // B3 as zero-based numbers: row 2, column 1. The used size is counted from there, so rows 3 to
    // 7 make five and columns B to F make five.
    EXPECT_EQ(sheet.firstRow, 2);
    EXPECT_EQ(sheet.firstColumn, 1);
    EXPECT_EQ(sheet.UsedRows(), 5);
    EXPECT_EQ(sheet.UsedColumns(), 5);
    struct Case {
        int row, column;
        std::u16string shown;
    };
    // Positions count from zero here, unlike the automation calls: {3, 1} is B4. The eleven digits
    // of E4 must appear in full, not in exponent form, and the styled but empty F7 shows nothing.
    const Case cases[] = {
        {2, 1, u"运单号"},
        {2, 2, u"收货人"}, // runs joined, phonetic guide left out
        {2, 3, u" 第一行\r\n第二行 "},
        {2, 4, u"\U00020BB7"}, // beyond GBK, kept as read
        {3, 1, u"1,200.50"},
        {3, 2, u"2024/3/5"},
        {3, 3, u"85%"},
        {3, 4, u"13812345678"},
        {4, 1, u"TRUE"},
        {4, 2, u"#DIV/0!"},
        {4, 3, u"3.5"}, // the cached result, never evaluated
        {4, 4, u"formula text"},
        {6, 5, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(model, c.row, c.column), Utf8(c.shown)) << c.row << "," << c.column;
}

TEST(WorkbookXlsx, CellsWithoutReferencesFollowTheirRow)
{
    fixtures::XlsxBook book;
    // Without r attributes a cell takes the column after the one before it, and a new row starts
    // again at the first column. So "a" is A1, 2 is B1 and 3 is A2.
    book.sheets.push_back({"S", R"(<row><c t="inlineStr"><is><t>a</t></is></c><c><v>2</v></c></row>)"
                                R"(<row><c><v>3</v></c></row>)"});
    WorkbookModel model;
    ASSERT_EQ(platform::LoadWorkbook(fixtures::XlsxFrom(book).File(), model), WorkbookError::None);
    EXPECT_EQ(Shown(model, 0, 0), "a");
    EXPECT_EQ(Shown(model, 0, 1), "2");
    EXPECT_EQ(Shown(model, 1, 0), "3");
}

TEST(WorkbookXlsx, NumberValuesReadTheirWholeTextOrDamageTheFile)
{
    struct Case {
        const char* value;
        bool read;
        double number;
    };
    // Spaces around a number, one sign, a bare leading point and an exponent are accepted. The
    // refused ones are those a lenient parser would get something out of: 12abc would become 12
    // and 0x10 would become 16. 1e5000 is too large for a double, and the twenty-digit number
    // exceeds a signed 64-bit integer but reads as a double.
    const Case cases[] = {
        {"42", true, 42},       {"-1.5", true, -1.5},
        {"1.25E3", true, 1250}, {"6.02e-2", true, 0.0602},
        {"+7", true, 7},        {" 8.5 ", true, 8.5},
        {".5", true, 0.5},      {"12345678901234567890", true, 12345678901234567890.0},
        {"1,5", false, 0},      {"12abc", false, 0},
        {"--3", false, 0},      {"+-3", false, 0},
        {"0x10", false, 0},     {"1e5000", false, 0},
    };
    for (const Case& c : cases) {
        fixtures::XlsxBook book;
        book.sheets.push_back({"S", std::string(R"(<row r="1"><c r="A1"><v>)") + c.value + "</v></c></row>"});
        WorkbookModel model;
        const WorkbookError error = platform::LoadWorkbook(fixtures::XlsxFrom(book).File(), model);
        if (!c.read) {
            // One unreadable number refuses the whole file; the cell isn't skipped or shown as
            // zero.
            EXPECT_EQ(error, WorkbookError::Damaged) << c.value;
            continue;
        }
        ASSERT_EQ(error, WorkbookError::None) << c.value;
        const platform::WorkbookCell* cell = model.sheets[0].Find(0, 0);
        ASSERT_NE(cell, nullptr) << c.value;
        EXPECT_DOUBLE_EQ(cell->number, c.number) << c.value;
    }
}

TEST(WorkbookXlsx, SharedTextsAreKeptOnceAndShownByEveryCellThatNamesThem)
{
    fixtures::XlsxBook book;
    // Two strings, so the valid indices are 0 and 1. A2 below asks for 2, the first index past the
    // end.
    book.sharedStrings = X(u"<si><t>杭州</t></si><si><t>上海</t></si>");
    book.sheets.push_back({"S", R"(<row r="1"><c r="A1" t="s"><v>1</v></c><c r="B1" t="s"><v>0</v></c>)"
                                R"(<c r="C1" t="s"><v>1</v></c></row>)"
                                R"(<row r="2"><c r="A2" t="s"><v>2</v></c></row>)"});
    WorkbookModel model;
    EXPECT_EQ(platform::LoadWorkbook(fixtures::XlsxFrom(book).File(), model), WorkbookError::Damaged)
        << "an index past the table";
    // The same book without the row that held the bad index. The model used for the failed load is
    // used again, so that failure must not stand in the way of a good one.
    book.sheets[0].second = R"(<row r="1"><c r="A1" t="s"><v>1</v></c><c r="B1" t="s"><v>0</v></c>)"
                            R"(<c r="C1" t="s"><v>1</v></c></row>)";
    ASSERT_EQ(platform::LoadWorkbook(fixtures::XlsxFrom(book).File(), model), WorkbookError::None);
    // A1 and C1 name the same string, but the table still holds two entries: the cells refer to
    // the text instead of adding copies to it.
    EXPECT_EQ(model.sharedStrings.size(), 2u);
    EXPECT_EQ(Shown(model, 0, 0), Utf8(u"上海"));
    EXPECT_EQ(Shown(model, 0, 1), Utf8(u"杭州"));
    EXPECT_EQ(Shown(model, 0, 2), Utf8(u"上海"));
    EXPECT_EQ(model.TextOf(*model.sheets[0].Find(0, 2)), u"上海");
}

TEST(WorkbookXlsx, HostileAndBrokenArchivesGiveAReason)
{
    fixtures::XlsxBook doctype;
    doctype.sheets.push_back({"S", ""});
    doctype.sharedStrings = "<si><t>x</t></si>";
    fixtures::ZipBook withDoctype = fixtures::XlsxFrom(doctype);
    // This part is read in place of the string table that the book already has under that name.
    // Entity b would expand to only 4 * 10 = 40 letters, so it's the document type itself that is
    // refused, as Damaged, and not the size of the result.
    withDoctype.Add(
        "xl/sharedStrings.xml",
        R"(<?xml version="1.0"?><!DOCTYPE sst [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]>)"
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>&b;</t></si></sst>)");

    fixtures::XlsxBook external;
    // XML predefines five entities and ext isn't one of them. Nothing declares it, so the text
    // can't be resolved and the file counts as damaged.
    external.sheets.push_back({"S", R"(<row r="1"><c r="A1" t="inlineStr"><is><t>&ext;</t></is></c></row>)"});

    // Ten megabytes of one letter deflate to about ten kilobytes.
    fixtures::XlsxBook plain;
    plain.sheets.push_back({"S", ""});
    fixtures::ZipBook bomb = fixtures::XlsxFrom(plain);
    // That is a ratio of about a thousand to one, far beyond what real sheets reach, and the
    // reason must be OverLimit, not Damaged.
    bomb.Add("xl/worksheets/sheet1.xml", std::string(10u << 20, 'a'));
    // An entry that inflates to more than its directory says.
    fixtures::ZipBook liar = fixtures::XlsxFrom(plain);
    // 5000 spaces and the 12 characters of the tag make 5012 bytes against the 100 declared. The
    // reader has to hold the entry to its declared size while inflating, since the directory alone
    // looks harmless.
    liar.AddDeclaring("xl/worksheets/sheet1.xml", std::string(5000, ' ') + "<worksheet/>", 100);

    std::vector<BYTE> cut = fixtures::XlsxFrom(StandardBook()).File();
    // A zip archive ends with a 22-byte record that locates its directory. Taking 40 bytes off
    // removes that record and the end of the directory, while the start still looks like a zip.
    cut.resize(cut.size() - 40);
    std::vector<BYTE> cutData = fixtures::XlsxFrom(StandardBook()).File();
    // The directory at the end stays whole, but what follows the gap now lies 20 bytes earlier
    // than the directory says, so the archive can be listed but not read.
    cutData.erase(cutData.begin() + 60, cutData.begin() + 80);

    fixtures::XlsxBook badIndex;
    // The book has no shared strings, so any index is out of range.
    badIndex.sheets.push_back({"S", R"(<row r="1"><c r="A1" t="s"><v>7</v></c></row>)"});
    fixtures::XlsxBook badRef;
    // XFE is column 16385, one past the last column of the format.
    badRef.sheets.push_back({"S", R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)"});
    fixtures::ZipBook noWorkbook;
    // A sound archive with nothing of a workbook in it. It must be told apart from a damaged
    // workbook, as the last case below expects.
    noWorkbook.Add("readme.txt", "hello");

    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        WorkbookError error;
    };
    const Case cases[] = {
        {"document type", withDoctype.File(), WorkbookError::Damaged},
        {"undeclared entity", fixtures::XlsxFrom(external).File(), WorkbookError::Damaged},
        {"zip bomb", bomb.File(), WorkbookError::OverLimit},
        {"entry larger than declared", liar.File(), WorkbookError::OverLimit},
        {"cut short", cut, WorkbookError::Damaged},
        {"bytes missing inside", cutData, WorkbookError::Damaged},
        {"shared string out of range", fixtures::XlsxFrom(badIndex).File(), WorkbookError::Damaged},
        {"column beyond the format", fixtures::XlsxFrom(badRef).File(), WorkbookError::Damaged},
        {"zip without a workbook", noWorkbook.File(), WorkbookError::NotWorkbook},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Load(c.bytes), c.error) << c.what;
}

TEST(WorkbookXlsx, XlrdReadsTheSameCellsFromTheFixture)
{
    const std::string python = FindXlrdPython();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    TempDir dir;
    const std::string path = dir.File("book.xlsx");
    // The peer reads the archive from disk and our reader takes the same bytes from memory, so
    // both see one and the same file.
    const std::vector<BYTE> bytes = fixtures::XlsxFrom(StandardBook()).File();
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    std::vector<PeerSheet> peer;
    std::string error;
    ASSERT_TRUE(ReadXlsWithPeer(python, path, peer, error)) << error;
    WorkbookModel model;
    ASSERT_EQ(platform::LoadWorkbook(bytes, model), WorkbookError::None);
    ASSERT_EQ(peer.size(), model.sheets.size());
    for (size_t s = 0; s < peer.size(); ++s) {
        // Goes through the peer's cells and looks each one up in the model. Cells that the model
        // has beyond those, such as the blank F7, aren't reported.
        for (const auto& [at, value] : peer[s].cells) {
            const platform::WorkbookCell* ours = model.sheets[s].Find(at.first, at.second);
            ASSERT_NE(ours, nullptr) << at.first << "," << at.second;
            // Text and numbers are compared by value. For a peer cell of another kind it's enough
            // that the model has a cell in that place.
            if (value.first == "text")
                EXPECT_EQ(Utf8(model.TextOf(*ours)), value.second) << at.first << "," << at.second;
            else if (value.first == "number") {
                EXPECT_DOUBLE_EQ(ours->number, std::stod(value.second)) << at.first << "," << at.second;
            }
        }
    }
}

TEST(WorkbookXlsx, TheSpanASheetClaimsOnlyMakesRoomUpToABound)
{
    const std::string ns = R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    const std::string cells = R"(<sheetData><row r="2"><c r="B2"><v>7</v></c></row></sheetData>)";
    // In turn: the largest possible sheet, a single cell, a range written backwards, one with a
    // row 0 that can't exist, and one that fits. None may stop the sheet from being read or hide
    // B2, since the element is a hint and not a promise.
    for (const char* dimension : {"A1:XFD1048576", "B2", "C3:A1", "A0:ZZ9", "A1:B2"}) {
        SCOPED_TRACE(dimension);
        fixtures::XlsxBook layout;
        layout.sheets.push_back({"S", ""});
        fixtures::ZipBook book = fixtures::XlsxFrom(layout);
        // The sheet part is supplied whole because dimension stands before sheetData, while an
        // XlsxBook takes just the rows inside sheetData.
        book.Add("xl/worksheets/sheet1.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet" + ns +
                                                 "><dimension ref=\"" + dimension + "\"/>" + cells +
                                                 "</worksheet>");
        WorkbookModel model;
        ASSERT_EQ(platform::LoadWorkbook(book.File(), model), WorkbookError::None);
        EXPECT_EQ(Shown(model, 1, 1), "7");
        // Sixteen thousand columns by a million rows would be billions of cells.
        EXPECT_LE(model.sheets[0].cells.capacity(), platform::WorkbookLimits::kReservedCells);
    }
}

TEST(WorkbookXlsx, AFormulaWithoutItsResultShowsNothingAndTheWorkbookReads)
{
    // Writers that leave the result to be computed on opening write an empty value, or none.
    struct Case {
        const char* cell;
        const char* shown;
    };
    // With t="s" the value is an index, and an empty one must not be taken for 0: the table's
    // first string is "a", so that mistake would show. The last case has a stored result, which is
    // shown as it is, although B2 * 10 with B2 = 3 gives the same 30.
    const Case cases[] = {
        {R"(<c r="A2"><f>B2*10</f><v></v></c>)", ""},
        {R"(<c r="A2"><f>B2*10</f><v/></c>)", ""},
        {R"(<c r="A2"><f>B2*10</f><v> </v></c>)", ""},
        {R"(<c r="A2"><f>B2*10</f></c>)", ""},
        {R"(<c r="A2" t="str"><f>B2&amp;"x"</f><v></v></c>)", ""},
        {R"(<c r="A2" t="s"><f>B2</f><v></v></c>)", ""},
        {R"(<c r="A2"><f>B2*10</f><v>30</v></c>)", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        fixtures::XlsxBook book;
        book.sharedStrings = "<si><t>a</t></si>";
        book.sheets.push_back(
            {"Sheet1", std::string(R"(<row r="2">)") + c.cell + R"(<c r="B2"><v>3</v></c></row>)"});
        WorkbookModel model;
        ASSERT_EQ(platform::LoadWorkbook(fixtures::XlsxFrom(book).File(), model), WorkbookError::None);
        EXPECT_EQ(Shown(model, 1, 0), c.shown);
        // The neighbour after the formula must still be read, so an empty value may not disturb
        // the cells behind it.
        EXPECT_EQ(Shown(model, 1, 1), "3");
    }
}

TEST(WorkbookXlsx, ASheetOfManyPiecesReadsEveryCellWholeDeflatedOrStored)
{
    // About three megabytes of sheet: its pieces end inside cells, tags and Chinese characters.
    constexpr int kRows = 30000;
    std::string rows;
    for (int r = 1; r <= kRows; ++r) {
        const std::string n = std::to_string(r);
        // Text and number both carry the row's own number, so a piece lost, repeated or joined
        // wrongly shows in the row where it happens. A quarter is exact in binary, so the number
        // prints back as the same digits.
        rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"inlineStr\"><is><t>" + X(u"货物") + n +
                X(u"号") + "</t></is></c><c r=\"B" + n + "\"><v>" + n + ".25</v></c></row>";
    }
    // Deflated and stored entries reach the XML parser by different routes, and each must give the
    // same cells.
    for (const bool pack : {true, false}) {
        SCOPED_TRACE(pack ? "deflated" : "stored");
        fixtures::XlsxBook layout;
        layout.sheets.push_back({"S", ""});
        fixtures::ZipBook book = fixtures::XlsxFrom(layout);
        book.Add(
            "xl/worksheets/sheet1.xml",
            R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
                rows + "</sheetData></worksheet>",
            pack);
        WorkbookModel model;
        ASSERT_EQ(platform::LoadWorkbook(book.File(), model), WorkbookError::None);
        // Two cells for each of the 30000 rows, 60000 in all; the count is checked first because a
        // missing row would make the comparisons below pointless.
        ASSERT_EQ(model.sheets[0].cells.size(), 2u * kRows);
        for (int r = 0; r < kRows; ++r) {
            const std::string n = std::to_string(r + 1);
            // An ASSERT stops at the first wrong row; an EXPECT could print tens of thousands of
            // failures for one fault.
            ASSERT_EQ(Shown(model, r, 0), Utf8(u"货物") + n + Utf8(u"号")) << r;
            ASSERT_EQ(Shown(model, r, 1), n + ".25") << r;
        }
    }
}

TEST(WorkbookXlsx, ASheetLargerThanAWorkbookMayHoldWholeStillReads)
{
    // Seventy-two megabytes of sheet, more than all parts read whole may unpack to, that deflate
    // well below the bomb ratio: comments of letters and counted numbers, then one cell.
    constexpr size_t kPieces = 72;
    const std::string head =
        R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    const std::string tail = R"(<row r="3"><c r="B3"><v>42.5</v></c></row></sheetData></worksheet>)";
    // Guards the premise: 72 pieces of a megabyte must exceed the limit for parts read whole. If
    // that limit were raised above them, the test would fail here instead of passing without
    // testing anything.
    ASSERT_GT(kPieces << 20, platform::WorkbookLimits::kMaxUnzippedBytes);
    std::string comment = "<!--";
    // Each step adds 56 letters and a number of exactly eight digits, since the sum stays between
    // 10000000 and 99999998. That is 64 bytes a step, so the loop ends after 16384 steps with just
    // over a megabyte. The text contains no double hyphen, which XML forbids inside a comment.
    for (size_t i = 0; comment.size() < (1u << 20); ++i)
        comment += std::string(56, 'x') + std::to_string(10000000 + i * 7919 % 89999999);
    comment += "-->";
    fixtures::XlsxBook layout;
    layout.sheets.push_back({"S", ""});
    fixtures::ZipBook book = fixtures::XlsxFrom(layout);
    // The pieces are asked for by number, and an empty one ends the entry: 0 is the head, 1 to 72
    // are the comment, 73 is the tail and 74 is empty. The sheet is thus never held whole in the
    // test's memory.
    book.AddStreamed("xl/worksheets/sheet1.xml", [&](size_t i) -> std::string {
        if (i == 0)
            return head;
        if (i <= kPieces)
            return comment;
        return i == kPieces + 1 ? tail : std::string();
    });
    WorkbookModel model;
    ASSERT_EQ(platform::LoadWorkbook(book.File(), model), WorkbookError::None);
    // The comments must leave no trace: the one cell, B3, is all that the model holds.
    EXPECT_EQ(model.sheets[0].cells.size(), 1u);
    EXPECT_EQ(Shown(model, 2, 1), "42.5");
}

TEST(WorkbookXlsx, CellsListedOutOfOrderShowTheLastValueWrittenForEach)
{
    // Rows and cells backwards, one cell written twice: what a careless writer may produce.
    fixtures::XlsxBook layout;
    // Row 5 comes twice, and A5 is given 51 first and 510 later. The later value in the file must
    // win.
    layout.sheets.push_back({"S", R"(<row r="5"><c r="C5"><v>53</v></c><c r="A5"><v>51</v></c></row>)"
                                  R"(<row r="2"><c r="B2"><v>22</v></c><c r="A2"><v>21</v></c></row>)"
                                  R"(<row r="5"><c r="A5"><v>510</v></c></row>)"
                                  R"(<row r="1"><c r="A1"><v>11</v></c></row>)"});
    WorkbookModel model;
    ASSERT_EQ(platform::LoadWorkbook(fixtures::XlsxFrom(layout).File(), model), WorkbookError::None);
    const platform::WorkbookSheet& sheet = model.sheets[0];
    // Six cells are written, but A5 counts once, so five remain.
    EXPECT_EQ(sheet.cells.size(), 5u);
    EXPECT_EQ(Shown(model, 0, 0), "11");
    EXPECT_EQ(Shown(model, 1, 0), "21");
    EXPECT_EQ(Shown(model, 1, 1), "22");
    EXPECT_EQ(Shown(model, 4, 0), "510");
    EXPECT_EQ(Shown(model, 4, 2), "53");
    // B5 lies inside the used range but was never written, and row 4 has no cells at all; both
    // must be reported as absent, not as blank.
    EXPECT_EQ(sheet.Find(4, 1), nullptr);
    EXPECT_EQ(sheet.Find(3, 0), nullptr);
    // Walked in sheet order once read.
    std::vector<uint64_t> keys;
    for (const auto& [key, cell] : sheet.cells)
        keys.push_back(key);
    // Equal neighbours would also count as sorted; the cell count above is what rules out a second
    // A5.
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // The range comes from the smallest and largest positions, whatever the order in the file:
    // rows 1 to 5 and columns A to C.
    EXPECT_EQ(sheet.UsedRows(), 5);
    EXPECT_EQ(sheet.UsedColumns(), 3);
}
