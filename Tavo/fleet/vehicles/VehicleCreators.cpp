#include "Tavo/fleet/vehicles/VehicleCreators.h"

#include "Tavo/fleet/devices/RZLocationDeviceDlg.h"
#include "Tavo/fleet/devices/RZLocationDeviceMgSubDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleBindDeviceDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleInfoDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleLocationSetDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterVehicleCreators()
{
    CRZVehicleMgSubDlg::Register();
    RegisterDialogClassWithOpenArgs<CRZVehicleInfoDlg>("CRZVehicleInfoDlg");
    RegisterDialogClassWithOpenArgs<CRZVehicleBindDeviceDlg>("CRZVehicleBindDeviceDlg");
    RegisterDialogClassWithOpenArgs<CRZVehicleLocationSetDlg>("CRZVehicleLocationSetDlg");
    RegisterDialogClass<CRZLocationDeviceMgSubDlg>("CRZLocationDeviceMgSubDlg");
    RegisterDialogClassWithOpenArgs<CRZLocationDeviceDlg>("CRZLocationDeviceDlg");
}
