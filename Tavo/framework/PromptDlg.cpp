/*
 * Runs a small prompt whose OK path validates, notifies the parent and ends with IDOK, while
 * cancelling ends it without validation or notice.
 */
#include "Tavo/framework/PromptDlg.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/framework/MyDialogShared.h"

CPromptDlg::CPromptDlg(CWnd* pParentWnd) : CMyDialog(IDD, pParentWnd)
{
    RegisterFormTemplate(IDD);
    m_captionHeight = 30;
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    m_buttonMargin[2] = 10;
    m_buttonMargin[3] = 32;
}

void CPromptDlg::ConfirmForm(int /*code*/, int /*id*/)
{
    if (!ValidateForm())
        return;
    // Posted, not sent, so the parent handles it later from its message queue.
    if (m_pParentWnd != nullptr && ::IsWindow(m_pParentWnd->m_hWnd))
        m_pParentWnd->PostMessage(WM_EDITOR_CLOSED, m_dialogId, 1);
    EndDialog(IDOK);
}

void CPromptDlg::CancelForm(int /*code*/, int /*id*/)
{
    EndDialog(IDCANCEL);
}
