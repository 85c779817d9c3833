#include "platform/workbook/WorkbookAutomation.h"

#include <cstring>

#include "platform/workbook/WorkbookFormat.h"
#include "platform/workbook/WorkbookReader.h"

CRange CRange::GetItem(long row, long column) const
{
    if (row < 1 || column < 1 || row > platform::WorkbookLimits::kMaxXlsxRows ||
        column > platform::WorkbookLimits::kMaxXlsxColumns)
        return CRange(m_model, m_sheet, -1, -1, 0, 0);
    return CRange(m_model, m_sheet, m_row + static_cast<int>(row) - 1, m_column + static_cast<int>(column) - 1, 1, 1);
}

std::u16string CRange::GetText() const
{
    if (!m_model || m_sheet < 0 || static_cast<size_t>(m_sheet) >= m_model->sheets.size() || m_row < 0)
        return {};
    const platform::WorkbookCell* cell = m_model->sheets[static_cast<size_t>(m_sheet)].Find(m_row, m_column);
    return cell ? platform::WorkbookCellText(*cell, *m_model) : std::u16string();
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
    return CRange(m_model, m_sheet, 0, 0, platform::WorkbookLimits::kMaxXlsxRows, platform::WorkbookLimits::kMaxXlsxColumns);
}

long CWorkbook::GetSheetCount() const { return m_model ? static_cast<long>(m_model->sheets.size()) : 0; }

CWorksheet CWorkbook::GetActiveSheet() const
{
    if (!m_model || m_model->sheets.empty())
        return {};
    return CWorksheet(m_model, m_model->activeSheet);
}

CWorkbook CWorkbooks::Add(LPCSTR templatePath) const
{
    auto model = std::make_shared<platform::WorkbookModel>();
    const platform::WorkbookError error = platform::LoadWorkbookFile(templatePath, *model);
    if (error != platform::WorkbookError::None)
        return CWorkbook(std::make_shared<platform::WorkbookModel>(), error);
    return CWorkbook(std::move(model), error);
}

BOOL CApplication::CreateDispatch(LPCSTR progId) const
{
    return progId != nullptr && std::strcmp(progId, "Excel.Application") == 0 ? TRUE : FALSE;
}
