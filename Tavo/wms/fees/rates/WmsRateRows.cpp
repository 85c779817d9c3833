#include "Tavo/wms/fees/rates/WmsRateRows.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

struct RateCellColour {
    const char* column;
    COLORREF background;
};
constexpr RateCellColour kRateCellColours[] = {{"t", kPaletteDarkSeaGreen2Cell},
                                               {"c_type", kPaletteLightSalmonCell},
                                               {"f_type", kPaletteKhakiCell},
                                               {"q_type", kPalettePaleGoldenrodCell},
                                               {"r_total_fee", kPaletteLightSalmonCell}};

int ColumnIndexOf(const CMyListCtrl& grid, const char* name)
{
    const ColumnInfo* column = grid.FindColumnByName(name);
    return column ? column->m_index : -1;
}

} // namespace

void PaintWmsRateRow(CMyListCtrl* grid, int rowId, const CRZTable* record, COLORREF normalText,
                     const CString& stateField)
{
    if (grid == nullptr || record == nullptr)
        return;
    if (record->GetValue("is_disabled") == "1") {
        grid->SetRowTextColor(rowId, kPaletteDisabledText);
        grid->SetRowBkColor(rowId, kPaletteDisabledBack);
    } else {
        grid->SetRowTextColor(rowId, normalText);
        grid->SetRowBkColor(rowId, 0);
    }
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    const auto paint = [&](const char* column, COLORREF background) {
        const int index = ColumnIndexOf(*grid, column);
        if (index >= 0)
            grid->SetItemBkColor(rowId, index, background);
    };
    for (const RateCellColour& cell : kRateCellColours)
        paint(cell.column, cell.background);
    if (!stateField.IsEmpty())
        paint(stateField.str().c_str(), kPaletteStateCell);
}
