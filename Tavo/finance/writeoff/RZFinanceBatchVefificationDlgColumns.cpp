// The batch write-off lists: their fee columns pruned to the fee kind, the custom fee's columns,
// and the row and cell colours by state and column.

#include "Tavo/finance/writeoff/RZFinanceBatchVefificationDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <algorithm>
#include <string>

void CRZFinanceBatchVefificationDlg::RemoveOtherFeeColumns(CControlItem* list, const CString& kept)
{
    for (const CString& fee : m_feeList) {
        if (fee != kept)
            RemoveFeeColumns(list, fee);
    }
}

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
    if (std::find(m_feeList.begin(), m_feeList.end(), m_feeField) == m_feeList.end())
        m_feeList.push_back(m_feeField);
}

namespace
{

COLORREF StateBackground(const CString& state)
{
    static constexpr struct {
        const char* state;
        COLORREF color;
    } kStates[] = {{"working", RGB(152, 245, 152)},     {"waiting", RGB(255, 204, 204)},
                   {"waiting_in", RGB(255, 204, 204)},  {"waiting_pickup", RGB(135, 206, 250)},
                   {"confirmed", RGB(135, 206, 250)},   {"pickup", RGB(252, 157, 153)},
                   {"draft", RGB(252, 157, 153)},       {"loaded", RGB(252, 157, 153)},
                   {"served", RGB(198, 217, 241)},      {"done", RGB(198, 217, 241)},
                   {"arrived", RGB(254, 255, 204)},     {"delivery", RGB(254, 255, 204)},
                   {"in", RGB(254, 255, 204)}};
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
    } kColumns[] = {{"type", RGB(135, 206, 250)},
                    {"transport_type", RGB(135, 206, 250)},
                    {"increase_fee", RGB(135, 206, 250)},
                    {"actual_pickup_fee", RGB(204, 255, 153)},
                    {"prepay", RGB(255, 204, 204)},
                    {"monthly", RGB(255, 204, 204)},
                    {"max_amount", RGB(255, 204, 204)},
                    {"d_unloading_fee", RGB(255, 255, 170)},
                    {"is_truck_delivery", RGB(135, 203, 250)},
                    {"dest_station_name", RGB(228, 162, 162)},
                    {"decrease_fee", RGB(228, 162, 162)},
                    {"d_warehouse_in_fee", RGB(228, 162, 162)},
                    {"split_type", RGB(155, 200, 150)},
                    {"damaged_quantity", RGB(155, 200, 150)},
                    {"amount", RGB(255, 153, 153)},
                    {"v_amount", RGB(252, 252, 128)}};
    if (name.rfind("n_", 0) == 0)
        return RGB(251, 160, 195);
    for (const auto& entry : kColumns) {
        if (name == entry.column)
            return entry.color;
    }
    return 0;
}

} // namespace

void CRZFinanceBatchVefificationDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (!grid || !record || DialogEnvironment().IsRowColoringOff())
        return;
    const CString state = m_stateField.IsEmpty() ? CString() : record->GetValue(m_stateField);
    const bool invalid = state == "invalid" || record->GetValue("is_invalid") == "1";
    if (invalid) {
        grid->SetRowTextColor(rowId, RGB(128, 128, 128));
        grid->SetRowBkColor(rowId, RGB(250, 250, 250));
        return;
    }
    grid->SetRowTextColor(rowId, RGB(10, 10, 10));
    if (record->GetValue("is_verified") == "1") {
        grid->SetRowBkColor(rowId, RGB(192, 255, 192));
        return;
    }
    grid->SetRowBkColor(rowId, StateBackground(state));
    // The outstanding amounts stand out in the same pink whatever the fee kind.
    for (int column = 1; column < grid->GetColumnCount(); ++column) {
        const std::string name = grid->GetColumnName(column).str();
        const COLORREF color = (!m_stateField.IsEmpty() && name == m_stateField.str()) ? RGB(251, 160, 195)
                                                                                       : ColumnBackground(name);
        if (color == 0)
            continue;
        grid->SetItemTextColor(rowId, column, RGB(10, 10, 10));
        grid->SetItemBkColor(rowId, column, color);
    }
}
