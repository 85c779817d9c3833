// The main window's side of the upload of waybills entered offline: whether any wait, and the
// upload dialog opened between the start-up chain and the main UI. The dialog itself belongs to
// the waybill folder and is opened by its class name.
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/core/TavoDlg.h"
#include "Tavo/core/startup/StartupSync.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr const char* kUploadDialogClass = "CRZTMSShippingOrderSyncDlg";
constexpr int kUploadDialogWidth = 1200;
constexpr int kUploadDialogHeight = 720;
// The opener's mode that turns the automatic upload on: the dialog lists the waybills and
// starts sending as its window comes up.
constexpr int kAutoUploadMode = 1;

} // namespace

void UploadDlgDeleter::operator()(CMyDialog* dialog) const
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

void CTavoDlg::UploadOfflineWaybills()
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
    DialogOpenArgs args;
    args.width = kUploadDialogWidth;
    args.height = kUploadDialogHeight;
    args.mode = kAutoUploadMode;
    m_uploadDlg.reset(CreateDialogByName(kUploadDialogClass, args).release());
    // Without the waybill folder nothing can be sent: the waybills wait for a later login.
    if (m_uploadDlg == nullptr ||
        !m_uploadDlg->Create(CRZBaseDlg::kEmptyTemplate, CWnd::FromHandle(GetDesktopWindow()))) {
        m_uploadDlg.reset();
        PostMessage(WM_API_NOTIFY, kSyncPrepareMainUI, 0);
        return;
    }
    m_uploadDlg->ShowWindow(SW_SHOW);
}

void CTavoDlg::DestroyUploadDialog()
{
    m_uploadDlg.reset();
}
