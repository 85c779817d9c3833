#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceItemSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <iterator>

namespace
{

const FleetMasterBarField kOrderLinesBar[] = {
    {"m_number", "edit", "单号:", true},
    {"vehicle_number", "combo", "车牌:", false, false, nullptr, "id", "vehicle_number"},
};

const FleetMasterListShape kOrderLinesShape = {CRZFleetVehicleMaintenanceItemSubDlg::kList,
                                       "vehicle_maintenance_order_item",
                                       "维修项目:",
                                       kOrderLinesBar,
                                       std::size(kOrderLinesBar),
                                       nullptr,
                                       0,
                                       "维修时间从:",
                                       true,
                                       true};

} // namespace

CRZFleetVehicleMaintenanceItemSubDlg::CRZFleetVehicleMaintenanceItemSubDlg(CWnd* pParentWnd)
    : CRZFleetMainClientSubDlg(pParentWnd)
{
    m_tableName = "VEHICLE_MAINTENANCE_ORDER_ITEM";
    m_mainListName = kList;
    m_stateField = "maintenance_state";
    m_queryType = "order";
    m_apiPaths[kPathMainQuery] = "/api/v1/VehicleMaintenanceOrderItem/query";
    m_apiPaths[kPathDelete] = "/api/v1/VehicleMaintenanceOrderItem/delete";
    m_apiPaths[kPathVehicleLookup] = "/api/v1/queryMaintenanceVehicle";
    m_profileSection = "/tms/vehicle_maintenance_order_item_mg";
}

BOOL CRZFleetVehicleMaintenanceItemSubDlg::OnInitDialog()
{
    CRZFleetMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("vehicle_maintenance_order", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Invalidate();
    }
    QueryVehicleNumberCondition();
    return TRUE;
}

void CRZFleetVehicleMaintenanceItemSubDlg::OnLayout()
{
    (void)LayoutFleetMasterList(*this, kOrderLinesShape);
    CRZFleetMainClientSubDlg::OnLayout();
}

void CRZFleetVehicleMaintenanceItemSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = theTableContainer.FindUITable("vehicle_maintenance_order_item");
    for (const char* name : {"maintenance_time", "m_number", "supplier", "supplier_phone", "vehicle_number",
                             "classify_name", "number", "name", "man_hour", "man_hour_rate", "man_fee"})
        (void)AddTableItem(list, table, name);
}
