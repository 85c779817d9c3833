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
    {"settlement_type", RGB(135, 206, 250)}, {"prepay", RGB(251, 160, 195)},
    {"s_rebate", RGB(155, 200, 150)},        {"total_fee", RGB(255, 153, 153)},
    {"real_total_fee", RGB(135, 203, 250)},
};

bool ColoursOff()
{
    return DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff();
}

} // namespace

void FormatHandoverRow(CMyListCtrl& grid, int rowId, const CRZTable& record, COLORREF normalText)
{
    const bool off = ColoursOff();
    if (record.GetValue("is_invalid") == "1") {
        grid.SetRowTextColor(rowId, RGB(128, 128, 128));
        grid.SetRowBkColor(rowId, RGB(250, 250, 250));
    } else if (record.GetValue("is_closed") == "1") {
        grid.SetRowTextColor(rowId, RGB(96, 96, 96));
        grid.SetRowBkColor(rowId, RGB(204, 204, 204));
    } else if (!off && record.GetValue("settlement_type").str().find("prepay") != std::string::npos) {
        grid.SetRowTextColor(rowId, kPaletteText);
        grid.SetRowBkColor(rowId, RGB(152, 245, 152));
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
        for (const HandoverCellColour& colour : kHandoverCellColours) {
            if (column->Name() == colour.column) {
                grid.SetItemBkColor(rowId, index, colour.background);
                grid.SetItemTextColor(rowId, index, kPaletteText);
                break;
            }
        }
    }
}
