#pragma once
// The workbook the writers fill: one sheet, "Sheet1" renamed as asked, or several, filled one
// after the other; cells set from the program's texts, and a save that fails when any cell fell
// outside its sheet. A text longer than
// a cell holds is cut on a character boundary and its cell noted, so that the export can say so.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/WinTypes.h"

namespace YExcel
{
class BasicExcel;
class BasicExcelWorksheet;
} // namespace YExcel

class CSheetWriter
{
  public:
    // sheetName in the program's code page.
    explicit CSheetWriter(const char* sheetName);
    // A workbook of sheetCount sheets, "Sheet1" on; none current until UseSheet.
    explicit CSheetWriter(int sheetCount);
    ~CSheetWriter();
    CSheetWriter(const CSheetWriter&) = delete;
    CSheetWriter& operator=(const CSheetWriter&) = delete;

    // False when the sheet could not be named so (the writers then stop without saving).
    [[nodiscard]] bool HasSheet() const { return m_sheet != nullptr; }
    // The sheet at index (from 0) takes the cells that follow, renamed to name (code page 936)
    // unless name is empty; a name the format refuses, or one another sheet has, leaves the
    // sheet its own. False when there is no such sheet.
    [[nodiscard]] bool UseSheet(int index, const char* name);
    void SetGbkText(int row, int column, std::string_view gbk);
    void SetUtf8Text(int row, int column, std::string_view utf8);
    void SetNumber(int row, int column, double value);
    void SetInteger(int row, int column, INT64 value);
    // Saves under the path (code page 936); false when a cell was out of range or the file could
    // not be written.
    [[nodiscard]] bool Save(const char* path) const;
    // The cells (row, column from 0) whose text was cut to the format's limit, in the order set.
    [[nodiscard]] const std::vector<std::pair<int, int>>& CutCells() const { return m_cutCells; }
    // What the user is told of the cut cells (code page 936): empty when none was cut.
    [[nodiscard]] std::string CutCellsNotice() const;

  private:
    void SetText(int row, int column, std::u16string text);

    std::unique_ptr<YExcel::BasicExcel> m_book;
    YExcel::BasicExcelWorksheet* m_sheet = nullptr;
    bool m_lostCell = false;
    std::vector<std::pair<int, int>> m_cutCells;
};
