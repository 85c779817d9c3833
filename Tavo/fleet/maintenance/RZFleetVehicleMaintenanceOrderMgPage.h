#pragma once
// CRZFleetVehicleMaintenanceOrderMgPage: the tab page "维修记录" with its sheets 维修记录 (the
// orders), 维修材料 (the materials of all orders) and 维修项目 (their repair items), shown to
// everyone who may open the page.

#include "Tavo/framework/lists/RightsTabHost.h"

class CRZFleetVehicleMaintenanceOrderMgPage : public CRightsTabHost
{
  public:
    explicit CRZFleetVehicleMaintenanceOrderMgPage(CWnd* pParentWnd = nullptr);
};
