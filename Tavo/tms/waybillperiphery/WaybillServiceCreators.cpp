/*
 * Registers the order interface, blue page and custom pickup dialogs by name; the two taking
 * opener arguments differ in that CCustomPickupDlg supplies its own creator while CRZOrderIFDlg
 * uses the common one.
 */
#include "Tavo/tms/waybillperiphery/WaybillServiceCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/waybillperiphery/BluePageSubDlg.h"
#include "Tavo/tms/waybillperiphery/CustomPickupDlg.h"
#include "Tavo/tms/waybillperiphery/RZOrderIFDlg.h"
#include "Tavo/tms/waybillperiphery/RZOrderIFMgSubDlg.h"

void RegisterWaybillServiceCreators()
{
    RegisterDialogClass<CRZOrderIFMgSubDlg>("CRZOrderIFMgSubDlg");
    RegisterDialogClassWithOpenArgs<CRZOrderIFDlg>("CRZOrderIFDlg");
    RegisterDialogClass<CBluePageSubDlg>("CBluePageSubDlg");
    RegisterDialogCreator("CCustomPickupDlg", &CCustomPickupDlg::MakeForOpener);
}
