#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderMgPage.h"

#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceItemSubDlg.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderMgSubDlg.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenancePartsSubDlg.h"

namespace
{

constexpr RightsTabDef kMaintenanceTabs[] = {
    {nullptr, nullptr, "维修记录", 80, "CRZFleetVehicleMaintenanceOrderMgSubDlg",
     &MakeTabPage<CRZFleetVehicleMaintenanceOrderMgSubDlg>},
    {nullptr, nullptr, "维修材料", 80, "CRZFleetVehicleMaintenancePartsSubDlg",
     &MakeTabPage<CRZFleetVehicleMaintenancePartsSubDlg>},
    {nullptr, nullptr, "维修项目", 80, "CRZFleetVehicleMaintenanceItemSubDlg",
     &MakeTabPage<CRZFleetVehicleMaintenanceItemSubDlg>},
};

} // namespace

CRZFleetVehicleMaintenanceOrderMgPage::CRZFleetVehicleMaintenanceOrderMgPage(CWnd* pParentWnd)
    : CRightsTabHost(pParentWnd, kMaintenanceTabs)
{
}
