#include "Tavo/finance/invoices/InvoiceBookingDlg.h"

#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>

CInvoiceBookingDlg::CInvoiceBookingDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd) {}

void CInvoiceBookingDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    if (m_saveInFlight || m_outcomeUnknown)
        EnableItemById(kCmdSave, FALSE);
}

int CInvoiceBookingDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    const bool ours = tag != nullptr && m_tableName == tag;
    if (ours && (m_saveInFlight || m_outcomeUnknown))
        return 1;
    const int posted = CRZBaseDlg::PostSave(api, tag, params, flags);
    if (ours && posted == 0) {
        m_saveInFlight = true;
        m_answered = false;
        UpdateButtons();
    }
    return posted;
}

void CInvoiceBookingDlg::OnSaveReply(CAPPParamItem* reply)
{
    // The service answered when the reply is its own: success, or a refusal (a positive code with
    // its text). A proxy's page ("http_status") or the client's own failure codes say nothing of
    // what the service did.
    const std::string code = GetParamValue(reply, "code");
    const bool refused = std::atoi(code.c_str()) > 0 && reply != nullptr && reply->FindChild("msg") != nullptr &&
                         reply->FindChild("http_status") == nullptr;
    m_answered = code == "0" || refused;
    CRZBaseDlg::OnSaveReply(reply);
}

void CInvoiceBookingDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    const bool ours = m_saveInFlight && tag != nullptr && m_tableName == tag;
    m_saveInFlight = false;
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
