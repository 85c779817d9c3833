// 订单管理: configuration, query bar, grid and its columns, row colours, the id index that lets a
// data event touch only the changed rows, and the button row.

#include "Tavo/tms/orders/RZTMSOrderMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/RowsById.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/orders/OrderListParts.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace
{

constexpr int kOrderQueryX = 10;
constexpr int kOrderQueryRowHeight = 32;
constexpr int kOrderListY = CRZTMSOrderMgSubDlg::kListCaptionTop + kListCaptionHeight;

constexpr const char* kOrderColumns[] = {
    "po_time",           "number",          "s_order_number",  "order_type",        "business_type",
    "pickup_date",       "service_date",    "update_count",    "batch_count",       "order_state",
    "warehouse_state",   "transport_state", "pickup_type",     "origin_warehouse",  "origin_station",
    "dest_station",      "customer_name",   "goods_name",      "package_name",      "piece",
    "weight",            "volume",          "model",           "specification",     "delivery_type",
    "total_fee",         "receipt_type",    "vehicle_number",  "driver_name",       "driver_phone",
    "consignee_name",    "consignee_contact", "consignee_phone", "consignee_address", "consignor_contact",
    "consignor_phone",   "consignor_address", "remark"};

struct OrderButton {
    int id;
    const char* caption;
    const char* right; // null: always made
    int roomBefore;
    bool fees; // only for the company's own accounts while online
};

const OrderButton kOrderButtons[] = {
    {kCmdNew, "新建", "rz_order_new", 0, false},
    {kCmdInvalidate, "作废", "rz_order_invalid", 0, false},
    {kCmdDelete, "删除", "rz_order_delete", 0, false},
    {kCmdVerify, "审核", "rz_order_verify", 0, false},
    {kCmdUnverify, "取消审核", "rz_order_unverify", 0, false},
    {kCmdOrderActions, "订单操作", nullptr, 0, false},
    {kCmdStockIn, "入库", "rz_order_inwarehouse", 8, false},
    {kCmdStockOut, "出库", "rz_order_outwarehouse", 0, false},
    {kCmdAddIncome, "添加收入", "rz_order_fee_update", 8, true},
    {kCmdAdd, "添加支出", "rz_order_expense_new", 0, true},
};

} // namespace

CRZTMSOrderMgSubDlg::CRZTMSOrderMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_ORDER";
    m_mainListName = kMainList;
    m_stateField = "order_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZOrder";
    m_apiPaths[kPathImport] = "/api/insertRZOrder";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZOrder";
    m_apiPaths[kPathRestore] = "/api/uninvalidRZOrder";
    m_apiPaths[kPathDelete] = "/api/deleteRZOrder";
    m_apiPaths[kPathVerify] = "/api/verifyRZOrder";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZOrder";
    m_importKind = "rz_order";
    m_importUITable = kUITable;
    m_profileSection = "/tms/order_mg";
    m_queryType = "fee|sum";
    m_pagingMode = 1;
}

BOOL CRZTMSOrderMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    for (const char* name : {"rz_order", "event_department_changed"})
        (void)DialogEnvironment().SubscribeDataEvent(name, GetDialogId());
    QueryCustomerNameCondition();
    UpdateButtons();
    return TRUE;
}

void CRZTMSOrderMgSubDlg::OnLayout()
{
    const OrderQueryWidths widths = MeasureOrderQueryWidths(*this);
    const int L = widths.label;
    const int F = widths.date;
    const int h = kOrderQueryRowHeight;
    const int y = kQueryTop;
    const UITableDef* table = theTableContainer.FindUITable(kUITable);

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("order_type") == nullptr;
    int x = kOrderQueryX;
    CControlItem* timeType = bar->FindItemSz("time_type");
    if (timeType == nullptr) {
        timeType = bar->AddItem("time_type", "", "po_time", "string", "combo", 16);
        timeType->fmt |= kFmtCoded;
        (void)timeType->AddItem("po_time", "下单时间从:", "po_time", "string", "", 16);
        (void)timeType->AddItem("pickup_date", "提货时间从:", "pickup_date", "string", "", 16);
    }
    timeType->name_rc.SetRect(x, y, x, y + h);
    timeType->value_rc.SetRect(x, y, x + L + 20, y + h);
    x += L + 20;
    x += AddDateRange(bar, "", 0, F, x, y, h, false);
    const struct {
        const char* name;
        const char* kind;
        int captionWidth;
        int valueWidth;
        UINT fmt;
        int length;
    } fields[] = {{"number", "edit", L, F, 0x1000, 16},
                  {"customer_name", "combo", L - 20, F + F / 2, 0x1001, 32},
                  {"order_state", "combo", L - 30, F, 0x1003, 16},
                  {"order_type", "combo", L, F, 0x1003, 16}};
    for (const auto& field : fields) {
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        const int next = ApplyColumnDef(item, table, field.kind, x, y, field.captionWidth, field.valueWidth, h, true);
        if (made) {
            item->fmt |= field.fmt;
            item->length = field.length;
            if (item->name == "customer_name") {
                item->table_code_item_name = "id";
                item->table_descr_item_name = "name";
            } else if (item->name == "order_state") {
                item->displayname = "状态:";
                item->table_name = "RZ_CONSTANT";
                item->table_code_item_name = "code";
                item->table_descr_item_name = "descr";
                item->table_type_item_name = "type";
                item->table_type_item_value = "order_state";
            }
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
        }
        x = next;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = PlaceTmsPageGrid(
        *this, {kMainList, "RZ_ORDER", kUITable, "订单管理:", kFmtOwnColumns | kFmtListCheckBoxes},
        kOrderQueryX, kOrderListY);
    list->name_rc.SetRect(kOrderQueryX, kListCaptionTop, kOrderQueryX + 100, kOrderListY);
    AddOrderButtons(list);
    AddExcelButtons(list, 3, kOrderListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    PlaceOrderExcelButtons(*this, *list, m_toolRowEnd);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSOrderMgSubDlg::AddOrderButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    const CSize size = CaptionRowButtonSize(*this, false);
    const int top = kListCaptionTop + (kListCaptionHeight - size.cy) / 2;
    const CDialogEnvironment& session = DialogEnvironment();
    const bool fees = session.GetUserType() != "custom" && !session.IsOffline();
    // A button not made takes the room before it along.
    std::vector<CaptionRowButton> row;
    for (const OrderButton& button : kOrderButtons) {
        if ((button.fees && !fees) || (button.right != nullptr && !HasPermission(button.right)))
            continue;
        row.push_back({button.id, button.caption, button.right, button.roomBefore,
                       button.id == kCmdInvalidate ? size.cx / 5 : 0});
    }
    const int x = PlaceCaptionRowButtons(*this, PlaceOrderLayoutButtons(*this, *list), top, size, 6, row.data(), row.size());
    // The fee buttons' room stays when they are not made.
    m_toolRowEnd = x + 8 + (fees ? 0 : 8);
}

void CRZTMSOrderMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(kUITable) : nullptr;
    if (table == nullptr)
        return;
    for (const char* name : kOrderColumns)
        (void)AddTableItem(list, table, name);
}

void CRZTMSOrderMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    ++m_rowsFormatted;
    if (grid == nullptr)
        return;
    MarkRowCounters(grid, rowId, record);
    if (grid->GetCheck(rowId, 0) != 0) {
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, kPaletteCheckedRow);
    } else {
        PaintRowState(grid, rowId, record);
    }
}

void CRZTMSOrderMgSubDlg::ApplyRowToList(CControlItem* list, CAPPParamItem* row)
{
    CMyListCtrl* grid = list != nullptr && list->name == kMainList ? GetMainListControl() : nullptr;
    if (const int rowId = MergeRowById(grid, row); rowId >= 0) {
        FormatRow(grid, rowId, grid->GetItemData(rowId));
        return;
    }
    CRZTMSMainClientSubDlg::ApplyRowToList(list, row);
}

void CRZTMSOrderMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    EditCustomerOrder(1);
}

CRZTable* CRZTMSOrderMgSubDlg::CurrentOrder() const
{
    CControlItem* list = FindItem(kMainList);
    return list != nullptr ? GetCurrentRecord(list) : nullptr;
}
