// The ownership transfer list: configuration, query bar, default columns, tool bar, the commands
// the page handles itself and the enabling that never lets a ticked row stand in for the current.

#include "Tavo/wms/transfers/RZWMSTransferMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/WarehouseCornerForm.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr const char* kTransferListColumns[] = {"op_time",
                                                "batch_number",
                                                "warehouse_name",
                                                "customer_name",
                                                "to_customer_name",
                                                "warehouse_location_code",
                                                "number",
                                                "model",
                                                "spec",
                                                "batch",
                                                "quantity",
                                                "piece",
                                                "weight",
                                                "volume",
                                                "transfer_fee",
                                                "total_fee",
                                                "remark",
                                                "created_time"};

const ToolButtonDef kTransferTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_transfer_new", .enable = ToolEnable::Always},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "wms_transfer_invalid"},
    // 审核 stands a little apart, whether or not 删除 is shown.
    {.id = kCmdDelete, .caption = "删除", .right = "wms_transfer_delete", .roomAfter = 8},
    {.id = kCmdVerify, .caption = "审核", .right = "wms_transfer_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "wms_transfer_unverify", .padded = true},
    {.id = kCmdCalculateFees,
     .caption = "计算费用",
     .right = "wms_transfer_charge_calc",
     .enable = ToolEnable::Always,
     .padded = true},
};

const ApiPathDef kTransferPaths[] = {
    {kPathMainQuery, "/api/queryWMSTransfer"},   {kPathInvalidate, "/api/invalidWMSTransfer"},
    {kPathDelete, "/api/deleteWMSTransfer"},     {kPathVerify, "/api/verifyWMSTransfer"},
    {kPathUnverify, "/api/unverifyWMSTransfer"},
};

const char* const kTransferEvents[] = {"wms_transfer", "event_department_changed"};

// A customer's own login lists only its transfers: it gets no customer box. The state is typed
// into or picked from the states of stock-in orders.
const QueryFieldDef kTransferBar[] = {
    {.name = "customer_name",
     .caption = "客户:",
     .wide = true,
     .kind = "combo",
     .captionLess = 20,
     .lookupKey = "id",
     .lookupShown = "name",
     .ownField = true,
     .length = 64,
     .notForCustomers = true,
     .lookup = "RZ_CUSTOMER",
     .roomAfter = 6,
     .narrowRoomAfter = 6},
    {.name = "wms_order_state",
     .caption = "状态:",
     .kind = "combo",
     .halfCaption = true,
     .ownField = true,
     .length = 64,
     .valueMore = -20,
     .constantLookup = "wms_in_order_state"},
};

// The list under the bar at the page's corner, without caption or grid colour of its own; the
// tool buttons stand on the caption row just above it, the export button at the row's end; the
// page opens with the list holding the focus.
const ListPageDef kTransferPage{
    .table = "WMS_TRANSFER",
    .mainList = "wms_transfer_mg_table",
    .uiTable = "ui_table_wms_transfer",
    .caption = "过户信息列表:",
    .stateField = "wms_order_state",
    .profileSection = "/wms/transfer_mg",
    .paths = kTransferPaths,
    .events = kTransferEvents,
    .tools = kTransferTools,
    .queryFields = kTransferBar,
    .columns = kTransferListColumns,
    .excel = {.kind = 1},
    .bar = kWarehouseCornerForm.Bar(),
    .flatGrid = false,
    .baseButtonRules = true,
    .dateCaption = "过户日期从:",
    .captionRow = {.listGap = 8, .captionless = true, .excelOnRow = true},
    .toolRow = {.aboveList = 1},
    .ownColumns = true,
    .paletteGridLines = false,
};

} // namespace

CRZWMSTransferMgSubDlg::CRZWMSTransferMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kTransferPage)
{
}

CRZWMSTransferMgSubDlg::~CRZWMSTransferMgSubDlg() = default;

void CRZWMSTransferMgSubDlg::UpdateButtons()
{
    CRZMainClientSubDlg::UpdateButtons();
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = GridOfList(list);
    if (!grid || grid->GetCheckedCount() == 0)
        return;
    // 作废 acts on the current row alone: a ticked row never enables it for another.
    const CRZTable* current = GetCurrentRecord(list);
    const bool qualifies =
        current && current->GetValue("is_invalid") != "1" && current->GetValue("is_verified") != "1";
    if (!qualifies)
        EnableItemById(kCmdInvalidateEntry, FALSE);
}

void CRZWMSTransferMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    if (!HasPermission("wms_transfer_new"))
        return;
    DialogOpenArgs picker = SizedOpenArgs(this, 700, 520);
    CRZTable chosen;
    if (OpenDialogModal("CWarehouseSelectCustomDlg", picker, &chosen) != IDOK)
        return;
    if (chosen.GetValue("id").IsEmpty()) {
        ShowWarning("客户信息选择错误，请选择正确的客户！");
        return;
    }
    DialogOpenArgs args;
    args.owner = this;
    args.mode = 1;
    args.newRecord = true;
    args.SetField("customer_name", chosen.GetValue("name"));
    args.SetField("customer_id", chosen.GetValue("id"));
    const CSize size = FitSizeToScreen(1200, 760);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CRZWMSTransferDlg", args);
}

void CRZWMSTransferMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
    if (!row || row->GetValue("id").IsEmpty())
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.mode = 0;
    args.SetField("id", row->GetValue("id"));
    const CSize size = FitSizeToScreen(1200, 760);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CRZWMSTransferDlg", args);
}

int CRZWMSTransferMgSubDlg::OnCommandId(int code, int id)
{
    // 审核 and 取消审核 are the page's own: their rights are checked here.
    if (ToolRefused(kTransferTools, id))
        return 1;
    if (id == kCmdVerify || id == kCmdUnverify) {
        PostVerification(id == kCmdVerify);
        return 1;
    }
    if (id == kCmdConvert) {
        CAPPParamItem params;
        params.AddChild("warehouse_id", DialogEnvironment().GetCurrentWarehouseId().str());
        PostSave("/api/convertWMSTransfer", m_mainListName, &params, 0);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZWMSTransferMgSubDlg::PostVerification(bool verify)
{
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    // The login's own department goes with each line, whichever department the page shows.
    const std::string department = DialogEnvironment().GetLoginDepartmentId().str();
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& record, bool current) {
        const CString state = record.GetValue(m_stateField);
        const bool inState = verify ? state == "waiting" : (state == "verified" || state == "reject");
        if (!current && !inState)
            return;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", record.GetValue("id").str());
        item->AddChild("department_id", department);
    });
    if (!items->children.empty())
        PostSave(m_apiPaths[verify ? kPathVerify : kPathUnverify], m_mainListName, &params, 0);
}

void CRZWMSTransferMgSubDlg::AdjustLayout(ListLayoutPlan& plan)
{
    plan.dateRoomAfter = 6;
    plan.barWindowsLast = true;
}

template <>
const PageRegistration kPageRegistration<CRZWMSTransferMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 160,
                                       .keys = "wms_transfer_mg",
                                       .title = "过户管理",
                                       .className = "CRZWMSTransferMgSubDlg",
                                       .tile = {.icon = 468, .iconColor = kPaletteOrangeTile}};
    RegisterPage(kRow, [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSTransferMgSubDlg(nullptr));
    });
}};
