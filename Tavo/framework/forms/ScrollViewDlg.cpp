/*
 * Shows a content dialog of fixed size through a viewport and scrolls it with two bars of its own.
 * LayoutBars compares the content's initial size with the client area, sets the bars' ranges and
 * takes the offsets back from them; PlaceContent then moves the content to the negative offsets,
 * so it must run second. Moves of a bar arrive as WM_SCROLLBAR_NOTIFY and shift the content
 * without a new layout.
 */
#include "Tavo/framework/forms/ScrollViewDlg.h"

#include "Tavo/controls/Palette.h"

#include <memory>

BEGIN_MESSAGE_MAP(CScrollViewDlg, CMyDialog)
ON_MESSAGE(WM_SCROLLVIEW_LAYOUT, OnLayoutMessage)
ON_MESSAGE(WM_SCROLLBAR_NOTIFY, OnBarMessage)
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_MOUSEWHEEL()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CScrollViewDlg::CScrollViewDlg(CWnd* pParentWnd) : CMyDialog(kScrollViewTemplateId, pParentWnd)
{
    m_backgroundColor = kPaletteWhiteBack;
    m_vertBar.m_nBarType = 2;
    m_horzBar.m_nBarType = 1;
}

CScrollViewDlg::~CScrollViewDlg()
{
    // The content is owned; its deleting destructor ends a window that is still there.
    delete m_content;
    m_content = nullptr;
}

BOOL CScrollViewDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    RegisterChildPageTemplate();
    // Where the content ends short of the viewport (a short menu in a tall window), the view's
    // own colour shows on, not a band of another.
    m_viewport.m_backgroundColor = m_backgroundColor;
    (void)m_viewport.Create(kScrollViewTemplateId, this);
    // The content has to be set before the dialog is initialised: it is created only here, as a
    // child of the viewport, which must therefore exist first.
    if (m_viewport.GetSafeHwnd() != nullptr && m_content != nullptr) {
        m_viewport.ShowWindow(SW_SHOW);
        (void)m_content->Create(kScrollViewTemplateId, &m_viewport);
        (void)m_vertBar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kScrollViewBarSize, 16),
                               this, kScrollViewVertBarId);
        (void)m_horzBar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 16, kScrollViewBarSize),
                               this, kScrollViewHorzBarId);
        if (HasContentWindow()) {
            m_content->SetWindowPos(nullptr, 0, 0, m_content->GetInitialWidth(),
                                    m_content->GetInitialHeight(), SWP_NOMOVE | SWP_NOZORDER);
            m_content->ShowWindow(SW_SHOW);
            m_content->SetFocus();
        }
    }
    LayoutBars();
    if (HasContentWindow())
        PlaceContent();
    return TRUE;
}

bool CScrollViewDlg::HasContentWindow() const
{
    return m_content != nullptr && m_content->GetSafeHwnd() != nullptr;
}

// Works out which bars show, how far they scroll and what room is left for the viewport. h and v
// hold the thickness of a shown bar and stay 0 for a hidden one.
void CScrollViewDlg::LayoutBars()
{
    if (m_content == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    const int height = client.Height();
    const int b = m_hasFrame ? 1 : 0;
    const int cw = m_content->GetInitialWidth();
    const int ch = m_content->GetInitialHeight();
    const int bar = kScrollViewBarSize;

    int v = 0;
    if (m_vertBar.GetSafeHwnd() != nullptr) {
        m_vertBar.MoveWindow(width - b - bar, b, bar, height - 2 * b, TRUE);
        const bool shown = ch > height - 2 * b;
        m_vertBar.ShowWindow(shown ? SW_SHOW : SW_HIDE);
        v = shown ? bar : 0;
    }
    int h = 0;
    if (m_horzBar.GetSafeHwnd() != nullptr) {
        m_horzBar.MoveWindow(b, height - b - bar, width - 2 * b, bar, TRUE);
        const bool shown = cw > width - 2 * b;
        m_horzBar.ShowWindow(shown ? SW_SHOW : SW_HIDE);
        h = shown ? bar : 0;
    }
    // The range is how far the content reaches beyond the view: 1000 high in a client of 400,
    // without frame or horizontal bar, gives 600. A horizontal bar covers part of the view, so its
    // thickness is added. Content that fits gets 0.
    if (height - 2 * b - h < ch)
        m_vertBar.SetRange(ch + h + 2 * b - height, ch);
    else
        m_vertBar.SetRange(0, ch);
    if (width - 2 * b - v < cw)
        m_horzBar.SetRange(cw + v + 2 * b - width, cw);
    else
        m_horzBar.SetRange(0, cw);
    // A shorter range pulls a bar back without reporting it: the content follows the bars.
    if (m_vertBar.GetSafeHwnd() != nullptr)
        m_vertOffset = m_vertBar.GetPos();
    if (m_horzBar.GetSafeHwnd() != nullptr)
        m_horzOffset = m_horzBar.GetPos();

    // The viewport gives up the space of the shown bars, so the content is clipped before it can
    // run beneath them.
    if (m_viewport.GetSafeHwnd() != nullptr)
        m_viewport.MoveWindow(m_sideMargin + b, m_topMargin + b, width - 2 * (m_sideMargin + b) - v,
                              height - 2 * b - m_topMargin - m_bottomMargin - h, TRUE);
}

// Content narrower than the client is centred or put at 0, whatever the offset: 600 in 800 gives
// 100 when centring. Callers check HasContentWindow first, as m_content is used unchecked here.
int CScrollViewDlg::ContentX(int clientWidth) const
{
    const int cw = m_content->GetInitialWidth();
    if (cw < clientWidth)
        return m_centring ? (clientWidth - cw) / 2 : 0;
    return -m_horzOffset;
}

void CScrollViewDlg::PlaceContent()
{
    if (!HasContentWindow())
        return;
    CRect client;
    GetClientRect(&client);
    // The client width of the host, not of the viewport: the centring ignores the bar.
    m_content->SetWindowPos(nullptr, ContentX(client.Width()), -m_vertOffset, m_content->GetInitialWidth(),
                            m_content->GetInitialHeight(), SWP_NOZORDER);
}

// Reads the content's initial size afresh, so this message brings bars and position in line after
// that size has changed.
LRESULT CScrollViewDlg::OnLayoutMessage(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    LayoutBars();
    PlaceContent();
    return 0;
}

// lParam is the new absolute position, not a step. Other codes are ignored, and the content is
// moved without being resized.
LRESULT CScrollViewDlg::OnBarMessage(WPARAM wParam, LPARAM lParam)
{
    if (wParam == SBN_HORZ_POS)
        m_horzOffset = static_cast<int>(lParam);
    else if (wParam == SBN_VERT_POS)
        m_vertOffset = static_cast<int>(lParam);
    else
        return 0;
    if (HasContentWindow()) {
        CRect client;
        GetClientRect(&client);
        m_content->SetWindowPos(nullptr, ContentX(client.Width()), -m_vertOffset, 0, 0,
                                SWP_NOSIZE | SWP_NOZORDER);
    }
    return 0;
}

void CScrollViewDlg::OnSize(UINT nType, int cx, int cy)
{
    // A size of 0 by 0, as when minimised, is skipped so that ranges and offsets aren't worked out
    // from an empty client area.
    if (cx == 0 && cy == 0)
        return;
    CMyDialog::OnSize(nType, cx, cy);
    LayoutBars();
    if (HasContentWindow())
        PlaceContent();
}

void CScrollViewDlg::OnSetFocus(CWnd* pOldWnd)
{
    CMyDialog::OnSetFocus(pOldWnd);
    if (m_viewport.GetSafeHwnd() != nullptr)
        m_viewport.SetFocus();
}

BOOL CScrollViewDlg::OnMouseWheel(UINT /*nFlags*/, short /*zDelta*/, CPoint /*pt*/)
{
    // The wheel is handled where the mouse is: in the viewport or the content.
    return TRUE;
}

// Counts equal deltas in a row and scrolls by half the delta from a count of 2. From a fresh
// state, 120 sets the count to 3 and scrolls 60, and another 120 makes it 4. A first -120 then
// drops it to 1 and moves nothing; the second makes it 2 and scrolls -60.
void CScrollViewDlg::ScrollByWheel(int delta)
{
    int count = 0;
    if (delta == m_lastWheelDelta) {
        count = m_wheelCount + 1;
    } else {
        m_lastWheelDelta = delta;
        count = m_wheelCount > 2 ? 1 : 3;
    }
    m_wheelCount = count;
    if (count >= 2 && m_vertBar.GetSafeHwnd() != nullptr)
        m_vertBar.ScrollBy(delta / 2, TRUE);
}

void CScrollViewDlg::ScrollHorzBy(int delta)
{
    if (m_horzBar.GetSafeHwnd() == nullptr)
        return;
    m_horzBar.ScrollBy(delta, FALSE);
    // Posts the position read back from the bar, not the delta, so the content goes where the bar
    // really ended up.
    PostMessage(WM_SCROLLBAR_NOTIFY, SBN_HORZ_POS, m_horzBar.GetPos());
}

void CScrollViewDlg::ScrollVertBy(int delta)
{
    if (m_vertBar.GetSafeHwnd() == nullptr)
        return;
    m_vertBar.ScrollBy(delta, FALSE);
    PostMessage(WM_SCROLLBAR_NOTIFY, SBN_VERT_POS, m_vertBar.GetPos());
}

// Hands the position on to the content; this dialog's own bars and offsets stay as they are.
void CScrollViewDlg::ScrollContentTo(int position)
{
    if (HasContentWindow())
        m_content->ScrollContentTo(position);
}

void CScrollViewDlg::OnDestroy()
{
    CMyDialog::OnDestroy();
    if (m_viewport.GetSafeHwnd() != nullptr)
        m_viewport.DestroyWindow();
    if (m_content != nullptr) {
        // Destroying the viewport has already ended its child windows, so the content's handle is
        // checked before it is destroyed.
        if (m_content->GetSafeHwnd() != nullptr)
            m_content->DestroyWindow();
        delete m_content;
        // Cleared so that the destructor, which deletes the content too, finds nothing left.
        m_content = nullptr;
    }
    if (m_vertBar.GetSafeHwnd() != nullptr)
        m_vertBar.DestroyWindow();
    if (m_horzBar.GetSafeHwnd() != nullptr)
        m_horzBar.DestroyWindow();
    // Wheel and scroll state start from zero if the window is created again.
    m_lastWheelDelta = 0;
    m_wheelCount = 0;
    m_horzOffset = 0;
    m_vertOffset = 0;
}
