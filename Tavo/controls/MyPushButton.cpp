#include "Tavo/controls/MyPushButton.h"
#include "Tavo/controls/PointerTracking.h"
#include "Tavo/controls/WindowMessages.h"

#include <cmath>

#include "Tavo/controls/EditEx.h"
#include "Tavo/controls/RoundRectPath.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiPen.h"
#include "platform/gdi/GdiPlus.h"
#include "platform/gdi/GdiPlusGraphics.h"
#include "platform/gdi/PaintDC.h"

BEGIN_MESSAGE_MAP(CMyPushButton, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEHOVER()
ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

BOOL CMyPushButton::Create(const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, pParentWnd, nID);
}

void CMyPushButton::SetSelected(BOOL selected)
{
    m_selected = selected;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CMyPushButton::SetBitmaps(UINT normal, UINT selected, UINT hover, UINT fourth)
{
    const UINT ids[4] = {normal, selected, hover, fourth};
    for (int i = 0; i < 4; ++i) {
        if (ids[i] == 0)
            continue;
        m_bitmaps[i].DeleteObject();
        m_bitmaps[i].LoadBitmap(ids[i]);
    }
}

BOOL CMyPushButton::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CMyPushButton::OnPaint()
{
    CPaintDC dc(this);
    Draw(&dc);
}

void CMyPushButton::Draw(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    const int look = m_selected ? 1 : (m_hover ? 2 : 0);
    if (m_bitmaps[look].GetSafeHandle() != nullptr) {
        CDC mem;
        mem.CreateCompatibleDC(dc);
        CBitmap* old = mem.SelectObject(&m_bitmaps[look]);
        BITMAP info{};
        m_bitmaps[look].GetBitmap(&info);
        dc->StretchBlt(0, 0, client.Width(), client.Height(), &mem, 0, 0, info.bmWidth, info.bmHeight,
                       SRCCOPY);
        mem.SelectObject(old);
        return;
    }
    const COLORREF fills[3] = {m_fillColor, m_selectedFillColor, m_hoverFillColor};
    const COLORREF texts[3] = {m_textColor, m_selectedTextColor, m_hoverTextColor};
    const int lift = m_flatTop ? 2 : 0;
    const int height = client.Height() + lift;
    CDC mem;
    mem.CreateCompatibleDC(dc);
    CBitmap picture;
    picture.CreateCompatibleBitmap(dc, client.Width(), height);
    CBitmap* oldBitmap = mem.SelectObject(&picture);
    CRect face(0, 0, client.Width(), height);
    if (m_flat) {
        mem.FillSolidRect(&face, fills[look]);
    } else {
        mem.FillSolidRect(&face, m_backColor);
        const int radius = CornerRadius(height);
        CRoundRectPath path(0, 0, client.Width() - 1, height - 1, radius, radius);
        path.CloseFigure();
        const COLORREF fill = fills[look];
        const Gdiplus::Color color(GetRValue(fill), GetGValue(fill), GetBValue(fill));
        Gdiplus::Graphics graphics(mem.GetSafeHdc());
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        Gdiplus::SolidBrush brush(color);
        Gdiplus::Pen pen(color, 1.0F);
        graphics.FillPath(&brush, &path);
        graphics.DrawPath(&pen, &path);
    }
    CFont font;
    font.CreateFont(-static_cast<int>(std::lround(m_fontSize * 96.0 / 72.0)), 0, 0, 0, m_fontWeight, FALSE,
                    FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH, "微软雅黑");
    CFont* oldFont = mem.SelectObject(&font);
    mem.SetBkMode(TRANSPARENT);
    mem.SetTextColor(texts[look]);
    CRect textRect = face;
    textRect.OffsetRect(0, lift);
    // A caption longer than the face ends in an ellipsis rather than being cut at both sides.
    mem.DrawText(CString(m_caption.c_str()), &textRect,
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    mem.SelectObject(oldFont);
    // With a flat top the two top rows, and with them the upper corners, stay off the screen.
    dc->BitBlt(0, 0, client.Width(), client.Height(), &mem, 0, lift, SRCCOPY);
    mem.SelectObject(oldBitmap);
}

void CMyPushButton::OnLButtonDown(UINT, CPoint)
{
    if (!m_captured) {
        SetCapture();
        m_captured = TRUE;
    }
    m_pressedInside = TRUE;
}

void CMyPushButton::OnLButtonUp(UINT, CPoint point)
{
    if (m_captured) {
        ReleaseCapture();
        m_captured = FALSE;
    }
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point) && m_pressedInside) {
        m_selected = TRUE;
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, static_cast<LPARAM>(GetDlgCtrlID()));
        CClientDC dc(this);
        Draw(&dc);
    }
    m_pressedInside = FALSE;
}

void CMyPushButton::OnMouseMove(UINT, CPoint)
{
    if (!m_tracking)
        m_tracking = TrackPointerRestAndLeave(m_hWnd);
}

void CMyPushButton::OnMouseHover(UINT nFlags, CPoint)
{
    if ((nFlags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0 && !m_hover) {
        m_hover = TRUE;
        Invalidate(FALSE);
    }
}

void CMyPushButton::OnMouseLeave()
{
    m_hover = FALSE;
    m_tracking = FALSE;
    Invalidate(FALSE);
}
