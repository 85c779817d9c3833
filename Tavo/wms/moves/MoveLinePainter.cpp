/*
 * Recolours one target line from its current cell texts. PaintMoveLine clears the row colours,
 * marks the row red when location and quantity clash, and tints the input columns. A caller has to
 * run it again after a change to either cell, since nothing here watches the grid.
 */
#include "Tavo/wms/moves/MoveLinePainter.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/wms/GridColumnIndex.h"
#include "src/numbers/FixedPoint.h"

namespace
{

struct MoveColumnTint {
    const char* column;
    COLORREF text;
    COLORREF background;
};

constexpr MoveColumnTint kMoveColumnTints[] = {
    {"package_quantity", kPaletteGrey40CellText, kPaletteGrey192Cell},
    {"bulk_quantity", kPaletteGrey40CellText, kPaletteGrey192Cell},
    {"to_warehouse_location_code", kPaletteText, kPaletteLightSkyBlueCell},
    {"quantity", kPaletteText, kPaletteLightPinkCell},
};

} // namespace

void PaintMoveLine(CMyListCtrl& grid, int rowId)
{
    const CString location = grid.GetItemTextByName(rowId, "to_warehouse_location_code");
    const INT64 quantity = ParseFixedPoint(grid.GetItemTextByName(rowId, "quantity").str(), 6);
    // A line fixed since it was painted red loses the red again.
    grid.SetRowBkColor(rowId, 0);
    grid.SetRowTextColor(rowId, 0);
    if (!location.IsEmpty() && quantity < 0) {
        grid.SetRowBkColor(rowId, kPaletteFaultRowBack);
        grid.SetRowTextColor(rowId, kPaletteFaultRowText);
    } else if (location.IsEmpty() && quantity != 0) {
        // Quantity 3 without a location takes this branch, which returns before the column tints.
        grid.SetRowBkColor(rowId, kPaletteFaultRowBack);
        grid.SetRowTextColor(rowId, kPaletteFaultRowText);
        return;
    }
    for (const MoveColumnTint& tint : kMoveColumnTints) {
        // Columns are looked up by name at each paint, and one the grid lacks is skipped.
        const int column = GridColumnIndex(grid, tint.column);
        if (column < 0)
            continue;
        grid.SetItemTextColor(rowId, column, tint.text);
        grid.SetItemBkColor(rowId, column, tint.background);
    }
}
