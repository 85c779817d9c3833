#pragma once
// CStatic: text, icon and bitmap statics. Text statics draw on a transparent background
// unless the parent's WM_CTLCOLORSTATIC gives a colour.

#include "platform/windows/Wnd.h"

class CStatic : public CWnd
{
  public:
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
};
