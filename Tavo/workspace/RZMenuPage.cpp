#include "Tavo/workspace/RZMenuPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/workspace/RZMenuSubDlg.h"

CRZMenuPage::CRZMenuPage(CWnd* pParentWnd) : CRZMenuPage(pParentWnd, true)
{
}

CRZMenuPage::CRZMenuPage(CWnd* pParentWnd, bool ownColours) : CRZManageSubDlg(pParentWnd)
{
    SetPageId(kMenuPageId);
    m_hasFrame = 0;
    if (!ownColours)
        return;
    m_backgroundColor = kPaletteGrey242Back;
    // The tiled picture of the pages would hide the page's own colour.
    m_backgroundBitmap.reset();
}

BOOL CRZMenuPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    m_scrollView.SetDialogSize(client.Width(), client.Height());
    m_scrollView.m_hasFrame = 0;

    m_panel = new CRZMenuSubDlg;
    m_panel->m_scrollView = &m_scrollView;
    m_panel->m_backgroundColor = m_backgroundColor;
    m_panel->m_ownerWindow = GetParent();
    m_scrollView.SetContent(m_panel);
    m_scrollView.m_backgroundColor = m_backgroundColor;

    RegisterChildPageTemplate();
    if (m_scrollView.Create(kChildPageTemplateId, this))
        m_scrollView.ShowWindow(SW_SHOW);
    MoveWindowOnMonitor(&m_scrollView, m_sideMargin, m_topMargin, client.Width() - 2 * m_sideMargin,
                        client.Height() - m_topMargin - m_bottomMargin, TRUE);
    RecalcLayout();
    return TRUE;
}

int CRZMenuPage::MenuHeight(int /*visibleHeight*/) const
{
    return m_panel->GetInitialHeight();
}

void CRZMenuPage::OnLayout()
{
    CRect client;
    GetClientRect(&client);
    const int visibleHeight = client.Height() - m_topMargin - m_bottomMargin;
    const int width = client.Width() - 2 * m_sideMargin;
    // The host first: resizing it puts the menu back to the menu's own extent, which would undo
    // a stretched height.
    if (m_scrollView.GetSafeHwnd() != nullptr)
        MoveWindowOnMonitor(&m_scrollView, m_sideMargin, m_topMargin, width, visibleHeight, TRUE);
    if (m_panel != nullptr && m_panel->GetSafeHwnd() != nullptr) {
        // The tiles fill rows by the width, so the menu's own height is known once its width is.
        CRect shown;
        m_panel->GetWindowRect(&shown);
        MoveWindowOnMonitor(m_panel, 0, 0, width, shown.Height(), TRUE);
        MoveWindowOnMonitor(m_panel, 0, 0, width, MenuHeight(visibleHeight), TRUE);
    }
    if (m_scrollView.GetSafeHwnd() == nullptr)
        return;
    m_scrollView.LayoutBars();
    // The moves above put the menu at the top, and a shorter range may have pulled the bar back:
    // the host takes the bar's position as from the bar itself, so the menu shows there.
    m_scrollView.SendMessage(WM_SCROLLBAR_NOTIFY, SBN_VERT_POS, m_scrollView.GetVertBar().GetPos());
}
