#include "Tavo/framework/PromptDlg.h"
#include "Tavo/controls/WindowMessages.h"

#include "platform/DialogTemplate.h"

namespace
{

void RegisterPromptTemplate()
{
    if (FindDialogTemplate(CPromptDlg::IDD) != nullptr)
        return;
    DialogTemplate t;
    t.id = CPromptDlg::IDD;
    t.style = WS_POPUP | DS_CENTER;
    t.cx = 595;
    t.cy = 298;
    t.fontFace = "微软雅黑";
    t.pointSize = 10;
    RegisterDialogTemplate(t);
}

} // namespace

CPromptDlg::CPromptDlg(CWnd* pParentWnd) : CMyDialog(IDD, pParentWnd)
{
    RegisterPromptTemplate();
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
    if (m_pParentWnd != nullptr && ::IsWindow(m_pParentWnd->m_hWnd))
        m_pParentWnd->PostMessage(WM_EDITOR_CLOSED, m_dialogId, 1);
    EndDialog(IDOK);
}

void CPromptDlg::CancelForm(int /*code*/, int /*id*/)
{
    EndDialog(IDCANCEL);
}
