// Rows another dialog changed: re-read one by one and merged into this dialog's list, or taken
// out when they were deleted; the day and department changes that reset a query bar.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/text/StrUtil.h"

CControlItem* CMyDialog::FindRefreshTarget() const
{
    // An editor's own detail list carries the table's name; an item marked as kept only for the
    // moment (alias "temp") is not one.
    if (!m_tableName.IsEmpty()) {
        if (CControlItem* own = FindItem(m_tableName); own && own->alias != "temp")
            return own;
    }
    return m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
}

void CMyDialog::RefreshEventRow(const CString& /*eventName*/, CAPPParamItem* row)
{
    CControlItem* target = FindRefreshTarget();
    const std::string id = row ? row->GetChildValue("id") : std::string();
    if (!target || !IsPositiveIntString(id) || row->GetChildValue("is_deleted") == "1")
        return;
    CAPPParamItem params;
    params.AddChild("id", id);
    AddQueryType(&params);
    if (!SessionIsOffline()) {
        (void)CollectQueryParams(&params);
        // The query bar's department stands when one is chosen, so a user viewing another
        // department still gets its rows refreshed.
        if (GetParamValue(&params, "department_id").empty())
            params.SetChildValue("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        SendLookupQuery(m_apiPaths[kPathMainQuery], target->name, &params, 0, 1);
        return;
    }
    if (!GridOfList(target) || target->name != m_mainListName || m_tableName != "RZ_SHIPPING_ORDER")
        return;
    CAPPParamItem reply;
    (void)theLogisticsDB.QueryLocalShippingOrders(&params, &reply);
    if (CAPPParamItem* items = reply.FindChild("items"))
        ApplyRowsToList(target, items);
}

bool CMyDialog::RemoveListRowById(CControlItem* list, const CString& id)
{
    CMyListCtrl* grid = GridOfList(list);
    if (!grid)
        return false;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record && CompareDigitStrings(record->GetValue("id").str(), id.str()) == 0) {
            DropGridRow(*grid, rowId, FindTableContainer(list->name));
            CountMainListRows(list, -1);
            UpdateButtons();
            return true;
        }
    }
    return false;
}
