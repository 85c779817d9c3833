#pragma once
// The spreadsheet automation objects the import routines call ("Excel.Application", its
// workbooks, the active sheet, its used range and cells), served from the in-memory workbook.
// A workbook that cannot be read opens as an empty one that reports why.

#include <memory>
#include <string>

#include "platform/base/WinTypes.h"
#include "platform/workbook/WorkbookModel.h"

class CRange
{
  public:
    CRange() = default;
    CRange(std::shared_ptr<const platform::WorkbookModel> model, int sheet, int row, int column, int rows,
           int columns)
        : m_model(std::move(model)), m_sheet(sheet), m_row(row), m_column(column), m_rows(rows), m_columns(columns)
    {
    }

    // The range's rows and columns, as ranges of their own.
    [[nodiscard]] CRange GetRows() const { return *this; }
    [[nodiscard]] CRange GetColumns() const { return CRange(m_model, m_sheet, m_row, m_column, m_columns, m_rows); }
    // Rows of a range from GetRows, columns of one from GetColumns.
    [[nodiscard]] long GetCount() const { return m_rows; }
    // The cell at the 1-based row and column, counted from the range's top left.
    [[nodiscard]] CRange GetItem(long row, long column) const;
    // The cell's shown text (UTF-16); empty for an empty cell.
    [[nodiscard]] std::u16string GetText() const;

  private:
    std::shared_ptr<const platform::WorkbookModel> m_model;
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
    CWorksheet(std::shared_ptr<const platform::WorkbookModel> model, int sheet)
        : m_model(std::move(model)), m_sheet(sheet)
    {
    }
    [[nodiscard]] std::u16string GetName() const;
    // The block from the first to the last used cell; its counts start at that first cell.
    [[nodiscard]] CRange GetUsedRange() const;
    // Every cell of the sheet, addressed from A1.
    [[nodiscard]] CRange GetCells() const;

  private:
    std::shared_ptr<const platform::WorkbookModel> m_model;
    int m_sheet = -1;
};

class CWorkbook
{
  public:
    CWorkbook() = default;
    CWorkbook(std::shared_ptr<const platform::WorkbookModel> model, platform::WorkbookError error)
        : m_model(std::move(model)), m_error(error)
    {
    }
    [[nodiscard]] bool IsOpen() const { return m_error == platform::WorkbookError::None; }
    [[nodiscard]] platform::WorkbookError GetError() const { return m_error; }
    [[nodiscard]] long GetSheetCount() const;
    [[nodiscard]] CWorksheet GetActiveSheet() const;

  private:
    std::shared_ptr<const platform::WorkbookModel> m_model;
    platform::WorkbookError m_error = platform::WorkbookError::CannotOpen;
};

class CWorkbooks
{
  public:
    // A new workbook made from the file as its template: the file is read, never written.
    [[nodiscard]] CWorkbook Add(LPCSTR templatePath) const;
};

class CApplication
{
  public:
    // Starts the named automation server; only "Excel.Application" is known.
    [[nodiscard]] BOOL CreateDispatch(LPCSTR progId) const;
    [[nodiscard]] CWorkbooks GetWorkbooks() const { return {}; }
};
