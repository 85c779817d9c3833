/*
 * Shows a wait message as a child window over part of a page and sets a busy pointer on the window
 * that waits. Both ShowOver forms end in Place, which creates the window when there is none, sizes
 * it to its words and remembers who has the pointer. Hide undoes both and destroys the window, so
 * the next Place creates it again, while the font is kept.
 */
#include "Tavo/framework/dialog/QueryWaitSign.h"

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"
#include "platform/windows/WholeClientPaint.h"

#include <algorithm>

namespace
{

constexpr const char* kWaitText = "正在查询，请稍候...";
// Room around the words inside the sign's frame.
constexpr int kPaddingX = 24;
constexpr int kPaddingY = 12;

} // namespace

BEGIN_MESSAGE_MAP(CQueryWaitSign, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CQueryWaitSign::~CQueryWaitSign()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CQueryWaitSign::ShowOver(CWnd& page, CWnd& grid)
{
    // GetWindowRect answers in screen coordinates, but a child window is placed in its parent's
    // client coordinates.
    CRect over;
    grid.GetWindowRect(&over);
    page.ScreenToClient(&over);
    Place(page, over, grid.GetSafeHwnd());
}

void CQueryWaitSign::ShowOver(CWnd& page, const CRect& area)
{
    Place(page, area, page.GetSafeHwnd());
}

void CQueryWaitSign::Place(CWnd& page, const CRect& over, HWND busy)
{
    // Created empty and invisible; SetWindowPos below gives it size and shows it. If creation
    // fails, neither the pointer nor m_showing changes.
    if (m_hWnd == nullptr) {
        if (!CreateEx(0, AfxRegisterWndClass(0), kWaitText, WS_CHILD, CRect(0, 0, 0, 0), &page, 0))
            return;
        // Its box is filled whole: the grid under it is not painted again for it.
        platform::SetPaintsWholeClient(m_hWnd);
        // The sign makes its own copy of the page's font, once. Without one, the device context's
        // default font serves for both measuring and painting.
        if (CFont* pageFont = page.GetFont(); m_font.GetSafeHandle() == nullptr && pageFont != nullptr &&
                                              pageFont->GetSafeHandle() != nullptr) {
            LOGFONT face{};
            if (pageFont->GetLogFont(&face) != 0)
                (void)m_font.CreateFontIndirect(&face);
        }
    }
    CSize words(160, 16);
    {
        CClientDC dc(this);
        CFont* old = m_font.GetSafeHandle() != nullptr ? dc.SelectObject(&m_font) : nullptr;
        words = dc.GetTextExtent(kWaitText);
        if (old != nullptr)
            dc.SelectObject(old);
    }
    const int width = words.cx + 2 * kPaddingX;
    const int height = words.cy + 2 * kPaddingY;
    const int left = over.left + (over.Width() - width) / 2;
    // A third of the way down, but moved up where the sign would not fit, and not above the area's
    // top. For a sign 40 high, an area of 300 gives 100, one of 50 gives 10 and one of 30 gives 0.
    const int top = over.top + std::min(over.Height() / 3, std::max(0, over.Height() - height));
    // Over the grid (the figures), above its rows.
    ::SetWindowPos(m_hWnd, HWND_TOP, left, top, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate(FALSE);
    m_showing = TRUE;
    // When the wait moves to another window, the earlier one gets its pointer back, provided it
    // still exists.
    if (m_busyGrid != nullptr && m_busyGrid != busy && ::IsWindow(m_busyGrid))
        platform::SetWindowPointer(m_busyGrid, nullptr);
    m_busyGrid = busy;
    platform::SetWindowPointer(m_busyGrid, ::LoadCursor(nullptr, IDC_WAIT));
}

void CQueryWaitSign::Hide()
{
    if (m_busyGrid != nullptr && ::IsWindow(m_busyGrid))
        platform::SetWindowPointer(m_busyGrid, nullptr);
    m_busyGrid = nullptr;
    if (!m_showing)
        return;
    m_showing = FALSE;
    // Gone with its wait: the page keeps no hidden window of it between queries.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CQueryWaitSign::OnEraseBkgnd(CDC*)
{
    // Nonzero tells Windows the background is done; OnPaint fills the whole box itself.
    return TRUE;
}

void CQueryWaitSign::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kPaletteLemonChiffonFill);
    dc.Draw3dRect(&client, kPaletteItemFrame, kPaletteItemFrame);
    CFont* old = m_font.GetSafeHandle() != nullptr ? dc.SelectObject(&m_font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kPaletteMediumBlueText);
    dc.DrawText(kWaitText, &client, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    if (old != nullptr)
        dc.SelectObject(old);
}
