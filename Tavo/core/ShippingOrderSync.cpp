// The main window's side of the upload of waybills entered offline: whether any wait, and the
// upload dialog opened between the start-up chain and the main UI.
#include "Tavo/core/RZTMSShippingOrderSyncDlg.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/core/StartupSync.h"
#include "Tavo/core/TavoDlg.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/ParamItem.h"

void UploadDlgDeleter::operator()(CRZTMSShippingOrderSyncDlg* dialog) const
{
    if (dialog == nullptr)
        return;
    if (dialog->GetSafeHwnd() != nullptr)
        dialog->DestroyWindow();
    delete dialog;
}

bool CTavoDlg::HasPendingOfflineWaybills()
{
    CAPPParamItem query;
    query.AddChild("company_id", m_session.companyId.str());
    query.AddChild("department_id", m_session.departmentId.str());
    query.AddChild("offset", "0");
    query.AddChild("rows", "1");
    CAPPParamItem answer;
    if (theLogisticsDB.QueryLocalShippingOrders(&query, &answer) != 0)
        return false;
    const CAPPParamItem* items = answer.FindChild("items");
    return items != nullptr && !items->children.empty();
}

void CTavoDlg::ShowUploadDialog()
{
    if (m_session.offlineMark) {
        PostMessage(WM_API_NOTIFY, kSyncPrepareMainUI, 0);
        return;
    }
    ShowWindow(SW_HIDE);
    SetWindowRgn(nullptr, TRUE);
    if (m_loginDlg.GetSafeHwnd() != nullptr)
        m_loginDlg.ShowWindow(SW_HIDE);
    m_loggedIn = 1;
    if (!HasPendingOfflineWaybills()) {
        PostMessage(WM_API_NOTIFY, kSyncPrepareMainUI, 0);
        return;
    }
    m_uploadDlg.reset(new CRZTMSShippingOrderSyncDlg());
    m_uploadDlg->SetDialogSize(1200, 720);
    (void)m_uploadDlg->Create(kShippingOrderSyncTemplateId, CWnd::FromHandle(GetDesktopWindow()));
    m_uploadDlg->m_autoUpload = 1;
    m_uploadDlg->StartUpload();
    m_uploadDlg->ShowWindow(SW_SHOW);
}

void CTavoDlg::DestroyUploadDialog()
{
    m_uploadDlg.reset();
}
