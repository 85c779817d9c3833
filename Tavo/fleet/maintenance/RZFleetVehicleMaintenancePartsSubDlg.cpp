#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenancePartsSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>
#include <iterator>

namespace
{

const FleetMasterBarField kPartsLinesBar[] = {
    {"m_number", "edit", "单号:", true},
    {"vehicle_number", "combo", "车牌:", false, false, nullptr, "id", "vehicle_number", false, 20},
};

const FleetMasterListShape kPartsLinesShape = {CRZFleetVehicleMaintenancePartsSubDlg::kList,
                                               CRZFleetVehicleMaintenancePartsSubDlg::kUiTable,
                                               "维修材料:",
                                               kPartsLinesBar,
                                               std::size(kPartsLinesBar),
                                               nullptr,
                                               0,
                                               "维修时间",
                                               false,
                                               true};

constexpr const char* kPartsLineColumns[] = {
    "maintenance_time", "m_number", "supplier", "supplier_phone", "vehicle_number", "number", "name",
    "origin",           "quantity", "sale_price", "parts_fee",    "unit",           "classify_name",
};

} // namespace

CRZFleetVehicleMaintenancePartsSubDlg::CRZFleetVehicleMaintenancePartsSubDlg(CWnd* pParentWnd)
    : CRZFleetMainClientSubDlg(pParentWnd)
{
    m_tableName = "VEHICLE_MAINTENANCE_ORDER_PARTS";
    m_mainListName = kList;
    m_queryType = "order";
    m_apiPaths[kPathMainQuery] = "/api/v1/VehicleMaintenanceOrderParts/query";
    m_apiPaths[kPathVehicleLookup] = "/api/v1/queryMaintenanceVehicle";
    m_profileSection = "/tms/vehicle_maintenance_order_parts_mg";
}

BOOL CRZFleetVehicleMaintenancePartsSubDlg::OnInitDialog()
{
    CRZFleetMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("vehicle_maintenance_order", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    QueryVehicleNumberCondition();
    return TRUE;
}

void CRZFleetVehicleMaintenancePartsSubDlg::OnLayout()
{
    (void)LayoutFleetMasterList(*this, kPartsLinesShape);
    AddSelectedOnlyCheck(FindItem(kList));
    CRZFleetMainClientSubDlg::OnLayout();
}

void CRZFleetVehicleMaintenancePartsSubDlg::AddSelectedOnlyCheck(CControlItem* list)
{
    if (list == nullptr)
        return;
    int width = 60;
    int height = 24;
    (void)MeasureButtonText("small_button", "回单管理", width, height, nullptr);
    height = std::max(height, 24);
    // The list's caption holds its left edge; the check follows it on the same row.
    const int x = std::max(list->value_rc.left, list->name_rc.right + 10);
    (void)AddShowSelectedOnlyCheck(x, list->value_rc.top - height - 2);
    MakeItemWindow(FindItem("show_select_only"));
}

void CRZFleetVehicleMaintenancePartsSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = theTableContainer.FindUITable(kUiTable);
    for (const char* name : kPartsLineColumns)
        (void)AddTableItem(list, table, name);
}
