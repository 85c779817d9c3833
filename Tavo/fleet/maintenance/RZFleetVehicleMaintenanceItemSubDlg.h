#pragma once
// CRZFleetVehicleMaintenanceItemSubDlg: "维修项目", the repair items of every maintenance order
// with their order's time, number, shop and vehicle; a list to read, with no commands of its own.

#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"

class CRZFleetVehicleMaintenanceItemSubDlg : public CRZFleetMainClientSubDlg
{
  public:
    static constexpr const char* kList = "vehicle_maintenance_order_item_mg_table";

    explicit CRZFleetVehicleMaintenanceItemSubDlg(CWnd* pParentWnd = nullptr);

    void UpdateButtons() override {}
};
