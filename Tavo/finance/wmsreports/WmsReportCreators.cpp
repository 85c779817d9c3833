#include "Tavo/finance/wmsreports/WmsReportCreators.h"

#include "Tavo/finance/wmsreports/WmsCustomerReportPages.h"
#include "Tavo/framework/dialog/DialogFactory.h"

namespace
{

// Made without a parent: the report tree makes the page its child window.
} // namespace

void RegisterWmsReportCreators()
{
    RegisterDialogClass<CRZFinanceWMSCustomerBillStatementSubDlg>("CRZFinanceWMSCustomerBillStatementSubDlg");
    RegisterDialogClass<CRZFinanceWMSCustomerSummaryStatementSubDlg>(
        "CRZFinanceWMSCustomerSummaryStatementSubDlg");
}
