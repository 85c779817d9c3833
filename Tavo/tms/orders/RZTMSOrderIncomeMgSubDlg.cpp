#include "Tavo/tms/orders/RZTMSOrderIncomeMgSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/orders/OrderListParts.h"

#include <algorithm>

namespace
{

constexpr int kIncomeQueryX = 10;
constexpr int kIncomeQueryRowHeight = 32;
constexpr int kIncomeListY = CRZTMSOrderIncomeMgSubDlg::kListCaptionTop + kListCaptionHeight;

constexpr const char* kIncomeColumns[] = {
    "po_time",          "number",          "order_type",       "order_state",     "customer_name",
    "business_type",    "goods_name",      "package_name",     "piece",           "weight",
    "volume",           "model",           "specification",    "delivery_type",   "consignee_name",
    "consignee_contact", "consignee_phone", "consignee_address", "consignor_contact", "consignor_phone",
    "consignor_address", "freight",        "pickup_fee",       "delivery_fee",    "loading_fee",
    "package_fee",      "upstairs_fee",    "warehouse_in_fee", "agent_fee",       "customs_fee",
    "manage_fee",       "ferry_fee",       "port_fee",         "labor_fee",       "storage_fee",
    "lift_fee",         "point_fee",       "terminal_fee",     "lighterage",      "check_fee",
    "sign_fee",         "forklift_fee",    "delay_fee",        "fuel_fee",        "bridge_fee",
    "driver_subsidy",   "hotel_fee",       "fixed_fee",        "subsidy",         "total_fee",
    "remark"};

} // namespace

CRZTMSOrderIncomeMgSubDlg::CRZTMSOrderIncomeMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_ORDER";
    m_mainListName = kMainList;
    m_stateField = "order_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZOrder";
    m_apiPaths[kPathImport] = "/api/importRZOrderFee";
    m_importKind = "rz_order_fee";
    m_importUITable = kUITable;
    m_profileSection = "/tms/order_income_mg";
    m_queryType = "fee|sum";
    m_pagingMode = 1;
}

BOOL CRZTMSOrderIncomeMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_order", GetDialogId());
    QueryCustomerNameCondition();
    RecalcLayout();
    return TRUE;
}

void CRZTMSOrderIncomeMgSubDlg::OnLayout()
{
    const OrderQueryWidths widths = MeasureOrderQueryWidths(*this);
    const int L = widths.label;
    const int D = widths.date;
    const int h = kIncomeQueryRowHeight;
    const int y = kQueryTop;
    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("customer_name") == nullptr;
    int x = kIncomeQueryX;
    x += AddDateRange(bar, "下单日期从:", L, D, x, y, h, false);
    x = PlaceOrderQueryField(*this, *bar, {"number", "订单单号:", "edit", 0x1000, 16}, x, y, L, D, h);
    x = PlaceOrderQueryField(*this, *bar, {"customer_name", "客户名称:", "combo", 0x1001, 32}, x, y, L, D + D / 2, h);
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);
    CControlItem* list = PlaceTmsPageGrid(
        *this,
        {kMainList, "RZ_ORDER", kUITable,
         "订单列表:", kFmtListFilterRow | kFmtFramed | kFmtOwnColumns | kFmtListCheckBoxes | kFmtNumeric},
        kIncomeQueryX, kIncomeListY);
    list->name_rc.SetRect(kIncomeQueryX, kListCaptionTop, kIncomeQueryX + 100, kIncomeListY);
    const int toolsEnd = PlaceOrderLayoutButtons(*this, *list);
    AddExcelButtons(list, 3, kIncomeListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    // No tool buttons: the Excel buttons may reach 18 pixels right of the grid's left edge, but
    // never over the layout buttons placed there.
    PlaceOrderExcelButtons(*this, *list, std::max(static_cast<int>(list->value_rc.left) + 18, toolsEnd));
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSOrderIncomeMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(kUITable) : nullptr;
    if (table == nullptr)
        return;
    for (const char* name : kIncomeColumns)
        (void)AddTableItem(list, table, name);
}
