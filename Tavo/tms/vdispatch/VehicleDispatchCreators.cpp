#include "Tavo/tms/vdispatch/VehicleDispatchCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/vdispatch/RZTMSDispatchBillDlg.h"
#include "Tavo/tms/vdispatch/RZTMSDispatchMgSubDlg.h"

void RegisterVehicleDispatchCreators()
{
    // The list pages open the bill editor under this name.
    RegisterDialogClassWithOpenArgs<CRZTMSDispatchBillDlg>("CRZTMSDispatchDlg");
}
