#include "Tavo/tms/support/SupportCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/support/ShippingOrderInfoDlg.h"

void RegisterSupportCreators()
{
    // The waybill detail view, on the opener's waybill id and department.
    RegisterDialogCreator("CShippingOrderInfoDlg", &CShippingOrderInfoDlg::MakeForOpener);
}
