#pragma once
// The smallest .xlsx a minimal writer makes: a zip of stored parts holding one worksheet of
// inline strings, for tests that read a sheet as a user's .xlsx file.

#include <zlib.h>

#include <string>
#include <utility>
#include <vector>

namespace inline_xlsx
{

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

inline void PutLe(std::string& out, unsigned value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A zip of stored parts.
inline std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& parts)
{
    std::string file, directory;
    for (const auto& [name, data] : parts) {
        const unsigned crc = static_cast<unsigned>(
            crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
        const unsigned offset = static_cast<unsigned>(file.size());
        std::string head;
        PutLe(head, 0x04034b50, 4);
        PutLe(head, 20, 2);
        PutLe(head, 0, 2);
        PutLe(head, 0, 2);
        PutLe(head, 0, 4);
        PutLe(head, crc, 4);
        PutLe(head, static_cast<unsigned>(data.size()), 4);
        PutLe(head, static_cast<unsigned>(data.size()), 4);
        PutLe(head, static_cast<unsigned>(name.size()), 2);
        PutLe(head, 0, 2);
        file += head + name + data;
        PutLe(directory, 0x02014b50, 4);
        PutLe(directory, 20, 2);
        PutLe(directory, 20, 2);
        PutLe(directory, 0, 2);
        PutLe(directory, 0, 2);
        PutLe(directory, 0, 4);
        PutLe(directory, crc, 4);
        PutLe(directory, static_cast<unsigned>(data.size()), 4);
        PutLe(directory, static_cast<unsigned>(data.size()), 4);
        PutLe(directory, static_cast<unsigned>(name.size()), 2);
        PutLe(directory, 0, 2);
        PutLe(directory, 0, 2);
        PutLe(directory, 0, 2);
        PutLe(directory, 0, 2);
        PutLe(directory, 0, 4);
        PutLe(directory, offset, 4);
        directory += name;
    }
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
    for (size_t n = column + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

// The rows (UTF-8 texts; "" leaves the cell out) as the bytes of an .xlsx with one sheet.
inline std::string XlsxOf(const std::vector<std::vector<std::string>>& rows)
{
    std::string data = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                       R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (size_t r = 0; r < rows.size(); ++r) {
        data += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c].empty())
                continue;
            const std::string ref = ColumnName(c) + std::to_string(r + 1);
            data += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + XmlText(rows[r][c]) + "</t></is></c>";
        }
        data += "</row>";
    }
    data += "</sheetData></worksheet>";
    const std::string ns = "http://schemas.openxmlformats.org/";
    return StoredZip({
        {"[Content_Types].xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns=")" + ns + R"(package/2006/content-types">)"
             R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
             R"(<Default Extension="xml" ContentType="application/xml"/></Types>)"},
        {"_rels/.rels", R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns=")" + ns +
                            R"(package/2006/relationships"><Relationship Id="rId1" Type=")" + ns +
                            R"(officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml", R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns=")" + ns +
                                R"(spreadsheetml/2006/main" xmlns:r=")" + ns +
                                R"(officeDocument/2006/relationships"><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels", R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns=")" + ns +
                                           R"(package/2006/relationships"><Relationship Id="rId1" Type=")" + ns +
                                           R"(officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"},
        {"xl/worksheets/sheet1.xml", data},
    });
}

} // namespace inline_xlsx
