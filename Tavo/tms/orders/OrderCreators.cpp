#include "Tavo/tms/orders/OrderCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/orders/RZTMSOrderDlg.h"
#include "Tavo/tms/orders/RZTMSOrderExpenseDlg.h"
#include "Tavo/tms/orders/RZTMSOrderExpensesDlg.h"
#include "Tavo/tms/orders/RZTMSOrderExpensesMgSubDlg.h"
#include "Tavo/tms/orders/RZTMSOrderIncomeDlg.h"
#include "Tavo/tms/orders/RZTMSOrderIncomeMgSubDlg.h"
#include "Tavo/tms/orders/RZTMSOrderMgSubDlg.h"

void RegisterOrderCreators()
{
    RegisterDialogCreator("CRZTMSOrderDlg", &CRZTMSOrderDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSOrderMgSubDlg", &CRZTMSOrderMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSOrderExpensesDlg", &CRZTMSOrderExpensesDlg::MakeForOpener);
    // The details of an order's expenses, as the reports open them.
    RegisterDialogCreator("CRZTMSOrderExpenseDlg", &CRZTMSOrderExpenseDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSOrderExpensesMgSubDlg", &CRZTMSOrderExpensesMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSOrderIncomeDlg", &CRZTMSOrderIncomeDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSOrderIncomeMgSubDlg", &CRZTMSOrderIncomeMgSubDlg::MakeForOpener);
}
