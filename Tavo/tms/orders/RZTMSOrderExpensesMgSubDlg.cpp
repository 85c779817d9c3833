// 订单支出: configuration, query bar, columns, tool buttons and the row colours of expenses.

#include "Tavo/tms/orders/RZTMSOrderExpensesMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/orders/OrderListParts.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{

constexpr int kExpenseQueryX = 10;
constexpr int kExpenseQueryRowHeight = 32;
constexpr int kExpenseListY = CRZTMSOrderExpensesMgSubDlg::kListCaptionTop + kListCaptionHeight;

constexpr const char* kExpenseLeadColumns[] = {"incurred_date", "number",        "update_count", "order_type",
                                               "order_state",   "customer_name", "supplier",     "is_reconciled"};
constexpr const char* kExpenseTailColumns[] = {
    "business_type",     "goods_name",      "package_name",     "piece",          "weight",
    "volume",            "model",           "specification",    "delivery_type",  "total_fee",
    "receipt_type",      "vehicle_number",  "driver_name",      "driver_phone",   "consignee_name",
    "consignee_contact", "consignee_phone", "consignee_address", "consignor_contact", "consignor_phone",
    "consignor_address", "remark"};

struct ExpenseRowColour {
    COLORREF text;
    COLORREF background; // 0: none
};

// The first rule that matches the row.
ExpenseRowColour ExpenseRowColourOf(const CRZTable& row)
{
    const CString state = row.GetValue("order_state");
    if (row.GetValue("is_invalid") == "1")
        return {kPaletteGrey128RowText, kPaletteGrey250RowBack};
    if (row.GetValue("is_verified") == "1")
        return {kPaletteText, kPaletteLavenderRowBack};
    if (row.GetValue("is_closed") == "1" || row.GetValue("is_done") == "1")
        return {kPaletteText, kPalettePowderBlueRowBack};
    if (std::atoi(row.GetValue("urgent").str().c_str()) > 0 && state != "arrived")
        return {kPaletteGrey250RowText, kPaletteOrangeRedRowBack};
    if (state == "working" || state == "doing")
        return {kPaletteText, kPalettePaleGreenRowBack};
    if (state == "waiting")
        return {kPaletteText, kPalettePinkRowBack};
    if (state == "served" || state == "done")
        return {kPaletteText, kPalettePowderBlueRowBack};
    if (state == "arrived" || state == "delivery" || state == "in")
        return {kPaletteText, kPaletteLemonChiffonRowBack};
    return {kPaletteText, 0};
}

const struct {
    const char* column;
    COLORREF background;
} kExpenseColumnColours[] = {
    {"settlement_type", kPaletteLightSkyBlueCell},
    {"order_type", kPaletteLightSkyBlueCell},
    {"delivery_fee", kPaletteLightPinkCell},
    {"pickup_fee", kPalettePaleGoldenrodCell},
    {"freight", kPalettePinkCell},
    {"is_submit", kPaletteLightSkyBlue2Cell},
    {"dest_station_name", kPaletteTanCell},
    {"r_total_fee", kPaletteLightSalmonCell},
    {"v_freight", kPalettePaleGreenCell},
    {"n_freight", kPaletteDarkSalmonCell},
};

} // namespace

CRZTMSOrderExpensesMgSubDlg::CRZTMSOrderExpensesMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_ORDER_EXPENSE";
    m_mainListName = kMainList;
    m_stateField = "order_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZOrderExpense";
    m_apiPaths[kPathImport] = "/api/insertRZOrderExpense";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZOrderExpense";
    m_apiPaths[kPathDelete] = "/api/deleteRZOrderExpense";
    m_apiPaths[kPathVerify] = "/api/verifyRZOrderExpense";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZOrderExpense";
    m_importKind = "rz_order_expense";
    m_importUITable = kUITable;
    m_profileSection = "/tms/order_expense_mg";
    m_queryType = "fee|order";
    m_pagingMode = 1;
}

BOOL CRZTMSOrderExpensesMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    QueryCustomerNameCondition();
    QuerySupplierNameCondition();
    RecalcLayout();
    return TRUE;
}

void CRZTMSOrderExpensesMgSubDlg::OnLayout()
{
    const OrderQueryWidths widths = MeasureOrderQueryWidths(*this);
    const int L = widths.label;
    const int D = widths.date;
    const int h = kExpenseQueryRowHeight;
    const int y = kQueryTop;
    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("supplier") == nullptr;
    int x = kExpenseQueryX;
    x += AddDateRange(bar, "受理日期从:", L, D, x, y, h, false);
    x = PlaceOrderQueryField(*this, *bar, {"number", "订单单号:", "edit", 0x1000, 16}, x, y, L, D, h);
    x = PlaceOrderQueryField(*this, *bar, {"customer_name", "客户名称:", "combo", 0x1001, 32}, x, y, L, D + D / 2, h);
    x = PlaceOrderQueryField(*this, *bar, {"supplier", "供应商:", "combo", 0x1001, 32}, x, y, L - 20, D + D / 2, h);
    const CAPPParamItem* departments = DialogEnvironment().GetDepartmentList();
    if (departments != nullptr && departments->children.size() > 1)
        if (CControlItem* department = AddDepartmentCombo(x, y, L - 20, D, h, FALSE, FALSE))
            x = department->value_rc.right;
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);
    CControlItem* list = PlaceTmsPageGrid(
        *this,
        {kMainList, "RZ_ORDER_EXPENSE", kUITable,
         "订单支出列表:", kFmtListFilterRow | kFmtFramed | kFmtOwnColumns | kFmtListCheckBoxes | kFmtNumeric},
        kExpenseQueryX, kExpenseListY);
    list->name_rc.SetRect(kExpenseQueryX, kListCaptionTop, kExpenseQueryX + 100, kExpenseListY);
    AddToolButtons(list);
    AddExcelButtons(list, 3, kExpenseListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    PlaceOrderExcelButtons(*this, *list, m_toolRowEnd);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSOrderExpensesMgSubDlg::AddToolButtons(CControlItem* list)
{
    const CSize size = CaptionRowButtonSize(*this, false);
    const int top = kListCaptionTop + (kListCaptionHeight - size.cy) / 2;
    const CaptionRowButton buttons[] = {{kCmdInvalidate, "作废", "rz_order_expense_invalid", 0, size.cx / 5},
                                        {kCmdDelete, "删除", "rz_order_expense_delete"},
                                        {kCmdVerify, "审核", "rz_order_expense_verify", 0, 10},
                                        {kCmdUnverify, "取消审核", "rz_order_expense_unverify", 0, 10}};
    m_toolRowEnd =
        PlaceCaptionRowButtons(*this, PlaceOrderLayoutButtons(*this, *list), top, size, 6, buttons, std::size(buttons)) + 8;
}

void CRZTMSOrderExpensesMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(kUITable) : nullptr;
    if (table == nullptr)
        return;
    for (const char* name : kExpenseLeadColumns)
        (void)AddTableItem(list, table, name);
    if (const CControlItem* definition = theTableContainer.FindTable("RZ_ORDER_EXPENSE"))
        for (const CControlItem* column : definition->GetChildren())
            if (column->db_type == "money")
                (void)AddItemFromColumn(list, column, 0);
    for (const char* name : kExpenseTailColumns)
        (void)AddTableItem(list, table, name);
}

void CRZTMSOrderExpensesMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    if (!DialogEnvironment().IsRowColoringOff()) {
        const ExpenseRowColour colour = ExpenseRowColourOf(*record);
        grid->SetRowTextColor(rowId, colour.text);
        grid->SetRowBkColor(rowId, colour.background);
        const bool invalidState = record->GetValue("order_state") == "invalid";
        for (int column = 0; column < grid->GetColumnCount(); ++column) {
            if (column == grid->GetSeqColumnIndex())
                continue;
            const CString name = grid->GetColumnName(column);
            if (name == m_stateField) {
                if (!invalidState) {
                    grid->SetItemTextColor(rowId, column, kPaletteText);
                    grid->SetItemBkColor(rowId, column, kPaletteLightPinkCell);
                }
                continue;
            }
            for (const auto& own : kExpenseColumnColours) {
                if (name == own.column) {
                    grid->SetItemTextColor(rowId, column, kPaletteText);
                    grid->SetItemBkColor(rowId, column, own.background);
                }
            }
        }
    }
    MarkRowCounters(grid, rowId, record);
}
