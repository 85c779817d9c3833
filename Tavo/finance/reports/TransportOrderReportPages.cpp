/*
 * Describes two transport freight statement pages, payable and unpaid, as constant setups over the
 * shared report kit. A row here can name a driver, a carrier or both, so the drill-down builds its
 * own dialog arguments instead of using the kit's one-party helper. The pages differ in their
 * setup and in the unpaid flag they pass.
 */
#include "Tavo/finance/reports/TransportOrderReportPages.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

constexpr ReportBarField kTransportReportBar[] = {
    {ReportBarField::Column, "carrier_name", "combo", nullptr, 0, 0, 180, 0x1000, 0, nullptr, nullptr},
    {ReportBarField::Column, "driver_name", "combo", nullptr, 0, 0, 100, 0x1000, 0, nullptr, nullptr},
    {ReportBarField::Department, "department_id", nullptr, nullptr, 20, 0, 100, 0, 0, nullptr, nullptr},
};

ReportPageSetup TransportReportSetup(const ReportSheet& sheet)
{
    ReportPageSetup setup = FamilyReportSetup(sheet);
    setup.barLayout = "ui_table_rz_transport_order";
    setup.dateCaption = "派车日期:";
    setup.fields = kTransportReportBar;
    // The bar has no consignor combo, so this lookup asks nothing; the names are typed.
    setup.lookup = ReportNameLookup::Consignor;
    return setup;
}

const ReportPageSetup kTransportPayableReport = TransportReportSetup(
    {"RZ_TRANSPORT_ORDER", "tms_finance_transport_order_payable", "ui_table_transport_order_payable",
     "/api/statementRZTransportOrder", "transport_order_payable", "大车运费统计表", "大车运费统计表", false});
// Has its own print type, unlike the payable page's, and being tinted it starts at y0 = 10.
const ReportPageSetup kTransportUnpayReport =
    TransportReportSetup({"RZ_TRANSPORT_ORDER_UNPAY_STATEMENT", "ui_table_transport_order_unpay_statement",
                          "ui_table_transport_order_unpay", "/api/statementRZTransportOrderUnpay",
                          "transport_order_unpay", "大车欠付运费统计表", "大车欠付运费统计表", true});

// Fills the arguments step by step and opens the list last, since the dialog takes them as they
// stand at that call.
void OpenTransportOrderDrillDown(CMyDialog& page, const ReportPageKit& kit, const CRZTable& row,
                                 bool unpaidOnly)
{
    DialogOpenArgs args = kit.DrillDownArgs(page);
    // A blank name is left unset, not sent as an empty value: a row with a driver but no carrier
    // sets driver_name alone.
    if (const CString driver = row.GetValue("driver_name"); !driver.IsEmpty())
        args.SetField("driver_name", driver);
    if (const CString carrier = row.GetValue("carrier_name"); !carrier.IsEmpty())
        args.SetField("carrier_name", carrier);
    // The unpaid page passes mode 1, the payable page 0.
    args.mode = unpaidOnly ? ReportPageKit::kUnpaidFeesOnly : 0;
    // Takes the dates the bar shows now, which may differ from the sheet's period if they were
    // edited after the query.
    kit.SetBarPeriod(page, args);
    (void)OpenDialogModal("CRZTMSTransportOrderListDlg", args);
}

} // namespace

CRZTMSFinanceTransportOrderPayableSubDlg::CRZTMSFinanceTransportOrderPayableSubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kTransportPayableReport)
{
}

void CRZTMSFinanceTransportOrderPayableSubDlg::OpenDrillDown(const CRZTable& row)
{
    OpenTransportOrderDrillDown(*this, m_kit, row, false);
}

CRZTMSFinanceTransportOrderUnpaySubDlg::CRZTMSFinanceTransportOrderUnpaySubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kTransportUnpayReport)
{
}

void CRZTMSFinanceTransportOrderUnpaySubDlg::OpenDrillDown(const CRZTable& row)
{
    OpenTransportOrderDrillDown(*this, m_kit, row, true);
}
