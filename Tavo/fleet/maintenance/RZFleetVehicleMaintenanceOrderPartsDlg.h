#pragma once
// CRZFleetVehicleMaintenanceOrderPartsDlg: "维修材料信息", one material of a maintenance order,
// chosen from the vehicle parts, with its quantity, unit price and fee.

#include "Tavo/fleet/maintenance/MaintenanceLineDlg.h"

class CRZFleetVehicleMaintenanceOrderPartsDlg : public CMaintenanceLineDlg
{
  public:
    static constexpr const char* kTable = "VEHICLE_MAINTENANCE_ORDER_PARTS";

    explicit CRZFleetVehicleMaintenanceOrderPartsDlg(CWnd* pParentWnd);

    void BuildForm() override;
    // A part chosen by name fills its number, origin, class and price.
    void OnItemChanged(int code, int id) override;

  protected:
    void QueryChoices() override;
};
