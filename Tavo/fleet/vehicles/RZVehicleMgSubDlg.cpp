#include "Tavo/fleet/vehicles/RZVehicleMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/fleet/vehicles/VehicleListRules.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <iterator>
#include <vector>

namespace
{

const FleetMasterBarField kVehicleBar[] = {{"driver_name", "edit", "司机姓名:"}, {"vehicle_number", "edit", "车牌号码:"}};

// 绑定设备 stands a little apart from the positioning pair.
const FleetListButton kVehicleButtons[] = {
    {kCmdNew, "新建", "vehicle_new", nullptr, 0, "回单管理", false},
    {kCmdDelete, "删除", "vehicle_delete", nullptr, 0, "回单管理", false},
    {1460, "设置定位", "vehicle_location_set", nullptr, 0, "回单管理", false},
    {1461, "停用定位", "vehicle_location_stop", nullptr, 0, "回单管理", false},
    {kCmdBindDevice, "绑定设备", "location_device_bind", nullptr, 20, "回单管理", false},
    {kCmdUnbindDevice, "解绑设备", "location_device_unbind", nullptr, 0, "回单管理", false},
};

FleetMasterListShape VehicleListShape()
{
    FleetMasterListShape shape = {CRZVehicleMgSubDlg::kList, "ui_table_vehicle", "车辆列表:", kVehicleBar,
                                  std::size(kVehicleBar), kVehicleButtons, std::size(kVehicleButtons)};
    shape.excelKind = 3;
    return shape;
}

} // namespace

CRZVehicleMgSubDlg::CRZVehicleMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "VEHICLE_INFO";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryVehicle";
    m_apiPaths[kPathImport] = "/api/insertVehicle";
    m_apiPaths[kPathDelete] = "/api/deleteVehicle";
    m_importKind = "vehicle";
    m_importUITable = "ui_table_vehicle";
    m_profileSection = "/vehicle_mg";
    m_deleteInvalidOnly = false;
    // The list shows the driver and positioning parts of each vehicle.
    m_queryType = "driver|location";
}

BOOL CRZVehicleMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_vehicle", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZVehicleMgSubDlg::OnLayout()
{
    (void)LayoutFleetMasterList(*this, VehicleListShape());
    CRZMainClientSubDlg::OnLayout();
}

void CRZVehicleMgSubDlg::UpdateButtons()
{
    const CRZTable* row = CurrentVehicle();
    const VehicleCommandStates states = VehicleCommandsFor(row);
    EnableItemById(1460, states.setPositioning ? TRUE : FALSE);
    EnableItemById(1461, states.stopPositioning ? TRUE : FALSE);
    EnableItemById(kCmdBindDevice, states.bindDevice ? TRUE : FALSE);
    EnableItemById(kCmdUnbindDevice, states.unbindDevice ? TRUE : FALSE);
}

void CRZVehicleMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenVehicleInfoDlg(3);
}

void CRZVehicleMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenVehicleInfoDlg(1);
}

int CRZVehicleMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case 1460:
        OpenLocationSetDlg();
        return 1;
    case 1461:
        StopPositioning();
        return 1;
    case kCmdBindDevice:
        OpenBindDeviceDlg();
        return 1;
    case kCmdUnbindDevice:
        UnbindDevice();
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZVehicleMgSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row != nullptr)
        MarkVehicleDueDates(*row, theSession);
}

void CRZVehicleMgSubDlg::StopPositioning()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr)
        return;
    std::vector<const CRZTable*> rows;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (grid->GetCheck(rowId, 0) != 0)
            if (const CRZTable* record = grid->GetItemData(rowId))
                rows.push_back(record);
    }
    if (rows.empty())
        if (const CRZTable* current = CurrentVehicle())
            rows.push_back(current);
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    for (const CRZTable* row : rows) {
        const CString vehicleId = row->GetValue("id");
        if (IsPositiveIntString(vehicleId.str()) && IsPositiveIntString(row->GetValue("service_account_id").str()))
            items->AddObject("item")->AddChild("id", vehicleId.str());
    }
    if (!items->children.empty())
        (void)PostSave(kStopPath, kList, &params, 0);
}

void CRZVehicleMgSubDlg::UnbindDevice()
{
    const CRZTable* row = CurrentVehicle();
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    CAPPParamItem params;
    // The service reads this one child by the name "id", so "items" goes as a record, not a
    // list: list elements carry no names, and a list holding a named child is not written at all.
    CAPPParamItem* vehicle = params.AddChild("items", "")->AddObject("id");
    vehicle->AddChild("id", row->GetValue("id").str());
    vehicle->AddChild("department_id", row->GetValue("department_id").str());
    (void)PostSave(kUnbindPath, kList, &params, 0);
}

void CRZVehicleMgSubDlg::OpenBindDeviceDlg()
{
    const CRZTable* row = CurrentVehicle();
    if (row == nullptr)
        return;
    const CSize size = FitSizeToScreen(400, 320);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CRZVehicleBindDeviceDlg", args);
}

void CRZVehicleMgSubDlg::OpenLocationSetDlg()
{
    const CRZTable* row = CurrentVehicle();
    if (row == nullptr)
        return;
    const CSize size = FitSizeToScreen(560, 560);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CRZVehicleLocationSetDlg", args);
}
