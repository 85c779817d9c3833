/*
 * Shows one small pop-up text window that sizes itself to its text and never takes the focus.
 * CreateTip has to succeed first, because ShowTip returns at once while there is no window.
 * ShowTip measures the text, stores it with the new size in the members and moves the window;
 * OnPaint later draws from those same members. AddTool changes the colour that the next paint
 * uses.
 */
#include "Tavo/controls/ToolTipWnd.h"

#include "platform/gdi/PaintDC.h"
#include "platform/windows/Notices.h"
#include "src/system/GlobalOrder.h"

CToolTipWnd theToolTip TAVO_GLOBAL_ORDER(ToolTip);
TAVO_GLOBAL_MARK(ToolTip);

BEGIN_MESSAGE_MAP(CToolTipWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CToolTipWnd::~CToolTipWnd()
{
    // Done in this destructor, while the object is still a CToolTipWnd and its font and text are
    // alive.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CToolTipWnd::CreateTip(CWnd* owner)
{
    m_owner = owner;
    // The class is registered without a background brush. OnPaint fills the whole client area
    // itself, and OnEraseBkgnd reports the erasing as done.
    LPCTSTR windowClass = AfxRegisterWndClass(0);
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, windowClass, "", WS_POPUP,
                  CRect(0, 0, m_width, m_height), owner, 0))
        return FALSE;
    GetClientRect(&m_textRect);
    // The guard lets CreateTip run again without making a second font. The height is -MulDiv(14,
    // 96, 72) = -19, where the minus sign asks for character height rather than cell height.
    if (m_font.GetSafeHandle() == nullptr)
        m_font.CreateFont(-MulDiv(14, 96, 72), 0, 0, 0, 0, FALSE, FALSE, FALSE, ANSI_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                          "微软雅黑");
    return TRUE;
}

void CToolTipWnd::AddTool(CWnd*, LPCTSTR, COLORREF color)
{
    // Only the colour is kept; the window and the text passed in are ignored. The text comes with
    // each ShowTip.
    m_textColor = color;
}

BOOL CToolTipWnd::IsShowing() const
{
    return m_hWnd != nullptr && IsWindowVisible();
}

void CToolTipWnd::ShowTip(CPoint point, const CString& text, BOOL show, CWnd* speaker)
{
    if (m_hWnd == nullptr)
        return;
    if (!show) {
        ShowWindow(SW_HIDE);
        return;
    }
    CSize monitor;
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfo(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &info)) {
        monitor =
            CSize(info.rcMonitor.right - info.rcMonitor.left, info.rcMonitor.bottom - info.rcMonitor.top);
    } else {
        CRect work;
        SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
        monitor = work.Size();
    }
    // DT_CALCRECT keeps this width as the wrapping limit, so a long text grows downwards, and it
    // shrinks the rectangle to the lines it needs.
    CRect measured(0, 0, monitor.cx - point.x, monitor.cy - point.y);
    {
        CClientDC dc(this);
        CFont* old = dc.SelectObject(&m_font);
        dc.DrawText(text, &measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        dc.SelectObject(old);
    }
    int w = measured.Width();
    int h = measured.Height();
    // m_width still holds the previous tip's width here, so the result depends on the last call.
    // With m_width 400 and a text 80 by 19, h becomes 27 and w 100, which gives a window 106 wide
    // and 35 high.
    if (w < m_width - 6) {
        h += 8;
        if (w < 94)
            w = 100;
    }
    m_width = w + 6;
    m_height = h + 8;
    m_text = text;
    platform::SpeakFor(m_hWnd, speaker != nullptr ? speaker->GetSafeHwnd() : ::GetWindow(m_hWnd, GW_OWNER));
    // The desktop's client height is the primary screen's height.
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int y = point.y;
    // A tip that would pass the bottom edge moves up to end 2 pixels above it: on a 1080 high
    // screen, a 40 high tip asked for at 1060 goes to 1038.
    if (y + m_height > screenHeight)
        y = screenHeight - m_height - 2;
    SetWindowPos(nullptr, point.x, y, m_width, m_height, SWP_NOACTIVATE);
    m_textRect.SetRect(0, 0, m_width, m_height);
    ShowWindow(SW_SHOWNOACTIVATE);
    Invalidate(FALSE);
}

BOOL CToolTipWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CToolTipWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_fillColor);
    CFont* old = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_textColor);
    CRect area = m_textRect;
    area.DeflateRect(2, 2);
    // The area is 2 wider than the measured text: w = 200 gives a window of 206 and an area of
    // 202, so a one-line text is centred. A text that was wrapped is wider than the area and is
    // wrapped again.
    if (dc.GetTextExtent(m_text).cx < area.Width())
        dc.DrawText(m_text, &area, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    else
        dc.DrawText(m_text, &area, DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
    dc.SelectObject(old);
}
