/*
 * Registers both booking dialogs by name; the carrier dialog goes through its own MakeForOpener
 * because that also applies the edit mode.
 */
#include "Tavo/tms/waybillbooking/WaybillBookingCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/waybillbooking/RZSetCarrierDlg.h"
#include "Tavo/tms/waybillbooking/RZTMSBookinCollectDlg.h"

void RegisterWaybillBookingCreators()
{
    RegisterDialogClassWithOpenArgs<CRZTMSBookinCollectDlg>("CRZTMSBookinCollectDlg");
    RegisterDialogCreator("CRZSetCarrierDlg", &CRZSetCarrierDlg::MakeForOpener);
}
