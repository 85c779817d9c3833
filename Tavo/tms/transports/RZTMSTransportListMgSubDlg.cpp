// The transport-line list: configuration, the query bar, the grid with its fee-entry and damage
// buttons and their enabling.

#include "Tavo/tms/transports/RZTMSTransportListMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"

#include <algorithm>
#include <iterator>
#include <string>

BEGIN_MESSAGE_MAP(CRZTMSTransportListMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr int kLinePageX = 10;
constexpr int kLinePageY = 8;
// The page's own columns (the defaults below).
constexpr UINT kLineListFormat = kFmtOwnColumns;

constexpr const char* kLineHead[] = {"order_time",
                                     "order_number",
                                     "b_t",
                                     "disp_time",
                                     "t_number",
                                     "t_s",
                                     "t_t",
                                     "origin_address",
                                     "dest_address",
                                     "supplier",
                                     "carrier_number",
                                     "vehicle_number",
                                     "vehicle_type",
                                     "driver_name",
                                     "driver_phone",
                                     "goods_name",
                                     "package_name",
                                     "r_piece",
                                     "r_weight",
                                     "r_volume",
                                     "r_freight",
                                     "r_other_fee",
                                     "r_total_fee",
                                     "collect",
                                     "v_collect",
                                     "collection_fee",
                                     "v_collection_fee",
                                     "r_back",
                                     "tos",
                                     "is_submit",
                                     "project_name",
                                     "project_type",
                                     "customer_name"};
constexpr const char* kLineRegions[] = {"consignor_province", "consignor_city", "consignor_county",
                                        "consignee_province", "consignee_city", "consignee_county"};
constexpr const char* kLineStations[] = {"origin_station", "dest_station"};
constexpr const char* kLineTail[] = {
    "consignor_name",    "receipt_require",   "consignee_name",  "consignee_contact", "consignee_phone",
    "consignee_address", "consignor_contact", "consignor_phone", "consignor_address", "remark",
    "batch_number"};

constexpr ListToolbarButton kLineFeeButtons[] = {{kCmdEnterFees, "费用录入", "transport_fee_update"},
                                                 {kCmdSaveFees, "费用保存", "transport_fee_update"}};

} // namespace

CRZTMSTransportListMgSubDlg::CRZTMSTransportListMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = kTable;
    m_mainListName = kList;
    m_stateField = "t_s";
    m_keyColumn = "order_number";
    m_profileSection = "/tms/transport_list_mg";
    m_queryType = "order|fee|transport";
    m_apiPaths[kPathMainQuery] = "/api/v1/transport/order/query";
    m_pagingMode = 1;
}

BOOL CRZTMSTransportListMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    if (CMyListCtrl* grid = GridOfList(FindItem(kList)))
        grid->SetEditable(false);
    QuerySupplierNameCondition();
    QuerySuppliers("supplier");
    if (DialogEnvironment().IsProjectEnabled())
        QueryProjectUsers("project_name");
    UpdateButtons();
    return TRUE;
}

void CRZTMSTransportListMgSubDlg::OnLayout()
{
    const int L = FitLabelWidth(80);
    const int F = FitDateWidth(100);
    const int h = m_queryItemHeight - 8;
    const int y = kLinePageY;

    CControlItem* bar = ListQueryBar(*this);
    int x = kLinePageX + AddDateRange(bar, "派车时间从:", L, F, kLinePageX, y, h, false);
    if (DialogEnvironment().IsProjectEnabled())
        x = AddProjectCombo(bar, x, y, h);
    const UITableDef* fields = theTableContainer.FindUITable(kLayout);
    const bool firstPass = bar->FindItemSz("t_number") == nullptr;
    const struct {
        const char* name;
        const char* kind;
        int captionWidth;
    } items[] = {{"t_number", "edit", L},
                 {"supplier", "combo", L - 20},
                 {"vehicle_number", "combo", L - 20},
                 {"t_t", "combo", L},
                 {"t_s", "combo", L - 30}};
    for (const auto& spec : items) {
        CControlItem* item = bar->FindItemSz(spec.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = spec.name;
        }
        const int next = ApplyColumnDef(item, fields, spec.kind, x, y, spec.captionWidth, F, h, true);
        if (made && std::string(spec.name) == "vehicle_number") {
            item->table_code_item_name = "id";
            item->table_descr_item_name = "vehicle_number";
        }
        if (made && !bar->AddChild(item)) {
            delete item;
            continue;
        }
        x = next;
    }
    if (firstPass) {
        StyleFormItems(bar);
        // The number is typed into a white box like the bar's other values.
        if (CControlItem* number = bar->FindItemSz("t_number"))
            number->bk_color = kPaletteWhiteBack;
    }
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);

    const int listY = y + m_queryItemHeight + kListCaptionHeight;
    CControlItem* list =
        PlaceTmsPageGrid(*this, {kList, kTable, kLayout, "运输明细:", kLineListFormat}, kLinePageX, listY);
    list->name_rc.SetRect(kLinePageX, listY - kListCaptionHeight, kLinePageX + 90, listY);
    // The grid's caption takes the first 90 px of the row; the buttons follow 10 px after it.
    int buttonsX = PlaceListToolbar(*this, *list, list->value_rc.left + 100, kLineFeeButtons,
                                    std::size(kLineFeeButtons));
    const CSize size = TmsToolButtonSize(*this, true);
    const int top = list->value_rc.top - kListCaptionHeight + (kListCaptionHeight - size.cy) / 2;
    (void)AddDamageButtons(buttonsX + 8, top, size.cx, size.cy);
    for (const int id : {kCmdRegisterDamage, kCmdDamageList})
        MakeItemWindow(FindItemById(id));
    AddExcelButtons(list, 1, listY - kListCaptionHeight, list->value_rc.right, kCmdExportWorkbook,
                    kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSTransportListMgSubDlg::BuildListColumns(CControlItem* list)
{
    const CString named = list != nullptr && !list->ui_table.IsEmpty() ? list->ui_table : CString(kLayout);
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(named.str()) : nullptr;
    if (layout == nullptr)
        return;
    const bool regions = theSession != nullptr && theSession->tOrderWithProvinceCityCounty;
    for (const char* name : kLineHead)
        (void)AddTableItem(list, layout, name);
    if (regions) {
        for (const char* name : kLineRegions)
            (void)AddTableItem(list, layout, name);
    } else {
        for (const char* name : kLineStations)
            (void)AddTableItem(list, layout, name);
    }
    for (const char* name : kLineTail)
        (void)AddTableItem(list, layout, name);
}

void CRZTMSTransportListMgSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(kList);
    if (GridOfList(list) == nullptr)
        return;
    CRZTMSMainClientSubDlg::UpdateButtons();
    const bool current = GetCurrentRecord(list) != nullptr;
    for (const int id : {kCmdRegisterDamage, kCmdDamageList}) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, current ? TRUE : FALSE);
    }
}

int CRZTMSTransportListMgSubDlg::OnCommandId(int code, int id)
{
    // A command arriving by key or posted message is held to its button's right.
    const struct {
        int id;
        const char* right;
    } rights[] = {{kCmdEnterFees, "transport_fee_update"},
                  {kCmdSaveFees, "transport_fee_update"},
                  {kCmdRegisterDamage, "rz_damaged_insert"},
                  {kCmdDamageList, "rz_damaged_query"}};
    for (const auto& rule : rights) {
        if (rule.id == id && !HasPermission(rule.right))
            return 1;
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}
