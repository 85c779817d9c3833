// The T-order page's row colours: each row by its order's state and flags, fixed colours of the
// state, leg and money columns, and marked and checked rows in colours of their own.

#include "Tavo/tms/torders/RZTMSTOrderMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/RZTable.h"

#include <cstdlib>
#include <initializer_list>
#include <string>

namespace
{

struct TOrderRowRule {
    std::initializer_list<const char*> states;
    COLORREF background;
};

// The state rules after the flags, in order; a state none names keeps the grid's background.
const TOrderRowRule kTOrderStateRules[] = {
    {{""}, kPalettePinkCell},
    {{"d"}, kPalettePaleGreenCell},
    {{"w"}, kPalettePinkCell},
    {{"waiting_pickup", "confirmed"}, kPaletteLightSkyBlueCell},
    {{"pickup", "draft", "loaded", "picking"}, kPaletteDarkSalmonCell},
    {{"s"}, kPalettePowderBlueCell},
    {{"o"}, kPaletteLightGoldenrodCell},
};

struct TOrderColumnColour {
    std::initializer_list<const char*> columns;
    COLORREF background;
};

const TOrderColumnColour kTOrderColumnColours[] = {
    {{"tos", "total_fee"}, kPaletteLightPinkCell},
    {{"p_state"}, kPaletteLightSkyBlueStateCell},
    {{"d_state"}, kPalettePaleGoldenrodStateCell},
    {{"m_state"}, kPaletteLavenderStateCell},
    {{"ts_total_fee", "profit"}, kPalettePinkCell},
    {{"w_state"}, kPaletteLemonChiffonStateCell},
    {{"is_truck_delivery", "bulk_quantity", "real_total_fee"}, kPaletteLightSkyBlue2Cell},
    {{"dest_station_name", "decrease_fee", "pallet_number"}, kPaletteTanCell},
    {{"split_type", "damaged_quantity", "s_rebate", "r_remark"}, kPaletteDarkSeaGreenCell},
    {{"amount", "r_total_fee", "balance"}, kPaletteLightSalmonCell},
    {{"v_amount", "v_total_fee", "v_freight", "v_r_total_fee", "is_hold"}, kPalettePaleGreenCell},
    {{"n_amount", "n_total_fee", "n_freight"}, kPaletteDarkSalmonCell},
};

bool IsOne(const CRZTable& record, const char* field)
{
    return record.GetValue(field) == "1";
}

int IntOf(const CRZTable& record, const char* field)
{
    return std::atoi(record.GetValue(field).str().c_str());
}

} // namespace

void CRZTMSTOrderMgSubDlg::OnColumnsBuilt()
{
    CRZTMSMainClientSubDlg::OnColumnsBuilt();
    m_columnColours.Forget();
}

const std::vector<GridColumnColour>& CRZTMSTOrderMgSubDlg::ColumnColours(const CMyListCtrl& grid)
{
    return m_columnColours.Of(grid,
                              [](const CString& name, int index, std::vector<GridColumnColour>& colours) {
                                  for (const TOrderColumnColour& colour : kTOrderColumnColours)
                                      for (const char* wanted : colour.columns)
                                          if (name == wanted)
                                              colours.push_back({index, colour.background, name == "tos"});
                              });
}

void CRZTMSTOrderMgSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    const CString state = record->GetValue("tos");
    COLORREF text = kPaletteText;
    COLORREF background = 0;
    if (state == "invalid" || state == "cancelled" || state == "rejected" || IsOne(*record, "is_invalid")) {
        text = kPaletteGrey128Text;
        background = kPaletteBackground;
    } else if (IsOne(*record, "is_verified")) {
        background = kPaletteLavenderBack;
    } else if (IsOne(*record, "is_closed")) {
        background = kPalettePowderBlueBack;
    } else if (IntOf(*record, "urgent") > 0 && state != "arrived") {
        text = kPaletteGrey250Text;
        background = kPaletteOrangeRedBack;
    } else {
        for (const TOrderRowRule& rule : kTOrderStateRules) {
            bool matches = false;
            for (const char* wanted : rule.states)
                matches = matches || state == wanted;
            if (matches) {
                background = rule.background;
                break;
            }
        }
    }
    grid->SetRowTextColor(rowId, text);
    grid->SetRowBkColor(rowId, background);
    PaintColumnColours(grid, rowId, record);
}

void CRZTMSTOrderMgSubDlg::PaintColumnColours(CMyListCtrl* grid, int rowId, const CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    const bool invalidState = record->GetValue("tos") == "invalid";
    for (const GridColumnColour& cell : ColumnColours(*grid)) {
        if (cell.stateColumn && invalidState)
            continue;
        grid->SetItemTextColor(rowId, cell.column, kPaletteText);
        grid->SetItemBkColor(rowId, cell.column, cell.background);
    }
}

bool CRZTMSTOrderMgSubDlg::ColorMarkedRow(CMyListCtrl* grid, int rowId, const CRZTable* record)
{
    if (grid == nullptr || record == nullptr || IntOf(*record, "is_marked") <= 0)
        return false;
    grid->SetRowTextColor(rowId, kPaletteAquaRowText);
    grid->SetRowBkColor(rowId, kPaletteMarkedRow);
    return true;
}

void CRZTMSTOrderMgSubDlg::ColorMarkedOrCheckedRow(CMyListCtrl* grid, int rowId, const CRZTable* record)
{
    if (grid == nullptr || record == nullptr || ColorMarkedRow(grid, rowId, record))
        return;
    if (grid->GetCheck(rowId, 0) != 0) {
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, kPaletteCheckedRow);
    }
}
