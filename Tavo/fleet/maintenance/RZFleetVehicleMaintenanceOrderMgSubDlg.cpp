#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderMgSubDlg.h"

#include "Tavo/fleet/maintenance/MaintenanceActingRows.h"
#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/framework/dialog/Commands.h"
#include "src/params/ParamItem.h"

namespace
{

const QueryFieldDef kOrderBar[] = {
    {.name = "number", .caption = "单号:", .halfCaption = true},
    {.name = "vehicle_number",
     .caption = "车牌:",
     .kind = "combo",
     .lookupKey = "id",
     .lookupShown = "vehicle_number"},
    {.name = "maintenance_state", .caption = "状态:", .kind = "combo", .constantType = "maintenance_state"},
};

const ToolButtonDef kOrderTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "vehicle_maintenance_order_insert"},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "vehicle_maintenance_order_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "vehicle_maintenance_order_delete"},
};

const ApiPathDef kOrderPaths[] = {
    {kPathMainQuery, "/api/v1/VehicleMaintenanceOrder/query"},
    {kPathInvalidate, "/api/v1/VehicleMaintenanceOrder/invalid"},
    {kPathDelete, "/api/v1/VehicleMaintenanceOrder/delete"},
    {kPathVehicleLookup, "/api/v1/queryMaintenanceVehicle"},
};

const char* const kOrderEvents[] = {"vehicle_maintenance_order", "event_department_changed"};

const char* const kOrderColumns[] = {
    "maintenance_time", "number",         "maintenance_state", "customer_number", "customer_name",
    "customer_phone",   "vehicle_number", "vehicle_brand",     "vehicle_model",   "mileage",
    "major_name",       "end_time",       "op_name",           "cashier",         "man_fee",
    "parts_fee",        "other_fee",      "total_fee",         "remark"};

const ListPageDef kOrderPage = FleetMasterListForm({
    .table = "VEHICLE_MAINTENANCE_ORDER",
    .mainList = CRZFleetVehicleMaintenanceOrderMgSubDlg::kList,
    .uiTable = "ui_table_vehicle_maintenance_order",
    .caption = "维修记录:",
    .stateField = "maintenance_state",
    .profileSection = "/tms/vehicle_maintenance_mg",
    .paths = kOrderPaths,
    .events = kOrderEvents,
    .tools = kOrderTools,
    .queryFields = kOrderBar,
    .columns = kOrderColumns,
    .dateCaption = "维修时间从:",
    .toolRow = {.showSelectedCheck = true},
    .ownColumns = true,
    .lookups = {.vehicles = true},
});

} // namespace

CRZFleetVehicleMaintenanceOrderMgSubDlg::CRZFleetVehicleMaintenanceOrderMgSubDlg(CWnd* pParentWnd)
    : CRZFleetMainClientSubDlg(pParentWnd, kOrderPage)
{
}

void CRZFleetVehicleMaintenanceOrderMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params == nullptr || FindItem(m_mainListName) == nullptr)
        return;
    const CString type = m_queryType.IsEmpty() ? CString("fee") : m_queryType + "|fee";
    params->SetChildValue("rz_query_type", type.str());
}

int CRZFleetVehicleMaintenanceOrderMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdInvalidateEntry) {
        // The button is enabled by the waiting orders among the acting rows: those are posted,
        // never a current row that is working or already invalid.
        const MaintenanceRowCounts counts = CountMaintenanceRows(*this);
        if (counts.waiting == 0)
            return 1;
        CString question;
        question.Format("您确认要【作废】所选的%d条记录吗？", counts.waiting);
        if (AskYesNo(question) == 1)
            PostRowsInStates(m_apiPaths[kPathInvalidate], "waiting", m_stateField, CString(), CString());
        return 1;
    }
    return CRZFleetMainClientSubDlg::OnCommandId(code, id);
}

void CRZFleetVehicleMaintenanceOrderMgSubDlg::UpdateButtons()
{
    const MaintenanceRowCounts counts = CountMaintenanceRows(*this);
    EnableItemById(kCmdInvalidateEntry, counts.waiting > 0 ? TRUE : FALSE);
    EnableItemById(kCmdDelete, counts.invalid > 0 ? TRUE : FALSE);
}
