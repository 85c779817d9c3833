#include "Tavo/finance/reports/ReportCreators.h"

#include "Tavo/finance/reports/DrayageReportPages.h"
#include "Tavo/finance/reports/ProfitAnalysisPages.h"
#include "Tavo/finance/reports/ProfitStatementPages.h"
#include "Tavo/finance/reports/RZTMSFinanceShippingOrderProfitDlg.h"
#include "Tavo/finance/reports/TransferOrderReportPages.h"
#include "Tavo/finance/reports/TransportOrderReportPages.h"
#include "Tavo/finance/reports/WaybillReportPages.h"
#include "Tavo/finance/reporttree/RZFinanceAnalysisSubDlg.h"
#include "Tavo/finance/reporttree/RZFinanceStatementPage.h"
#include "Tavo/finance/reporttree/RZWMSReportFormPage.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

namespace
{

// A report page is made without a parent: its tree makes it a child window. The analysis tree
// is hosted by the tab area.
template <class Page> void RegisterReportPage(const char* className)
{
    RegisterDialogCreator(className, [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        return std::make_unique<Page>(args.owner);
    });
}

} // namespace

void RegisterReportCreators()
{
    RegisterDialogCreator("CRZFinanceStatementPage", &CRZFinanceStatementPage::MakeForOpener);
    // Reached by class name only: no command opens the warehouse report tree.
    RegisterDialogCreator("CRZWMSReportFormPage", &CRZWMSReportFormPage::MakeForOpener);
    RegisterReportPage<CRZFinanceAnalysisSubDlg>("CRZFinanceAnalysisSubDlg");
    RegisterDialogCreator("CRZTMSFinanceShippingOrderProfitDlg", &CRZTMSFinanceShippingOrderProfitDlg::MakeForOpener);
    RegisterReportPage<CRZTMSFinanceAnalysisShippingOrderProfitSubDlg>("CRZTMSFinanceAnalysisShippingOrderProfitSubDlg");
    RegisterReportPage<CRZTMSFinanceAnalysisOrderProfitSubDlg>("CRZTMSFinanceAnalysisOrderProfitSubDlg");
    RegisterReportPage<CRZTMSFinanceAnalysisCustomerProfitSubDlg>("CRZTMSFinanceAnalysisCustomerProfitSubDlg");
    RegisterReportPage<CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg>(
        "CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg");
    RegisterReportPage<CRZTMSFinanceTransferOrderDaySubDlg>("CRZTMSFinanceTransferOrderDaySubDlg");
    RegisterReportPage<CRZTMSFinanceTransferOrderPayableSubDlg>("CRZTMSFinanceTransferOrderPayableSubDlg");
    RegisterReportPage<CRZTMSFinanceTransferOrderUnpaySubDlg>("CRZTMSFinanceTransferOrderUnpaySubDlg");
    RegisterReportPage<CRZTMSFinanceTransportOrderPayableSubDlg>("CRZTMSFinanceTransportOrderPayableSubDlg");
    RegisterReportPage<CRZTMSFinanceTransportOrderUnpaySubDlg>("CRZTMSFinanceTransportOrderUnpaySubDlg");
    RegisterReportPage<CRZTMSFinanceStatementShippingOrderDaySubDlg>("CRZTMSFinanceStatementShippingOrderDaySubDlg");
    RegisterReportPage<CRZTMSFinanceStatementShippingOrderFeeSubDlg>("CRZTMSFinanceStatementShippingOrderFeeSubDlg");
    RegisterReportPage<CRZTMSFinanceStatementShippingOrderSummarySubDlg>(
        "CRZTMSFinanceStatementShippingOrderSummarySubDlg");
    RegisterReportPage<CRZTMSFinanceStatementShippingOrderUnpaySubDlg>("CRZTMSFinanceStatementShippingOrderUnpaySubDlg");
    RegisterReportPage<CRZTMSFinanceDrayageOrderPayableSubDlg>("CRZTMSFinanceDrayageOrderPayableSubDlg");
    RegisterReportPage<CRZTMSFinanceDrayageOrderUnpaySubDlg>("CRZTMSFinanceDrayageOrderUnpaySubDlg");
    RegisterReportPage<CRZTMSFinanceDrayageV1PayableSubDlg>("CRZTMSFinanceDrayageV1PayableSubDlg");
    RegisterReportPage<CRZTMSFinanceDrayageV1UnpaySubDlg>("CRZTMSFinanceDrayageV1UnpaySubDlg");
    RegisterReportPage<CRZTMSFinanceStatementProfitAccountingSubDlg>("CRZTMSFinanceStatementProfitAccountingSubDlg");
    RegisterReportPage<CRZTMSFinanceStatementProfitCashSubDlg>("CRZTMSFinanceStatementProfitCashSubDlg");
}
