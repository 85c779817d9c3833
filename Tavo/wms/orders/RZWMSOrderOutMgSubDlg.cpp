// The stock-out order list's row: paths, query bar, default columns, action buttons and the
// state actions; and the release and the batch menu of its own.

#include "Tavo/wms/orders/RZWMSOrderOutMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"

#include <mutex>
#include <string>
#include <utility>

namespace
{

// The menu resource whose first pop-up is the batch menu of button 1693.
constexpr UINT kBatchMenu = 499;

constexpr const char* kOutColumns[] = {"making_time",   "op_time",       "note_number",     "warehouse_name",
                                       "order_type",    "wms_type",      "wms_order_state", "prt_cnt",
                                       "customer_name", "delivery_type", "quantity",        "total_piece",
                                       "total_weight",  "total_volume",  "remark",          "created_time"};

// The action row; 中止 and 转运单 stand 8 px further on, whether the button before shows or not.
const ToolButtonDef kOutButtons[] = {
    {.id = kCmdAsnOrder, .caption = "ASN出库", .right = "wms_order_out_insert", .shownWhen = TakesAsnOrders},
    {.id = kCmdNew, .caption = "新建", .right = "wms_order_out_insert", .shownWhen = TakesDirectOrders},
    {.id = kCmdInvalidate, .caption = "作废", .right = "wms_order_out_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_order_out_delete", .roomAfter = 8},
    {.id = kCmdSuspend, .caption = "中止", .right = "wms_order_out_break"},
    {.id = kCmdCancelSuspend, .caption = "取消中止", .right = "wms_order_out_unbreak"},
    {.id = kCmdStockOut, .caption = "出库", .right = "wms_order_out"},
    {.id = kCmdCancelStockOut, .caption = "取消出库", .right = "wms_order_unout"},
    {.id = kCmdVerify, .caption = "审核", .right = "wms_order_out_verify"},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "wms_order_out_unverify",
     .padded = true,
     .roomAfter = 8},
    {.id = kCmdTransferWaybill, .caption = "转运单", .right = "wms_order_out_sordeer", .padded = true},
    {.id = kCmdApprove, .caption = "批准放行", .right = "guard_wms_out_pass_approve", .padded = true},
    {.id = kCmdBatchActions, .caption = "批量操作"},
    {.id = kCmdRecalculatePwv, .caption = "重算PWV", .right = "wms_order_out_pwv_calc", .padded = true},
    {.id = kCmdCalculateFees, .caption = "计算出库费", .right = "wms_order_out_charge_calc", .padded = true},
};

void RegisterBatchMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "BATCH";
        popup.items = {{MF_STRING, kCmdMenuTakeOff, "一键下架", {}},
                       {MF_STRING, kCmdMenuUndoTakeOff, "取消一键下架", {}},
                       {MF_SEPARATOR, 0, "", {}},
                       {MF_STRING, kCmdMenuPrintDeliveryNote, "批量打印送货单", {}},
                       {MF_STRING, kCmdMenuPrintStockOutNote, "批量打印出库单", {}}};
        RegisterMenuResource(kBatchMenu, {std::move(popup)});
    });
}

// 33216 and 33217 come from the batch menu.
constexpr WmsChosenOrderPost kOutPosts[] = {
    {kCmdTransferWaybill, IsDoneUnverifiedStockOrder, IsDoneStockOrder, "的出库单做【转运单】操作吗？",
     "单出库单做【转运单】操作吗？", "/api/v1/wms/out/sorder"},
    {kCmdStockOut, IsWaitingStockOrder, IsWaitingStockOrder, "的出库单做【出库】操作吗？",
     "单出库单做【出库】操作吗？", "/api/v1/wms/out/out"},
    {kCmdCancelStockOut, IsDoneUnverifiedStockOrder, IsDoneStockOrder, "的出库单做【取消出库】操作吗？",
     "单出库单做【取消出库】操作吗？", "/api/v1/wms/out/unout"},
    {kCmdRecalculatePwv, AnyStockOrder, AnyStockOrder, "的出库单做【重新重量体积】操作吗？",
     "的出库单做【重新重量体积】操作吗？", "/api/calcWMSOrderOutPWV"},
    {kCmdMenuTakeOff, IsWaitingStockOrder, IsWaitingStockOrder, "的出库单做【一键下架】操作吗？",
     "单出库单做【一键下架】操作吗？", "/api/v1/wms/off"},
    {kCmdMenuUndoTakeOff, IsWaitingStockOrder, IsWaitingStockOrder, "的出库单做【取消一键下架】操作吗？",
     "单出库单做【取消一键下架】操作吗？", "/api/v1/wms/unoff"},
};

constexpr int kOutSwallowed[] = {kCmdStockOutIgnored};

const ApiPathDef kOutPaths[] = {
    {kPathMainQuery, "/api/v1/wms/out/query"},   {kPathInvalidate, "/api/v1/wms/out/invalid"},
    {kPathDelete, "/api/v1/wms/out/delete"},     {kPathVerify, "/api/v1/wms/out/verify"},
    {kPathUnverify, "/api/v1/wms/out/unverify"}, {kPathImport, "/api/v1/wms/out/import"},
};

// Saves and state actions on warehouse orders anywhere in the program refresh the list.
const char* const kOutEvents[] = {"wms_order"};

// The date range asks by the time the user picks, making or stock-out time.
const char* const kOutTimeKinds[] = {"making_time", "制单日期从:", "op_time", "出库日期从:", nullptr};

// The customer combo has no lookup table here: the service query of the start fills it.
const QueryFieldDef kOutQueryFields[] = {
    kStockOrderNumberField,
    StockOrderCustomerField(nullptr),
    StockOrderStateField("wms_out_order_state"),
};

const WmsStockOrderListVariant kStockOut = {
    .kind = "out",
    .page = {.table = "WMS_ORDER",
             .mainList = "wms_out_order_mg_table",
             .uiTable = "ui_table_wms_order_out",
             .caption = "出库单列表:",
             .stateField = "wms_order_state",
             .paths = kOutPaths,
             .events = kOutEvents,
             .tools = kOutButtons,
             .queryFields = kOutQueryFields,
             .columns = kOutColumns,
             .layout = ListLayout::Own,
             .excel = {.importKind = "wms_order_out", .importUITable = "ui_table_wms_order_out_goods_list"},
             .baseButtonRules = true,
             .uneditableGrid = true,
             .lookups = {.customers = true},
             .timeKinds = kOutTimeKinds,
             .ownToolRow = true},
    .excelBeforeActions = false,
    .newOrderType = "ot1",
    .storageFeeQuestion = "您确认要重新计算所有出库单的存储费吗？",
    .storageFeePath = "/api/v1/wms/out/storage/calc",
    .posts = kOutPosts,
    .warehousePosts = {},
    .swallowed = kOutSwallowed,
};

} // namespace

CRZWMSOrderOutMgSubDlg::CRZWMSOrderOutMgSubDlg(CWnd* pParentWnd)
    : CRZWMSStockOrderListPage(pParentWnd, kStockOut)
{
}

int CRZWMSOrderOutMgSubDlg::OnCommandId(int code, int id)
{
    if (ToolRefused(kOutButtons, id))
        return 1;
    switch (id) {
    case kCmdApprove:
        ApproveRelease();
        return 1;
    case kCmdBatchActions:
        ShowBatchMenu();
        return 1;
    default:
        return CRZWMSStockOrderListPage::OnCommandId(code, id);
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
        EnableMenuItem(popup, kCmdMenuTakeOff, MF_BYCOMMAND | MF_GRAYED);
    if (!HasPermission("wms_order_unoff"))
        EnableMenuItem(popup, kCmdMenuUndoTakeOff, MF_BYCOMMAND | MF_GRAYED);
    return true;
}

void CRZWMSOrderOutMgSubDlg::ShowBatchMenu()
{
    CControlItem* button = FindItemById(kCmdBatchActions);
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

template <>
const PageRegistration kPageRegistration<CRZWMSOrderOutMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 120,
                                       .keys = "wms_order_out_mg",
                                       .title = "出库单",
                                       .width = 80,
                                       .className = "CRZWMSOrderOutMgSubDlg",
                                       .tile = {.icon = 405, .iconColor = kPaletteTurquoiseTile}};
    RegisterPage(kRow, [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSOrderOutMgSubDlg(nullptr));
    });
}};
