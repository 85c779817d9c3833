#pragma once
// Workbooks the walkthroughs write themselves: a sheet of texts as the smallest .xlsx (a zip of
// stored parts, as minimal writers make them) or as an .xls, and a file of the walkthrough's
// folder.

#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "tests/support/InlineXlsx.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using SampleSheet = std::vector<std::vector<std::string>>; // GBK texts; "" leaves the cell out

// The sheet as the smallest .xlsx: one worksheet of inline strings.
inline std::string SampleXlsxOf(const SampleSheet& rows)
{
    std::vector<std::vector<std::string>> utf8;
    for (const auto& row : rows) {
        auto& out = utf8.emplace_back();
        for (const std::string& cell : row)
            out.push_back(platform::GbkToUtf8String(cell));
    }
    return inline_xlsx::XlsxOf(utf8);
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
                sheet->Cell(static_cast<int>(r), static_cast<int>(c))
                    ->SetWString(platform::GbkToUtf16String(rows[r][c]));
    const std::string path = w.Folder().File(name);
    EXPECT_TRUE(book.SaveAs(path.c_str()));
    return path;
}
