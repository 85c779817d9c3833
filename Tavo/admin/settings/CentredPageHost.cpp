#include "Tavo/admin/settings/CentredPageHost.h"

#include "Tavo/framework/dialog/ChildPageTemplate.h"

#include <algorithm>

CCentredPageHost::CCentredPageHost(CWnd* pParentWnd, const CentredPageRow& row)
    : CRZManageSubDlg(pParentWnd), m_row(row)
{
}

CCentredPageHost::~CCentredPageHost()
{
    if (m_heldPage != nullptr && m_heldPage->GetSafeHwnd() != nullptr)
        m_heldPage->DestroyWindow();
}

BOOL CCentredPageHost::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    RegisterChildPageTemplate();
    m_heldPage = m_row.make(this);
    if (m_heldPage->Create(kChildPageTemplateId, this))
        m_heldPage->ShowWindow(SW_SHOW);
    RecalcLayout();
    return TRUE;
}

void CCentredPageHost::OnLayout()
{
    CRZManageSubDlg::OnLayout();
    if (m_heldPage == nullptr || m_heldPage->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // A tab narrower than the column still shows the page from its left edge: nothing reaches
    // left of 0, and the column is never wider than the tab.
    const int top = m_row.inMargins ? m_topMargin : 0;
    const int below = m_row.inMargins ? 2 * m_bottomMargin : 0;
    m_heldPage->MoveWindow(std::max(0, (client.Width() - kColumnWidth) / 2), top,
                           std::min(kColumnWidth, client.Width()), std::max(0, client.Height() - top - below),
                           TRUE);
}
