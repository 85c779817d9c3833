// The T-order page: configuration, query bar, grid columns, query words, data events, the
// new-order poll, row colours and editable columns.

#include "Tavo/tms/torders/RZTMSTOrderMgSubDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RowsById.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "src/params/ParamItem.h"
#include "platform/windows/Hooks.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <string>

BEGIN_MESSAGE_MAP(CRZTMSTOrderMgSubDlg, CRZTMSMainClientSubDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{

constexpr const char* kTOrderListLayout = "ui_table_rz_t_order";
constexpr const char* kTOrderQueryWords = "income|cargo";
constexpr int kTOrderQueryX = 10;
constexpr int kTOrderQueryY = CRZTMSTOrderMgSubDlg::kQueryTop;
constexpr int kTOrderQueryRowHeight = 32;
constexpr int kTOrderListCaptionY = CRZTMSTOrderMgSubDlg::kListCaptionTop;
constexpr int kTOrderListY = kTOrderListCaptionY + kListCaptionHeight;

constexpr const char* kTOrderColumns[] = {
    "order_time",         "order_number",     "wio_number",        "b_t",
    "order_type",         "tos",              "p_state",           "p_count",
    "m_state",            "m_count",          "d_state",           "d_count",
    "s_state",            "update_count",     "note_count",        "uc",
    "urgent",             "td_count",         "is_submit",         "is_reconciled",
    "project_name",       "project_type",     "customer_name",     "consignor_province",
    "consignor_city",     "consignor_county", "consignee_province", "consignee_city",
    "consignee_county",   "origin_station",   "dest_station",      "consignor_name",
    "goods_name",         "package_name",     "piece",             "weight",
    "volume",             "vehicle_type",     "total_fee",         "real_total_fee",
    "settlement_type",    "prepay",           "owed",              "receipt_pay",
    "monthly",            "card",             "collect",           "collection_fee",
    "rebate",             "r_total_fee",      "r_delivery_fee",    "r_transit_fee",
    "r_loading_fee",      "r_warehouse_in_fee", "receipt_require", "consignee_name",
    "consignee_contact",  "consignee_phone",  "consignee_address", "consignor_contact",
    "consignor_phone",    "consignor_address", "remark",           "error_msg"};

// The tracking page of T orders sits beside the waybills' on the same web host.
constexpr const char* kTOrderWaybillTrackingPath = "/spc.html?gn=";
constexpr const char* kTOrderTrackingPath = "/odpc.html?gn=";

bool TOrderNewOrderNotify()
{
    return theSession != nullptr && theSession->newOrderNotify;
}

CString TOrderCompanyBusinessType()
{
    return theSession != nullptr ? theSession->companyBusinessType : CString();
}

} // namespace

CRZTMSTOrderMgSubDlg::CRZTMSTOrderMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_T_ORDER";
    m_mainListName = kMainList;
    m_stateField = "tos";
    m_apiPaths[kPathMainQuery] = "/api/queryRZTOrder";
    m_apiPaths[kPathImport] = "/api/insertRZTOrder";
    m_apiPaths[kPathUpdate] = "/api/updateRZTOrder";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZTOrder";
    m_apiPaths[kPathRestore] = "/api/uninvalidRZTOrder";
    m_apiPaths[kPathDelete] = "/api/deleteRZTOrder";
    m_apiPaths[kPathVerify] = "/api/verifyRZTOrder";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZTOrder";
    m_importKind = "t_order";
    m_importUITable = "ui_table_rz_t_order_import";
    m_attachmentType = "t_receipt";
    m_keyColumn = "order_number";
    m_profileSection = "/tms/t_order_mg";
    m_queryType = kTOrderQueryWords;
    m_pagingMode = 1;
    std::string prefix = m_trackingPagePrefix.str();
    if (const size_t at = prefix.rfind(kTOrderWaybillTrackingPath); at != std::string::npos)
        m_trackingPagePrefix = (prefix.substr(0, at) + kTOrderTrackingPath).c_str();
}

CRZTMSTOrderMgSubDlg::~CRZTMSTOrderMgSubDlg()
{
    // The hook's procedure belongs to this class: it may not outlive the page.
    if (m_keyboardHook != nullptr)
        (void)UnhookWindowsHookEx(m_keyboardHook);
}

BOOL CRZTMSTOrderMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    for (const char* name : {"rz_t_order", "event_department_changed", "rz_transport"})
        (void)DialogEnvironment().SubscribeDataEvent(name, GetDialogId());
    if (CControlItem* list = FindItem(kMainList); list != nullptr && list->window != nullptr)
        item_windows::Enable(*list, FALSE);
    if (DialogEnvironment().IsProjectEnabled())
        QueryProjectUsers("project_name");
    QueryCustomerNameCondition();
    FillDestStationCombo();
    UpdateButtons();
    if (TOrderNewOrderNotify())
        SetTimer(kPollTimer, kPollPeriod);
    return TRUE;
}

void CRZTMSTOrderMgSubDlg::OnLayout()
{
    const int L = FitLabelWidth(80);
    const int D = FitDateWidth(100);
    const UITableDef* table = theTableContainer.FindUITable(kTOrderListLayout);
    const int h = kTOrderQueryRowHeight;

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("dest_station") == nullptr;
    int x = kTOrderQueryX;
    x += AddDateRange(bar, "下单时间从:", L, D, x, kTOrderQueryY, h, false);
    x = AddProjectCombo(bar, x, kTOrderQueryY, h);
    const struct {
        const char* name;
        const char* kind;
        UINT flags;
    } fields[] = {{"order_number", "edit", 0x1000},
                  {"customer_name", "combo", 0x1008},
                  {"tos", "combo", 0x1203},
                  {"dest_station", "combo", 0x1008}};
    for (const auto& field : fields) {
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        const int next = ApplyColumnDef(item, table, field.kind, x, kTOrderQueryY, L, D, h, true);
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
    AddQueryButtons(x + 8, kTOrderQueryY, h);

    CControlItem* list = PlaceTmsPageGrid(
        *this, {kMainList, "RZ_T_ORDER", kTOrderListLayout, "订单列表:", kFmtOwnColumns | kFmtListCheckBoxes},
        kTOrderQueryX, kTOrderListY);
    list->name_rc.SetRect(kTOrderQueryX, kTOrderListCaptionY, kTOrderQueryX + 100, kTOrderListY);
    AddToolButtons(list);
    AddExcelButtons(list, 3, kTOrderListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    PlaceExcelButtons(list);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSTOrderMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(kTOrderListLayout) : nullptr;
    if (table == nullptr)
        return;
    for (const char* name : kTOrderColumns)
        (void)AddTableItem(list, table, name);
}

void CRZTMSTOrderMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    std::string words = kTOrderQueryWords;
    if (const CControlItem* list = FindItem(kMainList)) {
        const auto shows = [list](const char* column) { return list->FindItemSz(column) != nullptr; };
        // A grid column named like a non-id column of the table asks for that table's part.
        const auto showsColumnOf = [&](const char* tableName) {
            const CControlItem* definition = theTableContainer.FindTable(tableName);
            if (definition == nullptr)
                return false;
            for (const CControlItem* column : definition->GetChildren())
                if (column->name != "id" && shows(column->name.str().c_str()))
                    return true;
            return false;
        };
        const CString business = TOrderCompanyBusinessType();
        const bool dispatch = (business == "IWD" || business == "3PL") &&
                              (shows("d_number") || shows("vehicle_number") || shows("driver_name") ||
                               shows("dispatch_time"));
        const std::pair<const char*, bool> parts[] = {{"fee", showsColumnOf("RZ_T_ORDER_FEE")},
                                                      {"expense", showsColumnOf("RZ_T_ORDER_EXPENSE")},
                                                      {"receipt", showsColumnOf("RZ_T_ORDER_RECEIPT")},
                                                      {"dispatch", dispatch}};
        for (const auto& [word, wanted] : parts)
            if (wanted)
                words += std::string("|") + word;
    }
    params->SetChildValue("rz_query_type", words);
}

void CRZTMSTOrderMgSubDlg::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    OnRecordChanged(eventName, row);
}

void CRZTMSTOrderMgSubDlg::OnRecordInvalidated(const CString& eventName, CAPPParamItem* row)
{
    OnRecordChanged(eventName, row);
}

void CRZTMSTOrderMgSubDlg::OnRecordChanged(const CString& eventName, CAPPParamItem* row)
{
    if (eventName == "rz_t_order") {
        CMyDialog::RefreshEventRow(eventName, row);
        return;
    }
    if (eventName != "rz_transport" || row == nullptr)
        return;
    const std::string id = row->GetChildValue("id");
    if (!IsPositiveIntString(id))
        return;
    // The kept parameters are copied, never changed: the next page of the list still asks
    // what the user asked.
    CAPPParamItem params;
    if (!CopyRememberedParams(kMainList, &params) || params.children.empty()) {
        params.Clear();
        if (!CollectQueryParams(&params))
            return;
    }
    params.RemoveChildren("offset");
    params.RemoveChildren("rows");
    params.SetChildValue("transport_id", id);
    params.SetChildValue("rz_query_type", kTOrderQueryWords);
    SendLookupQuery(m_apiPaths[kPathMainQuery], kMainList, &params, 0, m_pageSize);
}

void CRZTMSTOrderMgSubDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kPollTimer) {
        CAPPParamItem params;
        (void)SendQuery("/api/queryRZTOrderNew", kPollTag, &params, 0, 20, kFlagQuiet);
    }
    CMyDialog::OnTimer(nIDEvent);
}

void CRZTMSTOrderMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    ++m_rowsFormatted;
    // The page's colours first, the list base's invalid and closed rows over them, the counter
    // marks, and marked and checked rows last. A column's own colour stands above every row
    // colour, so the grid, which lets a row colour reach each cell, gets the column colours again.
    PaintRowState(grid, rowId, record);
    (void)ColorRowByState(grid, rowId, record);
    MarkRowCounters(grid, rowId, record);
    ColorMarkedOrCheckedRow(grid, rowId, record);
    PaintColumnColours(grid, rowId, record);
}

void CRZTMSTOrderMgSubDlg::ApplyRowToList(CControlItem* list, CAPPParamItem* row)
{
    CMyListCtrl* grid = list != nullptr && list->name == kMainList ? GetMainListControl() : nullptr;
    if (const int rowId = MergeRowById(grid, row); rowId >= 0) {
        FormatRow(grid, rowId, grid->GetItemData(rowId));
        return;
    }
    CRZTMSMainClientSubDlg::ApplyRowToList(list, row);
}

void CRZTMSTOrderMgSubDlg::OnQueryFinished(int /*code*/, const char* /*tag*/) {}

void CRZTMSTOrderMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    EditTOrder(1);
}

void CRZTMSTOrderMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "f_weight") {
            column->type = "edit";
        } else if (column->name == "order_number") {
            column->type = "edit";
            column->fmt |= kFmtReadOnly;
        }
    }
}

void CRZTMSTOrderMgSubDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    ShowContextMenu(cursor.x, cursor.y);
}

CRZTable* CRZTMSTOrderMgSubDlg::CurrentOrder() const
{
    CControlItem* list = FindItem(kMainList);
    return list != nullptr ? GetCurrentRecord(list) : nullptr;
}
