#include "Tavo/controls/MyStatic.h"

#include "platform/gdi/PaintDC.h"

BEGIN_MESSAGE_MAP(CMyStatic, CStatic)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

BOOL CMyStatic::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CMyStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CFont* font = GetFont();
    CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_textColor);
    const DWORD align = GetStyle() & SS_TYPEMASK;
    const UINT format = DT_NOPREFIX | DT_TOP |
                        (align == SS_RIGHT    ? DT_RIGHT
                         : align == SS_CENTER ? DT_CENTER
                                              : DT_LEFT);
    CString text;
    GetWindowText(text);
    dc.DrawText(text, &client, format);
    if (old != nullptr)
        dc.SelectObject(old);
}

LRESULT CMyStatic::OnSetText(WPARAM, LPARAM)
{
    // The old text is on the parent's background: the parent repaints it before it changes.
    if (CWnd* parent = GetParent()) {
        CRect under;
        GetWindowRect(&under);
        parent->ScreenToClient(&under);
        parent->InvalidateRect(&under, TRUE);
    }
    const LRESULT result = Default();
    Invalidate(TRUE);
    return result;
}
