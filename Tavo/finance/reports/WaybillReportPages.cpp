/*
 * Defines four consignor freight reports as one recipe with four sets of names. WaybillReportSetup
 * turns a ReportSheet into a ReportPageSetup, and each page constructor hands its own constant to
 * CRZReportPage. Three of the pages also override OpenDrillDown, which goes through
 * OpenWaybillDrillDown with the page's m_kit and differs only in two flags. The setups are
 * constants shared by every instance of a page, so nothing per instance belongs in them.
 */
#include "Tavo/finance/reports/WaybillReportPages.h"

#include "Tavo/schema/registry/RZTable.h"

namespace
{

// Both field orders below are built from these three constants, so a change to one shows in all
// four statements.
constexpr ReportBarField kWaybillReportConsignor = {
    ReportBarField::Column, "consignor_name", "combo", nullptr, 0, 0, 180, 0x1000, 0, nullptr, nullptr};
constexpr ReportBarField kWaybillReportSettlement = {
    ReportBarField::Column, "settlement_type", "combo", nullptr, 0, 0, 100, 0x1008, 0, nullptr, nullptr};
constexpr ReportBarField kWaybillReportDepartment = {
    ReportBarField::Department, "department_id", nullptr, nullptr, 20, 0, 100, 0, 0, nullptr, nullptr};

// The day and receivable statements put the settlement type before the department, the
// summary and the unpaid statement after it.
constexpr ReportBarField kWaybillReportSettlementFirst[] = {kWaybillReportConsignor, kWaybillReportSettlement,
                                                            kWaybillReportDepartment};
constexpr ReportBarField kWaybillReportDepartmentFirst[] = {kWaybillReportConsignor, kWaybillReportDepartment,
                                                            kWaybillReportSettlement};

// Starts from FamilyReportSetup and then assigns the bar layout, date caption, fields and lookup.
// Because they come after the call, these values replace whatever the family setup put there.
ReportPageSetup WaybillReportSetup(const ReportSheet& sheet, bool settlementFirst)
{
    ReportPageSetup setup = FamilyReportSetup(sheet);
    setup.barLayout = "ui_table_rz_shipping_order";
    setup.dateCaption = "受理日期:";
    if (settlementFirst)
        setup.fields = kWaybillReportSettlementFirst;
    else
        setup.fields = kWaybillReportDepartmentFirst;
    setup.lookup = ReportNameLookup::Consignor;
    return setup;
}

const ReportPageSetup kWaybillDayReport =
    WaybillReportSetup({"RZ_SHIPPING_ORDER", "tms_shipping_order_day", "ui_s_order_day",
                        "/api/statementRZSOrderDay", "", "客户日统计表", "客户日统计表", false},
                       true);
const ReportPageSetup kWaybillFeeReport =
    WaybillReportSetup({"RZ_SHIPPING_ORDER_FEE_STATEMENT", "ui_table_s_order_fee_statement",
                        "ui_table_rz_shipping_order_fee_statement", "/api/statementRZSOrderFee",
                        "shipping_order_fee_statement", "客户运费应收统计表", "客户运费应收统计表", true},
                       true);
const ReportPageSetup kWaybillSummaryReport =
    WaybillReportSetup({"RZ_SHIPPING_ORDER_SUMMARY_STATEMENT", "ui_table_s_order_summary_statement",
                        "ui_table_rz_shipping_order_summary_statement", "/api/statementRZSOrderSummary",
                        "shipping_order_summary_statement", "运单汇总表", "运单汇总表", true},
                       false);
// The two titles differ here (欠付 and 未付), while each of the other sheets repeats one title, so the
// order of the two strings matters.
const ReportPageSetup kWaybillUnpayReport =
    WaybillReportSetup({"RZ_SHIPPING_ORDER_UNPAY_STATEMENT", "ui_table_s_order_unpay_statement",
                        "ui_table_rz_shipping_order_unpay_statement", "/api/statementRZSOrderUnpay",
                        "shipping_order_unpay_statement", "客户欠付运费统计表", "客户未付运费统计表", true},
                       false);

// Fixes what the drill-downs share: the consignor_name column and the list dialog, given by class
// name. The day statement passes byRowDate true, the unpaid statement passes unpaidOnly true, and
// the fee statement passes false for both.
void OpenWaybillDrillDown(CMyDialog& page, const ReportPageKit& kit, const CRZTable& row, bool byRowDate,
                          bool unpaidOnly)
{
    kit.OpenPartyDrillDown(page, row, "consignor_name", "CRZTMSShippingOrderListDlg", byRowDate, unpaidOnly);
}

} // namespace

// CRZReportPage without arguments is the base's injected class name, so the template argument
// comes from the base list in the header.
CRZTMSFinanceStatementShippingOrderDaySubDlg::CRZTMSFinanceStatementShippingOrderDaySubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kWaybillDayReport)
{
}

void CRZTMSFinanceStatementShippingOrderDaySubDlg::OpenDrillDown(const CRZTable& row)
{
    OpenWaybillDrillDown(*this, m_kit, row, true, false);
}

CRZTMSFinanceStatementShippingOrderFeeSubDlg::CRZTMSFinanceStatementShippingOrderFeeSubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kWaybillFeeReport)
{
}

void CRZTMSFinanceStatementShippingOrderFeeSubDlg::OpenDrillDown(const CRZTable& row)
{
    OpenWaybillDrillDown(*this, m_kit, row, false, false);
}

// This page has no OpenDrillDown override, so a row gets only what the CRZReportPage base does.
CRZTMSFinanceStatementShippingOrderSummarySubDlg::CRZTMSFinanceStatementShippingOrderSummarySubDlg(
    CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kWaybillSummaryReport)
{
}

CRZTMSFinanceStatementShippingOrderUnpaySubDlg::CRZTMSFinanceStatementShippingOrderUnpaySubDlg(
    CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kWaybillUnpayReport)
{
}

void CRZTMSFinanceStatementShippingOrderUnpaySubDlg::OpenDrillDown(const CRZTable& row)
{
    OpenWaybillDrillDown(*this, m_kit, row, false, true);
}
