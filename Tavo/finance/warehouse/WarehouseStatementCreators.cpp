#include "Tavo/finance/warehouse/WarehouseStatementCreators.h"

#include "Tavo/finance/warehouse/RZFinanceWMSStatementDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterWarehouseStatementCreators()
{
    RegisterDialogClassWithOpenArgs<CRZFinanceWMSPurchaseStatementDlg>("CRZFinanceWMSPurchaseStatementDlg");
    RegisterDialogClassWithOpenArgs<CRZFinanceWMSSalesStatementDlg>("CRZFinanceWMSSalesStatementDlg");
}
