/*
 * Both writers walk the same grid and take each text from the same two functions, so an .xls and
 * an .xlsx made with equal rows and variant hold the same cells. The .xls goes through the
 * workbook kit cell by cell. The .xlsx is put together by hand: sheet and shared string XML first,
 * then each part deflated and laid out as a ZIP archive with its directory at the end. The .xlsx
 * writer also returns its parts, so a caller can work on one without opening the file.
 */
#pragma once
// The benchmarks' 30-column waybill workbook, as .xls (through the BIFF8 kit) and as .xlsx (shared
// strings, deflated parts, as the spreadsheet program writes them): a heading row "列1".."列30",
// then one waybill a row, numbers in columns 11 to 20, a waybill number in the first, names and
// codes elsewhere. Texts are UTF-16 here, so the header reads alike in sources compiled with GBK
// or UTF-8 literals.

#include <zlib.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"

namespace waybill_workbook
{

constexpr int kColumns = 30;

// Columns count from 0 here, so 10 to 19 are the ones headed 11 to 20. The answer decides both the
// text CellText makes and the cell type the writers store, and the two must agree because WriteXls
// parses the text as a number.
inline bool IsNumberColumn(int c)
{
    return c >= 10 && c < 20;
}

inline std::u16string Heading(int c)
{
    return u"列" + platform::Utf8ToUtf16String(std::to_string(c + 1));
}

// The text of a data row's cell (row from 0); another variant gives other waybill numbers, so
// that the same rows make another workbook.
inline std::u16string CellText(int r, int c, int variant = 0)
{
    // Row 2, column 10 gives "184.12": 2 * 37 + 10 * 11, then 2 + 10. In the first column, row 5
    // of variant 1 gives "XL1000005"; variants stay apart while rows number at most 1,000,000.
    // Elsewhere 10000 is added and the leading 1 cut off to keep four digits, so row 1, column 1
    // has 32 written as "0032".
    char text[64];
    if (IsNumberColumn(c))
        std::snprintf(text, sizeof text, "%d.%02d", (r * 37 + c * 11) % 5000, (r + c) % 100);
    else if (c == 0)
        std::snprintf(text, sizeof text, "XL%07d", r + variant * 1000000);
    else
        return u"杭州客户" +
               platform::Utf8ToUtf16String(std::to_string((r * 31 + c) % 9973 + 10000).substr(1)) + u"号" +
               platform::Utf8ToUtf16String(std::to_string(c));
    return platform::Utf8ToUtf16String(text);
}

inline void WriteXls(int rows, const std::string& path, int variant = 0)
{
    YExcel::BasicExcel book;
    book.New(1);
    YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
    for (int c = 0; c < kColumns; ++c)
        sheet->Cell(0, c)->SetWString(Heading(c));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const std::u16string text = CellText(r, c, variant);
            if (IsNumberColumn(c))
                sheet->Cell(r + 1, c)->SetDouble(std::stod(platform::Utf16ToUtf8String(text)));
            else
                sheet->Cell(r + 1, c)->SetWString(text);
        }
    // A failed save is only reported on stderr; the function still returns normally.
    if (!book.SaveAs(path.c_str()))
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

// The .xlsx parts, plain and deflated.
struct XlsxParts {
    // Both maps are keyed by the part's path inside the archive, and packed holds the deflated
    // bytes of the raw entry with the same key.
    std::map<std::string, std::string> raw;
    std::map<std::string, std::string> packed;
};

inline std::string Deflate(const std::string& in)
{
    z_stream z{};
    // Negative window bits ask zlib for a bare deflate stream without its own header and checksum,
    // which is the form a ZIP entry holds.
    deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest possible result, so the single Z_FINISH call below can
    // complete; the string is then cut to the bytes really written.
    std::string out(deflateBound(&z, in.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

inline void Put16(std::string& s, unsigned v)
{
    // Low byte first, as ZIP fields are stored. Put32 sends the low half first for the same
    // reason, so 0x04034b50 becomes the bytes 50 4B 03 04.
    s.push_back(char(v & 0xFF)), s.push_back(char((v >> 8) & 0xFF));
}
inline void Put32(std::string& s, unsigned long v)
{
    Put16(s, v & 0xFFFF), Put16(s, (v >> 16) & 0xFFFF);
}

inline XlsxParts WriteXlsx(int rows, const std::string& path, int variant = 0)
{
    XlsxParts parts;
    std::string strings, sheet;
    std::map<std::string, int> index;
    // Returns the text's number in the shared string table, adding it on first sight. The map's
    // size before the insertion is the next number, so numbers match the order of the <si>
    // entries. Texts go in unescaped, which works because the headings and cell texts contain no
    // XML markup characters.
    auto shared = [&](const std::string& text) {
        const auto found = index.find(text);
        if (found != index.end())
            return found->second;
        const int at = static_cast<int>(index.size());
        index.emplace(text, at);
        strings += "<si><t>" + text + "</t></si>";
        return at;
    };
    sheet =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    // Row 0 is the heading, so the loop runs to rows inclusive and data row r - 1 lands in sheet
    // row r + 1.
    for (int r = 0; r <= rows; ++r) {
        sheet += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (int c = 0; c < kColumns; ++c) {
            const bool number = r > 0 && IsNumberColumn(c);
            const std::string text =
                platform::Utf16ToUtf8String(r == 0 ? Heading(c) : CellText(r - 1, c, variant));
            char ref[16];
            // Column 0 of the first row gives " A1", whose blank is skipped below; column 27 gives
            // "AB1". The leading letter is fixed at A, so this naming reaches 52 columns at most.
            std::snprintf(ref, sizeof ref, "%c%c%d", c < 26 ? ' ' : 'A', 'A' + c % 26, r + 1);
            const char* name = ref[0] == ' ' ? ref + 1 : ref;
            if (number)
                sheet += std::string("<c r=\"") + name + "\"><v>" + text + "</v></c>";
            else
                sheet += std::string("<c r=\"") + name + "\" t=\"s\"><v>" + std::to_string(shared(text)) +
                         "</v></c>";
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    parts.raw["xl/worksheets/sheet1.xml"] = sheet;
    parts.raw["xl/sharedStrings.xml"] =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" +
        strings + "</sst>";
    parts.raw["[Content_Types].xml"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
        R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
        R"(<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>)";
    parts.raw["_rels/.rels"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    // The r:id of the sheet must match the Id in the workbook's relationships part below, which
    // leads on to the sheet's file.
    parts.raw["xl/workbook.xml"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    parts.raw["xl/_rels/workbook.xml.rels"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";

    std::string file, directory;
    unsigned count = 0;
    // The map yields names in byte order, which puts [Content_Types].xml first, then _rels, then
    // the xl parts.
    for (const auto& [name, body] : parts.raw) {
        const std::string packed = Deflate(body);
        parts.packed[name] = packed;
        // ZIP wants the checksum of the plain bytes, not of the deflated ones.
        const unsigned long crc =
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        // Taken before the local header is appended, because the directory entry must point at
        // that header's first byte.
        const size_t offset = file.size();
        // The fields are positional, so neither their order nor their widths may change. Method 8
        // is deflate; time and date stay zero, which keeps the clock out of the file's bytes.
        Put32(file, 0x04034b50), Put16(file, 20), Put16(file, 0), Put16(file, 8), Put32(file, 0),
            Put32(file, crc);
        Put32(file, packed.size()), Put32(file, body.size()), Put16(file, name.size()), Put16(file, 0);
        file += name + packed;
        Put32(directory, 0x02014b50), Put16(directory, 20), Put16(directory, 20), Put16(directory, 0);
        Put16(directory, 8), Put32(directory, 0), Put32(directory, crc), Put32(directory, packed.size());
        Put32(directory, body.size()), Put16(directory, name.size()), Put16(directory, 0),
            Put16(directory, 0);
        Put16(directory, 0), Put16(directory, 0), Put32(directory, 0), Put32(directory, offset);
        directory += name;
        ++count;
    }
    // The end record needs the directory's offset, so it is noted before the directory is
    // appended.
    const size_t start = file.size();
    file += directory;
    Put32(file, 0x06054b50), Put16(file, 0), Put16(file, 0), Put16(file, count), Put16(file, count);
    Put32(file, directory.size()), Put32(file, start), Put16(file, 0);
    FILE* f = std::fopen(path.c_str(), "wb");
    // The parts are returned whether or not the file could be opened.
    if (f) {
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
    }
    return parts;
}

} // namespace waybill_workbook
