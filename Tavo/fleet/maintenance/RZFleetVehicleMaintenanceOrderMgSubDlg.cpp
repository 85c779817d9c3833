#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/maintenance/MaintenanceActingRows.h"
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <iterator>

namespace
{

const FleetMasterBarField kOrderBar[] = {
    {"number", "edit", "单号:", true},
    {"vehicle_number", "combo", "车牌:", false, false, nullptr, "id", "vehicle_number"},
    {"maintenance_state", "combo", "状态:", false, true, "maintenance_state"},
};

const FleetListButton kOrderButtons[] = {
    {kCmdNew, "新建", "vehicle_maintenance_order_insert", nullptr, 0, "回单管理", false},
    {kCmdInvalidateEntry, "作废", "vehicle_maintenance_order_invalid", nullptr, 0, "回单管理", false},
    {kCmdDelete, "删除", "vehicle_maintenance_order_delete", nullptr, 0, "回单管理", false},
};

const FleetMasterListShape kOrderShape = {CRZFleetVehicleMaintenanceOrderMgSubDlg::kList,
                                        "ui_table_vehicle_maintenance_order",
                                        "维修记录:",
                                        kOrderBar,
                                        std::size(kOrderBar),
                                        kOrderButtons,
                                        std::size(kOrderButtons),
                                        "维修时间从:",
                                        true,
                                        true};

} // namespace

CRZFleetVehicleMaintenanceOrderMgSubDlg::CRZFleetVehicleMaintenanceOrderMgSubDlg(CWnd* pParentWnd)
    : CRZFleetMainClientSubDlg(pParentWnd)
{
    m_tableName = "VEHICLE_MAINTENANCE_ORDER";
    m_mainListName = kList;
    m_stateField = "maintenance_state";
    m_apiPaths[kPathMainQuery] = "/api/v1/VehicleMaintenanceOrder/query";
    m_apiPaths[kPathInvalidate] = "/api/v1/VehicleMaintenanceOrder/invalid";
    m_apiPaths[kPathDelete] = "/api/v1/VehicleMaintenanceOrder/delete";
    m_apiPaths[kPathVehicleLookup] = "/api/v1/queryMaintenanceVehicle";
    m_profileSection = "/tms/vehicle_maintenance_mg";
}

BOOL CRZFleetVehicleMaintenanceOrderMgSubDlg::OnInitDialog()
{
    CRZFleetMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("vehicle_maintenance_order", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Invalidate();
    }
    QueryVehicleNumberCondition();
    UpdateButtons();
    return TRUE;
}

void CRZFleetVehicleMaintenanceOrderMgSubDlg::OnLayout()
{
    (void)LayoutFleetMasterList(*this, kOrderShape);
    CRZFleetMainClientSubDlg::OnLayout();
}

void CRZFleetVehicleMaintenanceOrderMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = theTableContainer.FindUITable("ui_table_vehicle_maintenance_order");
    for (const char* name : {"maintenance_time", "number", "maintenance_state", "customer_number", "customer_name",
                             "customer_phone", "vehicle_number", "vehicle_brand", "vehicle_model", "mileage",
                             "major_name", "end_time", "op_name", "cashier", "man_fee", "parts_fee", "other_fee",
                             "total_fee", "remark"})
        (void)AddTableItem(list, table, name);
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
