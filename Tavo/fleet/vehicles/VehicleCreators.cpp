#include "Tavo/fleet/vehicles/VehicleCreators.h"

#include "Tavo/fleet/devices/RZLocationDeviceDlg.h"
#include "Tavo/fleet/devices/RZLocationDeviceMgPage.h"
#include "Tavo/fleet/vehicles/RZVehicleBindDeviceDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleInfoDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleLocationSetDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleMgPage.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterVehicleCreators()
{
    RegisterDialogCreator("CRZVehicleMgPage", &CRZVehicleMgPage::MakeForOpener);
    RegisterDialogCreator("CRZVehicleInfoDlg", &CRZVehicleInfoDlg::MakeForOpener);
    RegisterDialogCreator("CRZVehicleBindDeviceDlg", &CRZVehicleBindDeviceDlg::MakeForOpener);
    RegisterDialogCreator("CRZVehicleLocationSetDlg", &CRZVehicleLocationSetDlg::MakeForOpener);
    RegisterDialogCreator("CRZLocationDeviceMgPage", &CRZLocationDeviceMgPage::MakeForOpener);
    RegisterDialogCreator("CRZLocationDeviceDlg", &CRZLocationDeviceDlg::MakeForOpener);
}
