// The 3PL order list's own commands: storage, undone and the actions on the query conditions
// (done, and submit through the progress dialog).

#include "Tavo/tms/threepl/RZTMS3PLOrderMgSubDlg.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/RZProgressDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/threepl/ThreePLRowColors.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

// SubmitAll posts to this path and OnSaveFinished compares the finished save's api with it, so
// both have to use this one constant or the submit button stays off.
constexpr const char* kSubmitPath = "/api/submit3PLOrder";

} // namespace

// Each matching row becomes an item holding its id and the current department; the department is
// read once, so one request never mixes two.
void CRZTMS3PLOrderMgSubDlg::PostRowsInState(const char* state, const char* path)
{
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    // The rows the button was enabled by: an invalidated order is in no other state.
    (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& record, bool) {
        if (EffectiveOrderState(record) != state)
            return;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", record.GetValue("id").str());
        item->AddChild("department_id", department.str());
    });
    // With no row in the wanted state the request is not sent at all.
    if (!items->children.empty())
        (void)PostSave(path, kList, &params, 0);
}

void CRZTMS3PLOrderMgSubDlg::StoreSelected()
{
    PostRowsInState("wt", "/api/storage3PLOrder");
}

void CRZTMS3PLOrderMgSubDlg::UnstoreSelected()
{
    PostRowsInState("storage", "/api/unstorage3PLOrder");
}

void CRZTMS3PLOrderMgSubDlg::UndoneSelected()
{
    PostRowsInState("do", "/api/undone3PLOrder");
}

// On false the caller has to stop: params may then lack the filter conditions, the department and
// "strict", and would describe another set of orders than the list shows.
bool CRZTMS3PLOrderMgSubDlg::CollectConditionParams(CAPPParamItem& params)
{
    if (!CollectQueryParams(&params))
        return false;
    SetListQueryParams(&params);
    params.SetChildValue("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    // The same matching as the list's own query, so that no looser set is acted on.
    params.SetChildValue("strict", "1");
    return true;
}

void CRZTMS3PLOrderMgSubDlg::DoneSelected(CString& /*text*/)
{
    CAPPParamItem params;
    // The bar is read before the question, so the user is not asked to confirm an action that
    // cannot be sent.
    if (!CollectConditionParams(params))
        return;
    if (AskYesNo("您确认要把所有符合查询条件的订单做【完成】操作吗？") != 1)
        return;
    (void)PostSave("/api/done3PLOrder", kList, &params, 0);
}

void CRZTMS3PLOrderMgSubDlg::SubmitAll()
{
    CAPPParamItem params;
    if (!CollectQueryParams(&params))
        return;
    if (AskYesNo("您确认要提交所有未提交的订单吗？") != 1)
        return;
    SetListQueryParams(&params);
    params.SetChildValue("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.SetChildValue("strict", "1");
    // Turned off before the modal dialog starts, so the same submit is not started twice;
    // OnSaveFinished turns it on again.
    EnableItemById(kCmdSubmit, FALSE);
    CRZProgressDlg progress(this);
    progress.m_owner = this;
    progress.m_notifyId = kCmdSubmit;
    progress.m_captionText = "正在处理，请稍后...";
    // The dialog gets the address of a local; this holds because DoModal returns before params
    // goes out of scope.
    progress.SetPostRequest(kSubmitPath, &params);
    (void)progress.DoModal();
}

void CRZTMS3PLOrderMgSubDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZMainClientSubDlg::OnSaveFinished(code, tag, api);
    // The code is not looked at, so a failed submit also gives the button back. The null test
    // comes first because a std::string must not be built from a null pointer.
    if (api != nullptr && std::string(api) == kSubmitPath)
        EnableItemById(kCmdSubmit, TRUE);
}
