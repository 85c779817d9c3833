#pragma once
// CRZFleetVehicleMaintenanceOrderMgSubDlg: "维修记录", the maintenance orders by repair time,
// number, vehicle and state; new and Enter open the order editor, 作废 and 删除 by rights.

#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"

class CRZFleetVehicleMaintenanceOrderMgSubDlg : public CRZFleetMainClientSubDlg
{
  public:
    static constexpr const char* kList = "vehicle_maintenance_order_mg_table";

    explicit CRZFleetVehicleMaintenanceOrderMgSubDlg(CWnd* pParentWnd = nullptr);

    // The page's query type with "fee" added.
    void AddQueryType(CAPPParamItem* params) override;
    // 作废 takes the waiting orders among the acting rows, not whichever row is current.
    int OnCommandId(int code, int id) override;
    // 作废 by waiting orders, 删除 by invalidated ones, over the ticked rows or the current one.
    void UpdateButtons() override;
};
