/*
 * Describes three carrier statement pages as constant setups over one shared report kit. Each
 * constructor hands its setup to the page base, and each drill-down only chooses two flags for a
 * common helper, which opens the same order list. The kit keeps a reference to its setup, so the
 * setups are namespace constants that outlive the pages.
 */
#include "Tavo/finance/reports/TransferOrderReportPages.h"

#include "Tavo/schema/registry/RZTable.h"

namespace
{

// Order matters: the fields stand left to right after the date range. The department's caption is
// 20 narrower than the bar's label width.
constexpr ReportBarField kTransferReportBar[] = {
    {ReportBarField::Column, "carrier_name", "combo", nullptr, 0, 0, 180, 0x1000, 0, nullptr, nullptr},
    {ReportBarField::Department, "department_id", nullptr, nullptr, 20, 0, 100, 0, 0, nullptr, nullptr},
    {ReportBarField::Column, "settlement_type", "combo", nullptr, 0, 0, 100, 0x1008, 0, nullptr, nullptr},
};

constexpr const char* kTransferReportCarriers = "/api/queryRZTransferOrderStatementCarrier";

ReportPageSetup TransferReportSetup(const ReportSheet& sheet)
{
    ReportPageSetup setup = FamilyReportSetup(sheet);
    setup.barLayout = "ui_table_rz_transfer_order";
    setup.dateCaption = "中转日期:";
    // The span copies nothing, so the array must keep static storage.
    setup.fields = kTransferReportBar;
    setup.lookup = ReportNameLookup::Carrier;
    setup.carrierLookupPath = kTransferReportCarriers;
    return setup;
}

// Shares its print type and titles with the payable page below; only list name, grid layout and
// query path differ.
const ReportPageSetup kTransferDayReport =
    TransferReportSetup({"RZ_TRANSFER_ORDER", "tms_transfer_order_day", "ui_table_transfer_order_day",
                         "/api/statementRZTransferOrderDay", "transfer_order_payable", "承运商应支运费统计表",
                         "承运商应支运费统计表", false});
const ReportPageSetup kTransferPayableReport =
    TransferReportSetup({"RZ_TRANSFER_ORDER", "tms_finance_transfer_order_payable",
                         "ui_table_transfer_order_payable", "/api/statementRZTransferOrder",
                         "transfer_order_payable", "承运商应支运费统计表", "承运商应支运费统计表", false});
// Tinted, so FamilyReportSetup starts it at y0 = 10 instead of 0.
const ReportPageSetup kTransferUnpayReport =
    TransferReportSetup({"RZ_TRANSFER_ORDER_UNPAY_STATEMENT", "ui_table_transfer_order_unpay_statement",
                         "ui_table_transfer_order_unpay", "/api/statementRZTransferOrderUnpay",
                         "transfer_order_unpay", "客户欠付运费统计表", "客户未付运费统计表", true});

// The transfer-order list a row opens, for the row's carrier.
void OpenTransferOrderDrillDown(CMyDialog& page, const ReportPageKit& kit, const CRZTable& row,
                                bool byRowDate, bool unpaidOnly)
{
    // An empty carrier_name is still passed on.
    kit.OpenPartyDrillDown(page, row, "carrier_name", "CRZTMSTransferOrderListDlg", byRowDate, unpaidOnly);
}

} // namespace

CRZTMSFinanceTransferOrderDaySubDlg::CRZTMSFinanceTransferOrderDaySubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kTransferDayReport)
{
}

void CRZTMSFinanceTransferOrderDaySubDlg::OpenDrillDown(const CRZTable& row)
{
    // Rows here are per carrier and day, so the list covers the row's day, not the bar's whole
    // period.
    OpenTransferOrderDrillDown(*this, m_kit, row, true, false);
}

CRZTMSFinanceTransferOrderPayableSubDlg::CRZTMSFinanceTransferOrderPayableSubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kTransferPayableReport)
{
}

void CRZTMSFinanceTransferOrderPayableSubDlg::OpenDrillDown(const CRZTable& row)
{
    OpenTransferOrderDrillDown(*this, m_kit, row, false, false);
}

CRZTMSFinanceTransferOrderUnpaySubDlg::CRZTMSFinanceTransferOrderUnpaySubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kTransferUnpayReport)
{
}

void CRZTMSFinanceTransferOrderUnpaySubDlg::OpenDrillDown(const CRZTable& row)
{
    // Keeps the bar's period but lists only unpaid fees.
    OpenTransferOrderDrillDown(*this, m_kit, row, false, true);
}
