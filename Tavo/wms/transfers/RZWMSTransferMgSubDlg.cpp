// The ownership transfer list: configuration, query bar, default columns, tool bar, the commands
// the page handles itself and the enabling that never lets a ticked row stand in for the current.

#include "Tavo/wms/transfers/RZWMSTransferMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

constexpr const char* kTransferListColumns[] = {
    "op_time", "batch_number", "warehouse_name", "customer_name", "to_customer_name", "warehouse_location_code",
    "number",  "model",        "spec",           "batch",         "quantity",         "piece",
    "weight",  "volume",       "transfer_fee",   "total_fee",     "remark",           "created_time"};

struct TransferButton {
    const char* right;
    int id;
    const char* caption;
    bool wide;
    bool gapBefore;
};
constexpr TransferButton kTransferButtons[] = {
    {"wms_transfer_new", kCmdNew, "新建", false, false},
    {"wms_transfer_invalid", kCmdInvalidateEntry, "作废", false, false},
    {"wms_transfer_delete", kCmdDelete, "删除", false, false},
    {"wms_transfer_verify", kCmdVerify, "审核", false, true},
    {"wms_transfer_unverify", kCmdUnverify, "取消审核", true, false},
    {"wms_transfer_charge_calc", kCmdCalculateFees, "计算费用", true, false},
};

bool TransferCommandAllowed(int id)
{
    for (const TransferButton& button : kTransferButtons) {
        if (button.id == id)
            return HasPermission(button.right);
    }
    return true;
}

CControlItem* TransferBarChild(CControlItem& bar, const char* name, const char* caption, int length)
{
    if (CControlItem* child = bar.FindItemSz(name))
        return child;
    return bar.AddItem(name, caption, "", "string", "combo", length);
}

} // namespace

CRZWMSTransferMgSubDlg::CRZWMSTransferMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "WMS_TRANSFER";
    m_mainListName = "wms_transfer_mg_table";
    m_stateField = "wms_order_state";
    m_profileSection = "/wms/transfer_mg";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSTransfer";
    m_apiPaths[kPathInvalidate] = "/api/invalidWMSTransfer";
    m_apiPaths[kPathDelete] = "/api/deleteWMSTransfer";
    m_apiPaths[kPathVerify] = "/api/verifyWMSTransfer";
    m_apiPaths[kPathUnverify] = "/api/unverifyWMSTransfer";
    m_pagingMode = 1;
}

CRZWMSTransferMgSubDlg::~CRZWMSTransferMgSubDlg() = default;

BOOL CRZWMSTransferMgSubDlg::OnInitDialog()
{
    (void)CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("wms_transfer", m_dialogId);
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", m_dialogId);
    UpdateButtons();
    return TRUE;
}

void CRZWMSTransferMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* uiTable = list ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (!uiTable)
        return;
    for (const char* column : kTransferListColumns)
        (void)AddTableItem(list, uiTable, column);
}

void CRZWMSTransferMgSubDlg::OnLayout()
{
    const int L = FitLabelWidth(80);
    const int D = FitDateWidth(100);
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int h = m_queryItemHeight - 10;

    CControlItem* bar = FindItem(m_queryContainerName);
    if (!bar) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        AddItem(bar);
    }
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
    CControlItem* list = FindItem(m_mainListName);
    if (!list) {
        list = new CControlItem;
        list->name = m_mainListName;
        list->table_name = m_tableName;
        list->ui_table = "ui_table_wms_transfer";
        list->displayname = "过户信息列表:";
        list->type = "list";
        list->db_type = "table";
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
        AddItem(list);
        PlaceQueryItem(list, left, y);
        if (GetSafeHwnd())
            CreateItem(list);
        AlignListColumns(list);
        (void)GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, left, y);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    BuildToolbar(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZWMSTransferMgSubDlg::BuildToolbar(CControlItem* list)
{
    int width = 60;
    int height = 22;
    const int y = MeasureButtonText("small_button", "回单管理", width, height, list);
    width = std::max(width, 60);
    height = std::max(height, 22);
    const int wide = width + width / 5;
    int x = list->value_rc.left + 10;
    for (const TransferButton& button : kTransferButtons) {
        if (button.gapBefore)
            x += 8;
        if (!HasPermission(button.right))
            continue;
        const int w = button.wide ? wide : width;
        if (!FindItemById(button.id))
            (void)AddButtonItem("small_button", button.caption, button.id, x, y, w, height);
        x += w + 6;
    }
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
    if (!TransferCommandAllowed(id))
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
