#include "Tavo/finance/invoices/InvoiceBookingDlg.h"

#include "Tavo/framework/dialog/ReplyStatus.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

CInvoiceBookingDlg::CInvoiceBookingDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
}

void CInvoiceBookingDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    if (m_saveGuard.InFlight() || m_outcomeUnknown)
        EnableItemById(kCmdSave, FALSE);
}

int CInvoiceBookingDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    return m_saveGuard.Send(*this, m_tableName, tag, m_outcomeUnknown,
                            [&] { return CRZBaseDlg::PostSave(api, tag, params, flags); });
}

void CInvoiceBookingDlg::OnSaveReply(CAPPParamItem* reply)
{
    // The service answered when the reply is its own: success, or a refusal (a positive code with
    // its text). A proxy's page ("http_status") or the client's own failure codes say nothing of
    // what the service did.
    const bool refused = IsServiceRefusal(reply) && reply->FindChild("http_status") == nullptr;
    m_answered = ReplySucceeded(reply) || refused;
    CRZBaseDlg::OnSaveReply(reply);
}

void CInvoiceBookingDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    const bool ours = m_saveGuard.Finish(m_tableName, tag);
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (ours && !m_answered) {
        m_outcomeUnknown = true;
        // A stored record shows what the service holds before anything more is sent.
        if (IsPositiveIntString(m_record.GetValue("id").str())) {
            m_rereading = true;
            ReloadRecord(m_reloadQueryType);
        }
    }
    UpdateButtons();
}

void CInvoiceBookingDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (!m_rereading || tag == nullptr || m_tableName != tag)
        return;
    m_rereading = false;
    if (code == 0) {
        m_outcomeUnknown = false;
        ResetItemStates();
    }
    UpdateButtons();
}
