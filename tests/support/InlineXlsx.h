/*
 * Builds the bytes of an .xlsx in memory, with no file or spreadsheet library involved. XlsxOf and
 * SharedTextsXlsxOf write the sheet's XML, the second also a table of texts its cells point into;
 * both hand it to PackageOf, which adds the fixed parts that tie workbook and sheet together, and
 * StoredZip packs the parts into a zip. The functions share no state and return their result as a
 * string of raw bytes.
 */
#pragma once
// The smallest .xlsx a minimal writer makes: a zip of stored parts holding one worksheet of
// inline strings, for tests that read a sheet as a user's .xlsx file.

#include <zlib.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace inline_xlsx
{

// Escapes what would break element text: "a<b&c" becomes "a&lt;b&amp;c". Quotes are left alone, so
// the result is not for attribute values. Bytes of multi-byte UTF-8 characters never equal either
// sign and pass unchanged.
inline std::string XmlText(const std::string& utf8)
{
    std::string out;
    for (const char c : utf8) {
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

// Lowest byte first, as zip wants its numbers: 0x04034b50 in 4 bytes comes out as 50 4B 03 04, the
// "PK" mark. Bits above the given width are dropped.
inline void PutLe(std::string& out, unsigned value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A part deflated as a zip entry holds it (raw deflate).
inline std::string Deflated(const std::string& data)
{
    // The negative window size asks zlib for bare deflate data without its own header and
    // checksum, which a zip entry must not contain.
    z_stream z{};
    deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case, so the single deflate call with Z_FINISH can complete; the string
    // is then cut to the bytes really written.
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// A zip of stored parts, or of deflated ones.
inline std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& parts,
                             bool deflate = false)
{
    // Each part is written twice: header, name and data into file, and an entry into directory,
    // which is appended after the last part. The fields' order and widths are the zip format's, so
    // none may be moved or resized.
    std::string file, directory;
    for (const auto& [name, plain] : parts) {
        // The checksum is of the plain bytes even when the part is deflated; readers check it
        // after unpacking.
        const unsigned crc = static_cast<unsigned>(
            crc32(0, reinterpret_cast<const Bytef*>(plain.data()), static_cast<uInt>(plain.size())));
        const std::string data = deflate ? Deflated(plain) : plain;
        const unsigned method = deflate ? 8 : 0;
        // Taken before the header is added, as the directory must point at the header. With a
        // first part named "a" of 3 stored bytes, the second starts at 30 + 1 + 3 = 34.
        const unsigned offset = static_cast<unsigned>(file.size());
        std::string head;
        PutLe(head, 0x04034b50, 4);
        PutLe(head, 20, 2);
        PutLe(head, 0, 2);
        PutLe(head, method, 2);
        PutLe(head, 0, 4);
        PutLe(head, crc, 4);
        // Packed size first, then plain size; they are equal for a stored part. The flags above
        // are 0, so both must already be known here, not follow the data.
        PutLe(head, static_cast<unsigned>(data.size()), 4);
        PutLe(head, static_cast<unsigned>(plain.size()), 4);
        PutLe(head, static_cast<unsigned>(name.size()), 2);
        PutLe(head, 0, 2);
        file += head + name + data;
        PutLe(directory, 0x02014b50, 4);
        PutLe(directory, 20, 2);
        PutLe(directory, 20, 2);
        PutLe(directory, 0, 2);
        PutLe(directory, method, 2);
        PutLe(directory, 0, 4);
        PutLe(directory, crc, 4);
        PutLe(directory, static_cast<unsigned>(data.size()), 4);
        PutLe(directory, static_cast<unsigned>(plain.size()), 4);
        PutLe(directory, static_cast<unsigned>(name.size()), 2);
        PutLe(directory, 0, 2);
        PutLe(directory, 0, 2);
        PutLe(directory, 0, 2);
        PutLe(directory, 0, 2);
        PutLe(directory, 0, 4);
        PutLe(directory, offset, 4);
        directory += name;
    }
    // The closing record names the place and length of the directory; readers find the parts
    // through it, starting from the end of the file.
    const unsigned start = static_cast<unsigned>(file.size());
    file += directory;
    PutLe(file, 0x06054b50, 4);
    PutLe(file, 0, 2);
    PutLe(file, 0, 2);
    PutLe(file, static_cast<unsigned>(parts.size()), 2);
    PutLe(file, static_cast<unsigned>(parts.size()), 2);
    PutLe(file, static_cast<unsigned>(directory.size()), 4);
    PutLe(file, start, 4);
    PutLe(file, 0, 2);
    return file;
}

// The column letters of a zero-based column: A … Z, AA …
inline std::string ColumnName(size_t column)
{
    std::string name;
    // There is no zero digit in column letters, hence the n - 1 at each turn. Column 25 gives "Z";
    // column 27 starts with n = 28, gives "B", goes on with n = 1 and ends as "AB".
    for (size_t n = column + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

// The package of one worksheet, with its shared texts when there are any.
inline std::string PackageOf(const std::string& sheet, const std::string& sharedStrings)
{
    const std::string ns = "http://schemas.openxmlformats.org/";
    // A reader follows the parts by their ids: the package names the workbook, the workbook's
    // sheet refers to rId1, and the workbook's relationships resolve that to sheet1.xml. An id or
    // path changed in one part must be changed in the other.
    std::vector<std::pair<std::string, std::string>> parts = {
        {"[Content_Types].xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns=")" + ns +
             R"(package/2006/content-types">)"
             R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
             R"(<Default Extension="xml" ContentType="application/xml"/></Types>)"},
        {"_rels/.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns=")" + ns +
             R"(package/2006/relationships"><Relationship Id="rId1" Type=")" + ns +
             R"(officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns=")" + ns +
             R"(spreadsheetml/2006/main" xmlns:r=")" + ns +
             R"(officeDocument/2006/relationships"><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns=")" + ns +
             R"(package/2006/relationships"><Relationship Id="rId1" Type=")" + ns +
             R"(officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)" +
             (sharedStrings.empty()
                  ? std::string()
                  : R"(<Relationship Id="rId2" Type=")" + ns +
                        R"(officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)") +
             "</Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet},
    };
    // Added under the same condition as its relationship above, so the package never points at a
    // part it does not hold.
    if (!sharedStrings.empty())
        parts.emplace_back("xl/sharedStrings.xml", sharedStrings);
    // A large sheet deflated, as a spreadsheet program writes it.
    return StoredZip(parts, !sharedStrings.empty());
}

// The rows (UTF-8 texts; "" leaves the cell out) as the bytes of an .xlsx with one sheet.
inline std::string XlsxOf(const std::vector<std::vector<std::string>>& rows)
{
    std::string data =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (size_t r = 0; r < rows.size(); ++r) {
        // Row numbers in the file start at 1. A row without texts is still written, as an empty
        // element.
        data += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (size_t c = 0; c < rows[r].size(); ++c) {
            // The column count goes on past a left-out cell, and the reference carries the
            // position: the row "a", "", "b" becomes cells A1 and C1.
            if (rows[r][c].empty())
                continue;
            const std::string ref = ColumnName(c) + std::to_string(r + 1);
            data += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + XmlText(rows[r][c]) + "</t></is></c>";
        }
        data += "</row>";
    }
    data += "</sheetData></worksheet>";
    return PackageOf(data, {});
}

// A sheet of rows x columns cells, each one of the shared texts (UTF-8), as the bytes of an
// .xlsx: the way a spreadsheet program keeps a large sheet of repeated texts.
inline std::string SharedTextsXlsxOf(const std::vector<std::string>& texts, size_t rows, size_t columns,
                                     const std::function<size_t(size_t row, size_t column)>& textOf)
{
    // A text's position in the vector is its number in the file, from 0, so order matters and
    // duplicates must stay. The string is never empty, even without texts, so PackageOf adds the
    // part and deflates.
    std::string strings = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                          R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
    for (const std::string& text : texts)
        strings += "<si><t>" + XmlText(text) + "</t></si>";
    strings += "</sst>";
    std::string data =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (size_t r = 0; r < rows; ++r) {
        data += "<row r=\"" + std::to_string(r + 1) + "\">";
        // The cell holds only the number textOf returns, which must be below texts.size(). With
        // texts "x" and "y", a 1 makes the cell read as "y".
        for (size_t c = 0; c < columns; ++c)
            data += "<c r=\"" + ColumnName(c) + std::to_string(r + 1) + "\" t=\"s\"><v>" +
                    std::to_string(textOf(r, c)) + "</v></c>";
        data += "</row>";
    }
    data += "</sheetData></worksheet>";
    return PackageOf(data, strings);
}

} // namespace inline_xlsx
