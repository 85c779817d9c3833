#include "Tavo/finance/reporttree/ReportTreePage.h"

BEGIN_MESSAGE_MAP(CReportTreePage, CRZTMSMainClientSubDlg)
ON_WM_DESTROY()
ON_NOTIFY(TVN_SELCHANGED, ReportTreeHost::kTreeId, OnTreeSelChanged)
ON_NOTIFY(TVN_ITEMEXPANDED, ReportTreeHost::kTreeId, OnTreeItemExpanded)
END_MESSAGE_MAP()

CReportTreePage::CReportTreePage(CWnd* pParentWnd, const ReportTreeKind& kind)
    : CRZTMSMainClientSubDlg(pParentWnd), m_kind(kind), m_host(*this)
{
    m_autoQuery = 0;
    // The report shown beside the tree has its own page bar: a second one here would lie over it.
    m_pagingMode = 0;
}

BOOL CReportTreePage::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    m_host.CreateTree(m_kind.leafImages);
    const ReportTreeShown shown = m_host.AddNodes(m_kind.nodes);
    if (shown.lastRoot != nullptr)
        m_host.Tree().Expand(shown.lastRoot, TVE_EXPAND);
    if (HTREEITEM start = m_kind.opensOnFirst ? shown.firstStart : shown.lastStart) {
        m_host.Tree().Select(start, TVGN_CARET);
        // Selecting a leaf shows it, as the tree control does when it selects under a closed group.
        if (m_kind.opensOnFirst)
            m_host.Tree().EnsureVisible(start);
    }
    RecalcLayout();
    return TRUE;
}

void CReportTreePage::ShowReportOf(const CString& text)
{
    m_host.ShowPage(m_kind.reportClassOf(text));
    RecalcLayout();
}

void CReportTreePage::RecalcLayout()
{
    CMyDialog::RecalcLayout();
    m_host.Place(m_kind.rightMargin);
}

void CReportTreePage::OnTreeSelChanged(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    bool leaf = false;
    const CString text = m_host.SelectedText(&leaf);
    if (m_kind.leavesOnly ? leaf : !text.IsEmpty())
        ShowReportOf(text);
}

void CReportTreePage::OnTreeItemExpanded(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
}

void CReportTreePage::OnDestroy()
{
    CMyDialog::OnDestroy();
    m_host.DestroyPage();
}
