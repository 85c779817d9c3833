#include "Tavo/controls/MyEdit.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/controls/EditEx.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"

BEGIN_MESSAGE_MAP(CMyEdit, CEdit)
ON_WM_SETFOCUS()
ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillFocusReflect)
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_CONTROL_REFLECT(EN_VSCROLL, OnVScrollReflect)
END_MESSAGE_MAP()

void CMyEdit::ApplyFocusRule()
{
    const bool handwriting = ControlItemContext().UseHandwriting();
    if (handwriting) {
        const int length = GetWindowTextLength();
        SetSel(length, length);
    } else {
        SetSel(0, -1);
    }
}

void CMyEdit::NotifyParent(WPARAM code)
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_MY_NOTIFY, code, static_cast<LPARAM>(GetDlgCtrlID()));
}

void CMyEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    ApplyFocusRule();
    if (ControlItemContext().UseHandwriting())
        Invalidate(TRUE);
    NotifyParent(NOTIFY_FOCUS_GOT);
}

void CMyEdit::OnKillFocusReflect()
{
    ApplyFocusRule();
    m_firstClickTaken = false;
    if (CWnd* parent = GetParent()) {
        CRect covered;
        GetWindowRect(&covered);
        parent->ScreenToClient(&covered);
        parent->InvalidateRect(&covered, TRUE);
    }
    NotifyParent(NOTIFY_FOCUS_LOST);
}

void CMyEdit::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CEdit::OnHScroll(nSBCode, nPos, pScrollBar);
    Invalidate(TRUE);
}

void CMyEdit::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    Invalidate(TRUE);
    CEdit::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CMyEdit::OnVScrollReflect()
{
    Invalidate(TRUE);
}

BOOL CMyEdit::PreTranslateMessage(MSG* pMsg)
{
    // The selection the focus made must survive the click that brought the focus.
    if (pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == m_hWnd && !m_firstClickTaken) {
        m_firstClickTaken = true;
        if (GetFocus() != this)
            SetFocus();
        ApplyFocusRule();
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}
