/*
 * Scrolls a panel taller than its column by moving the whole panel window up past the host's top
 * edge. m_panelHeight and m_offset are the shared state: SetPanel measures the panel and resets
 * the offset, Layout fits offset and bar to the client size, and PlacePanel moves the panel.
 * Positions sent in WM_SCROLLBAR_NOTIFY reach OnBarMessage, which moves the panel without a new
 * layout.
 */
#include "Tavo/print/PanelColumnHost.h"

#include "Tavo/framework/dialog/ChildPageTemplate.h"

#include <algorithm>

namespace
{
constexpr UINT kPanelBarId = 6012;
}

BEGIN_MESSAGE_MAP(CPanelColumnHost, CMyDialog)
ON_MESSAGE(WM_SCROLLBAR_NOTIFY, OnBarMessage)
ON_WM_SIZE()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CPanelColumnHost::CPanelColumnHost(CWnd* pParentWnd) : CMyDialog(kChildPageTemplateId, pParentWnd)
{
    m_bar.m_nBarType = 2;
}

BOOL CPanelColumnHost::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    (void)m_bar.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, kBarWidth, 16), this, kPanelBarId);
    return TRUE;
}

void CPanelColumnHost::SetPanel(CWnd* panel)
{
    m_panel = panel;
    // Height 0 stands for no live panel: NeedsBar is then false and the bar hides.
    m_panelHeight = 0;
    if (m_panel != nullptr && m_panel->GetSafeHwnd() != nullptr) {
        CRect rect;
        m_panel->GetWindowRect(&rect);
        m_panelHeight = rect.Height();
    }
    m_offset = 0;
    Layout();
}

bool CPanelColumnHost::NeedsBar(int columnHeight) const
{
    return m_panelHeight > columnHeight;
}

void CPanelColumnHost::Layout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const bool bar = NeedsBar(client.Height());
    const int maxOffset = bar ? m_panelHeight - client.Height() : 0;
    // Keeps the offset valid after a resize: a 900 px panel in a 700 px column allows 0 to 200,
    // and growing the column to 950 brings any offset back to 0.
    m_offset = std::clamp(m_offset, 0, maxOffset);
    // WM_SIZE can come before OnInitDialog has created the bar.
    if (m_bar.GetSafeHwnd() != nullptr) {
        m_bar.MoveWindow(client.Width() - kBarWidth, 0, kBarWidth, client.Height(), TRUE);
        m_bar.SetRange(maxOffset, m_panelHeight);
        m_bar.SetPos(m_offset);
        m_bar.ShowWindow(bar ? SW_SHOW : SW_HIDE);
    }
    PlacePanel();
}

void CPanelColumnHost::PlacePanel()
{
    if (m_panel == nullptr || m_panel->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int width = client.Width() - (NeedsBar(client.Height()) ? kBarWidth : 0);
    m_panel->SetWindowPos(nullptr, 0, -m_offset, std::max(0, width), m_panelHeight, SWP_NOZORDER);
}

LRESULT CPanelColumnHost::OnBarMessage(WPARAM wParam, LPARAM lParam)
{
    if (wParam != SBN_VERT_POS)
        return 0;
    m_offset = static_cast<int>(lParam);
    PlacePanel();
    return 0;
}

void CPanelColumnHost::OnSize(UINT nType, int cx, int cy)
{
    CMyDialog::OnSize(nType, cx, cy);
    Layout();
}

BOOL CPanelColumnHost::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/)
{
    // Wheel turns over the panel's free space come up here.
    if (m_bar.GetSafeHwnd() != nullptr && m_bar.IsWindowVisible())
        m_bar.ScrollBy(zDelta / 2, TRUE);
    return TRUE;
}
