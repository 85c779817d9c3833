#include "Tavo/fleet/devices/RZLocationDeviceMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/FleetRowEditor.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

namespace
{

const QueryFieldDef kDeviceBar[] = {
    {.name = "device_id", .caption = "设备号:"},
    {.name = "vehicle_number", .caption = "车牌:"},
    {.name = "device_state",
     .caption = "状态:",
     .kind = "combo",
     .captionLess = 30,
     .constantType = "device_state"},
};

// 停用 stands a little apart from 新建 and 删除; 删除, 停用 and 启用 follow the current row's state
// alone, ticks play no part.
const ToolButtonDef kDeviceTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "location_device_new"},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "location_device_delete",
     .enable = ToolEnable::WhenField,
     .field = "device_state",
     .value = "disabled",
     .roomAfter = 20},
    {.id = kCmdDisable,
     .caption = "停用",
     .right = "location_device_disable",
     .enable = ToolEnable::WhenField,
     .field = "device_state",
     .value = "enabled"},
    {.id = kCmdEnable,
     .caption = "启用",
     .right = "location_device_enable",
     .enable = ToolEnable::WhenField,
     .field = "device_state",
     .value = "disabled"},
};

const ApiPathDef kDevicePaths[] = {
    {kPathMainQuery, "/api/queryLocationDevice"},
    {kPathDelete, CRZLocationDeviceMgSubDlg::kDeletePath},
    {kPathEnableUsed, "/api/enableLocationDevice"},
    {kPathDisable, "/api/disableLocationDevice"},
};

const char* const kDeviceEvents[] = {"rz_location_device"};

const ListPageDef kDevicePage = FleetRaisedGridListForm({
    .table = "RZ_LOCATION_DEVICE",
    .mainList = CRZLocationDeviceMgSubDlg::kList,
    .uiTable = "ui_table_rz_location_device",
    .caption = "设备列表:",
    .stateField = "device_state",
    .profileSection = "/location_device_mg",
    .paths = kDevicePaths,
    .events = kDeviceEvents,
    .tools = kDeviceTools,
    .queryFields = kDeviceBar,
    .excel = {.kind = 1},
});

} // namespace

CRZLocationDeviceMgSubDlg::CRZLocationDeviceMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kDevicePage)
{
}

void CRZLocationDeviceMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenLocationDeviceDlg(3);
}

void CRZLocationDeviceMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenLocationDeviceDlg(1);
}

CString CRZLocationDeviceMgSubDlg::DeleteQuestion(const CString& deviceIdUtf8)
{
    CString device = deviceIdUtf8;
    Utf8ToGbk(device);
    // The device number is only ever an argument: a '%' in it stays text.
    CString question;
    if (device.IsEmpty())
        question = "    您真的要删除该设备吗?";
    else
        question.Format("    您真的要删除设备号为【%s】的设备吗? ", device.GetString());
    return question + " 删除后将不能恢复!";
}

void CRZLocationDeviceMgSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CControlItem* list = FindItem(kList);
    if (m_apiPaths[kPathDelete].IsEmpty() || list == nullptr || GetMainListControl() == nullptr ||
        GetMainListControl()->GetSafeHwnd() == nullptr)
        return;
    if (GetMainListCheckedCount() > 0)
        return;
    const CRZTable* row = GetCurrentRecord(list);
    if (row == nullptr || row->GetValue("device_state") != "disabled" ||
        !IsPositiveIntString(row->GetValue("id").str()))
        return;
    // Copied before the question: a reply may refill the list while it is open.
    const CString deviceId = row->GetValue("device_id");
    CAPPParamItem params;
    params.AddChild("items", "")->AddObject("item")->AddChild("id", row->GetValue("id").str());
    if (AskYesNo(DeleteQuestion(deviceId)) != 1)
        return;
    (void)PostSave(m_apiPaths[kPathDelete], kList, &params, 0);
}

void CRZLocationDeviceMgSubDlg::OpenLocationDeviceDlg(int kind)
{
    const bool newDevice = kind == 1;
    OpenFleetRowEditor(*this, kList, "CRZLocationDeviceDlg", newDevice, CSize(400, newDevice ? 320 : 500));
}

template <>
const PageRegistration kPageRegistration<CRZLocationDeviceMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {
        .id = 242,
        .keys = "vehicle_mg",
        .title = "定位设备",
        .className = "CRZLocationDeviceMgSubDlg",
        .tile = {.icon = 376, .iconColor = kPaletteDodgerBlue2Tile, .keys = "location_device_mg"}};
    RegisterPage<CRZLocationDeviceMgSubDlg>(kRow);
}};
