/*
 * Builds complete workbook files in memory and returns their bytes, so a test can choose the sizes
 * that make a reader work hard. The .xls makers fill a BiffBook in a fixed order: cell formats
 * first, then a shared string if there is one, then a sheet and its cells. The .xlsx makers join
 * XML text and pack it as zip parts, either part by part or through XlsxBook and XlsxFrom. Each
 * call works on its own local book, and the constants are all that the makers share.
 */
#include "tests/platform/workbook/HostileWorkbooks.h"

#include <algorithm>

#include "tests/platform/workbook/WorkbookFixtures.h"

namespace hostile
{

namespace
{

using fixtures::BiffBook;
using fixtures::Bytes;

constexpr unsigned kSst = 0x00FC, kContinue = 0x003C, kLabelSst = 0x00FD, kXf = 0x00E0, kMulBlank = 0x00BE;
// The most a BIFF8 record holds after its header.
constexpr size_t kRecordBody = 8224;

// The leading space lets this follow a tag name directly, as in "<worksheet" + kNs.
const std::string kNs = R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
const std::string kRelsNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const std::string kXmlHead = R"(<?xml version="1.0" encoding="UTF-8"?>)";

// Turns a zero-based row and column into a cell name. Column letters have no zero digit, hence the
// c - 1 in both places. For column 27, c is 28: 27 % 26 gives B, then c becomes 1 and gives A, so
// row 0 reads AB1.
std::string Reference(size_t row, size_t column)
{
    std::string letters;
    for (size_t c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

// A first row of one inline-string heading.
std::string HeadingRow(const std::string& heading)
{
    // The heading goes into the XML as it stands, so the caller must pass text that is already
    // valid there.
    return "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + heading + "</t></is></c></row>";
}

// Adds formats 0 to 15. The cells written below all name format 15, so fewer than 16 would leave
// them pointing past the list.
void StyleGlobals(BiffBook& book)
{
    for (int i = 0; i < 16; ++i)
        book.Global(kXf, BiffBook::Xf(0));
}

} // namespace

std::vector<BYTE> SheetsNamingOnePart(size_t sheets)
{
    fixtures::ZipBook zip;
    zip.Add(
        "_rels/.rels",
        kXmlHead +
            R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type=")" +
            kRelsNs + R"(/officeDocument" Target="xl/workbook.xml"/></Relationships>)");
    std::string workbook = kXmlHead + "<workbook" + kNs + " xmlns:r=\"" + kRelsNs + "\"><sheets>";
    // Names and sheet ids differ, but the relationship id is the same for each. With two sheets,
    // S1 and S2 both lead to worksheets/sheet1.xml.
    for (size_t i = 0; i < sheets; ++i)
        workbook += "<sheet name=\"S" + std::to_string(i + 1) + "\" sheetId=\"" + std::to_string(i + 1) +
                    "\" r:id=\"rId1\"/>";
    zip.Add("xl/workbook.xml", workbook + "</sheets></workbook>");
    // Relationship ids count only within their own .rels part, so this rId1 does not clash with
    // the one in _rels/.rels.
    zip.Add(
        "xl/_rels/workbook.xml.rels",
        kXmlHead +
            R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type=")" +
            kRelsNs + R"(/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)");
    // The claimed range is 1048576 rows by 16384 columns, over 17 thousand million cells for each
    // sheet that names the part, against the three written.
    zip.Add("xl/worksheets/sheet1.xml",
            kXmlHead + "<worksheet" + kNs +
                R"(><dimension ref="A1:XFD1048576"/><sheetData><row r="1">)"
                R"(<c r="A1"><v>1</v></c><c r="B1"><v>2</v></c><c r="C1"><v>3</v></c>)"
                "</row></sheetData></worksheet>");
    return zip.File();
}

std::vector<BYTE> SharedStringXls(size_t length, size_t cells)
{
    BiffBook book;
    StyleGlobals(book);
    // The string in one byte per character, split over CONTINUE records as a writer splits it:
    // each continuation starts with the flags byte again.
    Bytes sst;
    // The header is the number of uses (4 bytes), the number of distinct strings (4), the string's
    // length (2) and its flags (1). These are the 11 bytes taken off the first record's room
    // below. The length field has 16 bits, so `length` must not pass 65535.
    sst.U32(static_cast<DWORD>(cells)).U32(1).U16(static_cast<unsigned>(length)).U8(0);
    size_t written = 0;
    const size_t first = std::min(length, kRecordBody - 11);
    sst.Raw(std::string(first, 'x'));
    written += first;
    book.Global(kSst, sst);
    while (written < length) {
        // One byte of each continuation goes to the flags. A length of 20000 is split into 8213,
        // 8223 and 3564 characters; one of 8213 or less needs no continuation.
        const size_t take = std::min(length - written, kRecordBody - 1);
        Bytes more;
        more.U8(0).Raw(std::string(take, 'x'));
        book.Global(kContinue, more);
        written += take;
    }
    book.Sheet(u"Sheet1");
    // Cells are laid 200 to a row, within the 256 columns of the format: cell 450 lands in row 2,
    // column 50. Each holds only format 15 and string index 0, so another showing of the text
    // costs a few bytes.
    for (size_t i = 0; i < cells; ++i)
        book.Cell(
            kLabelSst,
            Bytes().U16(static_cast<unsigned>(i / 200)).U16(static_cast<unsigned>(i % 200)).U16(15).U32(0));
    return book.File();
}

std::vector<BYTE> LongStringXlsx(size_t length, size_t cells, const std::string& heading)
{
    fixtures::XlsxBook book;
    std::string data;
    // Without a heading the cells share row 1, which has room for 16384 columns. With one they
    // start at row 2 of column A, since row 1 is taken.
    if (heading.empty()) {
        data = "<row r=\"1\">";
        for (size_t i = 0; i < cells; ++i)
            data += "<c r=\"" + Reference(0, i) + "\" t=\"s\"><v>0</v></c>";
        data += "</row>";
    } else {
        data = HeadingRow(heading);
        for (size_t i = 0; i < cells; ++i)
            data += "<row r=\"" + std::to_string(i + 2) + "\"><c r=\"A" + std::to_string(i + 2) +
                    "\" t=\"s\"><v>0</v></c></row>";
    }
    book.sheets = {{"Sheet1", data}};
    book.sharedStrings = "<si><t>x</t></si>";
    fixtures::ZipBook zip = fixtures::XlsxFrom(book);
    const std::string head = kXmlHead + "<sst" + kNs + "><si><t>";
    const std::string tail = "</t></si></sst>";
    constexpr size_t kPiece = 1u << 20;
    // Rounds up so that a last, shorter piece is counted. A length of 2500000 gives three pieces:
    // two of 1048576 characters and one of 402848.
    const size_t pieces = (length + kPiece - 1) / kPiece;
    // Index 0 gives the opening tags, 1 to `pieces` the text, the next one the closing tags, and
    // any later index an empty string. A length of 0 has no pieces, so the closing tags follow at
    // index 1.
    zip.AddStreamed("xl/sharedStrings.xml", [&](size_t i) -> std::string {
        if (i == 0)
            return head;
        if (i <= pieces)
            return std::string(std::min(kPiece, length - (i - 1) * kPiece), 'x');
        return i == pieces + 1 ? tail : std::string();
    });
    return zip.File();
}

std::vector<BYTE> ZeroFormatXlsx(size_t zeros, size_t cells, const std::string& heading)
{
    fixtures::XlsxBook book;
    std::string data = heading.empty() ? std::string() : HeadingRow(heading);
    const size_t first = heading.empty() ? 1 : 2;
    for (size_t i = 0; i < cells; ++i)
        data += "<row r=\"" + std::to_string(i + first) + "\"><c r=\"A" + std::to_string(i + first) +
                "\" s=\"1\"><v>5</v></c></row>";
    book.sheets = {{"Sheet1", data}};
    // Style indexes start at 0, so s="1" on the cells picks the second xf, which names format 164
    // with the long code. The heading cell has no s attribute and so keeps the plain first xf.
    book.styles = "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"" + std::string(zeros, '0') +
                  "\"/></numFmts><cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs>";
    return fixtures::XlsxFrom(book).File();
}

std::vector<BYTE> ManyBlankCellsXls(unsigned rows, unsigned columns)
{
    BiffBook book;
    StyleGlobals(book);
    book.Sheet(u"Sheet1");
    for (unsigned r = 0; r < rows; ++r) {
        // One record covers a whole row: row number, first column, a format for each cell, last
        // column. Three columns take 12 bytes: the row, 0, then 15 three times, then 2. `columns`
        // must be at least 1, because columns - 1 is unsigned and would wrap.
        Bytes blanks;
        blanks.U16(r).U16(0);
        for (unsigned c = 0; c < columns; ++c)
            blanks.U16(15);
        blanks.U16(columns - 1);
        book.Cell(kMulBlank, blanks);
    }
    return book.File();
}

} // namespace hostile
