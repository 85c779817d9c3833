/*
 * Fills the dialog registry with the report pages, so that other code can open them by class name
 * without including their headers. Each call ties a class to a string, and that string is the key,
 * so it has to match what the opening code passes, letter for letter. The function has to run
 * before the first of these dialogs is opened by name. Dialogs that start from opening arguments
 * use a different registration from the plain sub-pages.
 */
#include "Tavo/finance/reports/ReportCreators.h"

#include "Tavo/finance/reports/DrayageReportPages.h"
#include "Tavo/finance/reports/ProfitAnalysisPages.h"
#include "Tavo/finance/reports/ProfitStatementPages.h"
#include "Tavo/finance/reports/RZTMSFinanceShippingOrderProfitDlg.h"
#include "Tavo/finance/reports/TransferOrderReportPages.h"
#include "Tavo/finance/reports/TransportOrderReportPages.h"
#include "Tavo/finance/reports/WaybillReportPages.h"
#include "Tavo/finance/reporttree/RZWMSReportFormPage.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterReportCreators()
{
    // Reached by class name only: no command opens the warehouse report tree.
    RegisterDialogClassWithOpenArgs<CRZWMSReportFormPage>("CRZWMSReportFormPage");
    // This dialog reads its customer, period and optional month from its record while it
    // initialises, which is why it is registered in the form that takes opening arguments.
    RegisterDialogClassWithOpenArgs<CRZTMSFinanceShippingOrderProfitDlg>(
        "CRZTMSFinanceShippingOrderProfitDlg");
    RegisterDialogClass<CRZTMSFinanceAnalysisShippingOrderProfitSubDlg>(
        "CRZTMSFinanceAnalysisShippingOrderProfitSubDlg");
    RegisterDialogClass<CRZTMSFinanceAnalysisOrderProfitSubDlg>("CRZTMSFinanceAnalysisOrderProfitSubDlg");
    RegisterDialogClass<CRZTMSFinanceAnalysisCustomerProfitSubDlg>(
        "CRZTMSFinanceAnalysisCustomerProfitSubDlg");
    RegisterDialogClass<CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg>(
        "CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg");
    RegisterDialogClass<CRZTMSFinanceTransferOrderDaySubDlg>("CRZTMSFinanceTransferOrderDaySubDlg");
    RegisterDialogClass<CRZTMSFinanceTransferOrderPayableSubDlg>("CRZTMSFinanceTransferOrderPayableSubDlg");
    RegisterDialogClass<CRZTMSFinanceTransferOrderUnpaySubDlg>("CRZTMSFinanceTransferOrderUnpaySubDlg");
    RegisterDialogClass<CRZTMSFinanceTransportOrderPayableSubDlg>("CRZTMSFinanceTransportOrderPayableSubDlg");
    RegisterDialogClass<CRZTMSFinanceTransportOrderUnpaySubDlg>("CRZTMSFinanceTransportOrderUnpaySubDlg");
    RegisterDialogClass<CRZTMSFinanceStatementShippingOrderDaySubDlg>(
        "CRZTMSFinanceStatementShippingOrderDaySubDlg");
    RegisterDialogClass<CRZTMSFinanceStatementShippingOrderFeeSubDlg>(
        "CRZTMSFinanceStatementShippingOrderFeeSubDlg");
    RegisterDialogClass<CRZTMSFinanceStatementShippingOrderSummarySubDlg>(
        "CRZTMSFinanceStatementShippingOrderSummarySubDlg");
    RegisterDialogClass<CRZTMSFinanceStatementShippingOrderUnpaySubDlg>(
        "CRZTMSFinanceStatementShippingOrderUnpaySubDlg");
    RegisterDialogClass<CRZTMSFinanceDrayageOrderPayableSubDlg>("CRZTMSFinanceDrayageOrderPayableSubDlg");
    RegisterDialogClass<CRZTMSFinanceDrayageOrderUnpaySubDlg>("CRZTMSFinanceDrayageOrderUnpaySubDlg");
    RegisterDialogClass<CRZTMSFinanceDrayageV1PayableSubDlg>("CRZTMSFinanceDrayageV1PayableSubDlg");
    RegisterDialogClass<CRZTMSFinanceDrayageV1UnpaySubDlg>("CRZTMSFinanceDrayageV1UnpaySubDlg");
    // Of the statement pages, the two named ones are registered. Their common base cannot be built
    // from a parent window alone, as its constructor also needs a ReportPageSetup, and the named
    // classes supply that.
    RegisterDialogClass<CRZTMSFinanceStatementProfitAccountingSubDlg>(
        "CRZTMSFinanceStatementProfitAccountingSubDlg");
    RegisterDialogClass<CRZTMSFinanceStatementProfitCashSubDlg>("CRZTMSFinanceStatementProfitCashSubDlg");
}
