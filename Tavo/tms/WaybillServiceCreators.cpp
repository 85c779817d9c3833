/*
 * Ties two dialog class names to their creators, one through a class template and one through a
 * factory function.
 */
#include "Tavo/tms/WaybillServiceCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/distribution/CustomPickupDlg.h"
#include "Tavo/tms/orderinterfaces/RZOrderIFDlg.h"

void RegisterWaybillServiceCreators()
{
    RegisterDialogClassWithOpenArgs<CRZOrderIFDlg>("CRZOrderIFDlg");
    RegisterDialogCreator("CCustomPickupDlg", &CCustomPickupDlg::MakeForOpener);
}
