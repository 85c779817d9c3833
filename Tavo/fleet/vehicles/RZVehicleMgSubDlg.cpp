#include "Tavo/fleet/vehicles/RZVehicleMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/fleet/vehicles/VehicleListRules.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <vector>

namespace
{

bool CanSetPositioning(const CRZTable* row)
{
    return VehicleCommandsFor(row).setPositioning;
}

bool CanStopPositioning(const CRZTable* row)
{
    return VehicleCommandsFor(row).stopPositioning;
}

bool CanBindDevice(const CRZTable* row)
{
    return VehicleCommandsFor(row).bindDevice;
}

bool CanUnbindDevice(const CRZTable* row)
{
    return VehicleCommandsFor(row).unbindDevice;
}

const QueryFieldDef kVehicleBar[] = {
    {.name = "driver_name", .caption = "司机姓名:"},
    {.name = "vehicle_number", .caption = "车牌号码:"},
};

// 新建 and 删除 always; the positioning commands by the current row. 绑定设备 stands a little
// apart from the positioning pair.
const ToolButtonDef kVehicleTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "vehicle_new"},
    {.id = kCmdDelete, .caption = "删除", .right = "vehicle_delete"},
    {.id = kCmdStartPositioning,
     .caption = "设置定位",
     .right = "vehicle_location_set",
     .handler = PageCommand(&CRZVehicleMgSubDlg::OpenLocationSetDlg),
     .enable = ToolEnable::ByRule,
     .rule = CanSetPositioning},
    {.id = kCmdStopPositioning,
     .caption = "停用定位",
     .right = "vehicle_location_stop",
     .handler = PageCommand(&CRZVehicleMgSubDlg::StopPositioning),
     .enable = ToolEnable::ByRule,
     .rule = CanStopPositioning,
     .roomAfter = 20},
    {.id = kCmdBindDevice,
     .caption = "绑定设备",
     .right = "location_device_bind",
     .handler = PageCommand(&CRZVehicleMgSubDlg::OpenBindDeviceDlg),
     .enable = ToolEnable::ByRule,
     .rule = CanBindDevice},
    {.id = kCmdUnbindDevice,
     .caption = "解绑设备",
     .right = "location_device_unbind",
     .handler = PageCommand(&CRZVehicleMgSubDlg::UnbindDevice),
     .enable = ToolEnable::ByRule,
     .rule = CanUnbindDevice},
};

const ApiPathDef kVehiclePaths[] = {
    {kPathMainQuery, "/api/queryVehicle"},
    {kPathImport, "/api/insertVehicle"},
    {kPathDelete, "/api/deleteVehicle"},
};

const char* const kVehicleEvents[] = {"rz_vehicle"};

const ListPageDef kVehicleListPage = FleetRaisedGridListForm({
    .table = "VEHICLE_INFO",
    .mainList = CRZVehicleMgSubDlg::kList,
    .uiTable = "ui_table_vehicle",
    .caption = "车辆列表:",
    .profileSection = "/vehicle_mg",
    .paths = kVehiclePaths,
    .events = kVehicleEvents,
    .tools = kVehicleTools,
    .queryFields = kVehicleBar,
    .excel = {.importKind = "vehicle", .importUITable = "ui_table_vehicle"},
    .deleteInvalidOnly = false,
    // Each vehicle with its driver and positioning parts.
    .queryType = "driver|location",
});

} // namespace

CRZVehicleMgSubDlg::CRZVehicleMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kVehicleListPage)
{
}

void CRZVehicleMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenVehicleInfoDlg(3);
}

void CRZVehicleMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenVehicleInfoDlg(1);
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
        if (IsPositiveIntString(vehicleId.str()) &&
            IsPositiveIntString(row->GetValue("service_account_id").str()))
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
    OpenForCurrentVehicle("CRZVehicleBindDeviceDlg", 400, 320);
}

void CRZVehicleMgSubDlg::OpenLocationSetDlg()
{
    OpenForCurrentVehicle("CRZVehicleLocationSetDlg", 560, 560);
}

void CRZVehicleMgSubDlg::OpenForCurrentVehicle(const char* className, int width, int height)
{
    const CRZTable* row = CurrentVehicle();
    if (row == nullptr)
        return;
    const CSize size = FitSizeToScreen(width, height);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal(className, args);
}

template <>
const PageRegistration kPageRegistration<CRZVehicleMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 226,
                                       .keys = "vehicle_mg",
                                       .title = "车辆管理",
                                       .className = "CRZVehicleMgSubDlg",
                                       .tile = {.icon = 380, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZVehicleMgSubDlg>(kRow);
}};
