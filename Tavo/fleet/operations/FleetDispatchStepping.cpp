// The dispatch editor's commands beyond the framework's: stepping through the orders of the list
// it was opened from, the consignment histories, and one save at a time.

#include "Tavo/fleet/operations/RZFleetDispatchDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

namespace
{

// Stepping replaces what the form shows; typed input is only dropped when the user says so.
constexpr const char* kDropInputQuestion = "当前派车单的修改尚未保存，确定要放弃修改吗？";

} // namespace

int CRZFleetDispatchDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNextRecord:
        StepTo(m_browsePosition + 1);
        return 1;
    case kCmdPreviousRecord:
        if (m_browsePosition >= 2)
            StepTo(m_browsePosition - 1);
        return 1;
    case kCmdConsignorHistory:
        ShowConsignmentHistory(TRUE);
        return 1;
    case kCmdConsigneeHistory:
        ShowConsignmentHistory(FALSE);
        return 1;
    case kCmdPrint:
        // The order as the editor shows it, under the print type "dispatch_print".
        PrintCurrentRecord(code, id);
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZFleetDispatchDlg::StepTo(int position)
{
    if (position < 1)
        return;
    CControlItem* form = FindItem(kTable);
    const bool editing = m_editNew != 0 || m_editModify != 0;
    if (editing && form != nullptr && form->modified_count > 0 && AskYesNo(kDropInputQuestion) != 1)
        return;
    if (editing && form != nullptr) {
        // The loaded order is shown as any loaded order is: read-only until 修改.
        ResetItemStates();
        form->ClearModified();
        item_windows::Enable(*form, FALSE);
        m_editNew = 0;
        m_editModify = 0;
        m_verifiedStampOn = 1;
        m_reconciledStampOn = 1;
        m_closedStampOn = 1;
    }
    m_browsePosition = position;
    if (m_stepInFlight) {
        m_stepPending = true;
        return;
    }
    SendStepQuery();
}

void CRZFleetDispatchDlg::SendStepQuery()
{
    m_stepInFlight = true;
    m_stepPending = false;
    CAPPParamItem params;
    params.CopyFrom(&m_browseParams);
    params.RemoveChildren("offset");
    params.RemoveChildren("rows");
    params.SetChildValue("rz_query_type", "fee|goods");
    if (SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, m_browsePosition - 1, 1, 1) != 0)
        m_stepInFlight = false;
}

void CRZFleetDispatchDlg::ShowConsignmentHistory(BOOL consignorOnly)
{
    auto key = [this](const char* name, const char* contact) {
        const CControlItem* item = FindItemIn(kTable, name);
        CString value = item != nullptr ? item->GetValue() : CString();
        if (value.IsEmpty()) {
            const CControlItem* second = FindItemIn(kTable, contact);
            value = second != nullptr ? second->GetValue() : CString();
        }
        return value;
    };
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 600);
    args.SetField("consignor_name", key("consignor_name", "consignor_contact"));
    if (!consignorOnly)
        args.SetField("consignee_name", key("consignee_name", "consignee_contact"));
    (void)OpenDialogModal("CFleetConsigmentListDlg", args);
}

void CRZFleetDispatchDlg::SaveForm(int code, int id)
{
    // Another department's order may be looked at in edit mode; it is saved by its owner only.
    if (m_saveInFlight || (!m_editNew && !IsOwnOrder()))
        return;
    CRZBaseDlg::SaveForm(code, id);
}

bool CRZFleetDispatchDlg::IsOwnOrder() const
{
    const CControlItem* department = FindItemIn(kTable, "department_id");
    return department != nullptr && department->GetValue() == SessionOrDefaults().departmentId;
}

int CRZFleetDispatchDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    const int posted = CRZBaseDlg::PostSave(api, tag, params, flags);
    // 0: the request is on its way, and a reply (or its failure) comes back; -1: no client.
    m_saveInFlight = posted == 0;
    UpdateButtons();
    return posted;
}
