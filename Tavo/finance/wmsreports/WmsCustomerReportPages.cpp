/*
 * Defines two customer report pages that share one sheet setup but run it differently. The bill
 * page hands its setup to CRZReportPage and adds nothing of its own. The summary page derives from
 * CRZMainClientSubDlg and drives a report kit itself, passing configuration, layout and printing
 * on to it.
 */
#include "Tavo/finance/wmsreports/WmsCustomerReportPages.h"

#include "Tavo/finance/wmsreports/WmsCustomerSheet.h"

namespace
{

// Both pages print one title.
ReportPageSetup WmsCustomerReportSetup(const char* table, const char* list, const char* layout,
                                       const char* path, const char* sheetTitle, ReportNameLookup lookup)
{
    // The shared sheet comes first and the fields after it are set on top, so a change to the
    // sheet reaches both pages except where it is overridden here.
    ReportPageSetup setup = WmsCustomerSheet(table, list, layout, path);
    setup.printType = "shipping_order_unpay_statement";
    setup.sheetTitle = sheetTitle;
    setup.printTitle = "客户未付运费统计表";
    setup.lookup = lookup;
    return setup;
}

const ReportPageSetup kWmsCustomerBillReport = WmsCustomerReportSetup(
    "WMS_CUSTOMER_BILL_STATEMENT", "ui_wms_customer_bill_statement", "ui_customer_bill",
    "/api/queryCustomerBill", "客户费用汇总表", ReportNameLookup::Consignor);
const ReportPageSetup kWmsCustomerSummaryPage =
    WmsCustomerReportSetup("RZ_SHIPPING_ORDER_UNPAY_STATEMENT", "ui_table_s_order_unpay_statement",
                           "ui_table_rz_shipping_order_unpay_statement", "/api/statementRZSOrderUnpay",
                           "客户欠付运费统计表", ReportNameLookup::None);

} // namespace

CRZFinanceWMSCustomerBillStatementSubDlg::CRZFinanceWMSCustomerBillStatementSubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kWmsCustomerBillReport)
{
}

CRZFinanceWMSCustomerSummaryStatementSubDlg::CRZFinanceWMSCustomerSummaryStatementSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd), m_kit(kWmsCustomerSummaryPage)
{
    // Done in the constructor, so the page is configured before OnLayout can use the kit.
    m_kit.Configure(*this);
}

void CRZFinanceWMSCustomerSummaryStatementSubDlg::OnLayout()
{
    // The kit lays out its part before the base class runs its own layout.
    m_kit.Layout(*this);
    CRZMainClientSubDlg::OnLayout();
}

int CRZFinanceWMSCustomerSummaryStatementSubDlg::OnCommandId(int code, int id)
{
    // Printing is handled by the kit and ends here with 1; other commands go to the base class.
    if (id == kCmdPrintList) {
        m_kit.Print(*this);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

CControlItem* CRZFinanceWMSCustomerSummaryStatementSubDlg::BuildPrintLayout(const CString& /*printType*/,
                                                                            int landscape)
{
    // The requested print type is ignored, so the orientation is the one argument that varies the
    // result.
    return m_kit.BuildPrintLayout(*this, landscape, ReportPageKit::DepartmentPrintTitle(), CString());
}
