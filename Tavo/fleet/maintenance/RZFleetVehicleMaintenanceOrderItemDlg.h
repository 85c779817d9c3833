#pragma once
// CRZFleetVehicleMaintenanceOrderItemDlg: "维修项目信息", one repair item of a maintenance order,
// chosen from the maintenance items, with its hours, rate and labour fee.

#include "Tavo/fleet/maintenance/MaintenanceLineDlg.h"

class CRZFleetVehicleMaintenanceOrderItemDlg : public CMaintenanceLineDlg
{
  public:
    static constexpr const char* kTable = "VEHICLE_MAINTENANCE_ORDER_ITEM";

    explicit CRZFleetVehicleMaintenanceOrderItemDlg(CWnd* pParentWnd);

    void BuildForm() override;
    // A maintenance item chosen by name replaces what the form held.
    void OnItemChanged(int code, int id) override;

  protected:
    void QueryChoices() override;
};
