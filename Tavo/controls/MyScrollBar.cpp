#include "Tavo/controls/MyScrollBar.h"

#include "Tavo/controls/SharedImages.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"

namespace
{
constexpr UINT_PTR kArrowTimer = 10;
constexpr int kArrow = 16;
} // namespace

BEGIN_MESSAGE_MAP(CMyScrollBar, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CMyScrollBar::CMyScrollBar() = default;
CMyScrollBar::~CMyScrollBar() = default;

int CMyScrollBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    LoadSharedImages(m_images);
    return 0;
}

void CMyScrollBar::OnDestroy()
{
    KillTimer(kArrowTimer);
    ReleaseHoverCapture();
    m_images.DeleteImageList();
    CWnd::OnDestroy();
}

int CMyScrollBar::ClientLength() const
{
    CRect rc;
    GetClientRect(&rc);
    return IsHorizontal() ? rc.Width() : rc.Height();
}

CRect CMyScrollBar::GetThumbRect() const
{
    CRect rc;
    GetClientRect(&rc);
    const int start = kArrow + m_thumbOffset;
    if (IsHorizontal()) {
        const int top = (rc.Height() - m_thumbThickness) / 2;
        return CRect(start, top, start + m_thumbLength, top + m_thumbThickness);
    }
    const int left = (rc.Width() - m_thumbThickness) / 2;
    return CRect(left, start, left + m_thumbThickness, start + m_thumbLength);
}

void CMyScrollBar::Recalculate()
{
    if (m_maxPos == 0 || m_total == 0) {
        m_scale = 1.0;
        m_thumbLength = 0;
        m_pos = 0;
        m_thumbOffset = 0;
        return;
    }
    const int track = Track();
    m_thumbLength = static_cast<int>(static_cast<double>(track) / m_total * (m_total - m_maxPos));
    if (m_thumbLength < 5)
        m_thumbLength = 5;
    m_scale = static_cast<double>(track - m_thumbLength) / m_maxPos;
    if (m_pos > m_maxPos)
        m_pos = m_maxPos;
    m_thumbOffset = static_cast<int>(m_pos * m_scale);
}

void CMyScrollBar::SetRange(int maxPos, int total)
{
    m_maxPos = maxPos;
    m_total = total;
    Recalculate();
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
}

void CMyScrollBar::SetPos(int pos)
{
    // Clamped so that a caller's stale position never draws the thumb outside the track.
    if (pos > m_maxPos)
        pos = m_maxPos;
    if (pos < 0)
        pos = 0;
    m_pos = pos;
    m_thumbOffset = static_cast<int>(m_pos * m_scale);
    DrawNow();
}

void CMyScrollBar::ScrollBy(int delta, BOOL notify)
{
    if (m_maxPos <= 0 || (delta > 0 && m_pos == 0) || (delta < 0 && m_pos >= m_maxPos))
        return;
    int pos = m_pos - delta;
    if (pos < 0)
        pos = 0;
    if (pos > m_maxPos)
        pos = m_maxPos;
    m_pos = pos;
    m_thumbOffset = static_cast<int>(m_pos * m_scale);
    if (m_thumbOffset > Track() - m_thumbLength)
        m_thumbOffset = Track() - m_thumbLength;
    DrawNow();
    if (notify)
        Notify(IsHorizontal() ? SBN_HORZ_POS : SBN_VERT_POS);
}

void CMyScrollBar::Notify(WPARAM code)
{
    CWnd* parent = GetParent();
    if (parent != nullptr)
        parent->PostMessage(WM_SCROLLBAR_NOTIFY, code, m_pos);
}

void CMyScrollBar::Draw(CDC* dc)
{
    CRect rc;
    GetClientRect(&rc);
    dc->FillSolidRect(&rc, m_bkColor);
    if (m_thumbLength > 0) {
        CRect thumb = GetThumbRect();
        dc->FillSolidRect(&thumb, m_hover ? m_thumbHoverColor : m_thumbColor);
    }
    if (m_images.GetImageCount() == 0)
        return;
    IMAGEINFO info{};
    m_images.GetImageInfo(0, &info);
    const int w = info.rcImage.right - info.rcImage.left;
    const int h = info.rcImage.bottom - info.rcImage.top;
    CImageList& images = m_images;
    if (IsHorizontal()) {
        images.Draw(dc, 5, CPoint(rc.Width() - w, (rc.Height() - h) / 2), ILD_TRANSPARENT);
        images.Draw(dc, 6, CPoint(0, (rc.Height() - h) / 2), ILD_TRANSPARENT);
    } else {
        images.Draw(dc, 8, CPoint((rc.Width() - w) / 2, rc.Height() - h), ILD_TRANSPARENT);
        images.Draw(dc, 7, CPoint((rc.Width() - w) / 2, 0), ILD_TRANSPARENT);
    }
}

void CMyScrollBar::DrawNow()
{
    if (m_hWnd == nullptr)
        return;
    CDC* dc = GetDC();
    if (dc == nullptr)
        return;
    Draw(dc);
    ReleaseDC(dc);
}

void CMyScrollBar::OnPaint()
{
    CPaintDC dc(this);
    Draw(&dc);
}

BOOL CMyScrollBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CMyScrollBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx == 0 || cy == 0)
        return;
    Recalculate();
    Invalidate(TRUE);
}

int CMyScrollBar::ArrowAt(CPoint point) const
{
    CRect rc;
    GetClientRect(&rc);
    if (IsHorizontal()) {
        if (point.y < 0 || point.y >= kArrow)
            return 0;
        if (point.x >= 0 && point.x < kArrow)
            return 1;
        if (point.x >= rc.right - kArrow && point.x < rc.right)
            return 2;
        return 0;
    }
    if (point.x < 0 || point.x >= rc.right)
        return 0;
    if (point.y >= 0 && point.y < kArrow)
        return 1;
    if (point.y >= rc.bottom - kArrow && point.y < rc.bottom)
        return 2;
    return 0;
}

void CMyScrollBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_repeatCount = 0;
    SetTimer(kArrowTimer, 100);
    if (m_thumbLength > 0 && GetThumbRect().PtInRect(point)) {
        m_dragging = TRUE;
        m_dragAnchor = point;
        if (!m_hoverCapture) {
            CWnd* previous = SetCapture();
            m_prevCapture = previous != nullptr ? previous->m_hWnd : nullptr;
            m_hoverCapture = TRUE;
            m_hover = TRUE;
        }
        DrawNow();
    } else if (ArrowAt(point) != 0) {
        m_arrowPressed = TRUE;
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void CMyScrollBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kArrowTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    if (!m_arrowPressed)
        return;
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    if ((GetKeyState(VK_LBUTTON) & 0x8000) == 0)
        return;
    const int arrow = ArrowAt(cursor);
    if (arrow == 0)
        return;
    ScrollBy(arrow == 1 ? 1 : -1, TRUE);
    ++m_repeatCount;
}

void CMyScrollBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_dragging) {
        const int coord = IsHorizontal() ? point.x : point.y;
        if (m_holdBelow) {
            if (coord < m_holdCoord) {
                m_dragAnchor = point;
                return;
            }
            m_holdBelow = FALSE;
        }
        if (m_holdAbove) {
            if (coord > m_holdCoord) {
                m_dragAnchor = point;
                return;
            }
            m_holdAbove = FALSE;
        }
        const int anchor = IsHorizontal() ? m_dragAnchor.x : m_dragAnchor.y;
        int offset = m_thumbOffset + (coord - anchor);
        const int limit = Track() - m_thumbLength;
        if (offset < 0) {
            offset = 0;
            m_holdBelow = TRUE;
            m_holdCoord = coord;
        } else if (offset > limit) {
            offset = limit;
            m_holdAbove = TRUE;
            m_holdCoord = coord;
        }
        m_thumbOffset = offset;
        DrawNow();
        m_pos = m_scale > 0 ? static_cast<int>(offset / m_scale + 0.5) : 0;
        Notify(IsHorizontal() ? SBN_HORZ_POS : SBN_VERT_POS);
        m_dragAnchor = point;
        return;
    }
    if ((nFlags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
        CRect rc;
        GetClientRect(&rc);
        if (rc.PtInRect(point)) {
            m_hover = TRUE;
            if (!m_hoverCapture) {
                CWnd* previous = SetCapture();
                m_prevCapture = previous != nullptr ? previous->m_hWnd : nullptr;
                m_hoverCapture = TRUE;
            }
        } else {
            ReleaseHoverCapture();
            m_hover = FALSE;
        }
        DrawNow();
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CMyScrollBar::ReleaseHoverCapture()
{
    if (!m_hoverCapture)
        return;
    m_hoverCapture = FALSE;
    const HWND previous = m_prevCapture;
    m_prevCapture = nullptr;
    ReleaseCapture();
    if (previous != nullptr && ::IsWindow(previous))
        ::SetCapture(previous);
}

void CMyScrollBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_dragging) {
        m_dragging = FALSE;
        if (!IsHorizontal())
            Notify(SBN_VERT_DRAG_END);
    }
    m_holdBelow = FALSE;
    m_holdAbove = FALSE;
    KillTimer(kArrowTimer);
    if (m_arrowPressed && m_repeatCount == 0) {
        const int arrow = ArrowAt(point);
        if (arrow != 0)
            ScrollBy(arrow == 1 ? 1 : -1, TRUE);
    }
    m_arrowPressed = FALSE;
    ReleaseHoverCapture();
    CRect rc;
    GetClientRect(&rc);
    m_hover = rc.PtInRect(point);
    DrawNow();
    CWnd::OnLButtonUp(nFlags, point);
}

void CMyScrollBar::OnSetFocus(CWnd*)
{
    CWnd* parent = GetParent();
    if (parent != nullptr)
        parent->SetFocus();
}
