#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderMgPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceItemSubDlg.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderMgSubDlg.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenancePartsSubDlg.h"
#include "Tavo/framework/dialog/PageRows.h"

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

template <>
const PageRegistration kPageRegistration<CRZFleetVehicleMaintenanceOrderMgPage>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 322,
                                       .keys = "vehicle_maintenance_order_mg",
                                       .title = "维修记录",
                                       .className = "CRZFleetVehicleMaintenanceOrderMgPage",
                                       .kind = PageKind::SelfHosted,
                                       .tile = {.icon = 415, .iconColor = kPaletteDarkOrangeTile}};
    RegisterPage<CRZFleetVehicleMaintenanceOrderMgPage>(kRow);
}};
