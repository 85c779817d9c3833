#include "Tavo/fleet/devices/RZLocationDeviceMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/masterdata/FleetMasterListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/Encoding.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <iterator>

namespace
{

const FleetMasterBarField kDeviceBar[] = {
    {"device_id", "edit", "设备号:"},
    {"vehicle_number", "edit", "车牌:"},
    {.name = "device_state", .kind = "combo", .caption = "状态:", .chooseOnly = true, .constantType = "device_state",
     .captionTrim = 30},
};

// 停用 stands a little apart from 新建 and 删除.
const FleetListButton kDeviceButtons[] = {
    {kCmdNew, "新建", "location_device_new", nullptr, 0, "回单管理", false},
    {kCmdDelete, "删除", "location_device_delete", nullptr, 0, "回单管理", false},
    {kCmdDisable, "停用", "location_device_disable", nullptr, 20, "回单管理", false},
    {kCmdEnable, "启用", "location_device_enable", nullptr, 0, "回单管理", false},
};

FleetMasterListShape DeviceListShape()
{
    return {CRZLocationDeviceMgSubDlg::kList, "ui_table_rz_location_device", "设备列表:", kDeviceBar,
            std::size(kDeviceBar), kDeviceButtons, std::size(kDeviceButtons)};
}

} // namespace

CRZLocationDeviceMgSubDlg::CRZLocationDeviceMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_LOCATION_DEVICE";
    m_mainListName = kList;
    m_stateField = "device_state";
    m_apiPaths[kPathMainQuery] = "/api/queryLocationDevice";
    m_apiPaths[kPathDelete] = kDeletePath;
    m_apiPaths[kPathEnableUsed] = "/api/enableLocationDevice";
    m_apiPaths[kPathDisable] = "/api/disableLocationDevice";
    m_profileSection = "/location_device_mg";
}

BOOL CRZLocationDeviceMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_location_device", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZLocationDeviceMgSubDlg::OnLayout()
{
    (void)LayoutFleetMasterList(*this, DeviceListShape());
    CRZMainClientSubDlg::OnLayout();
}

void CRZLocationDeviceMgSubDlg::UpdateButtons()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const CString state = row != nullptr ? row->GetValue("device_state") : CString();
    EnableItemById(kCmdDelete, state == "disabled" ? TRUE : FALSE);
    EnableItemById(kCmdEnable, state == "disabled" ? TRUE : FALSE);
    EnableItemById(kCmdDisable, state == "enabled" ? TRUE : FALSE);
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
    if (row == nullptr || row->GetValue("device_state") != "disabled" || !IsPositiveIntString(row->GetValue("id").str()))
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
    DialogOpenArgs args;
    args.owner = this;
    args.width = 400;
    if (kind == 1) {
        args.height = 320;
        args.newRecord = true;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (row == nullptr)
            return;
        args.height = 500;
        args.SetField("id", row->GetValue("id"));
    }
    (void)OpenDialogModal("CRZLocationDeviceDlg", args);
}
