/*
 * Registers the logistics-fee statement's editor under the class name by which the statement list
 * opens it.
 */
#include "Tavo/finance/logistics/LogisticsStatementCreators.h"

#include "Tavo/finance/logistics/RZFinanceWMSTransportFeeStatementDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

void RegisterLogisticsStatementCreators()
{
    RegisterDialogClassWithOpenArgs<CRZFinanceWMSTransportFeeStatementDlg>(
        "CRZFinanceWMSTransportFeeStatementDlg");
}
