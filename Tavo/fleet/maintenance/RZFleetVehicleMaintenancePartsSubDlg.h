#pragma once
// CRZFleetVehicleMaintenancePartsSubDlg: "维修材料", every parts line of the maintenance orders, one
// row per part used, beside its order's time, number, repair shop and vehicle. A list to read and
// export; the lines themselves are entered in the maintenance order.

#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"

class CRZFleetVehicleMaintenancePartsSubDlg : public CRZFleetMainClientSubDlg
{
  public:
    static constexpr const char* kList = "vehicle_maintenance_order_parts_mg_table";
    static constexpr const char* kUiTable = "ui_table_maintenance_order_parts";

    explicit CRZFleetVehicleMaintenancePartsSubDlg(CWnd* pParentWnd = nullptr);

    // The def's layout and 只显选中 at the list's left edge.
    void OnLayout() override;
    // No record commands: nothing to enable.
    void UpdateButtons() override {}

    // 只显选中 on the row above the list, at its left edge.
    void AddSelectedOnlyCheck(CControlItem* list);
};
