#include "Tavo/finance/warehouse/WarehouseStatementCreators.h"

#include "Tavo/finance/warehouse/RZFinanceWMSStatementDlg.h"
#include "Tavo/finance/warehouse/RZFinanceWMSStatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterWarehouseStatementCreators()
{
    RegisterDialogClassWithOpenArgs<CRZFinanceWMSPurchaseStatementDlg>("CRZFinanceWMSPurchaseStatementDlg");
    RegisterDialogClassWithOpenArgs<CRZFinanceWMSSalesStatementDlg>("CRZFinanceWMSSalesStatementDlg");
    RegisterDialogClass<CRZFinanceWMSPurchaseStatementMgSubDlg>("CRZFinanceWMSPurchaseStatementMgSubDlg");
    RegisterDialogClass<CRZFinanceWMSSalesStatementMgSubDlg>("CRZFinanceWMSSalesStatementMgSubDlg");
}
