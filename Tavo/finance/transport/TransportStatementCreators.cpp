#include "Tavo/finance/transport/TransportStatementCreators.h"

#include "Tavo/finance/transport/RZFinanceTransferOrderStatementDlg.h"
#include "Tavo/finance/transport/RZFinanceTransportOrderStatementDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterTransportStatementCreators()
{
    RegisterDialogClassWithOpenArgs<CRZFinanceTransportOrderStatementDlg>(
        "CRZFinanceTransportOrderStatementDlg");
    RegisterDialogClassWithOpenArgs<CRZFinanceTransferOrderStatementDlg>(
        "CRZFinanceTransferOrderStatementDlg");
}
