#include "Tavo/finance/feesetup/FeeSetupEditorDlg.h"

#include "Tavo/framework/dialog/ReplyStatus.h"
#include "src/params/ParamItem.h"

CFeeSetupEditorDlg::CFeeSetupEditorDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
}

void CFeeSetupEditorDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    if (m_saveGuard.InFlight() || m_outcomeUnknown)
        EnableItemById(kCmdSave, FALSE);
}

int CFeeSetupEditorDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    return m_saveGuard.Send(*this, m_tableName, tag, m_outcomeUnknown,
                            [&] { return CRZBaseDlg::PostSave(api, tag, params, flags); });
}

void CFeeSetupEditorDlg::OnSaveReply(CAPPParamItem* reply)
{
    // The service answered when it says success, or refuses with its own code and text; a reply
    // the client made up for a cut, unreadable or timed-out answer says nothing of the booking.
    m_answered = ReplySucceeded(reply) || IsServiceRefusal(reply);
    CRZBaseDlg::OnSaveReply(reply);
}

void CFeeSetupEditorDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    const bool ours = m_saveGuard.Finish(m_tableName, tag);
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (ours && !m_answered)
        m_outcomeUnknown = true;
    UpdateButtons();
}
