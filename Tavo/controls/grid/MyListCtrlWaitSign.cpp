// The grid's waiting sign: drawn over the body each time the body reaches the window, never into
// the body's buffer, which keeps the rows as they are for the sign's going.

#include "Tavo/controls/grid/MyListCtrl.h"

#include <algorithm>

void CMyListCtrl::ShowWaitingSign(CFont* face)
{
    if (m_hWnd == nullptr)
        return;
    m_waitingSign.Begin(m_hWnd, face);
    CDC* dc = GetDC();
    if (dc == nullptr)
        return;
    PaintWaitingSign(dc);
    ReleaseDC(dc);
}

void CMyListCtrl::EndWaitingSign()
{
    if (!m_waitingSign.Showing() || m_hWnd == nullptr) {
        m_waitingSign.End();
        return;
    }
    CRect box;
    if (CDC* dc = GetDC()) {
        box = m_waitingSign.BoxOver(*dc, WaitingSignArea());
        ReleaseDC(dc);
    }
    m_waitingSign.End();
    if (!m_bodyBuffer.Exists()) {
        InvalidateRect(&box, FALSE);
        return;
    }
    // The rows under the sign go back as the buffer holds them; an answer's rows, painted in the
    // same handling, reach the window in the same paint.
    const int top = std::clamp(box.top - m_bodyBuffer.rect.top, 0, m_bodyBuffer.rect.Height());
    const int bottom = std::clamp(box.bottom - m_bodyBuffer.rect.top, 0, m_bodyBuffer.rect.Height());
    if (bottom > top)
        Blit(m_bodyBuffer, top, bottom - top);
}

CRect CMyListCtrl::WaitingSignArea() const
{
    if (m_bodyBuffer.Exists() && !m_bodyBuffer.rect.IsRectEmpty())
        return m_bodyBuffer.rect;
    CRect client;
    GetClientRect(&client);
    return client;
}

void CMyListCtrl::PaintWaitingSign(CDC* dc)
{
    if (!m_waitingSign.Showing() || dc == nullptr)
        return;
    m_waitingSign.Paint(*dc, WaitingSignArea());
}
