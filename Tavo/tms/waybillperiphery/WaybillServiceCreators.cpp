#include "Tavo/tms/waybillperiphery/WaybillServiceCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/waybillperiphery/BluePageSubDlg.h"
#include "Tavo/tms/waybillperiphery/CustomPickupDlg.h"
#include "Tavo/tms/waybillperiphery/RZOrderIFDlg.h"
#include "Tavo/tms/waybillperiphery/RZOrderIFMgSubDlg.h"

void RegisterWaybillServiceCreators()
{
    RegisterDialogCreator("CRZOrderIFMgSubDlg", &CRZOrderIFMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZOrderIFDlg", &CRZOrderIFDlg::MakeForOpener);
    RegisterDialogCreator("CBluePageSubDlg", &CBluePageSubDlg::MakeForOpener);
    RegisterDialogCreator("CCustomPickupDlg", &CCustomPickupDlg::MakeForOpener);
}
