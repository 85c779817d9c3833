#include "Tavo/finance/reporttree/RZFinanceStatementSubDlg.h"

#include "Tavo/framework/dialog/Permissions.h"

#include <cstring>
#include <initializer_list>
#include <string>

BEGIN_MESSAGE_MAP(CRZFinanceStatementSubDlg, CRZTMSMainClientSubDlg)
ON_WM_DESTROY()
ON_NOTIFY(TVN_SELCHANGED, ReportTreeHost::kTreeId, OnTreeSelChanged)
ON_NOTIFY(TVN_ITEMEXPANDED, ReportTreeHost::kTreeId, OnTreeItemExpanded)
END_MESSAGE_MAP()

namespace
{

// A node shows to holders of any of its rights ("a|b"); the drayage leaves open the per-goods
// page for holders of its own right.
struct StatementTreeLeaf {
    const char* caption;
    const char* rights;
    const char* reportClass;
    const char* goodsRight;
    const char* goodsClass;
};

struct StatementTreeRoot {
    const char* caption;
    const char* rights;
    std::initializer_list<StatementTreeLeaf> leaves;
};

const StatementTreeRoot kStatementTree[] = {
    {"运输管理",
     "tms_finance_statement",
     {
         {"客户运费应收统计", "tms_sorder_fee_statement", "CRZTMSFinanceStatementShippingOrderFeeSubDlg", nullptr, nullptr},
         {"客户未付运费报表", "tms_sorder_fee_unpay_statement", "CRZTMSFinanceStatementShippingOrderUnpaySubDlg", nullptr,
          nullptr},
         {"客户日统计表", "tms_sorder_day_statement", "CRZTMSFinanceStatementShippingOrderDaySubDlg", nullptr, nullptr},
         {"运单汇总表", "tms_sorder_fee_summary_statement", "CRZTMSFinanceStatementShippingOrderSummarySubDlg", nullptr,
          nullptr},
         {"中转日统计表", "transfer_order_statemet_day", "CRZTMSFinanceTransferOrderDaySubDlg", nullptr, nullptr},
         {"中转应付统计", "transfer_order_statement", "CRZTMSFinanceTransferOrderPayableSubDlg", nullptr, nullptr},
         {"中转未付统计", "transfer_order_unpay_statement", "CRZTMSFinanceTransferOrderUnpaySubDlg", nullptr, nullptr},
         {"短驳应付统计", "drayage_order_statement|drayage_statement", "CRZTMSFinanceDrayageOrderPayableSubDlg",
          "drayage_statement", "CRZTMSFinanceDrayageV1PayableSubDlg"},
         {"短驳未付统计", "drayage_order_unpay_statement|drayage_unpay_statement", "CRZTMSFinanceDrayageOrderUnpaySubDlg",
          "drayage_unpay_statement", "CRZTMSFinanceDrayageV1UnpaySubDlg"},
         {"大车应付统计", "transport_order_statement", "CRZTMSFinanceTransportOrderPayableSubDlg", nullptr, nullptr},
         {"大车未付统计", "transport_order_unpay_statement", "CRZTMSFinanceTransportOrderUnpaySubDlg", nullptr, nullptr},
     }},
    {"仓储管理",
     "wms_finance_statement",
     {
         {"客户费用汇总表", "wms_bill_summary", "CRZFinanceWMSCustomerBillStatementSubDlg", nullptr, nullptr},
         // The bill report's twin, per consignor: the same readers.
         {"仓储客户汇总表", "wms_bill_summary", "CRZFinanceWMSCustomerSummaryStatementSubDlg", nullptr, nullptr},
     }},
    {"利润表",
     "tms_cash_profit_statement|tms_accounting_profit_statement",
     {
         {"现金利润表", "tms_cash_profit_statement", "CRZTMSFinanceStatementProfitCashSubDlg", nullptr, nullptr},
         {"账面利润表", "tms_accounting_profit_statement", "CRZTMSFinanceStatementProfitAccountingSubDlg", nullptr,
          nullptr},
     }},
};

bool HoldsAnyStatementRight(const char* rights)
{
    const char* start = rights;
    while (start != nullptr && *start != '\0') {
        const char* bar = std::strchr(start, '|');
        const CString right = bar != nullptr ? CString(std::string(start, bar).c_str()) : CString(start);
        if (HasPermission(right))
            return true;
        start = bar != nullptr ? bar + 1 : nullptr;
    }
    return false;
}

} // namespace

CRZFinanceStatementSubDlg::CRZFinanceStatementSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd), m_host(*this)
{
    m_autoQuery = 0;
    // The report shown beside the tree has its own page bar: a second one here would lie over it.
    m_pagingMode = 0;
    m_buttonMargin[0] = ReportTreeHost::kMargin;
    m_buttonMargin[1] = ReportTreeHost::kMargin;
    m_buttonMargin[2] = ReportTreeHost::kMargin;
}

const char* CRZFinanceStatementSubDlg::ReportClassOf(const CString& caption)
{
    for (const StatementTreeRoot& root : kStatementTree) {
        for (const StatementTreeLeaf& leaf : root.leaves) {
            if (caption != leaf.caption)
                continue;
            // Decided when the report opens, by the rights held then.
            if (leaf.goodsRight != nullptr && HasPermission(leaf.goodsRight))
                return leaf.goodsClass;
            return leaf.reportClass;
        }
    }
    return nullptr;
}

BOOL CRZFinanceStatementSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    m_host.CreateTree(true);
    CTreeCtrl& tree = m_host.Tree();
    HTREEITEM firstLeaf = nullptr;
    HTREEITEM lastRoot = nullptr;
    for (const StatementTreeRoot& root : kStatementTree) {
        if (!HoldsAnyStatementRight(root.rights))
            continue;
        HTREEITEM rootNode = m_host.AddNode(root.caption, TVI_ROOT, false);
        lastRoot = rootNode;
        for (const StatementTreeLeaf& leaf : root.leaves) {
            if (!HoldsAnyStatementRight(leaf.rights))
                continue;
            HTREEITEM leafNode = m_host.AddNode(leaf.caption, rootNode, true);
            if (firstLeaf == nullptr)
                firstLeaf = leafNode;
        }
    }
    if (lastRoot != nullptr)
        tree.Expand(lastRoot, TVE_EXPAND);
    if (firstLeaf != nullptr) {
        tree.Select(firstLeaf, TVGN_CARET);
        // Selecting a leaf shows it, as the tree control does when it selects under a closed group.
        tree.EnsureVisible(firstLeaf);
    }
    RecalcLayout();
    return TRUE;
}

void CRZFinanceStatementSubDlg::OpenReport(const CString& caption)
{
    const char* reportClass = ReportClassOf(caption);
    m_host.ShowPage(reportClass);
    RecalcLayout();
}

void CRZFinanceStatementSubDlg::RecalcLayout()
{
    CMyDialog::RecalcLayout();
    m_host.Place(0);
}

void CRZFinanceStatementSubDlg::OnTreeSelChanged(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    bool leaf = false;
    const CString caption = m_host.SelectedText(&leaf);
    // A group opens nothing and leaves the report shown.
    if (leaf)
        OpenReport(caption);
}

void CRZFinanceStatementSubDlg::OnTreeItemExpanded(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
}

void CRZFinanceStatementSubDlg::OnDestroy()
{
    CMyDialog::OnDestroy();
    m_host.DestroyPage();
}
