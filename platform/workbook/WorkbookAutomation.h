#pragma once
// The spreadsheet automation objects the import routines call ("Excel.Application", its
// workbooks, the active sheet, its used range and cells), served from the in-memory workbook.
// A workbook that cannot be read opens as an empty one that reports why. A started program
// keeps the workbooks made in it, whose cells can be written, and whether it is shown.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/workbook/WorkbookModel.h"

class CRange
{
  public:
    CRange() = default;
    CRange(std::shared_ptr<platform::WorkbookModel> model, int sheet, int row, int column, int rows,
           int columns)
        : m_model(std::move(model)), m_sheet(sheet), m_row(row), m_column(column), m_rows(rows),
          m_columns(columns)
    {
    }

    // The range's rows and columns, as ranges of their own.
    [[nodiscard]] CRange GetRows() const { return *this; }
    [[nodiscard]] CRange GetColumns() const
    {
        return CRange(m_model, m_sheet, m_row, m_column, m_columns, m_rows);
    }
    // Rows of a range from GetRows, columns of one from GetColumns.
    [[nodiscard]] long GetCount() const { return m_rows; }
    // The cell at the 1-based row and column, counted from the range's top left.
    [[nodiscard]] CRange GetItem(long row, long column) const;
    // The cell's shown text (UTF-16); empty for an empty cell.
    [[nodiscard]] std::u16string GetText() const;
    // Writes the text into the range's first cell; false for a range of no cell.
    BOOL SetValue(const std::u16string& text) const;

  private:
    std::shared_ptr<platform::WorkbookModel> m_model;
    int m_sheet = 0;
    int m_row = 0;
    int m_column = 0;
    int m_rows = 0;
    int m_columns = 0;
};

class CWorksheet
{
  public:
    CWorksheet() = default;
    CWorksheet(std::shared_ptr<platform::WorkbookModel> model, int sheet)
        : m_model(std::move(model)), m_sheet(sheet)
    {
    }
    [[nodiscard]] std::u16string GetName() const;
    // The block from the first to the last used cell; its counts start at that first cell.
    [[nodiscard]] CRange GetUsedRange() const;
    // Every cell of the sheet, addressed from A1.
    [[nodiscard]] CRange GetCells() const;
    // The one cell an address such as "A1" names; a range of no cell for any other text.
    [[nodiscard]] CRange GetRange(LPCSTR address) const;

  private:
    std::shared_ptr<platform::WorkbookModel> m_model;
    int m_sheet = -1;
};

class CWorkbook
{
  public:
    CWorkbook() = default;
    CWorkbook(std::shared_ptr<platform::WorkbookModel> model, platform::WorkbookError error)
        : m_model(std::move(model)), m_error(error)
    {
    }
    [[nodiscard]] bool IsOpen() const { return m_error == platform::WorkbookError::None; }
    [[nodiscard]] platform::WorkbookError GetError() const { return m_error; }
    [[nodiscard]] long GetSheetCount() const;
    [[nodiscard]] CWorksheet GetActiveSheet() const;
    // The sheet at the 1-based index; an empty sheet when there is none.
    [[nodiscard]] CWorksheet GetWorksheet(long index) const;

  private:
    std::shared_ptr<platform::WorkbookModel> m_model;
    platform::WorkbookError m_error = platform::WorkbookError::CannotOpen;
};

namespace platform
{
// What a started spreadsheet program holds: whether it is shown and the blank workbooks made in it.
struct SpreadsheetProgram {
    bool visible = false;
    std::vector<std::shared_ptr<WorkbookModel>> workbooks;
};
} // namespace platform

class CWorkbooks
{
  public:
    CWorkbooks() = default;
    explicit CWorkbooks(std::shared_ptr<platform::SpreadsheetProgram> program) : m_program(std::move(program))
    {
    }
    // A new workbook made from the file as its template: the file is read, never written.
    [[nodiscard]] CWorkbook Add(LPCSTR templatePath) const;
    // A blank workbook of one sheet ("Sheet1") in the started program; not open when no program
    // was started.
    [[nodiscard]] CWorkbook Add() const;

  private:
    std::shared_ptr<platform::SpreadsheetProgram> m_program;
};

class CApplication
{
  public:
    // Starts the named automation server; only "Excel.Application" is known, and only where
    // the spreadsheet program is installed.
    [[nodiscard]] BOOL CreateDispatch(LPCSTR progId);
    // Shows or hides the started program.
    void SetVisible(BOOL visible) const;
    [[nodiscard]] CWorkbooks GetWorkbooks() const { return CWorkbooks(m_program); }

  private:
    std::shared_ptr<platform::SpreadsheetProgram> m_program;
};

namespace platform::test
{
// Whether "Excel.Application" can be started (it can unless a test says otherwise); forgets the
// program last started.
void SetSpreadsheetProgramInstalled(bool installed);
// The program the last successful CreateDispatch started, or null when none was.
std::shared_ptr<const SpreadsheetProgram> LastStartedSpreadsheetProgram();
} // namespace platform::test
