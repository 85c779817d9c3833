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
    {{""}, RGB(255, 204, 204)},
    {{"d"}, RGB(152, 245, 152)},
    {{"w"}, RGB(255, 204, 204)},
    {{"waiting_pickup", "confirmed"}, RGB(135, 206, 250)},
    {{"pickup", "draft", "loaded", "picking"}, RGB(252, 157, 153)},
    {{"s"}, RGB(198, 217, 241)},
    {{"o"}, RGB(254, 255, 204)},
};

struct TOrderColumnColour {
    std::initializer_list<const char*> columns;
    COLORREF background;
};

const TOrderColumnColour kTOrderColumnColours[] = {
    {{"tos", "total_fee"}, RGB(251, 160, 195)},
    {{"p_state"}, RGB(135, 206, 250)},
    {{"d_state"}, RGB(204, 255, 153)},
    {{"m_state"}, RGB(220, 226, 241)},
    {{"ts_total_fee", "profit"}, RGB(255, 204, 204)},
    {{"w_state"}, RGB(255, 255, 170)},
    {{"is_truck_delivery", "bulk_quantity", "real_total_fee"}, RGB(135, 203, 250)},
    {{"dest_station_name", "decrease_fee", "pallet_number"}, RGB(228, 162, 162)},
    {{"split_type", "damaged_quantity", "s_rebate", "r_remark"}, RGB(155, 200, 150)},
    {{"amount", "r_total_fee", "balance"}, RGB(255, 153, 153)},
    {{"v_amount", "v_total_fee", "v_freight", "v_r_total_fee", "is_hold"}, RGB(152, 245, 152)},
    {{"n_amount", "n_total_fee", "n_freight"}, RGB(252, 157, 153)},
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
    m_columnColours.clear();
    m_columnColoursBuilt = false;
}

const std::vector<CRZTMSTOrderMgSubDlg::ColumnColour>& CRZTMSTOrderMgSubDlg::ColumnColours(const CMyListCtrl& grid)
{
    // Worked out once per set of columns, not per row.
    if (m_columnColoursBuilt && m_columnColoursFor == grid.GetColumnCount())
        return m_columnColours;
    m_columnColours.clear();
    for (int index = 0; index < grid.GetColumnCount(); ++index) {
        const ColumnInfo* column = grid.GetColumn(index);
        if (column == nullptr)
            continue;
        const CString& name = column->Name();
        for (const TOrderColumnColour& colour : kTOrderColumnColours)
            for (const char* wanted : colour.columns)
                if (name == wanted)
                    m_columnColours.push_back({index, colour.background, name == "tos"});
    }
    m_columnColoursBuilt = true;
    m_columnColoursFor = grid.GetColumnCount();
    ++m_columnColourBuilds;
    return m_columnColours;
}

void CRZTMSTOrderMgSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    const CString state = record->GetValue("tos");
    COLORREF text = kPaletteText;
    COLORREF background = 0;
    if (state == "invalid" || state == "cancelled" || state == "rejected" || IsOne(*record, "is_invalid")) {
        text = RGB(128, 128, 128);
        background = RGB(250, 250, 250);
    } else if (IsOne(*record, "is_verified")) {
        background = RGB(220, 226, 241);
    } else if (IsOne(*record, "is_closed")) {
        background = RGB(198, 217, 241);
    } else if (IntOf(*record, "urgent") > 0 && state != "arrived") {
        text = RGB(250, 250, 250);
        background = RGB(233, 71, 41);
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
    for (const ColumnColour& cell : ColumnColours(*grid)) {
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
    grid->SetRowTextColor(rowId, RGB(55, 255, 255));
    grid->SetRowBkColor(rowId, RGB(200, 0, 0));
    return true;
}

void CRZTMSTOrderMgSubDlg::ColorMarkedOrCheckedRow(CMyListCtrl* grid, int rowId, const CRZTable* record)
{
    if (grid == nullptr || record == nullptr || ColorMarkedRow(grid, rowId, record))
        return;
    if (grid->GetCheck(rowId, 0) != 0) {
        grid->SetRowTextColor(rowId, RGB(10, 10, 10));
        grid->SetRowBkColor(rowId, RGB(192, 255, 192));
    }
}
