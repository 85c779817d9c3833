#pragma once
// The window device contexts: paint, client and window DCs drawing into a window's persistent
// surface, and the functions behind them.

#include "platform/gdi/GdiDC.h"
#include "platform/windows/Wnd.h"

// Opens the paint DC: clipped to the update region's bounds, erased through WM_ERASEBKGND
// when asked, and the update region validated.
HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
// A DC on the window's client surface; what it draws stays until drawn over. GetDC(nullptr)
// gives a screen DC for measuring.
HDC GetDC(HWND hWnd);
HDC GetWindowDC(HWND hWnd);
int ReleaseDC(HWND hWnd, HDC hDC);
HBRUSH GetSysColorBrush(int nIndex);

class CPaintDC : public CDC
{
  public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps;

  protected:
    HWND m_hWnd;
};

class CClientDC : public CDC
{
  public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

  protected:
    HWND m_hWnd;
};

class CWindowDC : public CDC
{
  public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

  protected:
    HWND m_hWnd;
};
