// Fee entry on the transport lines: the cells that take typing, a line's fee total made again
// on every committed cell, and the supplier choices of the grid's supplier editor.

#include "Tavo/tms/transports/RZTMSTransportListMgSubDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

// The line's carrier fees in the order they are added.
constexpr const char* kLineFees[CRZTMSTransportListMgSubDlg::kFeeCount] = {
    "r_freight",       "r_pickup_fee",       "r_delivery_fee", "r_package_fee",     "r_point_fee",
    "r_insurance",     "r_warehouse_in_fee", "r_storage_fee",  "r_upstairs_fee",    "r_enter_door_fee",
    "r_advanced_fee",  "r_loading_fee",      "r_forklift_fee", "r_customs_fee",     "r_pallet_fee",
    "r_road_fee",      "r_sorting_fee",      "r_packing_fee",  "r_palletizing_fee", "r_process_fee",
    "r_materials_fee", "r_in_fee",           "r_out_fee",      "r_labeling_fee",    "r_unstuffing_fee",
    "r_manage_fee",    "r_express_fee",      "r_other_fee"};

// Only the first two are amounts that enter the total; the remark and the carrier number are typed
// but never summed.
constexpr const char* kLineTypedColumns[] = {"r_freight", "r_other_fee", "r_other_fee_remark",
                                             "carrier_number"};

// Gives the position of the first column with this name, or -1 when the layout has none. Columns
// without an item are passed over before their name is read.
int LineColumnIndex(CMyListCtrl& grid, const char* name)
{
    for (int index = 0; index < grid.GetColumnCount(); ++index) {
        const ColumnInfo* column = grid.GetColumn(index);
        if (column != nullptr && column->m_item != nullptr && column->Name() == name)
            return index;
    }
    return -1;
}

} // namespace

void CRZTMSTransportListMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    // The base runs first so that the editor types set below are the ones that remain.
    CRZTMSMainClientSubDlg::SetupEditableColumns(list);
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        for (const char* typed : kLineTypedColumns) {
            if (column->name == typed)
                column->type = "edit";
        }
        // The supplier is chosen from the suppliers the service answers (FillSupplierEditor).
        if (column->name == "supplier") {
            column->type = "combo";
            column->table_descr_item_name = "name";
        }
    }
    // Makes the next FeeColumns call look the columns up again. The cache is checked by column
    // count alone, so a rebuilt list with the same count but another order would otherwise keep
    // stale positions.
    m_feeColumnsFor = -1;
}

// Caches the grid position of each fee, rebuilding when the column count differs from the cached
// one: after a lookup at 40 columns, calls at 40 reuse it and a call at 41 searches again. A
// missing fee is stored as -1 rather than left out, so entry i always belongs to kLineFees[i],
// which RecomputeLineTotal relies on.
const std::vector<int>& CRZTMSTransportListMgSubDlg::FeeColumns(CMyListCtrl& grid)
{
    const int columns = grid.GetColumnCount();
    if (columns != m_feeColumnsFor) {
        ++m_feeColumnLookups;
        m_feeColumns.clear();
        for (const char* fee : kLineFees)
            m_feeColumns.push_back(LineColumnIndex(grid, fee));
        m_feeColumnsFor = columns;
    }
    return m_feeColumns;
}

// Adds all the fees of one line as fixed-point integers, which avoids floating-point drift, and
// writes the sum to r_total_fee. With r_freight at 100, r_other_fee at 20 and the rest at 0, the
// total becomes 120. Without a grid or a total column nothing is done.
void CRZTMSTransportListMgSubDlg::RecomputeLineTotal(int rowId)
{
    CMyListCtrl* grid = GridOfList(FindItem(kList));
    if (grid == nullptr)
        return;
    const int totalColumn = LineColumnIndex(*grid, "r_total_fee");
    if (totalColumn < 0)
        return;
    const CRZTable* record = grid->GetItemData(rowId);
    const std::vector<int>& columns = FeeColumns(*grid);
    const int decimals = GetFeeDecimals();
    INT64 total = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        // A fee the layout hides still counts with the value the line holds.
        const CString text = columns[i] >= 0
                                 ? grid->GetItemText(rowId, columns[i])
                                 : (record != nullptr ? record->GetValue(kLineFees[i]) : CString());
        // The addition runs only if the parse succeeded. On overflow the builtin returns true and
        // leaves a wrapped value in total, which the return below discards.
        INT64 fee = 0;
        // A typed number beyond 64 bits leaves the total as it was.
        if (!ParseFixedPointChecked(text.str().c_str(), decimals, fee) ||
            __builtin_add_overflow(total, fee, &total)) {
            ShowWarning(kAmountOverflowMessage);
            return;
        }
    }
    grid->SetItemTextByName(rowId, "r_total_fee", FormatFixed(total), 0);
}

void CRZTMSTransportListMgSubDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    const CControlItem* list = FindItem(kList);
    // The grid is taken only when the event's list id is this page's main list; events of other
    // lists go straight to the base.
    CMyListCtrl* grid = list != nullptr && list->id == static_cast<int>(listId) ? GridOfList(list) : nullptr;
    if (grid != nullptr) {
        const int rowId = GridParamRowId(lParam);
        RecomputeLineTotal(rowId);
        // The record is marked even when the total could not be made, since the typed cell itself
        // has changed.
        if (CRZTable* record = grid->GetItemData(rowId))
            record->SetValue("is_dirty", "1");
    }
    CRZTMSMainClientSubDlg::OnListRowChanged(listId, lParam);
}

void CRZTMSTransportListMgSubDlg::OnQueryData(CAPPParamItem* reply)
{
    // Only replies tagged "supplier" are handled here; everything else, a null reply included,
    // goes to the base.
    if (reply == nullptr || GetParamValue(reply, "tag") != "supplier") {
        CRZTMSMainClientSubDlg::OnQueryData(reply);
        return;
    }
    const std::string code = GetParamValue(reply, "code");
    // On failure the editor is not touched, so it keeps the choices it had.
    if (code != "0") {
        ShowBusyText("查询信息失败，" + GetErrorText(std::atoi(code.c_str())), 0);
        return;
    }
    FillSupplierEditor(reply);
}

void CRZTMSTransportListMgSubDlg::FillSupplierEditor(CAPPParamItem* reply)
{
    CMyListCtrl* grid = GridOfList(FindItem(kList));
    if (grid == nullptr)
        return;
    const ColumnInfo* column = grid->FindColumnByName("supplier");
    CControlItem* editor = column != nullptr ? column->m_item : nullptr;
    // The editor counts only if SetupEditableColumns made it a combo and it has a live box to
    // fill.
    CMyComboBox* box =
        editor != nullptr && editor->type == "combo" ? item_windows::LiveComboOf(editor) : nullptr;
    CAPPParamItem* items = reply->FindChild("items");
    // Tested before the reset, so a reply without items does not empty the existing choices.
    if (box == nullptr || items == nullptr)
        return;
    // Cleared first, or a second reply would list each supplier twice.
    box->ResetContent();
    for (const auto& row : items->children) {
        if (row->name != "item")
            continue;
        // The name is converted from UTF-8 to GBK for display, while the id is passed on
        // unchanged.
        box->AddItem(platform::Utf8ToGbkString(row->GetChildValue("name")).c_str(),
                     row->GetChildValue("id").c_str(), "", FALSE);
    }
    // The choices asked for at opening wait in the editor; a supplier cell open now shows them.
    if (box->IsWindowVisible())
        box->ShowDropDown();
}
