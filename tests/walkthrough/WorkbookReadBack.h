#pragma once
// A workbook the program wrote, read back through the program's own reader into rows of texts
// (GBK, as the pages show them), so a walkthrough compares an exported sheet with the page.

#include "platform/base/CodePage.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/walkthrough/Walkthrough.h"

#include <cstdio>
#include <string>
#include <vector>

using ReadBackRows = std::vector<std::vector<std::string>>;

// The first sheet's used range, row by row; empty while the file cannot be read whole.
inline ReadBackRows ReadBackFirstSheet(const std::string& path)
{
    platform::WorkbookModel book;
    if (platform::LoadWorkbookFile(path.c_str(), book) != platform::WorkbookError::None ||
        book.sheets.empty())
        return {};
    const platform::WorkbookSheet& sheet = book.sheets.front();
    ReadBackRows rows;
    for (int r = sheet.firstRow; r <= sheet.lastRow; ++r) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int c = sheet.firstColumn; c <= sheet.lastColumn; ++c) {
            const platform::WorkbookCell* cell = sheet.Find(r, c);
            if (cell == nullptr || cell->kind == platform::WorkbookCell::Blank) {
                row.emplace_back();
            } else if (cell->kind == platform::WorkbookCell::Text) {
                row.push_back(platform::Utf16ToGbkString(book.TextOf(*cell)));
            } else {
                char number[32];
                std::snprintf(number, sizeof number, "%.10g", cell->number);
                row.emplace_back(number);
            }
        }
    }
    return rows;
}

// The column whose heading (the first row) is the text; -1 without one.
inline int ReadBackColumn(const ReadBackRows& rows, const std::string& heading)
{
    if (rows.empty())
        return -1;
    for (size_t c = 0; c < rows.front().size(); ++c) {
        if (rows.front()[c] == heading)
            return static_cast<int>(c);
    }
    return -1;
}

// The row whose cell in the column is the text; -1 without one.
inline int ReadBackRowOf(const ReadBackRows& rows, int column, const std::string& text)
{
    for (size_t r = 1; column >= 0 && r < rows.size(); ++r) {
        if (static_cast<size_t>(column) < rows[r].size() && rows[r][static_cast<size_t>(column)] == text)
            return static_cast<int>(r);
    }
    return -1;
}

// 导出EXCEL → 导出当前页(EXCEL) in the window, saved as the file named; the sheet written, read
// back (empty, with the step failed, when none is written).
inline ReadBackRows ExportShownPage(Walkthrough& w, HWND window, const std::string& path)
{
    platform::test::PushFileAnswer({path});
    w.Click("导出EXCEL", window);
    w.ChooseMenuItem("导出当前页(EXCEL)");
    ReadBackRows sheet;
    EXPECT_TRUE(w.WaitUntil(
        [&] {
            sheet = ReadBackFirstSheet(path);
            return !sheet.empty();
        },
        20000))
        << "no workbook was written";
    return sheet;
}
