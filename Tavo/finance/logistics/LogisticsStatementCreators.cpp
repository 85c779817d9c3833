#include "Tavo/finance/logistics/LogisticsStatementCreators.h"

#include "Tavo/finance/logistics/RZFinanceWMSTransportFeeStatementDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

// Defined beside its page class, which has no header.
void RegisterLogisticsStatementListPage();

void RegisterLogisticsStatementCreators()
{
    RegisterDialogClassWithOpenArgs<CRZFinanceWMSTransportFeeStatementDlg>(
        "CRZFinanceWMSTransportFeeStatementDlg");
    RegisterLogisticsStatementListPage();
}
