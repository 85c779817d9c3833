/*
 * Four drayage reports share one report page class and differ in their setup data.
 * DrayageReportSetup fills a setup for the per-order or the per-goods model, and each page's
 * constructor passes its own setup to the base. Opening a row goes through OpenDrayageDrillDown,
 * which carries the row's driver and carrier and the period of the query bar into a list dialog.
 */
#include "Tavo/finance/reports/DrayageReportPages.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

// The driver path serves both models; the carrier path is set for the per-goods model alone.
constexpr const char* kDrayageReportDrivers = "/api/queryRZDrayageOrderDriver";
constexpr const char* kDrayageReportCarriers = "/api/queryRZDrayageOrderCarrier";

// The Column entries leave their caption null, while the Own entries of the per-goods bar bring
// their caption with them. The per-order setup also names a barLayout, which the per-goods one
// does not.
constexpr ReportBarField kDrayageOrderReportBar[] = {
    {ReportBarField::Column, "carrier_name", "combo", nullptr, 0, 0, 180, 0x1000, 0, nullptr, nullptr},
    {ReportBarField::Column, "driver_name", "combo", nullptr, 0, 0, 100, 0x1000, 0, nullptr, nullptr},
    {ReportBarField::Department, "department_id", nullptr, nullptr, 20, 0, 100, 0, 0, nullptr, nullptr},
    {ReportBarField::Column, "settlement_type", "combo", nullptr, 0, 0, 100, 0x1008, 0, nullptr, nullptr},
};

// The per-goods model names its driver and carrier with combos of its own and has no
// settlement filter.
constexpr ReportBarField kDrayageGoodsReportBar[] = {
    {ReportBarField::Own, "driver_name", "combo", "司机:", 0, 0, 180, 0x1000, 16, "id", "name"},
    {ReportBarField::Own, "carrier_name", "combo", "承运商:", 0, 0, 180, 0x1000, 16, "id", "carrier_name"},
    {ReportBarField::Department, "department_id", nullptr, nullptr, 20, 0, 100, 0, 0, nullptr, nullptr},
};

// Starts from the common family setup and then overrides it, so the assignments must come after
// FamilyReportSetup. The fields refer to the constant arrays above and are not built here.
ReportPageSetup DrayageReportSetup(const ReportSheet& sheet, bool perGoods)
{
    ReportPageSetup setup = FamilyReportSetup(sheet);
    setup.driverLookupPath = kDrayageReportDrivers;
    if (perGoods) {
        setup.dateCaption = "派车时间:";
        setup.fields = kDrayageGoodsReportBar;
        setup.carrierLookupPath = kDrayageReportCarriers;
        // This lookup mode goes with the carrier path set above; the per-order branch sets neither
        // and asks for the driver lookup.
        setup.lookup = ReportNameLookup::DriverThenCarrier;
    } else {
        setup.barLayout = "ui_table_rz_drayage_order";
        setup.dateCaption = "派车日期:";
        setup.fields = kDrayageOrderReportBar;
        setup.lookup = ReportNameLookup::Driver;
    }
    return setup;
}

// The last argument chooses the model: false for the two per-order reports, true for the two
// per-goods ones. These objects have static lifetime, so the pages can be constructed from them at
// any later time.
const ReportPageSetup kDrayageOrderPayableReport = DrayageReportSetup(
    {"RZ_DRAYAGE_ORDER", "tms_finance_drayage_order_payable", "ui_table_drayage_order_payable",
     "/api/statementRZDrayageOrder", "drayage_order_payable", "短驳运费统计表", "短驳运费统计表", false},
    false);
const ReportPageSetup kDrayageOrderUnpayReport =
    DrayageReportSetup({"RZ_DRAYAGE_ORDER_UNPAY_STATEMENT", "ui_table_drayage_order_unpay_statement",
                        "ui_table_drayage_order_unpay", "/api/statementRZDrayageOrderUnpay",
                        "drayage_order_unpay", "客户欠付运费统计表", "客户未付运费统计表", true},
                       false);
const ReportPageSetup kDrayageGoodsPayableReport = DrayageReportSetup(
    {"RZ_DRAYAGE_ORDER_RELATE_GOODS", "tms_finance_drayage_payable", "ui_table_drayage_payable",
     "/api/statementRZDrayage", "drayage_payable", "短驳应支运费统计表", "短驳未付费用统计表", false},
    true);
// Uses the same table and titles as the payable report above; the list, grid layout, query path
// and print type set the two apart.
const ReportPageSetup kDrayageGoodsUnpayReport = DrayageReportSetup(
    {"RZ_DRAYAGE_ORDER_RELATE_GOODS", "ui_table_drayage_unpay_statement", "ui_table_drayage_unpay",
     "/api/statementRZDrayageUnpay", "drayage_unpay", "短驳应支运费统计表", "短驳未付费用统计表", false},
    true);

// The dialog name decides whether orders or goods lines are listed, and unpaidOnly decides which
// of them.
void OpenDrayageDrillDown(CMyDialog& page, const ReportPageKit& kit, const CRZTable& row, const char* dialog,
                          bool unpaidOnly)
{
    DialogOpenArgs args = kit.DrillDownArgs(page);
    // Driver and carrier go as they are, empty or not.
    args.SetField("carrier_name", row.GetValue("carrier_name"));
    args.SetField("driver_name", row.GetValue("driver_name"));
    // The period comes from the query bar as it stands when the row is opened, not from the row.
    kit.SetBarPeriod(page, args);
    // An unpaid report passes kUnpaidFeesOnly and a payable report passes 0, so one list dialog
    // serves both.
    args.mode = unpaidOnly ? ReportPageKit::kUnpaidFeesOnly : 0;
    (void)OpenDialogModal(dialog, args);
}

} // namespace

CRZTMSFinanceDrayageOrderPayableSubDlg::CRZTMSFinanceDrayageOrderPayableSubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kDrayageOrderPayableReport)
{
}

void CRZTMSFinanceDrayageOrderPayableSubDlg::OpenDrillDown(const CRZTable& row)
{
    OpenDrayageDrillDown(*this, m_kit, row, "CRZTMSDrayageOrderListDlg", false);
}

CRZTMSFinanceDrayageOrderUnpaySubDlg::CRZTMSFinanceDrayageOrderUnpaySubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kDrayageOrderUnpayReport)
{
}

void CRZTMSFinanceDrayageOrderUnpaySubDlg::OpenDrillDown(const CRZTable& row)
{
    // Same dialog as the payable page above, narrowed to unpaid fees by the last argument.
    OpenDrayageDrillDown(*this, m_kit, row, "CRZTMSDrayageOrderListDlg", true);
}

CRZTMSFinanceDrayageV1PayableSubDlg::CRZTMSFinanceDrayageV1PayableSubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kDrayageGoodsPayableReport)
{
}

void CRZTMSFinanceDrayageV1PayableSubDlg::OpenDrillDown(const CRZTable& row)
{
    // The per-goods reports open the goods list instead of the order list.
    OpenDrayageDrillDown(*this, m_kit, row, "CRZTMSDrayageOrderGoodsListDlg", false);
}

CRZTMSFinanceDrayageV1UnpaySubDlg::CRZTMSFinanceDrayageV1UnpaySubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kDrayageGoodsUnpayReport)
{
}

void CRZTMSFinanceDrayageV1UnpaySubDlg::OpenDrillDown(const CRZTable& row)
{
    OpenDrayageDrillDown(*this, m_kit, row, "CRZTMSDrayageOrderGoodsListDlg", true);
}
