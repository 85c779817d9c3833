#include "Tavo/fleet/FleetDialogCreators.h"

#include "Tavo/fleet/dispatch/FleetConsigmentListDlg.h"
#include "Tavo/fleet/equipment/EquipmentUsedListDlg.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenancePartsSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterFleetDialogCreators()
{
    // 发货历史, opened by the dispatch editor's two history buttons.
    RegisterDialogCreator("CFleetConsigmentListDlg", &CFleetConsigmentListDlg::MakeForOpener);
    // 维修材料, the second tab of the maintenance page.
    RegisterDialogClass<CRZFleetVehicleMaintenancePartsSubDlg>("CRZFleetVehicleMaintenancePartsSubDlg");
    // The equipment a waybill row's count opens.
    RegisterDialogClassWithOpenArgs<CEquipmentUsedListDlg>("CEquipmentUsedListDlg");
}
