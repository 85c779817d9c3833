#include "Tavo/workspace/RZWMSMenuPage.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/workspace/RZMenuSubDlg.h"

#include <algorithm>

void CRZWMSMenuPage::OnLayout()
{
    CRect client;
    GetClientRect(&client);
    const int visibleHeight = client.Height() - m_topMargin - m_bottomMargin;
    const int width = client.Width() - 2 * m_sideMargin;
    CScrollViewDlg& host = GetScrollView();
    // The host first: resizing it puts its content back to the content's own extent, which
    // would undo the stretch of a short menu.
    if (host.GetSafeHwnd() != nullptr)
        MoveWindowOnMonitor(&host, m_sideMargin, m_topMargin, width, visibleHeight, TRUE);
    CRZMenuSubDlg* menu = GetPanel();
    if (menu == nullptr || menu->GetSafeHwnd() == nullptr)
        return;
    // The tiles fill rows by the width, so the menu's own height is known once its width is.
    CRect shown;
    menu->GetWindowRect(&shown);
    MoveWindowOnMonitor(menu, 0, 0, width, shown.Height(), TRUE);
    MoveWindowOnMonitor(menu, 0, 0, width, std::max(visibleHeight, menu->GetInitialHeight()), TRUE);
    if (host.GetSafeHwnd() == nullptr)
        return;
    host.LayoutBars();
    // The moves above put the menu at the top, and a shorter range may have pulled the bar
    // back: the host takes the bar's position as from the bar itself, so the menu shows there.
    host.SendMessage(WM_SCROLLBAR_NOTIFY, SBN_VERT_POS, host.GetVertBar().GetPos());
}
