#include "Tavo/finance/reporttree/RZFinanceAnalysisSubDlg.h"

BEGIN_MESSAGE_MAP(CRZFinanceAnalysisSubDlg, CRZTMSMainClientSubDlg)
ON_WM_DESTROY()
ON_NOTIFY(TVN_SELCHANGED, ReportTreeHost::kTreeId, OnTreeSelChanged)
ON_NOTIFY(TVN_ITEMEXPANDED, ReportTreeHost::kTreeId, OnTreeItemExpanded)
END_MESSAGE_MAP()

namespace
{

// An analysis under the group, shown to holders of either right; the remembered ones are where
// the page may open.
constexpr ReportTreeNode Analysis(const char* text, const char* rights, const char* page, bool remembered)
{
    return {.text = text, .rights = rights, .page = page, .under = true, .start = remembered};
}

constexpr ReportTreeNode kAnalysisTree[] = {
    {"运输管理", "rz_finance_analysis"},
    Analysis("运单收支利润分析", "tms_sorder_profit_analysis|tms_finance_analysis",
             "CRZTMSFinanceAnalysisShippingOrderProfitSubDlg", true),
    Analysis("客户利润分析", "tms_customer_profit_analysis|tms_finance_analysis",
             "CRZTMSFinanceAnalysisCustomerProfitSubDlg", false),
    Analysis("客户利润月度分析", "tms_customer_profit_analysis|tms_finance_analysis",
             "CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg", true),
    Analysis("订单收支利润分析", "tms_order_profit_analysis", "CRZTMSFinanceAnalysisOrderProfitSubDlg", true),
};

} // namespace

CRZFinanceAnalysisSubDlg::CRZFinanceAnalysisSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd), m_host(*this)
{
    m_autoQuery = 0;
    // The report shown beside the tree has its own page bar: a second one here would lie over it.
    m_pagingMode = 0;
}

const char* CRZFinanceAnalysisSubDlg::ReportClassOf(const CString& text)
{
    return ReportTreeHost::PageOf(kAnalysisTree, text);
}

BOOL CRZFinanceAnalysisSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    m_host.CreateTree(false);
    const ReportTreeShown shown = m_host.AddNodes(kAnalysisTree);
    if (shown.lastRoot != nullptr)
        m_host.Tree().Expand(shown.lastRoot, TVE_EXPAND);
    if (shown.lastStart != nullptr)
        m_host.Tree().Select(shown.lastStart, TVGN_CARET);
    RecalcLayout();
    return TRUE;
}

void CRZFinanceAnalysisSubDlg::ShowReportPage(const CString& text)
{
    m_host.ShowPage(ReportClassOf(text));
    RecalcLayout();
}

void CRZFinanceAnalysisSubDlg::RecalcLayout()
{
    CMyDialog::RecalcLayout();
    m_host.Place(ReportTreeHost::kMargin);
}

void CRZFinanceAnalysisSubDlg::OnTreeSelChanged(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    bool leaf = false;
    const CString text = m_host.SelectedText(&leaf);
    if (!text.IsEmpty())
        ShowReportPage(text);
}

void CRZFinanceAnalysisSubDlg::OnTreeItemExpanded(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
}

void CRZFinanceAnalysisSubDlg::OnDestroy()
{
    CMyDialog::OnDestroy();
    m_host.DestroyPage();
}
