// The 3PL order list: configuration, query bar, columns, button row and their enabling, row
// colours, and opening the order form.

#include "Tavo/tms/threepl/RZTMS3PLOrderMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/threepl/RZTMS3PLOrderInputDlg.h"
#include "Tavo/tms/threepl/ThreePLRowColors.h"
#include "Tavo/framework/dialog/CaptionRowLayout.h"

#include <algorithm>

namespace
{

constexpr int kOrderPageX = 10;
constexpr int kOrderPageY = 8;
constexpr int kOrderBarHeight = 32;
constexpr int kOrderListY = kOrderPageY + 45 + kListCaptionHeight;
// Check boxes in the sequence column, totals, the filter row.
// The page chooses its own columns.
constexpr UINT kOrderListFormat = kFmtListFilterRow | kFmtOwnColumns | kFmtListCheckBoxes | kFmtNumeric;

constexpr const char* kOrderColumns[] = {
    "bill_date",    "delivery_date", "project_name",   "is_verified", "update_count",   "is_submit",    "supplier",
    "supplier_code", "order_number", "serial",         "od_state",    "origin_address", "dest_address", "vehicle_batch",
    "box_type",     "cases",         "pieces",         "weight",      "volume",         "r_weight",     "r_volume",
    "carrier_name", "price_type",    "pickup_value",   "pickup_fee",  "delivery_value", "delivery_fee", "price",
    "freight",      "r_price",       "r_freight",      "error_msg"};

// In placing order; the gaps stand whether or not the buttons before them exist.
constexpr ListToolbarButton kOrderButtons[] = {
    {kCmdNew, "新建", "3pl_order_new"},
    {kCmdInvalidate, "作废", "3pl_order_invalid"},
    {kCmdDelete, "删除", "3pl_order_delete"},
    {kCmdLessThanTruckload, "自运", "transport_new", 8},
    {kCmdTransfer, "外包", "transport_new"},
    {kCmdDone, "完成", "3pl_order_done"},
    {kCmdUndone, "取消完成", "3pl_order_undone"},
    {kCmdTakeIntoStock, "入库", "3pl_order_storage"},
    {kCmdCancelTakeIntoStock, "取消入库", "3pl_order_unstorage"},
    {kCmdSubmit, "提交", "3pl_order_submit", 16},
    {kCmdVerify, "审核", "3pl_order_verify"},
    {kCmdUnverify, "取消审核", "3pl_order_unverify"},
};

CControlItem* AddOrderBarCombo(CControlItem* bar, const char* name, const char* caption)
{
    CControlItem* item = bar->FindItemSz(name);
    if (item == nullptr)
        item = bar->AddItem(name, caption, "", "string", "combo", 16);
    return item;
}

} // namespace

CRZTMS3PLOrderMgSubDlg::CRZTMS3PLOrderMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_3PL_ORDER";
    m_mainListName = kList;
    m_stateField = "od_state";
    m_profileSection = "/tms/3pl_order_mg";
    m_keyColumn = "order_number";
    m_pagingMode = 1;
    m_apiPaths[kPathMainQuery] = "/api/query3PLOrder";
    m_apiPaths[kPathExport] = "/api/export3PLOrder";
    m_apiPaths[kPathImport] = "/api/insert3PLOrder";
    m_apiPaths[kPathInvalidate] = "/api/invalid3PLOrder";
    m_apiPaths[kPathDelete] = "/api/delete3PLOrder";
    m_apiPaths[kPathVerify] = "/api/verify3PLOrder";
    m_apiPaths[kPathUnverify] = "/api/unverify3PLOrder";
    m_apiPaths[kPathCarrierLookup] = "/api/queryRZCarrier";
    m_importKind = "3pl_order";
    m_importUITable = "ui_table_3pl_order";
}

BOOL CRZTMS3PLOrderMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_3pl_order", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    QueryProjectUsers("project_name");
    QueryCarrierNameCondition();
    QuerySupplierNameCondition();
    UpdateButtons();
    return TRUE;
}

void CRZTMS3PLOrderMgSubDlg::OnLayout()
{
    const int W = FitLabelWidth(80);
    const int V = FitDateWidth(100);
    const int h = kOrderBarHeight;
    const int y = kOrderPageY;

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("project_name") == nullptr;
    int x = kOrderPageX + AddDateRange(bar, "结算日期从", W, V, kOrderPageX, y, h, false);
    const auto place = [&](CControlItem* item, int captionWidth, int valueWidth) {
        item->name_rc.SetRect(x, y, x + captionWidth, y + h);
        item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
        x += captionWidth + valueWidth;
    };
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_3pl_order");
    CControlItem* project = AddOrderBarCombo(bar, "project_name", "项目:");
    if (firstPass) {
        project->fmt |= kFmtReadOnly;
        project->table_descr_item_name = "project_name";
        project->table_code_item_name = "project_name";
    }
    place(project, W / 2, V);
    for (const char* name : {"supplier", "carrier_name"}) {
        CControlItem* item = bar->FindItemSz(name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = name;
            (void)ApplyColumnDef(item, layout, "combo", 0, 0, 0, 0, h, true);
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
        }
        place(item, std::string(name) == "supplier" ? W : W - 20, V * 3 / 2);
    }
    CControlItem* state = AddOrderBarCombo(bar, "od_state", "状态:");
    if (firstPass) {
        state->fmt |= kFmtReadOnly | kFmtCoded;
        state->table_name = "RZ_CONSTANT";
        state->table_code_item_name = "code";
        state->table_descr_item_name = "descr";
        state->table_type_item_name = "type";
        state->table_type_item_value = "od_state";
    }
    place(state, W - 40, V / 2);
    CControlItem* submitted = AddOrderBarCombo(bar, "is_submit", "提交:");
    if (firstPass) {
        submitted->fmt |= kFmtReadOnly | kFmtCoded;
        (void)submitted->AddItem("", "全部", "", "", "", 0);
        (void)submitted->AddItem("1", "是", "", "", "", 0);
        (void)submitted->AddItem("0", "否", "", "", "", 0);
    }
    place(submitted, W - 40, V / 2);
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = PlaceTmsPageGrid(*this, {kList, "RZ_3PL_ORDER", "ui_table_3pl_order", "订单记录:", kOrderListFormat},
                                          kOrderPageX, kOrderListY);
    list->name_rc.SetRect(kOrderPageX, kOrderListY - kListCaptionHeight, kOrderPageX + 120, kOrderListY);
    AddOrderButtons(*list);
    AddExcelButtons(list, 3, list->value_rc.top - 2, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    KeepExcelButtonsClearOfTheRow(*this, *list, m_toolRowEnd);
    CRZMainClientSubDlg::OnLayout();
}

void CRZTMS3PLOrderMgSubDlg::AddOrderButtons(const CControlItem& list)
{
    m_toolRowEnd =
        PlaceListToolbar(*this, list, list.value_rc.left + 10 + 100, kOrderButtons, std::size(kOrderButtons)) + 8;
}

void CRZTMS3PLOrderMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_3pl_order");
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* column : kOrderColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZTMS3PLOrderMgSubDlg::UpdateButtons()
{
    int n = 0;
    int verified = 0;
    int wt = 0;
    int done = 0;
    int stored = 0;
    int invalid = 0;
    (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& record, bool) {
        ++n;
        const CString state = EffectiveOrderState(record);
        wt += state == "wt" ? 1 : 0;
        done += state == "do" ? 1 : 0;
        stored += state == "storage" ? 1 : 0;
        invalid += state == "invalid" ? 1 : 0;
        verified += record.GetValue("is_verified") == "1" ? 1 : 0;
    });
    EnableItemById(kCmdInvalidate, wt > 0);
    EnableItemById(kCmdTakeIntoStock, wt > 0);
    EnableItemById(kCmdDone, TRUE);
    EnableItemById(kCmdUndone, done > 0);
    EnableItemById(kCmdCancelTakeIntoStock, stored > 0);
    EnableItemById(kCmdDelete, invalid > 0);
    EnableItemById(kCmdVerify, verified < n);
    EnableItemById(kCmdUnverify, verified > 0);
}

void CRZTMS3PLOrderMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    if (!DialogEnvironment().IsRowColoringOff()) {
        const ThreePLPaint row = OrderListRowPaint(*record);
        grid->SetRowTextColor(rowId, row.text);
        grid->SetRowBkColor(rowId, row.background);
        for (int column = 0; column < grid->GetColumnCount(); ++column) {
            const ColumnInfo* info = grid->GetColumn(column);
            const COLORREF background = info != nullptr ? OrderListCellBackground(info->Name(), *record) : 0;
            if (background == 0)
                continue;
            grid->SetItemTextColor(rowId, column, kPaletteText);
            grid->SetItemBkColor(rowId, column, background);
        }
    }
    MarkRowCounters(grid, rowId, record);
}

void CRZTMS3PLOrderMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    const CRZTable* current = list != nullptr && list->name == kList ? GetCurrentRecord(FindItem(kList)) : nullptr;
    if (current != nullptr)
        OpenOrderInput(current->GetValue("id"));
}

void CRZTMS3PLOrderMgSubDlg::OpenOrderInput(const CString& id)
{
    CRZTMS3PLOrderInputDlg dialog(this);
    dialog.SetDialogSize(700, 500);
    dialog.m_editNew = id.IsEmpty() ? 1 : 0;
    if (!id.IsEmpty())
        dialog.SetRecordId(id.GetString());
    (void)dialog.DoModal();
}

int CRZTMS3PLOrderMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        OpenOrderInput(CString());
        return 1;
    case kCmdLessThanTruckload:
    case kCmdTransfer:
        // Kept from the transport pages' buttons; here they start nothing.
        return 1;
    case kCmdTakeIntoStock:
        StoreSelected();
        return 1;
    case kCmdCancelTakeIntoStock:
        UnstoreSelected();
        return 1;
    case kCmdSubmit:
        SubmitAll();
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}
