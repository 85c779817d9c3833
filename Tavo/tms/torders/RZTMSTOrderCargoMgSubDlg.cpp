// 订单明细: configuration, query bar and default columns of the goods-line list.

#include "Tavo/tms/torders/RZTMSTOrderCargoMgSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/torders/TOrderCargoColumns.h"
#include "Tavo/tms/torders/TOrderMoneyListLayout.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CRZTMSTOrderCargoMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr int kCargoQueryX = 10;
constexpr int kCargoQueryY = 8;
constexpr int kCargoRowHeight = 32;
constexpr int kCargoListY = kCargoQueryY + kCargoRowHeight + 5 + kTOrderMoneyCaptionRow;

constexpr const char* kCargoTailColumns[] = {
    "consignor_name",    "goods_code",      "goods_name",      "package_name",      "piece",
    "weight",            "volume",          "area",            "price_type",        "price",
    "amount",            "receipt_require", "consignee_name",  "consignee_contact", "consignee_phone",
    "consignee_address", "consignor_contact", "consignor_phone", "consignor_address", "remark"};

} // namespace

CRZTMSTOrderCargoMgSubDlg::CRZTMSTOrderCargoMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_T_ORDER_CARGO";
    m_mainListName = kMainList;
    m_stateField = "tos";
    m_apiPaths[kPathMainQuery] = "/api/queryRZTOrderCargo";
    m_keyColumn = "order_number";
    m_profileSection = "/tms/t_order_cargo_mg";
    m_attachmentType = "t_receipt";
    m_queryType = "cargo|order";
    m_pagingMode = 1;
}

BOOL CRZTMSTOrderCargoMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    if (CControlItem* list = FindItem(kMainList); list != nullptr && list->window != nullptr)
        item_windows::Enable(*list, FALSE);
    if (DialogEnvironment().IsProjectEnabled())
        QueryProjectUsers("project_name");
    QueryCustomerNameCondition();
    UpdateButtons();
    return TRUE;
}

void CRZTMSTOrderCargoMgSubDlg::OnLayout()
{
    const int A = FitLabelWidth(80);
    const int F = FitDateWidth(100);
    const UITableDef* table = theTableContainer.FindUITable(kLayout);
    const int h = kCargoRowHeight;
    const int y = kCargoQueryY;

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("consignee_name") == nullptr;
    int x = kCargoQueryX;
    x += AddDateRange(bar, "下单时间从:", A, F, x, y, h, false);
    x = AddProjectCombo(bar, x, y, h);
    const struct {
        const char* name;
        const char* kind;
        int captionWidth;
        int valueWidth;
        UINT flags; // framed boxes, as on the order page's bar
    } fields[] = {{"order_number", "edit", A, F, 0x1000},
                  {"customer_name", "combo", A - 20, F * 3 / 2, 0x1008},
                  {"tos", "combo", A - 30, F, 0x1203},
                  {"consignee_name", "edit", A, F * 3 / 2, 0x1000}};
    for (const auto& field : fields) {
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        const int next = ApplyColumnDef(item, table, field.kind, x, y, field.captionWidth, field.valueWidth, h, true);
        item->fmt |= field.flags;
        if (made && !bar->AddChild(item)) {
            delete item;
            continue;
        }
        x = next;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = PlaceTmsPageGrid(
        *this, {kMainList, "RZ_T_ORDER_CARGO", kLayout, "订单货品列表:", kFmtOwnColumns | kFmtListCheckBoxes},
        kCargoQueryX, kCargoListY);
    list->name_rc.SetRect(kCargoQueryX, kCargoListY - kTOrderMoneyCaptionRow, kCargoQueryX + 100, kCargoListY);
    AddExcelButtons(list, 1, kCargoListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSTOrderCargoMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kLayout) : nullptr;
    if (layout == nullptr)
        return;
    AddTOrderCargoLeadColumns(*this, list, layout);
    for (const char* name : kCargoTailColumns)
        (void)AddTableItem(list, layout, name);
}
