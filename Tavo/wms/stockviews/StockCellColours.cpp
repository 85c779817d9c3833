/*
 * Colours chosen cells of one grid row by matching column names against a table of definitions.
 */
#include "Tavo/wms/stockviews/StockCellColours.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"

void PaintStockCells(CMyListCtrl& grid, int rowId, std::span<const CellColorDef> cells)
{
    for (int index = 0; index < grid.GetColumnCount(); ++index) {
        const ColumnInfo* column = grid.GetColumn(index);
        if (column == nullptr)
            continue;
        for (const CellColorDef& cell : cells) {
            if (column->Name() == cell.column) {
                grid.SetItemTextColor(rowId, index, kPaletteText);
                grid.SetItemBkColor(rowId, index, cell.background);
                // Stops at the first match, so a later definition of the same column has no
                // effect.
                break;
            }
        }
    }
}
