#include "Tavo/finance/reporttree/RZFinanceStatementSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"

namespace
{

// A report under its group, opened from the start.
constexpr ReportTreeNode Report(const char* text, const char* rights, const char* page)
{
    return {.text = text, .rights = rights, .page = page, .under = true, .picture = true, .start = true};
}

// A group shows to holders of any of its rights, a report to holders of any of its own.
constexpr ReportTreeNode kStatementTree[] = {
    {"运输管理", "tms_finance_statement"},
    Report("客户运费应收统计", "tms_sorder_fee_statement", "CRZTMSFinanceStatementShippingOrderFeeSubDlg"),
    Report("客户未付运费报表", "tms_sorder_fee_unpay_statement",
           "CRZTMSFinanceStatementShippingOrderUnpaySubDlg"),
    Report("客户日统计表", "tms_sorder_day_statement", "CRZTMSFinanceStatementShippingOrderDaySubDlg"),
    Report("运单汇总表", "tms_sorder_fee_summary_statement",
           "CRZTMSFinanceStatementShippingOrderSummarySubDlg"),
    Report("中转日统计表", "transfer_order_statemet_day", "CRZTMSFinanceTransferOrderDaySubDlg"),
    Report("中转应付统计", "transfer_order_statement", "CRZTMSFinanceTransferOrderPayableSubDlg"),
    Report("中转未付统计", "transfer_order_unpay_statement", "CRZTMSFinanceTransferOrderUnpaySubDlg"),
    Report("短驳应付统计", "drayage_order_statement|drayage_statement",
           "CRZTMSFinanceDrayageOrderPayableSubDlg"),
    Report("短驳未付统计", "drayage_order_unpay_statement|drayage_unpay_statement",
           "CRZTMSFinanceDrayageOrderUnpaySubDlg"),
    Report("大车应付统计", "transport_order_statement", "CRZTMSFinanceTransportOrderPayableSubDlg"),
    Report("大车未付统计", "transport_order_unpay_statement", "CRZTMSFinanceTransportOrderUnpaySubDlg"),
    {"仓储管理", "wms_finance_statement"},
    Report("客户费用汇总表", "wms_bill_summary", "CRZFinanceWMSCustomerBillStatementSubDlg"),
    // The bill report's twin, per consignor: the same readers.
    Report("仓储客户汇总表", "wms_bill_summary", "CRZFinanceWMSCustomerSummaryStatementSubDlg"),
    {"利润表", "tms_cash_profit_statement|tms_accounting_profit_statement"},
    Report("现金利润表", "tms_cash_profit_statement", "CRZTMSFinanceStatementProfitCashSubDlg"),
    Report("账面利润表", "tms_accounting_profit_statement", "CRZTMSFinanceStatementProfitAccountingSubDlg"),
};

// The drayage reports open the per-goods page for holders of its own right.
struct GoodsReport {
    const char* text;
    const char* right;
    const char* page;
};

constexpr GoodsReport kGoodsReports[] = {
    {"短驳应付统计", "drayage_statement", "CRZTMSFinanceDrayageV1PayableSubDlg"},
    {"短驳未付统计", "drayage_unpay_statement", "CRZTMSFinanceDrayageV1UnpaySubDlg"},
};

// A group opens nothing and leaves the report shown; the page opens on the first report.
const ReportTreeKind kStatementKind{
    .nodes = kStatementTree,
    .leafImages = true,
    .rightMargin = 0,
    .opensOnFirst = true,
    .leavesOnly = true,
    .reportClassOf = &CRZFinanceStatementSubDlg::ReportClassOf,
};

} // namespace

CRZFinanceStatementSubDlg::CRZFinanceStatementSubDlg(CWnd* pParentWnd)
    : CReportTreePage(pParentWnd, kStatementKind)
{
}

const char* CRZFinanceStatementSubDlg::ReportClassOf(const CString& caption)
{
    // Decided when the report opens, by the rights held then.
    for (const GoodsReport& goods : kGoodsReports)
        if (caption == goods.text && HasPermission(goods.right))
            return goods.page;
    return ReportTreeHost::PageOf(kStatementTree, caption);
}

template <>
const PageRegistration kPageRegistration<CRZFinanceStatementSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {
        .id = 243,
        .title = "财务报表",
        .className = "CRZFinanceStatementSubDlg",
        .tile = {.icon = 362, .iconColor = kPaletteDodgerBlue6Tile, .keys = "rz_finance_statement"}};
    RegisterPage<CRZFinanceStatementSubDlg>(kRow);
}};
