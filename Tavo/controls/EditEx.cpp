/*
 * Turns the edit's own notifications, reflected back by the parent window, into posted
 * WM_MY_NOTIFY messages carrying its control id. Selection follows the focus: SelectForInput runs
 * when it arrives, and the loss handler undoes the selection and rearms the first click.
 */
#include "Tavo/controls/EditEx.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"

BEGIN_MESSAGE_MAP(CEditEx, CEdit)
ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
ON_CONTROL_REFLECT(EN_SETFOCUS, OnSetFocusReflect)
ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillFocusReflect)
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

BOOL CEditEx::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CEdit::Create(dwStyle, rect, pParentWnd, nID);
}

void CEditEx::SetText(LPCTSTR text)
{
    SetWindowText(text);
    RepaintThroughParent();
}

void CEditEx::Notify(WPARAM code)
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_MY_NOTIFY, code, static_cast<LPARAM>(GetDlgCtrlID()));
}

void CEditEx::SelectForInput()
{
    const bool handwriting = ControlItemContext().UseHandwriting();
    if (handwriting) {
        const int end = GetWindowTextLength();
        SetSel(end, end);
    } else {
        SetSel(0, -1);
    }
}

void CEditEx::RepaintThroughParent()
{
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return;
    CRect rect;
    GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    parent->InvalidateRect(&rect);
}

void CEditEx::OnChange()
{
    Notify(NOTIFY_TEXT_CHANGED);
}

void CEditEx::OnSetFocusReflect()
{
    SelectForInput();
    Notify(NOTIFY_FOCUS_GOT);
}

void CEditEx::OnKillFocusReflect()
{
    // Dropping the selection and scrolling to the caret brings the start of a long text back into
    // view.
    SetSel(0, 0);
    SendMessage(EM_SCROLLCARET);
    Notify(NOTIFY_FOCUS_LOST);
    RepaintThroughParent();
    m_clickFocus = false;
}

UINT CEditEx::OnGetDlgCode()
{
    // The box is repainted whenever the dialog asks, so a transparent parent stays clean.
    Invalidate(TRUE);
    return static_cast<UINT>(Default());
}

BOOL CEditEx::PreTranslateMessage(MSG* pMsg)
{
    // The first click selects the text instead of placing the caret; later clicks go through.
    if (pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == m_hWnd && !m_clickFocus) {
        // Stays set until the focus is lost, so only the first click is swallowed and later ones
        // place the caret.
        m_clickFocus = true;
        SetFocus();
        // Needed besides SetFocus, which raises no EN_SETFOCUS when the box already has the focus,
        // for example after tabbing in.
        SelectForInput();
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}
