#include "Tavo/tms/orders/OrderCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/orders/RZTMSOrderDlg.h"
#include "Tavo/tms/orders/RZTMSOrderExpenseDlg.h"
#include "Tavo/tms/orders/RZTMSOrderExpensesDlg.h"
#include "Tavo/tms/orders/RZTMSOrderIncomeDlg.h"
#include "Tavo/tms/orders/RZTMSOrderMainInfoDlg.h"

void RegisterOrderCreators()
{
    RegisterDialogClassWithOpenArgs<CRZTMSOrderDlg>("CRZTMSOrderDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSOrderExpensesDlg>("CRZTMSOrderExpensesDlg");
    // The details of an order's expenses, as the reports open them.
    RegisterDialogClassWithOpenArgs<CRZTMSOrderExpenseDlg>("CRZTMSOrderExpenseDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSOrderIncomeDlg>("CRZTMSOrderIncomeDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSOrderMainInfoDlg>("CRZTMSOrderMainInfoDlg");
}
