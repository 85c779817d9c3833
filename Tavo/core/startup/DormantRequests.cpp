// Requests and reply handlers of the main dialog that no step of the program sends or expects
// today: the super data, the warehouse customers, a printer-binding refresh, the storing of
// one print template and the heartbeat's reply. They are complete so that they can be wired in.
#include "Tavo/core/TavoDlg.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/core/ReplyRouting.h"
#include "Tavo/core/startup/StartupSync.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

#include <memory>

namespace
{

// Groups named after their constant type, each holding "item" nodes.
bool HoldsConstantGroups(const CAPPParamItem& constants)
{
    for (const auto& group : constants.children) {
        if (group->FindChild("item") != nullptr)
            return true;
    }
    return false;
}

} // namespace

void CTavoDlg::RequestSuperData()
{
    CAPPParamItem params;
    params.AddChild("is_deactive", "0");
    (void)Query(MainDialogRequest("/api/querySuperData", "get_super_data"), &params, 0, 2000);
}

void CTavoDlg::RequestPrinterSetupRefresh(const CString& templateName, const CString& departmentId)
{
    CAPPParamItem params;
    params.AddChild("temp_name", templateName.str());
    params.AddChild("department_id", departmentId.str());
    (void)Query(MainDialogRequest("/api/querySetupPrinter", "update_setup_printer"), &params, 0, 10);
}

bool CTavoDlg::StorePrintTemplate(const CAPPParamItem* printTemplate)
{
    return printTemplate != nullptr && theLogisticsDB.SavePrintTemplate(printTemplate);
}

void CTavoDlg::EnableLoginFormIfShown()
{
    if (!m_session.loggedInMark && m_loginDlg.GetSafeHwnd() != nullptr && m_loginDlg.IsWindowVisible())
        m_loginDlg.EnableControls(true);
}

void CTavoDlg::OnSuperDataReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        (void)ShowWarningDlg(StepFailureText("获取权限返回错误，错误号为", reply), this);
        EnableLoginFormIfShown();
        return;
    }
    if (const CAPPParamItem* constants = reply->FindChild("items")) {
        // Storing replaces every local constant: a list that holds no constant groups (the
        // service's flat rows) would only empty them, so it is not stored.
        if (HoldsConstantGroups(*constants))
            (void)m_session.StoreConstants(constants, true);
        else
            theLog.Write(kLogError, "%s,%d\n super data without constant groups, constants kept", "Tavo",
                         __LINE__);
    }
    if (m_session.rightsList && !m_session.rightsList->children.empty())
        RequestUITableVersions();
    else
        m_sync.RequestPermission();
}

void CTavoDlg::OnWmsCustomerReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        (void)ShowWarningDlg(StepFailureText("获取仓储客户信息错误，错误号为", reply), this);
        EnableLoginFormIfShown();
        return;
    }
    CAPPParamItem* items = reply->FindChild("items");
    if (items == nullptr)
        return;
    if (!m_session.wmsCustomerList)
        m_session.wmsCustomerList = std::make_unique<CAPPParamItem>();
    m_session.wmsCustomerList->Clear();
    while (CAPPParamItem* customer = items->PopFirstChild())
        m_session.wmsCustomerList->AppendChild(customer);
}

void CTavoDlg::OnHeartbeatReply(CAPPParamItem* reply)
{
    // A session the service no longer knows: log in again, as a dialog's "401" does.
    if (reply->GetChildValue("code") != "401" || !m_session.loggedInMark)
        return;
    SetLoginState(kLoginNone);
    PostMessage(WM_LOGIN_NOTIFY, kLoginAgain, 0);
}
