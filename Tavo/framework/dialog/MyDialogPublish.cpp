// Publishing the change a request made, and receiving the changes other dialogs publish.

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

// Paths that are not among the dialog's own but change records as an update does.
constexpr const char* kUpdatingPaths[] = {
    "/api/putAway",       "/api/cancelPutAway",  "/api/outWarehouse", "/api/inWarehouse",
    "/api/enableAccount", "/api/disableAccount", "/api/bindCustomer", "/api/setUserType",
};

// The operation of each of the dialog's paths, in the order they are compared.
struct PathCode {
    int path;
    int code;
};
constexpr PathCode kPathCodes[] = {
    {2, 1}, {4, 2}, {23, 2}, {24, 2}, {21, 2}, {22, 2}, {10, 5}, {11, 6}, {12, 2}, {13, 2}, {5, 3}, {9, 4},
};

} // namespace

void CMyDialog::AfterRequest(const char* table, const char* api, CAPPParamItem* items)
{
    const CString path = api ? api : "";
    if (path.IsEmpty())
        return;
    int code = 0;
    for (const PathCode& entry : kPathCodes) {
        const CString& own = m_apiPaths[entry.path];
        if (!own.IsEmpty() && own == path) {
            code = entry.code;
            break;
        }
    }
    if (code == 0) {
        for (const char* updating : kUpdatingPaths) {
            if (path == updating) {
                code = 2;
                break;
            }
        }
    }
    if (code == 0)
        return;
    PublishTableEvent(table, code, items);
}

void CMyDialog::PublishTableEvent(const char* table, int code, const CAPPParamItem* items)
{
    CString eventName = table ? table : "";
    eventName.MakeLower();
    // The receivers get a copy: they mark rows (verified, closed) in what they receive, and the
    // caller's rows must stay as the server sent them.
    CAPPParamItem tree;
    if (items) {
        CAPPParamItem* copy = tree.AddChild(items->name, items->value, items->type);
        copy->CopyFrom(items);
    }
    tree.AddChild("table_name", m_tableName.str());
    (void)DialogEnvironment().PublishDataEvent(eventName, code, m_dialogId, &tree);
}

void CMyDialog::OnDataEvent(const CString& eventName, int code, CAPPParamItem* params)
{
    if (eventName == "event_department_changed") {
        if (code == 2) {
            // The query bar's department follows the switch: a reload with the old one kept
            // would go on listing the department the user just left.
            CControlItem* department =
                m_queryContainerName.IsEmpty() ? nullptr : FindItemIn(m_queryContainerName, "department_id");
            if (department != nullptr && department->window != nullptr && department->window->GetSafeHwnd())
                department->ShowValue(DialogEnvironment().GetCurrentDepartmentId());
            Reload();
        }
        return;
    }
    if (eventName == "event_mday_changed") {
        if (!m_queryContainerName.IsEmpty())
            ResetQueryDates(1);
        return;
    }
    CAPPParamItem* items = params ? params->FindChild("items") : nullptr;
    if (!items)
        return;
    for (const auto& child : items->children) {
        CAPPParamItem* row = child.get();
        switch (code) {
        case 1:
            RefreshEventRow(eventName, row);
            break;
        case 3:
            OnRecordInvalidated(eventName, row);
            break;
        case 2:
            OnRecordChanged(eventName, row);
            break;
        case 4:
            // A deleted record can no longer be read back: its row leaves the list here, and
            // the refresh the pages hear of it asks the service nothing.
            row->SetChildValue("is_deleted", "1");
            if (IsPositiveIntString(GetParamValue(row, "id")))
                (void)RemoveListRowById(FindRefreshTarget(), CString(GetParamValue(row, "id")));
            OnRecordChanged(eventName, row);
            break;
        case 5:
        case 6:
            row->SetChildValue("is_verified", code == 5 ? "1" : "0");
            OnRecordChanged(eventName, row);
            break;
        case 7:
        case 8:
            row->SetChildValue("is_closed", code == 7 ? "1" : "0");
            OnRecordChanged(eventName, row);
            break;
        default:
            break;
        }
    }
}
