/*
 * Two constant setups, built by one helper from the shared warehouse customer sheet, each go to
 * the common summary page through a constructor. The setups differ in their table, list and layout
 * names, their path and their columns; titles, name lookup and print type are the same for both.
 * The page classes add no behaviour of their own, so a change to what a page does belongs in the
 * base page or its report kit.
 */
#include "Tavo/finance/dormantreports/WmsSummaryReportPages.h"

#include "Tavo/finance/wmsreports/WmsCustomerSheet.h"
#include "Tavo/schema/registry/ItemFlags.h"

namespace
{

// The layouts of the two grids, in fifteenths of the sheet's width; counts and amounts total.
constexpr ReportColumn kWmsBillSummaryColumns[] = {
    {"consignor_name", "客户名称", 4, kAlignLeft},
    {"settlement_type_name", "结算方式", 2, kAlignCenter},
    {"bill_count", "账单数", 1, kAlignRight, "int", 0x10},
    {"total_fee", "应收金额", 2, kAlignRight, "money", 0x10},
    {"v_total_fee", "已收金额", 2, kAlignRight, "money", 0x10},
    {"nv_total_fee", "未收金额", 2, kAlignRight, "money", 0x10},
    {"last_bill_date", "最近账单日期", 2, kAlignCenter},
};
// The widths have to share out the whole sheet: 4 + 2 + 2 + 2 + 2 + 3 = 15 here, and 4 + 2 + 1 + 2
// + 2 + 2 + 2 = 15 above. Widening one column means narrowing another.
constexpr ReportColumn kWmsCustomerSummaryColumns[] = {
    {"consignor_name", "客户名称", 4, kAlignLeft},
    {"order_count", "出入库单数", 2, kAlignRight, "int", 0x10},
    {"storage_fee", "仓储费", 2, kAlignRight, "money", 0x10},
    {"handling_fee", "装卸费", 2, kAlignRight, "money", 0x10},
    {"other_fee", "其他费用", 2, kAlignRight, "money", 0x10},
    {"total_fee", "应收合计", 3, kAlignRight, "money", 0x10},
};

ReportPageSetup WmsSummarySetup(const char* table, const char* list, const char* layout, const char* path,
                                std::span<const ReportColumn> columns)
{
    // The shared sheet comes first, since it fills the whole setup; the assignments below then
    // replace single fields of it.
    ReportPageSetup setup = WmsCustomerSheet(table, list, layout, path);
    // The list-page default: no stored template, the sheet's own layout is printed.
    setup.printType = "";
    setup.sheetTitle = "客户运费应收统计表";
    setup.printTitle = "客户运费应收统计表";
    setup.lookup = ReportNameLookup::Consignor;
    setup.ownColumns = columns;
    return setup;
}

const ReportPageSetup kWmsBillSummaryReport = WmsSummarySetup(
    "RZ_WMS_CUSTOMER_BILL_SUMMARY", "ui_table_wms_customer_bill_summary", "ui_wms_customer_bill_summay",
    "/api/queryWMSCustomerBillSummary", kWmsBillSummaryColumns);
const ReportPageSetup kWmsCustomerSummaryReport =
    WmsSummarySetup("RZ_WMS_CUSTOMER_SUMMARY", "ui_table_wms_customer_summary", "ui_wms_customer_summay", "",
                    kWmsCustomerSummaryColumns);

} // namespace

CRZFinanceStatementWMSCustomerBillSummarySubDlg::CRZFinanceStatementWMSCustomerBillSummarySubDlg(
    CWnd* pParentWnd)
    : CRZWmsSummaryReportPage(pParentWnd, kWmsBillSummaryReport)
{
}

CRZFinanceStatementWMSCustomerSummarySubDlg::CRZFinanceStatementWMSCustomerSummarySubDlg(CWnd* pParentWnd)
    : CRZWmsSummaryReportPage(pParentWnd, kWmsCustomerSummaryReport)
{
}
