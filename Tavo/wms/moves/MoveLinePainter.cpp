#include "Tavo/wms/moves/MoveLinePainter.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "src/numbers/FixedPoint.h"

namespace
{

constexpr COLORREF kFaultLine = RGB(240, 16, 16);
constexpr COLORREF kFaultText = RGB(255, 255, 255);

struct MoveColumnTint {
    const char* column;
    COLORREF text;
    COLORREF background;
};

constexpr MoveColumnTint kMoveColumnTints[] = {
    {"package_quantity", RGB(40, 40, 40), RGB(192, 192, 192)},
    {"bulk_quantity", RGB(40, 40, 40), RGB(192, 192, 192)},
    {"to_warehouse_location_code", RGB(10, 10, 10), RGB(135, 206, 250)},
    {"quantity", RGB(10, 10, 10), RGB(251, 160, 195)},
};

int ColumnIndexOf(const CMyListCtrl& grid, const char* name)
{
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        if (grid.GetColumnName(column) == name)
            return column;
    }
    return -1;
}

} // namespace

void PaintMoveLine(CMyListCtrl& grid, int rowId)
{
    const CString location = grid.GetItemTextByName(rowId, "to_warehouse_location_code");
    const INT64 quantity = ParseFixedPoint(grid.GetItemTextByName(rowId, "quantity").str(), 6);
    // A line fixed since it was painted red loses the red again.
    grid.SetRowBkColor(rowId, 0);
    grid.SetRowTextColor(rowId, 0);
    if (!location.IsEmpty() && quantity < 0) {
        grid.SetRowBkColor(rowId, kFaultLine);
        grid.SetRowTextColor(rowId, kFaultText);
    } else if (location.IsEmpty() && quantity != 0) {
        grid.SetRowBkColor(rowId, kFaultLine);
        grid.SetRowTextColor(rowId, kFaultText);
        return;
    }
    for (const MoveColumnTint& tint : kMoveColumnTints) {
        const int column = ColumnIndexOf(grid, tint.column);
        if (column < 0)
            continue;
        grid.SetItemTextColor(rowId, column, tint.text);
        grid.SetItemBkColor(rowId, column, tint.background);
    }
}
