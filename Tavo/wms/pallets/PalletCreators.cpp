/*
 * Registers the pallet form's maker under its class name with the dialog factory.
 */
#include "Tavo/wms/pallets/PalletCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/pallets/RZWMSPalletOpDlg.h"

void RegisterPalletCreators()
{
    RegisterDialogCreator("CRZWMSPalletOpDlg", &CRZWMSPalletOpDlg::MakeForOpener);
}
