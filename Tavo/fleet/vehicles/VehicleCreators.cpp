#include "Tavo/fleet/vehicles/VehicleCreators.h"

#include "Tavo/fleet/devices/RZLocationDeviceDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleBindDeviceDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleInfoDlg.h"
#include "Tavo/fleet/vehicles/RZVehicleLocationSetDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterVehicleCreators()
{
    RegisterDialogClassWithOpenArgs<CRZVehicleInfoDlg>("CRZVehicleInfoDlg");
    RegisterDialogClassWithOpenArgs<CRZVehicleBindDeviceDlg>("CRZVehicleBindDeviceDlg");
    RegisterDialogClassWithOpenArgs<CRZVehicleLocationSetDlg>("CRZVehicleLocationSetDlg");
    RegisterDialogClassWithOpenArgs<CRZLocationDeviceDlg>("CRZLocationDeviceDlg");
}
