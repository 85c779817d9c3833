/*
 * Keeps a sheet's cells in a sparse map: Cell adds the place it is asked for, while FindCell looks
 * without adding.
 */
#include "platform/workbook/BasicExcelWorksheet.h"

namespace YExcel
{

BasicExcelCell* BasicExcelWorksheet::Cell(int row, int column)
{
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
        return nullptr;
    // Map elements do not move, so the pointer stays valid while other cells are added.
    return &m_cells[{row, column}];
}

const BasicExcelCell* BasicExcelWorksheet::FindCell(int row, int column) const
{
    const auto found = m_cells.find({row, column});
    return found == m_cells.end() ? nullptr : &found->second;
}

} // namespace YExcel
