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
    RegisterDialogClassWithOpenArgs<CRZVehicleInfoDlg>("CRZVehicleInfoDlg");
    RegisterDialogCreator("CRZVehicleBindDeviceDlg", &CRZVehicleBindDeviceDlg::MakeForOpener);
    RegisterDialogCreator("CRZVehicleLocationSetDlg", &CRZVehicleLocationSetDlg::MakeForOpener);
    RegisterDialogCreator("CRZLocationDeviceMgPage", &CRZLocationDeviceMgPage::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CRZLocationDeviceDlg>("CRZLocationDeviceDlg");
}
