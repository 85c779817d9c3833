/*
 * Registers the four fuel-card dialogs with the dialog factory, each under its own class name.
 */
#include "Tavo/fleet/fuel/FuelCardCreators.h"

#include "Tavo/fleet/fuel/COilCardInfoDlg.h"
#include "Tavo/fleet/fuel/COilCardOpDlg.h"
#include "Tavo/fleet/fuel/CRZOilCardIncomeDlg.h"
#include "Tavo/fleet/fuel/RZOildCardFuelDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterFuelCardCreators()
{
    RegisterDialogCreator("COilCardInfoDlg", &COilCardInfoDlg::MakeForOpener);
    // This creator also copies the opener's mode into m_kind, which selects the operation.
    RegisterDialogCreator("COilCardOpDlg", &COilCardOpDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CRZOilCardIncomeDlg>("CRZOilCardIncomeDlg");
    RegisterDialogClassWithOpenArgs<CRZOildCardFuelDlg>("CRZOildCardFuelDlg");
}
