/*
 * Draws a framed "please wait" box inside the paint of the window that waits, and switches that
 * window's pointer. Begin and End bracket the wait, and m_window both names the window and tells
 * whether the sign shows. The window's own paint calls Paint, which does nothing outside that
 * bracket.
 */
#include "Tavo/controls/WaitingSign.h"

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiDC.h"
#include "platform/windows/WholeClientPaint.h"
#include "platform/windows/Wnd.h"

#include <algorithm>

namespace
{

// Room around the words inside the sign's frame.
constexpr int kPaddingX = 24;
constexpr int kPaddingY = 12;

} // namespace

void CWaitingSign::Begin(HWND window, CFont* face)
{
    if (window == nullptr)
        return;
    // One sign serves one window at a time: a window that had it before gets its usual pointer
    // back. Calling Begin again for the same window skips this.
    if (m_window != nullptr && m_window != window && ::IsWindow(m_window))
        platform::SetWindowPointer(m_window, nullptr);
    m_window = window;
    // The font is copied from the first usable face and kept, so later faces are ignored and the
    // caller's font need not outlive the call.
    if (m_font.GetSafeHandle() == nullptr && face != nullptr && face->GetSafeHandle() != nullptr) {
        LOGFONT look{};
        if (face->GetLogFont(&look) != 0)
            (void)m_font.CreateFontIndirect(&look);
    }
    platform::SetWindowPointer(m_window, ::LoadCursor(nullptr, IDC_WAIT));
}

void CWaitingSign::End()
{
    // The window may have been destroyed during the wait, so its handle is tested before use.
    if (m_window != nullptr && ::IsWindow(m_window))
        platform::SetWindowPointer(m_window, nullptr);
    m_window = nullptr;
}

CRect CWaitingSign::BoxOver(CDC& dc, const CRect& area)
{
    CFont* old = m_font.GetSafeHandle() != nullptr ? dc.SelectObject(&m_font) : nullptr;
    const CSize words = dc.GetTextExtent(kQueryingWords);
    if (old != nullptr)
        dc.SelectObject(old);
    // Narrower than the words and their room only where the area is.
    const int width = std::min(words.cx + 2 * kPaddingX, area.Width());
    // In an area of 800 by 600 with words of 180 by 20, the box is 228 by 44 at left 286 and top
    // 200. In an area only 50 high the top is min(16, 6) = 6, so the box still ends inside it.
    const int height = words.cy + 2 * kPaddingY;
    const int left = area.left + (area.Width() - width) / 2;
    // A third of the way down, where the eye meets the first rows.
    const int top = area.top + std::min(area.Height() / 3, std::max(0, area.Height() - height));
    return CRect(left, top, left + width, top + height);
}

void CWaitingSign::Paint(CDC& dc, const CRect& area)
{
    if (!Showing())
        return;
    const CRect box = BoxOver(dc, area);
    dc.FillSolidRect(&box, kPaletteLemonChiffonFill);
    dc.Draw3dRect(&box, kPaletteItemFrame, kPaletteItemFrame);
    CFont* old = m_font.GetSafeHandle() != nullptr ? dc.SelectObject(&m_font) : nullptr;
    const int mode = dc.SetBkMode(TRANSPARENT);
    const COLORREF ink = dc.SetTextColor(kPaletteMediumBlueText);
    CRect words = box;
    dc.DrawText(kQueryingWords, &words, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    // The DC belongs to the caller's paint, so its colour, mode and font are put back for whatever
    // is drawn next.
    dc.SetTextColor(ink);
    dc.SetBkMode(mode);
    if (old != nullptr)
        dc.SelectObject(old);
}
