#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderMgPage.h"

#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceItemSubDlg.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

namespace
{

// The materials list belongs to the vehicle pages; the sheet holds it once it is registered.
std::unique_ptr<CMyDialog> MakeMaterialsList()
{
    constexpr const char* kMaterials = "CRZFleetVehicleMaintenancePartsSubDlg";
    return HasDialogCreator(kMaterials) ? CreateDialogByName(kMaterials, DialogOpenArgs{}) : nullptr;
}

} // namespace

CRZFleetVehicleMaintenanceOrderMgPage::CRZFleetVehicleMaintenanceOrderMgPage(CWnd* pParentWnd)
    : CFleetSheetPage(
          pParentWnd,
          {
              {"维修记录", nullptr,
               [] { return std::make_unique<CRZFleetVehicleMaintenanceOrderMgSubDlg>(); }},
              {"维修材料", nullptr, &MakeMaterialsList},
              {"维修项目", nullptr, [] { return std::make_unique<CRZFleetVehicleMaintenanceItemSubDlg>(); }},
          })
{
}
