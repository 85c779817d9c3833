#include "Tavo/tms/orders/OrderCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/orders/RZTMSOrderDlg.h"
#include "Tavo/tms/orders/RZTMSOrderMgSubDlg.h"

void RegisterOrderCreators()
{
    RegisterDialogCreator("CRZTMSOrderDlg", &CRZTMSOrderDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSOrderMgSubDlg", &CRZTMSOrderMgSubDlg::MakeForOpener);
}
