// The stock-out order list: configuration, query bar, default columns, action buttons, the
// batch menu and the commands the page handles itself.

#include "Tavo/wms/orders/RZWMSOrderOutMgSubDlg.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/CodePage.h"
#include "platform/Menu.h"
#include "src/ParamItem.h"

#include <mutex>
#include <string>
#include <utility>

namespace
{

// The menu resource whose first pop-up is the batch menu of button 1693.
constexpr UINT kBatchMenu = 499;

constexpr const char* kOutColumns[] = {
    "making_time", "op_time",        "note_number",   "warehouse_name", "order_type", "wms_type",
    "wms_order_state", "prt_cnt",    "customer_name", "delivery_type",  "quantity",   "total_piece",
    "total_weight", "total_volume",  "remark",        "created_time"};

using Rule = CRZWMSOrderMgSubDlg::ButtonRule;
constexpr CRZWMSOrderMgSubDlg::OrderActionButton kOutButtons[] = {
    {1554, "ASN出库", false, false, Rule::kRightAsn, "wms_order_out_insert"},
    {kCmdNew, "新建", false, false, Rule::kRightNew, "wms_order_out_insert"},
    {kCmdInvalidate, "作废", false, false, Rule::kRight, "wms_order_out_invalid"},
    {kCmdDelete, "删除", false, false, Rule::kRight, "wms_order_out_delete"},
    {kCmdSuspend, "中止", false, true, Rule::kRight, "wms_order_out_break"},
    {kCmdCancelSuspend, "取消中止", false, false, Rule::kRight, "wms_order_out_unbreak"},
    {kCmdStockOut, "出库", false, false, Rule::kRight, "wms_order_out"},
    {kCmdCancelStockOut, "取消出库", false, false, Rule::kRight, "wms_order_unout"},
    {kCmdVerify, "审核", false, false, Rule::kRight, "wms_order_out_verify"},
    {kCmdUnverify, "取消审核", true, false, Rule::kRight, "wms_order_out_unverify"},
    {1487, "转运单", true, true, Rule::kRight, "wms_order_out_sordeer"},
    {kCmdApprove, "批准放行", true, false, Rule::kRight, "guard_wms_out_pass_approve"},
    {1693, "批量操作", false, false, Rule::kAlways, nullptr},
    {1689, "重算PWV", true, false, Rule::kRight, "wms_order_out_pwv_calc"},
    {kCmdCalculateFees, "计算出库费", true, false, Rule::kRight, "wms_order_out_charge_calc"},
};

void RegisterBatchMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "BATCH";
        popup.items = {{MF_STRING, 33216, "一键下架", {}},
                       {MF_STRING, 33217, "取消一键下架", {}},
                       {MF_SEPARATOR, 0, "", {}},
                       {MF_STRING, 33179, "批量打印送货单", {}},
                       {MF_STRING, 33180, "批量打印出库单", {}}};
        RegisterMenuResource(kBatchMenu, {std::move(popup)});
    });
}

bool IsWaitingOut(const CRZTable& record)
{
    return record.GetValue("wms_order_state") == "waiting";
}

bool IsDoneOut(const CRZTable& record)
{
    return record.GetValue("wms_order_state") == "done";
}

bool IsDoneUnverifiedOut(const CRZTable& record)
{
    return IsDoneOut(record) && record.GetValue("is_verified") != "1";
}

bool AnyOutOrder(const CRZTable& /*record*/)
{
    return true;
}

} // namespace

CRZWMSOrderOutMgSubDlg::CRZWMSOrderOutMgSubDlg(CWnd* pParentWnd) : CRZWMSOrderMgSubDlg(pParentWnd)
{
    m_apiPaths[kPathMainQuery] = "/api/v1/wms/out/query";
    m_apiPaths[kPathInvalidate] = "/api/v1/wms/out/invalid";
    m_apiPaths[kPathDelete] = "/api/v1/wms/out/delete";
    m_apiPaths[kPathVerify] = "/api/v1/wms/out/verify";
    m_apiPaths[kPathUnverify] = "/api/v1/wms/out/unverify";
    m_apiPaths[kPathImport] = "/api/v1/wms/out/import";
    m_mainListName = "wms_out_order_mg_table";
    m_tableName = "WMS_ORDER";
    m_stateField = "wms_order_state";
    m_keyColumn = "number";
    orderKind = "out";
    m_importKind = "wms_order_out";
    m_importUITable = "ui_table_wms_order_out_goods_list";
}

CRZWMSOrderOutMgSubDlg::~CRZWMSOrderOutMgSubDlg() = default;

BOOL CRZWMSOrderOutMgSubDlg::OnInitDialog()
{
    (void)CRZWMSOrderMgSubDlg::OnInitDialog();
    InitOrderListPage();
    return TRUE;
}

void CRZWMSOrderOutMgSubDlg::OnLayout()
{
    // The customer combo has no lookup table here: the service query of the start fills it.
    static constexpr OrderQueryBar kBar{"out",           "出库日期从:",           nullptr,
                                        "wms_out_order_state", "ui_table_wms_order_out", "出库单列表:"};
    CControlItem* list = LayoutOrderQueryBar(kBar);
    AddLayoutButtons(list, true);
    // On this page the Excel buttons come after the action buttons.
    AddActionButtons(list);
    AddExcelButtons(list, 3, list->value_rc.top, 0, 1402, 1402, 1933, GetSafeHwnd() != nullptr);
    ShowExcelButtonsPastActionRow(list);
    CRZWMSOrderMgSubDlg::OnLayout();
}

void CRZWMSOrderOutMgSubDlg::BuildListColumns(CControlItem* list)
{
    AddOrderListColumns(list, kOutColumns);
}

void CRZWMSOrderOutMgSubDlg::AddActionButtons(CControlItem* list)
{
    AddOrderActionButtons(list, kOutButtons);
}

void CRZWMSOrderOutMgSubDlg::UpdateButtons()
{
    CRZWMSOrderMgSubDlg::UpdateButtons();
}

int CRZWMSOrderOutMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdApprove:
        ApproveRelease();
        return 1;
    case 1399:
        RunStorageFeeJob("您确认要重新计算所有出库单的存储费吗？", "/api/v1/wms/out/storage/calc");
        return 1;
    case 1487:
        PostChosenOrders(IsDoneUnverifiedOut, IsDoneOut, "的出库单做【转运单】操作吗？",
                         "单出库单做【转运单】操作吗？", "/api/v1/wms/out/sorder");
        return 1;
    case kCmdStockOut:
        PostChosenOrders(IsWaitingOut, IsWaitingOut, "的出库单做【出库】操作吗？", "单出库单做【出库】操作吗？",
                         "/api/v1/wms/out/out");
        return 1;
    case 1554:
        OpenWmsOrderDlg(1, "out", "ot1", "A");
        return 1;
    case kCmdCancelStockOut:
        PostChosenOrders(IsDoneUnverifiedOut, IsDoneOut, "的出库单做【取消出库】操作吗？",
                         "单出库单做【取消出库】操作吗？", "/api/v1/wms/out/unout");
        return 1;
    case 1624:
        return 1;
    case 1689:
        PostChosenOrders(AnyOutOrder, AnyOutOrder, "的出库单做【重新重量体积】操作吗？",
                         "的出库单做【重新重量体积】操作吗？", "/api/calcWMSOrderOutPWV");
        return 1;
    case 1693:
        ShowBatchMenu();
        return 1;
    case kCmdNew:
        OpenWmsOrderDlg(1, "out", "ot1", "D");
        return 1;
    case kCmdView:
        OpenWmsOrderDlg(3, "out", "", "D");
        return 1;
    case 33216:
        PostChosenOrders(IsWaitingOut, IsWaitingOut, "的出库单做【一键下架】操作吗？",
                         "单出库单做【一键下架】操作吗？", "/api/v1/wms/off");
        return 1;
    case 33217:
        PostChosenOrders(IsWaitingOut, IsWaitingOut, "的出库单做【取消一键下架】操作吗？",
                         "单出库单做【取消一键下架】操作吗？", "/api/v1/wms/unoff");
        return 1;
    default:
        return CRZWMSOrderMgSubDlg::OnCommandId(code, id);
    }
}

void CRZWMSOrderOutMgSubDlg::ApproveRelease()
{
    CControlItem* list = FindItem(m_mainListName);
    if (!list)
        return;
    // Only the current row counts; ticked rows are not looked at.
    const CRZTable* record = GetCurrentRecord(list);
    if (!record || record->GetValue("veh_status") != "ES")
        return;
    const std::string question =
        "您确认要批准放行【" + platform::Utf8ToGbkString(record->GetValue("vehicle_number").str()) + "】吗？";
    if (AskYesNo(question.c_str()) != 1)
        return;
    CAPPParamItem params;
    params.AddChild("items", "")->AddChild("item", "")->AddChild("id", record->GetValue("id").str());
    PostSave("/api/approveWMSOrderOutPass", m_mainListName, &params, 0);
}

bool CRZWMSOrderOutMgSubDlg::BuildBatchMenu(CMenu& menu) const
{
    RegisterBatchMenu();
    if (!menu.LoadMenu(kBatchMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return false;
    if (!HasPermission("wms_order_off"))
        EnableMenuItem(popup, 33216, MF_BYCOMMAND | MF_GRAYED);
    if (!HasPermission("wms_order_unoff"))
        EnableMenuItem(popup, 33217, MF_BYCOMMAND | MF_GRAYED);
    return true;
}

void CRZWMSOrderOutMgSubDlg::ShowBatchMenu()
{
    CControlItem* button = FindItemById(1693);
    if (!button || !button->window || !button->window->GetSafeHwnd())
        return;
    CMenu menu;
    if (!BuildBatchMenu(menu))
        return;
    CRect rect;
    button->window->GetWindowRect(&rect);
    // The chosen command comes back to this page as a command.
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, rect.left, rect.bottom + 2, this);
    menu.DestroyMenu();
}

void CRZWMSOrderOutMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenWmsOrderDlg(3, "out", "", "D");
}

void CRZWMSOrderOutMgSubDlg::OnModify(int /*code*/, int /*id*/)
{
    OpenWmsOrderDlg(2, "out", "", "D");
}
