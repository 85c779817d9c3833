#include "Tavo/tms/WaybillServiceCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/bluepages/BluePageSubDlg.h"
#include "Tavo/tms/distribution/CustomPickupDlg.h"
#include "Tavo/tms/orderinterfaces/RZOrderIFDlg.h"
#include "Tavo/tms/orderinterfaces/RZOrderIFMgSubDlg.h"

void RegisterWaybillServiceCreators()
{
    CRZOrderIFMgSubDlg::Register();
    RegisterDialogClassWithOpenArgs<CRZOrderIFDlg>("CRZOrderIFDlg");
    RegisterDialogClass<CBluePageSubDlg>("CBluePageSubDlg");
    RegisterDialogCreator("CCustomPickupDlg", &CCustomPickupDlg::MakeForOpener);
}
