/*
 * Hands out small handles (workbook, sheet, range) that share one WorkbookModel and add only
 * indices to it, so copies see the same cells and keep the model alive. A caller goes from
 * CreateDispatch through GetWorkbooks and Add to a sheet, a range and at last GetText or SetValue.
 * Handles that lead nowhere carry no model or an index out of range; the calls that reach the
 * model test for this and answer with an empty result or FALSE. Rows, columns and sheet numbers
 * passed in count from 1, those stored in handles from 0.
 */
#include "platform/workbook/WorkbookAutomation.h"

#include <cstring>
#include <mutex>

#include "platform/workbook/WorkbookFormat.h"
#include "platform/workbook/WorkbookReader.h"

namespace
{

// Guards the two globals below as well as the visible flag and workbook list of a started program.
std::mutex g_programLock;
bool g_programInstalled = true;
// Shares ownership, so a test can still look at the program after its CApplication is gone.
std::shared_ptr<platform::SpreadsheetProgram> g_lastProgram;

// Row and column (from 0) of an address of letters and digits ("A1", "AB12"); false for any
// other text or a cell past the sheet's edge.
bool ParseCellAddress(const char* address, int& row, int& column)
{
    if (address == nullptr)
        return false;
    const char* p = address;
    long columnNumber = 0;
    // Letters count in base 26 with A as 1: "AB" is 1 * 26 + 2 = 28, stored as column 27. Testing
    // the limit at each letter also keeps a long run of letters from overflowing.
    for (; *p >= 'A' && *p <= 'Z'; ++p)
        if ((columnNumber = columnNumber * 26 + (*p - 'A' + 1)) > platform::WorkbookLimits::kMaxXlsxColumns)
            return false;
    long rowNumber = 0;
    const char* digits = p;
    for (; *p >= '0' && *p <= '9'; ++p)
        if ((rowNumber = rowNumber * 10 + (*p - '0')) > platform::WorkbookLimits::kMaxXlsxRows)
            return false;
    // Refuses "A", "12", "A0", "a1" and "A1:B2"; row and column are written only on success.
    if (*p != '\0' || p == digits || columnNumber == 0 || rowNumber == 0)
        return false;
    row = static_cast<int>(rowNumber - 1);
    column = static_cast<int>(columnNumber - 1);
    return true;
}

} // namespace

// The result is not limited to the range's own size. From a range starting at C5 (row 4, column
// 2), GetItem(2, 1) gives row 5, column 2, which is C6.
CRange CRange::GetItem(long row, long column) const
{
    if (row < 1 || column < 1 || row > platform::WorkbookLimits::kMaxXlsxRows ||
        column > platform::WorkbookLimits::kMaxXlsxColumns)
        return CRange(m_model, m_sheet, -1, -1, 0, 0);
    return CRange(m_model, m_sheet, m_row + static_cast<int>(row) - 1,
                  m_column + static_cast<int>(column) - 1, 1, 1);
}

std::u16string CRange::GetText() const
{
    if (!m_model || m_sheet < 0 || static_cast<size_t>(m_sheet) >= m_model->sheets.size() || m_row < 0)
        return {};
    const platform::WorkbookCell* cell = m_model->sheets[static_cast<size_t>(m_sheet)].Find(m_row, m_column);
    return cell ? platform::WorkbookCellText(*cell, *m_model) : std::u16string();
}

BOOL CRange::SetValue(const std::u16string& text) const
{
    // Besides the tests of GetText, the range must hold at least one cell, because this call
    // creates a cell where none was.
    if (!m_model || m_sheet < 0 || static_cast<size_t>(m_sheet) >= m_model->sheets.size() || m_row < 0 ||
        m_rows < 1 || m_columns < 1)
        return FALSE;
    // The text goes into the model's shared list and the cell keeps only its index; a negative
    // index means the model refused the text.
    const int shared = m_model->AddText(text);
    if (shared < 0)
        return FALSE;
    platform::WorkbookSheet& sheet = m_model->sheets[static_cast<size_t>(m_sheet)];
    platform::WorkbookCell cell;
    cell.kind = platform::WorkbookCell::Text;
    cell.sharedText = shared;
    if (!sheet.Put(m_row, m_column, cell))
        return FALSE;
    sheet.Finish();
    return TRUE;
}

std::u16string CWorksheet::GetName() const
{
    if (!m_model || m_sheet < 0 || static_cast<size_t>(m_sheet) >= m_model->sheets.size())
        return {};
    return m_model->sheets[static_cast<size_t>(m_sheet)].name;
}

CRange CWorksheet::GetUsedRange() const
{
    if (!m_model || m_sheet < 0 || static_cast<size_t>(m_sheet) >= m_model->sheets.size())
        return {};
    const platform::WorkbookSheet& sheet = m_model->sheets[static_cast<size_t>(m_sheet)];
    // An empty sheet's used range is its first cell alone.
    if (sheet.UsedRows() == 0)
        return CRange(m_model, m_sheet, 0, 0, 1, 1);
    return CRange(m_model, m_sheet, sheet.firstRow, sheet.firstColumn, sheet.UsedRows(), sheet.UsedColumns());
}

CRange CWorksheet::GetCells() const
{
    return CRange(m_model, m_sheet, 0, 0, platform::WorkbookLimits::kMaxXlsxRows,
                  platform::WorkbookLimits::kMaxXlsxColumns);
}

CRange CWorksheet::GetRange(LPCSTR address) const
{
    int row = 0;
    int column = 0;
    if (!m_model || m_sheet < 0 || !ParseCellAddress(address, row, column))
        return {};
    return CRange(m_model, m_sheet, row, column, 1, 1);
}

long CWorkbook::GetSheetCount() const
{
    return m_model ? static_cast<long>(m_model->sheets.size()) : 0;
}

CWorksheet CWorkbook::GetActiveSheet() const
{
    if (!m_model || m_model->sheets.empty())
        return {};
    return CWorksheet(m_model, m_model->activeSheet);
}

CWorksheet CWorkbook::GetWorksheet(long index) const
{
    if (!m_model || index < 1 || index > static_cast<long>(m_model->sheets.size()))
        return {};
    return CWorksheet(m_model, static_cast<int>(index - 1));
}

CWorkbook CWorkbooks::Add(LPCSTR templatePath) const
{
    auto model = std::make_shared<platform::WorkbookModel>();
    const platform::WorkbookError error = platform::LoadWorkbookFile(templatePath, *model);
    // A failed load may have half filled the model, so the caller gets a fresh one without sheets,
    // together with the error. This overload neither needs a started program nor lists the
    // workbook in it.
    if (error != platform::WorkbookError::None)
        return CWorkbook(std::make_shared<platform::WorkbookModel>(), error);
    return CWorkbook(std::move(model), error);
}

CWorkbook CWorkbooks::Add() const
{
    // A default CWorkbook carries CannotOpen, so IsOpen is false.
    if (!m_program)
        return {};
    auto model = std::make_shared<platform::WorkbookModel>();
    model->sheets.emplace_back();
    model->sheets.back().name = u"Sheet1";
    {
        std::lock_guard<std::mutex> lock(g_programLock);
        // The list takes a copy of the pointer before the return below moves it away. Cells
        // written through the returned workbook therefore show up in the program too.
        m_program->workbooks.push_back(model);
    }
    return CWorkbook(std::move(model), platform::WorkbookError::None);
}

BOOL CApplication::CreateDispatch(LPCSTR progId)
{
    // The name is compared exactly, including case.
    if (progId == nullptr || std::strcmp(progId, "Excel.Application") != 0)
        return FALSE;
    std::lock_guard<std::mutex> lock(g_programLock);
    if (!g_programInstalled)
        return FALSE;
    // A second call replaces the program held here; workbooks already handed out keep their
    // models.
    m_program = std::make_shared<platform::SpreadsheetProgram>();
    g_lastProgram = m_program;
    return TRUE;
}

void CApplication::SetVisible(BOOL visible) const
{
    if (!m_program)
        return;
    std::lock_guard<std::mutex> lock(g_programLock);
    m_program->visible = visible != FALSE;
}

namespace platform::test
{

void SetSpreadsheetProgramInstalled(bool installed)
{
    std::lock_guard<std::mutex> lock(g_programLock);
    g_programInstalled = installed;
    // Drops only this reference; a CApplication that still holds the program keeps it running.
    g_lastProgram.reset();
}

std::shared_ptr<const SpreadsheetProgram> LastStartedSpreadsheetProgram()
{
    std::lock_guard<std::mutex> lock(g_programLock);
    return g_lastProgram;
}

} // namespace platform::test
