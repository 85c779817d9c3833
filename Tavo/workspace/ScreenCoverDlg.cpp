#include "Tavo/workspace/ScreenCoverDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/workspace/Fractal.h"
#include "Tavo/workspace/GetPasswordDlg.h"
#include "platform/gdi/PaintDC.h"
#include "platform/windows/DialogTemplate.h"

namespace
{

void RegisterCoverTemplate()
{
    RegisterPlainTemplate(kScreenCoverTemplate, WS_POPUP, 187, 98);
}

} // namespace

BEGIN_MESSAGE_MAP(CScreenCoverDlg, CDialog)
ON_WM_PAINT()
ON_WM_KEYDOWN()
ON_WM_LBUTTONUP()
ON_WM_CLOSE()
END_MESSAGE_MAP()

CScreenCoverDlg::CScreenCoverDlg(CWnd* pParentWnd) : CDialog(kScreenCoverTemplate, pParentWnd)
{
    RegisterCoverTemplate();
}

BOOL CScreenCoverDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect desktop;
    ::GetClientRect(::GetDesktopWindow(), &desktop);
    MoveWindow(0, 0, desktop.Width(), desktop.Height(), TRUE);
    return TRUE;
}

void CScreenCoverDlg::OnPaint()
{
    CPaintDC dc(this);
    CFractal fractal;
    fractal.Paint(&dc);
}

void CScreenCoverDlg::RunUnlockPrompt()
{
    // The session keeps a salted hash of the login's password, never the password itself. The
    // prompt checks it, so that a wrong one is told there and can be typed again.
    CGetPasswordDlg prompt(this, [](const CString& typed) {
        return theSession != nullptr && theSession->IsLoginPassword(typed);
    });
    prompt.SetDialogSize(320, 240);
    if (prompt.DoModal() == IDOK)
        CDialog::OnOK();
}

void CScreenCoverDlg::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    RunUnlockPrompt();
    CDialog::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CScreenCoverDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    RunUnlockPrompt();
    CDialog::OnLButtonUp(nFlags, point);
}

void CScreenCoverDlg::OnClose()
{
    // Closing the cover is not a way past it.
}
