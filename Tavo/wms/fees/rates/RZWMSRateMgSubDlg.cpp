// The warehouse rates page: its query bar, the list with the tool buttons by right, the Excel
// buttons, the rate forms of new, shown and changed rates, and the rates' row colours.

#include "Tavo/wms/fees/rates/RZWMSRateMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/DisabledRowsDelete.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/fees/rates/WmsRateRows.h"
#include "src/text/StrUtil.h"

#include <algorithm>

namespace
{

constexpr const char* kRatePageUITable = "ui_table_wms_rate";
constexpr int kRateQueryX = 10;
constexpr int kRateQueryY = 8;
constexpr int kRateButtonGap = 6;

struct RateTool {
    int id;
    const char* caption;
    const char* right;
};
constexpr RateTool kRateTools[] = {{kCmdNew, "新建", "wms_rate_new"},
                                   {kCmdDelete, "删除", "wms_rate_delete"},
                                   {kCmdDisable, "停用", "wms_rate_disable"},
                                   {kCmdEnable, "启用", "wms_rate_enable"}};

} // namespace

CRZWMSRateMgSubDlg::CRZWMSRateMgSubDlg(CWnd* parent) : CRZMainClientSubDlg(parent)
{
    m_captionText = "仓储费率管理";
    m_tableName = "WMS_RATE";
    m_mainListName = kList;
    m_stateField = "is_disabled";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSRate";
    m_apiPaths[kPathImport] = "/api/insertWMSRate";
    m_apiPaths[kPathUpdate] = "/api/updateWMSRate";
    m_apiPaths[kPathDelete] = "/api/deleteWMSRate";
    m_apiPaths[kPathEnableUsed] = "/api/enableWMSRate";
    m_apiPaths[kPathDisable] = "/api/disableWMSRate";
    m_importKind = "wms_rate";
    m_importUITable = kRatePageUITable;
    // Rates are disabled, never invalidated: 删除 is not held back by the invalid state.
    m_deleteInvalidOnly = false;
    m_pagingMode = 1;
}

BOOL CRZWMSRateMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    // A rate saved in a form shows here at once.
    (void)DialogEnvironment().SubscribeDataEvent("wms_rate", GetDialogId());
    QueryCustomerNameCondition();
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZWMSRateMgSubDlg::OnLayout()
{
    const int c = FitLabelWidth(80);
    const int v = FitDateWidth(100);
    const int h = m_queryItemHeight - 8;
    const int listY = kRateQueryY + m_queryItemHeight + 28;
    const UITableDef* layout = theTableContainer.FindUITable(kRatePageUITable);

    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        ItemFaceColor(*bar) = kPaletteFace;
        AddItem(bar);
    }
    int x = kRateQueryX + AddDateRange(bar, "开始日期从:", c, v, kRateQueryX, kRateQueryY, h, false);
    const struct {
        const char* name;
        int captionWidth;
        int valueWidth;
        bool pickOnly;
    } fields[] = {{"customer_name", c, v * 3 / 2, false},
                  {"warehouse_name", c, v, false},
                  {"t", c / 2, v, true},
                  {"is_disabled", c / 2, v, true}};
    for (const auto& field : fields) {
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        x = ApplyColumnDef(item, layout, "combo", x, kRateQueryY, field.captionWidth, field.valueWidth, h, true);
        if (field.pickOnly)
            item->fmt |= kFmtReadOnly;
        ItemFaceColor(*item) = kPaletteFace;
        if (made && !bar->AddChild(item)) {
            delete item;
            continue;
        }
        MakeItemWindow(item);
    }
    if (CControlItem* warehouse = bar->FindItemSz("warehouse_name"))
        FillWarehouseCombo(warehouse);
    AddQueryButtons(x + 8, kRateQueryY, h);

    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->table_name = m_tableName;
        list->ui_table = kRatePageUITable;
        list->displayname = "费率列表:";
        // 0x20: a check box in each row's sequence cell.
        list->fmt |= kFmtListCheckBoxes;
        PlaceQueryItem(list, kRateQueryX, listY);
        AddItem(list);
        MakeItemWindow(list);
        AlignListColumns(list);
        (void)GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, kRateQueryX, listY);
    AddLayoutButtons(list, true);
    AddToolButtons(list);
    AddExcelButtons(list, 3, listY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZWMSRateMgSubDlg::AddToolButtons(CControlItem* list)
{
    int w = 60;
    int h = 22;
    MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    int x = list->value_rc.left + 10;
    const int top = list->value_rc.top - h - 4;
    for (const RateTool& tool : kRateTools) {
        if (!HasPermission(tool.right))
            continue;
        CControlItem* button = FindItemById(tool.id);
        if (button == nullptr)
            button = AddButtonItem("small_button", tool.caption, tool.id, x, top, w, h);
        else
            button->value_rc.SetRect(x, top, x + w, top + h);
        MakeItemWindow(button);
        x += w + kRateButtonGap;
    }
}

void CRZWMSRateMgSubDlg::NewRate()
{
    CString name = DialogEnvironment().GetCustomerName();
    CString id = DialogEnvironment().GetCustomerId();
    // A customer's own account enters its own rates; everyone else chooses the customer.
    if (DialogEnvironment().GetUserType() != "custom") {
        DialogOpenArgs args;
        args.owner = this;
        args.width = 700;
        args.height = 520;
        CRZTable chosen;
        if (OpenDialogModal("CWarehouseSelectCustomDlg", args, &chosen) != IDOK)
            return;
        name = chosen.GetValue("name");
        id = chosen.GetValue("id");
    }
    if (!IsPositiveIntString(id.str())) {
        (void)ShowWarning("客户信息选择错误，请选择正确的客户！");
        return;
    }
    // The page's own record carries the customer into the form of a new customer-level rate.
    m_record.SetValue("t", "1");
    m_record.SetValue("relate_id", id);
    m_record.SetValue("customer_id", id);
    m_record.SetValue("customer_name", name);
    OpenRateEditor(1);
}

int CRZWMSRateMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        NewRate();
        return 1;
    case kCmdView:
        OpenRateEditor(3);
        return 1;
    case kCmdChangeStockInTime:
    case kCmdAdd:
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZWMSRateMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenRateEditor(3);
}

void CRZWMSRateMgSubDlg::OnModify(int /*code*/, int /*id*/)
{
    OpenRateEditor(2);
}

void CRZWMSRateMgSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    DeleteDisabledRows(*this);
}

void CRZWMSRateMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    PaintWmsRateRow(grid, rowId, record, m_textColor, m_stateField);
}
