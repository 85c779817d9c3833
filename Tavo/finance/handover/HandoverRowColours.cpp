/*
 * Paints a row in two passes: its state first sets the text and background of the whole row, then
 * the money columns get their own colours. The states are tried in order and the first match wins,
 * so a row both invalidated and closed looks invalidated. With colouring off the second pass is
 * left out and a prepaid row looks plain.
 */
#include "Tavo/finance/handover/HandoverRowColours.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/RZTable.h"

#include <string>

namespace
{

struct HandoverCellColour {
    const char* column;
    COLORREF background;
};

constexpr HandoverCellColour kHandoverCellColours[] = {
    {"settlement_type", kPaletteLightSkyBlueCell}, {"prepay", kPaletteLightPinkCell},
    {"s_rebate", kPaletteDarkSeaGreenCell},        {"total_fee", kPaletteLightSalmonCell},
    {"real_total_fee", kPaletteLightSkyBlue2Cell},
};

bool ColoursOff()
{
    // Without a session the option isn't asked for, and the colours stay on.
    return DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff();
}

} // namespace

void FormatHandoverRow(CMyListCtrl& grid, int rowId, const CRZTable& record, COLORREF normalText)
{
    const bool off = ColoursOff();
    if (record.GetValue("is_invalid") == "1") {
        grid.SetRowTextColor(rowId, kPaletteGrey128RowText);
        grid.SetRowBkColor(rowId, kPaletteGrey250RowBack);
    } else if (record.GetValue("is_closed") == "1") {
        grid.SetRowTextColor(rowId, kPaletteGrey96RowText);
        grid.SetRowBkColor(rowId, kPaletteGrey204RowBack);
    } else if (!off && record.GetValue("settlement_type").str().find("prepay") != std::string::npos) {
        // The settlement type only has to contain prepay; it need not match exactly.
        grid.SetRowTextColor(rowId, kPaletteText);
        grid.SetRowBkColor(rowId, kPalettePaleGreenRowBack);
    } else {
        // A row reformatted after a reply loses what an earlier state gave it.
        grid.SetRowTextColor(rowId, normalText);
        grid.SetRowBkColor(rowId, 0);
    }
    if (off)
        return;
    for (int index = 0; index < grid.GetColumnCount(); ++index) {
        const ColumnInfo* column = grid.GetColumn(index);
        if (column == nullptr)
            continue;
        // Columns are matched by name, as the index is only the column's place in the grid.
        for (const HandoverCellColour& colour : kHandoverCellColours) {
            if (column->Name() == colour.column) {
                grid.SetItemBkColor(rowId, index, colour.background);
                grid.SetItemTextColor(rowId, index, kPaletteText);
                break;
            }
        }
    }
}
