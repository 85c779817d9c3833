#pragma once
// Workbooks the walkthroughs write themselves: a sheet of texts as the smallest .xlsx (a zip of
// stored parts, as minimal writers make them) or as an .xls, and a file of the walkthrough's
// folder.

#include "platform/BasicExcel.h"
#include "platform/CodePage.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using SampleSheet = std::vector<std::vector<std::string>>; // GBK texts; "" leaves the cell out

namespace sample_workbook
{

inline std::string XmlText(const std::string& gbk)
{
    std::string out;
    for (char c : platform::GbkToUtf8String(gbk)) {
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

// A zip of stored parts, as the smallest .xlsx writers make them.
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

} // namespace sample_workbook

// The sheet as the smallest .xlsx: one worksheet of inline strings.
inline std::string SampleXlsxOf(const SampleSheet& rows)
{
    std::string data = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                       R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (size_t r = 0; r < rows.size(); ++r) {
        data += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c].empty())
                continue;
            const std::string ref = std::string(1, static_cast<char>('A' + c)) + std::to_string(r + 1);
            data += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + sample_workbook::XmlText(rows[r][c]) + "</t></is></c>";
        }
        data += "</row>";
    }
    data += "</sheetData></worksheet>";
    const std::string ns = "http://schemas.openxmlformats.org/";
    return sample_workbook::StoredZip({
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

// The bytes as a file of the walkthrough's folder; its path.
inline std::string WriteWalkFile(const Walkthrough& w, const std::string& name, const std::string& bytes)
{
    const std::string path = w.Folder().File(name);
    FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file != nullptr) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

// The sheet as an .xls of the walkthrough's folder; its path.
inline std::string WriteSampleXls(const Walkthrough& w, const std::string& name, const SampleSheet& rows)
{
    YExcel::BasicExcel book;
    book.New(1);
    YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty())
                sheet->Cell(static_cast<int>(r), static_cast<int>(c))->SetWString(platform::GbkToUtf16String(rows[r][c]));
    const std::string path = w.Folder().File(name);
    EXPECT_TRUE(book.SaveAs(path.c_str()));
    return path;
}
