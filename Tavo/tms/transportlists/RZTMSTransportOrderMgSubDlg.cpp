// The transport order list: configuration, the query bar, the grid and the buttons above it, the
// default columns, the values a row shows and the buttons' enabling by the selected rows.

#include "Tavo/tms/transportlists/RZTMSTransportOrderMgSubDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

BEGIN_MESSAGE_MAP(CRZTMSTransportOrderMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr const char* kTransportOrderTable = "RZ_TRANSPORT_ORDER";
constexpr const char* kTransportOrderLayout = "ui_table_rz_transport_order";
constexpr int kTransportPageX = 10;
constexpr int kTransportPageY = 8;

constexpr const char* kTransportOrderColumns[] = {
    "dispatch_time",     "number",           "department_name",     "days_out",          "is_verified",
    "update_count",      "need_insurance",   "damaged_count",       "transport_order_state", "transport_type",
    "dispatch_station_name", "dest_station_name", "vehicle_number", "driver_name",       "driver_phone",
    "freight",           "s_total_fee",      "d_total_fee",         "r_total_fee",       "transit_fee",
    "loading_fee",       "unloading_fee",    "delivery_fee",        "forklift_fee",      "landing_fee",
    "detention_fee",     "premium_amount",   "profit",              "profit_rate",       "prepay",
    "collect",           "receipt_pay",      "oil_card",            "oil_card_number",   "total_piece",
    "total_weight",      "total_volume",     "total_orders",        "out_type",          "consignee_name",
    "consignee_contact", "consignee_address", "consignee_phone",    "consignor_address", "consignor_phone",
    "consignor_name",    "insured_amount",   "settlement_type",     "loading_header_name", "requirement",
    "remark",            "batch_number"};

bool DepartStepShown()
{
    return theSession != nullptr && theSession->transportOrderHasLoaded;
}

} // namespace

CRZTMSTransportOrderMgSubDlg::CRZTMSTransportOrderMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = kTransportOrderTable;
    m_mainListName = kList;
    m_stateField = "transport_order_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZTransportOrder";
    m_apiPaths[kPathImport] = "/api/importRZTransportOrder";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZTransportOrder";
    m_apiPaths[kPathDelete] = "/api/deleteRZTransportOrder";
    m_apiPaths[kPathVerify] = "/api/verifyRZTransportOrder";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZTransportOrder";
    m_apiPaths[kPathDriverLookup] = "/api/queryRZTransportOrderDriver";
    m_apiPaths[kPathVehicleLookup] = "/api/queryRZTransportOrderVehicle";
    m_arrivalPath = "/api/arrivedRZTransportOrder";
    m_cancelArrivalPath = "/api/unarrivedRZTransportOrder";
    m_queryType = "fee|finance";
    m_importKind = "transport_order";
    m_importUITable = kTransportOrderLayout;
    m_attachmentType = "transport";
    m_profileSection = "/tms/transport_order_mg";
    m_pagingMode = 1;
}

BOOL CRZTMSTransportOrderMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    for (const char* event : {"rz_transport_order", "event_department_changed"})
        (void)DialogEnvironment().SubscribeDataEvent(event, GetDialogId());
    QueryDriverNameCondition();
    QueryVehicleNumberCondition();
    UpdateButtons();
    return TRUE;
}

void CRZTMSTransportOrderMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kTransportOrderLayout) : nullptr;
    if (layout == nullptr)
        return;
    for (const char* name : kTransportOrderColumns)
        (void)AddTableItem(list, layout, name);
}

void CRZTMSTransportOrderMgSubDlg::OnLayout()
{
    CSize measured;
    MeasureText("对账日期从:", measured);
    const int w = std::max(80, PadTextWidth(static_cast<int>(measured.cx)) + 4);
    MeasureTextExact("2017-07-21", measured);
    // A larger font needs a wider box for the whole date.
    const int d = FitDateWidth(std::max(100, static_cast<int>(measured.cx) + 24));
    const int h = m_queryItemHeight - 8;
    const int y = kTransportPageY;

    CControlItem* bar = ListQueryBar(*this);
    int x = kTransportPageX + AddDateRange(bar, "派车时间从:", w, d, kTransportPageX, y, h, false);
    const UITableDef* fields = theTableContainer.FindUITable(kTransportOrderLayout);
    struct TransportQueryField {
        const char* name;
        int captionWidth;
        UINT fmt;
        UINT nameAlign;
        const char* lookupDescr; // the drop list's shown field; none for a constant list
    };
    const TransportQueryField queryFields[] = {
        {"vehicle_number", w, 0x1008, 0, "vehicle_number"},
        {"driver_name", w - 20, 0x1000, 0x20000000, "driver_name"},
        {"transport_order_state", w - 30, 0x1203, 0x20000000, nullptr},
    };
    const bool firstPass = bar->FindItemSz("transport_order_state") == nullptr;
    for (const TransportQueryField& field : queryFields) {
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        const int next = ApplyColumnDef(item, fields, "combo", x, y, field.captionWidth, d - 10, h, true);
        if (made) {
            item->fmt |= field.fmt;
            item->namealign |= field.nameAlign;
            if (field.lookupDescr != nullptr) {
                item->table_code_item_name = "id";
                item->table_descr_item_name = field.lookupDescr;
            }
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
            if (field.lookupDescr != nullptr)
                GetOrAddTableContainer(*item);
        }
        x = next;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, y, w - 20, d - 10, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);

    const int listY = y + m_queryItemHeight + kListCaptionHeight;
    CControlItem* list = PlaceTmsPageGrid(*this,
                                          {kList, kTransportOrderTable, kTransportOrderLayout,
                                           "派车记录:", kFmtOwnColumns | kFmtListCheckBoxes},
                                          kTransportPageX, listY);
    list->name_rc.SetRect(kTransportPageX, listY - kListCaptionHeight, kTransportPageX + 90, listY);
    AddButtonBar(list);
    // The row above the grid is the tools'; the Excel buttons stand at the query bar's right end.
    const bool importing = HasPermission("rz_transport_order_import");
    AddExcelButtons(list, importing ? 3 : 1, listY - kListCaptionHeight, list->value_rc.right,
                    kCmdExportWorkbook, kCmdExportWorkbook, importing ? kCmdImportWorkbook : 0,
                    GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSTransportOrderMgSubDlg::AddButtonBar(CControlItem* list)
{
    if (list == nullptr)
        return;
    std::vector<ListToolbarButton> buttons = {{kCmdNew, "新建", "rz_transport_order_new"},
                                              {kCmdInvalidate, "作废", "rz_transport_order_invalid"},
                                              {kCmdDelete, "删除", "rz_transport_order_delete"}};
    // The room after 删除 stays whether or not the buttons around it are there.
    int gapAfterDelete = 20;
    if (DepartStepShown()) {
        buttons.push_back({kCmdDepart, "发车", "rz_transport_order_depart", gapAfterDelete});
        buttons.push_back({kCmdUndepart, "取消发车", "rz_transport_order_undepart"});
        gapAfterDelete = 0;
    }
    buttons.push_back({kCmdTrack, "运输跟踪", "track_new", gapAfterDelete});
    buttons.push_back({kCmdConfirmArrival, "到货确认", "rz_transport_order_arrived"});
    buttons.push_back({kCmdCancelArrival, "取消到货", "rz_transport_order_unarrived"});
    buttons.push_back({kCmdVerify, "审核", "rz_transport_order_verify"});
    buttons.push_back({kCmdUnverify, "取消审核", "rz_transport_order_unverify"});
    // The check stands right of the grid's caption, which it would otherwise cover.
    const CSize size = TmsToolButtonSize(*this, true);
    const int top = list->value_rc.top - kListCaptionHeight + (kListCaptionHeight - size.cy) / 2;
    const int x = AddShowSelectedOnlyCheck(list->value_rc.left + 100, top);
    if (CControlItem* box = FindItem("show_select_only"))
        MakeItemWindow(box);
    (void)PlaceListToolbar(*this, *list, x, buttons.data(), buttons.size());
}

void CRZTMSTransportOrderMgSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    ++m_rowsFormatted;
    // Overdue days mean nothing once the order has arrived, nor below zero.
    if (CAPPParamItem* daysOut = row->FindChild("days_out")) {
        if (std::atoll(daysOut->value.c_str()) < 0 || row->GetChildValue(m_stateField.str()) == "arrived")
            daysOut->value.clear();
    }
    // The base shows an invalidated order's state as "invalid".
    CRZTMSMainClientSubDlg::FormatRecord(row);
}

void CRZTMSTransportOrderMgSubDlg::UpdateButtons()
{
    CRZTMSMainClientSubDlg::UpdateButtons();
    CControlItem* list = FindItem(kList);
    if (list == nullptr || GridOfList(list) == nullptr)
        return;
    int invalid = 0, loaded = 0, working = 0, arrived = 0, verified = 0;
    const int total = CountSelectedByState(invalid, loaded, working, arrived, verified);
    const CRZTable* current = CurrentRow();
    const CString invoice = current != nullptr ? current->GetValue("inv_state") : CString();
    const auto enable = [this](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    enable(kCmdTrack, false);
    enable(kCmdConfirmArrival, working > 0);
    enable(kCmdCancelArrival, arrived > 0 || working > 0);
    enable(kCmdDelete, invalid > 0);
    enable(kCmdDepart, loaded > 0);
    enable(kCmdUndepart, working > 0);
    enable(kCmdVerify, verified < total);
    enable(kCmdUnverify, verified > 0);
    enable(kCmdAddInvoice, current != nullptr && invoice.IsEmpty());
    enable(kCmdUploadPictures, current != nullptr && invoice == "3");
}
