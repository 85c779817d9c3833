/*
 * Builds an import template from a list of headings, writes rows under it to a workbook file and
 * holds what the reader works with and what it found. The constructor turns the headings into
 * columns and gives the reader its lookup of constants. A test then picks the kind of book, calls
 * Write for a path and has the reader read that path into tree, after which Field, Has, Error and
 * Notice show the result. Texts go in as UTF-16 and come back as UTF-8, while captions and
 * messages are GBK in between.
 */
#pragma once
// A sheet written as a real .xls (or .xlsx) file and read through the import reader with a
// template of headings, for the routines' tests: constant columns answer from a small table of
// words.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Tavo/excel/import/ImportSheetReader.h"
#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "src/params/ParamItem.h"
#include "tests/support/InlineXlsx.h"
#include "tests/support/TempDir.h"

namespace import_sheet_fixture
{

inline std::string U8(const std::u16string& text)
{
    return platform::Utf16ToUtf8String(text);
}

struct SheetHeading {
    const char16_t* caption;
    const char* field;
    const char* kind;
    const char* constantType = nullptr; // a coded constant column of this type
};

// The kind of workbook a sheet is written as.
enum class Book { Xls, Xlsx };

struct ImportSheet {
    // Write looks at this when called, so set it before writing.
    Book book = Book::Xls;
    TempDir dir;
    std::vector<ImportColumn> columns;
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    CString error;
    // Nothing in this struct fills it: Field and Has have rows to look at only after a test has
    // read into it.
    CAPPParamItem tree;
    std::vector<SheetHeading> headings;
    // Constants by type: (code, description in UTF-8).
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> constants;
    // Stays below the members it is given, since members are initialised in the order they are
    // declared.
    ImportSheetReader reader{columns, stop, progress, error};

    // The loop goes over the member, because the parameter has been moved from. The reader already
    // exists by then and was constructed with columns still empty.
    explicit ImportSheet(std::vector<SheetHeading> all) : headings(std::move(all))
    {
        for (const SheetHeading& h : headings) {
            ImportColumn c;
            c.name = h.field;
            c.caption = platform::Utf16ToGbkString(h.caption).c_str();
            c.kind = h.kind;
            if (h.constantType != nullptr) {
                c.lookupTable = "RZ_CONSTANT";
                c.constantType = h.constantType;
                c.lookupFlag = true;
            }
            columns.push_back(c);
        }
        // Looks in constants at the time of the call, so a test may fill them after construction.
        // A cell may hold the description or the code, and the first match gives the code. An
        // unlisted type gets an empty list and so finds nothing.
        reader.SetConstantLookup([this](const ImportColumn& column, const std::string& text) {
            for (const auto& [code, descr] : constants[column.constantType.str()])
                if (descr == text || code == text)
                    return code;
            // Spelled as std::string because both returns of the lambda must deduce the same type.
            return std::string();
        });
    }

    // The sheet: the template's headings (or `captions` in their place) over the rows.
    std::string Write(const std::vector<std::vector<std::u16string>>& rows,
                      const std::vector<std::u16string>& captions = {})
    {
        if (this->book == Book::Xlsx)
            return WriteXlsx(rows, captions);
        YExcel::BasicExcel book;
        book.New(1);
        YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
        const size_t count = captions.empty() ? headings.size() : captions.size();
        // An empty caption leaves its heading cell unwritten. Data row r goes to sheet row r + 1,
        // so rows[0] lands under the headings in row 1.
        for (size_t c = 0; c < count; ++c) {
            const std::u16string caption = captions.empty() ? headings[c].caption : captions[c];
            if (!caption.empty())
                sheet->Cell(0, static_cast<int>(c))->SetWString(caption);
        }
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].empty())
                    sheet->Cell(static_cast<int>(r) + 1, static_cast<int>(c))->SetWString(rows[r][c]);
        // The name is fixed, so a second Write of the same kind replaces the first sheet.
        const std::string path = dir.File("sheet.xls");
        EXPECT_TRUE(book.SaveAs(path.c_str()));
        return path;
    }

    std::string WriteXlsx(const std::vector<std::vector<std::u16string>>& rows,
                          const std::vector<std::u16string>& captions)
    {
        std::vector<std::vector<std::string>> cells(1);
        const size_t count = captions.empty() ? headings.size() : captions.size();
        for (size_t c = 0; c < count; ++c)
            cells[0].push_back(U8(captions.empty() ? headings[c].caption : captions[c]));
        for (const auto& row : rows) {
            auto& out = cells.emplace_back();
            for (const std::u16string& cell : row)
                out.push_back(U8(cell));
        }
        const std::string bytes = inline_xlsx::XlsxOf(cells);
        const std::string path = dir.File("sheet.xlsx");
        // Binary mode keeps Windows from expanding line feeds, which would corrupt the zipped
        // bytes.
        FILE* file = std::fopen(path.c_str(), "wb");
        EXPECT_NE(file, nullptr);
        if (file != nullptr) {
            EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
            std::fclose(file);
        }
        return path;
    }

    [[nodiscard]] std::string Error() const { return platform::GbkToUtf8String(error.str()); }
    [[nodiscard]] std::string Notice() const { return platform::GbkToUtf8String(reader.Notice().str()); }
    [[nodiscard]] std::string Field(size_t row, const char* field) const
    {
        // The row counts from 0 among the rows read and is not checked, so assert the size of
        // tree.children first.
        return tree.children[row]->GetChildValue(field);
    }
    // Asks whether the field is there at all, so one held with an empty value counts.
    [[nodiscard]] bool Has(size_t row, const char* field) const
    {
        return tree.children[row]->FindChild(field) != nullptr;
    }
};

} // namespace import_sheet_fixture
