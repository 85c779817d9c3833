// The batch write-off lists: their fee columns pruned to the fee kind, the custom fee's columns,
// and the row and cell colours by state and column.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/writeoff/RZFinanceBatchVefificationDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <algorithm>
#include <string>

// Walks the known fees, not the columns of the list, so columns that belong to no fee are
// untouched. An empty kept would strip every fee; PruneFeeKindColumns guards against that.
void CRZFinanceBatchVefificationDlg::RemoveOtherFeeColumns(CControlItem* list, const CString& kept)
{
    for (const CString& fee : m_feeList) {
        if (fee != kept)
            RemoveFeeColumns(list, fee);
    }
}

// Without a custom fee, the kept name is asked of SelectFeeKind and not read from m_feeField,
// since the opener may have preset that field. An empty answer leaves all columns in place.
void CRZFinanceBatchVefificationDlg::PruneFeeKindColumns(CControlItem* list)
{
    if (IsCustomFee()) {
        RemoveOtherFeeColumns(list, m_feeField);
        return;
    }
    const CString kept = SelectFeeKind(m_feeCode, m_tableName, m_dcMode != 0).kept;
    if (!kept.IsEmpty())
        RemoveOtherFeeColumns(list, kept);
}

// For oil_card the three are oil_card, n_oil_card and v_oil_card. WriteOff reads its amount from
// the "n_" one. Columns the list already has are kept as they are, so repeated calls add nothing
// twice.
void CRZFinanceBatchVefificationDlg::AddCurrentFeeColumns(CControlItem* list, const UITableDef* layout)
{
    if (!list || !layout || m_feeField.IsEmpty())
        return;
    for (const CString& name : {m_feeField, "n_" + m_feeField, "v_" + m_feeField}) {
        if (!list->FindItem(name))
            (void)AddTableItem(list, layout, name);
    }
}

void CRZFinanceBatchVefificationDlg::AddCustomFeeColumns(CControlItem* list, const UITableDef* layout)
{
    if (m_feeField.IsEmpty())
        return;
    AddCurrentFeeColumns(list, layout);
    // Makes the custom field one of the known fees, so that RemoveOtherFeeColumns would remove it
    // when another fee is kept. The search keeps it from being entered again when the method runs
    // for a second list.
    if (std::find(m_feeList.begin(), m_feeList.end(), m_feeField) == m_feeList.end())
        m_feeList.push_back(m_feeField);
}

namespace
{

// Several states share a colour. An empty or unlisted state gives 0, which PaintRowState hands to
// the row as it is.
COLORREF StateBackground(const CString& state)
{
    static constexpr struct {
        const char* state;
        COLORREF color;
    } kStates[] = {{"working", kPalettePaleGreenCell},      {"waiting", kPalettePinkCell},
                   {"waiting_in", kPalettePinkCell},        {"waiting_pickup", kPaletteLightSkyBlueCell},
                   {"confirmed", kPaletteLightSkyBlueCell}, {"pickup", kPaletteDarkSalmonCell},
                   {"draft", kPaletteDarkSalmonCell},       {"loaded", kPaletteDarkSalmonCell},
                   {"served", kPalettePowderBlueCell},      {"done", kPalettePowderBlueCell},
                   {"arrived", kPaletteLightGoldenrodCell}, {"delivery", kPaletteLightGoldenrodCell},
                   {"in", kPaletteLightGoldenrodCell}};
    for (const auto& entry : kStates) {
        if (state == entry.state)
            return entry.color;
    }
    return 0;
}

// The cell background of a column by its name; 0 leaves the cell as it is.
COLORREF ColumnBackground(const std::string& name)
{
    static constexpr struct {
        const char* column;
        COLORREF color;
    } kColumns[] = {{"type", kPaletteLightSkyBlueCell},
                    {"transport_type", kPaletteLightSkyBlueCell},
                    {"increase_fee", kPaletteLightSkyBlueCell},
                    {"actual_pickup_fee", kPalettePaleGoldenrodCell},
                    {"prepay", kPalettePinkCell},
                    {"monthly", kPalettePinkCell},
                    {"max_amount", kPalettePinkCell},
                    {"d_unloading_fee", kPaletteLemonChiffonCell},
                    {"is_truck_delivery", kPaletteLightSkyBlue2Cell},
                    {"dest_station_name", kPaletteTanCell},
                    {"decrease_fee", kPaletteTanCell},
                    {"d_warehouse_in_fee", kPaletteTanCell},
                    {"split_type", kPaletteDarkSeaGreenCell},
                    {"damaged_quantity", kPaletteDarkSeaGreenCell},
                    {"amount", kPaletteLightSalmonCell},
                    {"v_amount", kPaletteKhakiCell}};
    // The prefix goes before the table, so the outstanding column of every fee matches without an
    // entry of its own. Other names must match in full: v_amount has a colour, v_oil_card gets 0.
    if (name.rfind("n_", 0) == 0)
        return kPaletteStateCell;
    for (const auto& entry : kColumns) {
        if (name == entry.column)
            return entry.color;
    }
    return 0;
}

} // namespace

// Applies the first state that fits: invalid, then verified, then the document's own state. The
// first two colour the whole row and return, so single cells are coloured only in the last case.
void CRZFinanceBatchVefificationDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (!grid || !record || DialogEnvironment().IsRowColoringOff())
        return;
    // Without a state field the state is empty, and the is_invalid flag alone can still mark the
    // row.
    const CString state = m_stateField.IsEmpty() ? CString() : record->GetValue(m_stateField);
    const bool invalid = state == "invalid" || record->GetValue("is_invalid") == "1";
    if (invalid) {
        grid->SetRowTextColor(rowId, kPaletteGrey128RowText);
        grid->SetRowBkColor(rowId, kPaletteGrey250RowBack);
        return;
    }
    // Set for every row that is not invalid, so one painted grey earlier gets its normal text
    // back.
    grid->SetRowTextColor(rowId, kPaletteText);
    if (record->GetValue("is_verified") == "1") {
        grid->SetRowBkColor(rowId, kPaletteCheckedRow);
        return;
    }
    grid->SetRowBkColor(rowId, StateBackground(state));
    // The outstanding amounts stand out in the same pink whatever the fee kind.
    for (int column = 1; column < grid->GetColumnCount(); ++column) {
        // Column 0 is left out by the loop. The state column is compared first, so it takes the
        // state colour even if its name is also in the column table.
        const std::string name = grid->GetColumnName(column).str();
        const COLORREF color = (!m_stateField.IsEmpty() && name == m_stateField.str())
                                   ? kPaletteStateCell
                                   : ColumnBackground(name);
        // Here 0 means no colour of its own: the cell is skipped and keeps what the row was given.
        if (color == 0)
            continue;
        grid->SetItemTextColor(rowId, column, kPaletteText);
        grid->SetItemBkColor(rowId, column, color);
    }
}
