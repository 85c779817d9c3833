/*
 * Colours the whole row first and single cells after it, so a cell's colour ends up over the
 * row's. The column positions found for one row are kept in m_indexes and reused for the next.
 */
#include "Tavo/fleet/fuel/OilCardRowPainter.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"

void COilCardRowPainter::Paint(CMyListCtrl& grid, int rowId, const OilCardRowColors& colors)
{
    if (colors.paintRow) {
        grid.SetRowTextColor(rowId, colors.text);
        grid.SetRowBkColor(rowId, colors.background);
    }
    if (colors.cells == nullptr)
        return;
    // The cell table is compared by address, so switching between card and operation colours looks
    // the columns up again.
    if (m_grid != &grid || m_cells != colors.cells || m_columnCount != grid.GetColumnCount()) {
        m_grid = &grid;
        m_cells = colors.cells;
        m_columnCount = grid.GetColumnCount();
        // An index of -1 marks a cell whose column the grid does not show; painting skips it.
        m_indexes.assign(colors.cellCount, -1);
        ++m_lookups;
        for (int index = 0; index < m_columnCount; ++index) {
            const ColumnInfo* column = grid.GetColumn(index);
            if (column == nullptr || column->m_item == nullptr)
                continue;
            for (std::size_t n = 0; n < colors.cellCount; ++n)
                if (column->Name() == colors.cells[n].column)
                    m_indexes[n] = index;
        }
    }
    for (std::size_t n = 0; n < colors.cellCount && n < m_indexes.size(); ++n) {
        if (m_indexes[n] < 0)
            continue;
        grid.SetItemBkColor(rowId, m_indexes[n], colors.cells[n].background);
        grid.SetItemTextColor(rowId, m_indexes[n], kPaletteText);
    }
}
