#include "Tavo/finance/reporttree/RZFinanceAnalysisSubDlg.h"

#include "Tavo/framework/dialog/Permissions.h"

BEGIN_MESSAGE_MAP(CRZFinanceAnalysisSubDlg, CRZTMSMainClientSubDlg)
ON_WM_DESTROY()
ON_NOTIFY(TVN_SELCHANGED, ReportTreeHost::kTreeId, OnTreeSelChanged)
ON_NOTIFY(TVN_ITEMEXPANDED, ReportTreeHost::kTreeId, OnTreeItemExpanded)
END_MESSAGE_MAP()

namespace
{

// An entry shows to holders of either right; the remembered entries are the start candidates.
struct AnalysisEntry {
    const char* text;
    const char* right;
    const char* orRight;
    const char* reportClass;
    bool remembered;
};

constexpr const char* kAnalysisRoot = "运输管理";
constexpr const char* kAnalysisRootRight = "rz_finance_analysis";

constexpr AnalysisEntry kAnalysisEntries[] = {
    {"运单收支利润分析", "tms_sorder_profit_analysis", "tms_finance_analysis",
     "CRZTMSFinanceAnalysisShippingOrderProfitSubDlg", true},
    {"客户利润分析", "tms_customer_profit_analysis", "tms_finance_analysis", "CRZTMSFinanceAnalysisCustomerProfitSubDlg",
     false},
    {"客户利润月度分析", "tms_customer_profit_analysis", "tms_finance_analysis",
     "CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg", true},
    {"订单收支利润分析", "tms_order_profit_analysis", nullptr, "CRZTMSFinanceAnalysisOrderProfitSubDlg", true},
};

} // namespace

CRZFinanceAnalysisSubDlg::CRZFinanceAnalysisSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd), m_host(*this)
{
    m_autoQuery = 0;
    // The report shown beside the tree has its own page bar: a second one here would lie over it.
    m_pagingMode = 0;
    m_buttonMargin[0] = ReportTreeHost::kMargin;
    m_buttonMargin[1] = ReportTreeHost::kMargin;
    m_buttonMargin[2] = ReportTreeHost::kMargin;
}

const char* CRZFinanceAnalysisSubDlg::ReportClassOf(const CString& text)
{
    for (const AnalysisEntry& entry : kAnalysisEntries)
        if (text == entry.text)
            return entry.reportClass;
    return nullptr;
}

BOOL CRZFinanceAnalysisSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    m_host.CreateTree(false);
    if (HasPermission(kAnalysisRootRight)) {
        CTreeCtrl& tree = m_host.Tree();
        HTREEITEM root = m_host.AddNode(kAnalysisRoot, TVI_ROOT, false);
        HTREEITEM start = nullptr;
        for (const AnalysisEntry& entry : kAnalysisEntries) {
            if (!HasPermission(entry.right) && (entry.orRight == nullptr || !HasPermission(entry.orRight)))
                continue;
            HTREEITEM node = m_host.AddNode(entry.text, root, false);
            if (entry.remembered)
                start = node;
        }
        tree.Expand(root, TVE_EXPAND);
        if (start != nullptr)
            tree.Select(start, TVGN_CARET);
    }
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
