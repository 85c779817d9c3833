// The ownership transfer list: configuration, query bar, default columns, tool bar, the commands
// the page handles itself and the enabling that never lets a ticked row stand in for the current.

#include "Tavo/wms/transfers/RZWMSTransferMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr const char* kTransferListColumns[] = {
    "op_time", "batch_number", "warehouse_name", "customer_name", "to_customer_name", "warehouse_location_code",
    "number",  "model",        "spec",           "batch",         "quantity",         "piece",
    "weight",  "volume",       "transfer_fee",   "total_fee",     "remark",           "created_time"};

const ToolButtonDef kTransferTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_transfer_new"},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "wms_transfer_invalid"},
    // 审核 stands a little apart, whether or not 删除 is shown.
    {.id = kCmdDelete, .caption = "删除", .right = "wms_transfer_delete", .roomAfter = 8},
    {.id = kCmdVerify, .caption = "审核", .right = "wms_transfer_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "wms_transfer_unverify", .padded = true},
    {.id = kCmdCalculateFees, .caption = "计算费用", .right = "wms_transfer_charge_calc", .padded = true},
};

const ApiPathDef kTransferPaths[] = {
    {kPathMainQuery, "/api/queryWMSTransfer"},   {kPathInvalidate, "/api/invalidWMSTransfer"},
    {kPathDelete, "/api/deleteWMSTransfer"},     {kPathVerify, "/api/verifyWMSTransfer"},
    {kPathUnverify, "/api/unverifyWMSTransfer"},
};

const char* const kTransferEvents[] = {"wms_transfer", "event_department_changed"};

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
    .columns = kTransferListColumns,
    .layout = ListLayout::Own,
    .flatGrid = false,
    .baseButtonRules = true,
};

CControlItem* TransferBarChild(CControlItem& bar, const char* name, const char* caption, int length)
{
    if (CControlItem* child = bar.FindItemSz(name))
        return child;
    return bar.AddItem(name, caption, "", "string", "combo", length);
}

} // namespace

CRZWMSTransferMgSubDlg::CRZWMSTransferMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kTransferPage) {}

CRZWMSTransferMgSubDlg::~CRZWMSTransferMgSubDlg() = default;

void CRZWMSTransferMgSubDlg::OnLayout()
{
    const int L = FitLabelWidth(80);
    const int D = FitDateWidth(100);
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int h = m_queryItemHeight - 10;

    CControlItem* bar = ListQueryBar(*this);
    int x = left + AddDateRange(bar, "过户日期从:", L, D, left, top, h, false) + 6;
    if (DialogEnvironment().GetUserType() != "custom") {
        CControlItem* customer = TransferBarChild(*bar, "customer_name", "客户:", 64);
        customer->table_name = "RZ_CUSTOMER";
        customer->table_code_item_name = "id";
        customer->table_descr_item_name = "name";
        customer->name_rc = CRect(x, top, x + L - 20, top + h);
        customer->value_rc = CRect(x + L - 20, top, x + L - 20 + D * 3 / 2, top + h);
        x = customer->value_rc.right + 6;
    }
    CControlItem* state = TransferBarChild(*bar, "wms_order_state", "状态:", 64);
    state->table_name = "RZ_CONSTANT";
    state->table_code_item_name = "code";
    state->table_descr_item_name = "descr";
    state->table_type_item_name = "type";
    state->table_type_item_value = "wms_in_order_state";
    state->name_rc = CRect(x, top, x + L / 2, top + h);
    state->value_rc = CRect(x + L / 2, top, x + L / 2 + D - 20, top + h);
    AddQueryButtons(state->value_rc.right + 8, top, h);

    const int y = top + m_queryItemHeight + 26;
    CControlItem* list = PlaceListItem(m_mainListName, kTransferPage.uiTable, m_tableName, kTransferPage.caption,
                                       kFmtOwnColumns | kFmtListCheckBoxes, left, y);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    int width = 60;
    int height = 22;
    const int toolsTop = MeasureButtonText("small_button", "回单管理", width, height, list);
    (void)PlaceToolButtons(*this, list->value_rc.left + 10, toolsTop, kTransferTools);
    CRZMainClientSubDlg::OnLayout();
}

void CRZWMSTransferMgSubDlg::UpdateButtons()
{
    CRZMainClientSubDlg::UpdateButtons();
    EnableItemById(kCmdNew, TRUE);
    EnableItemById(kCmdCalculateFees, TRUE);
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = GridOfList(list);
    if (!grid || grid->GetCheckedCount() == 0)
        return;
    // 作废 acts on the current row alone: a ticked row never enables it for another.
    const CRZTable* current = GetCurrentRecord(list);
    const bool qualifies = current && current->GetValue("is_invalid") != "1" && current->GetValue("is_verified") != "1";
    if (!qualifies)
        EnableItemById(kCmdInvalidateEntry, FALSE);
}

void CRZWMSTransferMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    if (!HasPermission("wms_transfer_new"))
        return;
    DialogOpenArgs picker;
    picker.owner = this;
    picker.width = 700;
    picker.height = 520;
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
