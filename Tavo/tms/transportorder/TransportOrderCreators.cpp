#include "Tavo/tms/transportorder/TransportOrderCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"

void RegisterTransportOrderCreators()
{
    RegisterDialogCreator("CRZTMSTransportOrderDlg", &CRZTMSTransportOrderDlg::MakeForOpener);
}
