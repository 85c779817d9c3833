#include "Tavo/finance/feesetup/FeeSetupEditorDlg.h"

#include "src/params/ParamItem.h"

#include <cstdlib>

CFeeSetupEditorDlg::CFeeSetupEditorDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd) {}

void CFeeSetupEditorDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    if (m_saveInFlight || m_outcomeUnknown)
        EnableItemById(kCmdSave, FALSE);
}

int CFeeSetupEditorDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    const bool ours = tag != nullptr && m_tableName == tag;
    if (ours && (m_saveInFlight || m_outcomeUnknown))
        return 1;
    const int posted = CRZBaseDlg::PostSave(api, tag, params, flags);
    if (ours && posted == 0) {
        m_saveInFlight = true;
        UpdateButtons();
    }
    return posted;
}

void CFeeSetupEditorDlg::OnSaveReply(CAPPParamItem* reply)
{
    // The service answered when it says success, or refuses with its own code and text; a reply
    // the client made up for a cut, unreadable or timed-out answer says nothing of the booking.
    const std::string code = GetParamValue(reply, "code");
    m_answered = code == "0" || (std::atoi(code.c_str()) > 0 && reply != nullptr && reply->FindChild("msg") != nullptr);
    CRZBaseDlg::OnSaveReply(reply);
}

void CFeeSetupEditorDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    const bool ours = m_saveInFlight && tag != nullptr && m_tableName == tag;
    m_saveInFlight = false;
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (ours && !m_answered)
        m_outcomeUnknown = true;
    UpdateButtons();
}
