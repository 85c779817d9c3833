// The waybill management page: configuration, query bar, grid columns, query type, data
// events, the new-waybill notice, row colours and editable columns.

#include "Tavo/tms/waybills/RZTMSShippingOrderMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RowsById.h"
#include "Tavo/framework/lists/querybar/QueryRowFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/waybills/WaybillSession.h"
#include "platform/base/CodePage.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

BEGIN_MESSAGE_MAP(CRZTMSShippingOrderMgSubDlg, CRZTMSMainClientSubDlg)
ON_WM_TIMER()
ON_COMMAND(kCmdMenuAddIncrease, OnAddIncrease)
ON_COMMAND(kCmdMenuFeeChanges, OnShowFeeChanges)
ON_COMMAND(kCmdMenuAddDecrease, OnAddDecrease)
END_MESSAGE_MAP()

namespace
{

constexpr const char* kUITable = "ui_table_rz_shipping_order";
constexpr const char* kNoticeLabel = "new_order_notify";
// Where the query row starts, its height, and the rows below it.
constexpr int kQueryX = 10;
constexpr int kQueryY = 8;
constexpr int kRowHeight = 32;
constexpr int kListCaptionY = kQueryY + 45;
constexpr int kListY = kListCaptionY + 28;

// One blink state for every waybill page of the program, as the notice has always blinked.
bool g_noticeShown = false;

// The columns of the grid, in order; the station pair gives way to provinces, cities and
// counties when the option asks for them.
constexpr const char* kLeadColumns[] = {
    "accept_date", "number",        "update_count", "note_count",          "uc", "urgent", "prt_cnt",
    "td_count",    "is_reconciled", "need_pickup",  "shipping_order_state"};
constexpr const char* kRegionColumns[] = {"consignor_province", "consignor_city", "consignor_county",
                                          "consignee_province", "consignee_city", "consignee_county"};
constexpr const char* kStationColumns[] = {"origin_station", "dest_station"};
constexpr const char* kTailColumns[] = {"goods_name",
                                        "package_name",
                                        "piece",
                                        "weight",
                                        "volume",
                                        "delivery_type",
                                        "total_fee",
                                        "real_total_fee",
                                        "settlement_type",
                                        "prepay",
                                        "owed",
                                        "receipt_pay",
                                        "monthly",
                                        "card",
                                        "collect",
                                        "collection_fee",
                                        "v_collection",
                                        "rebate",
                                        "r_total_fee",
                                        "r_delivery_fee",
                                        "r_transit_fee",
                                        "r_loading_fee",
                                        "r_warehouse_in_fee",
                                        "receipt_require",
                                        "consignee_name",
                                        "consignee_contact",
                                        "consignee_phone",
                                        "consignee_address",
                                        "consignor_contact",
                                        "consignor_phone",
                                        "consignor_address",
                                        "remark"};

// Parts of "rz_query_type", in their order, each with the columns that ask for it.
struct QueryTypePart {
    const char* part;
    std::initializer_list<const char*> columns;
};

bool IsWholeNumberAbove0(const CString& text)
{
    return IsPositiveIntString(text.str());
}

// The record's field read in place, looked for first where it sat in the last record.
const char* FieldText(const CRZTable& record, std::string_view name, size_t& place)
{
    const CString* value = record.FindValue(name, place);
    return value != nullptr ? value->GetString() : "";
}

const char* FieldText(const CRZTable& record, std::string_view name)
{
    const CString* value = record.FindValue(name);
    return value != nullptr ? value->GetString() : "";
}

// 作废 takes a waybill waiting for its pickup when it needs one, else a waiting, cancelled or
// rejected one.
bool InvalidatableState(std::string_view state, std::string_view needPickup)
{
    return needPickup == "1" ? state == "waiting_pickup"
                             : (state == "waiting" || state == "cancelled" || state == "rejected");
}

} // namespace

CRZTMSShippingOrderMgSubDlg::CRZTMSShippingOrderMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_stateField = "shipping_order_state";
    m_mainListName = kMainList;
    m_tableName = "RZ_SHIPPING_ORDER";
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrder";
    m_apiPaths[kPathExport] = "/api/exportRZSOrder";
    m_apiPaths[kPathImport] = "/api/insertRZSOrder";
    m_apiPaths[kPathUpdate] = "/api/updateRZSOrder";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZSOrder";
    m_apiPaths[kPathRestore] = "/api/uninvalidRZSOrder";
    m_apiPaths[kPathDelete] = "/api/deleteRZSOrder";
    m_apiPaths[kPathVerify] = "/api/verifyRZSOrder";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZSOrder";
    m_importKind = "temp_s_order";
    m_importUITable = "ui_table_rz_shipping_order_import";
    m_queryType = "";
    m_attachmentType = "order";
    m_pagingMode = 1;
}

CRZTMSShippingOrderMgSubDlg::~CRZTMSShippingOrderMgSubDlg()
{
    if (m_batchPrint && m_batchPrint->GetSafeHwnd())
        m_batchPrint->DestroyWindow();
}

BOOL CRZTMSShippingOrderMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    for (const char* name : {"rz_shipping_order", "event_department_changed", "rz_transport_order",
                             "rz_transfer_order", "rz_drayage_order"})
        (void)DialogEnvironment().SubscribeDataEvent(name, GetDialogId());
    // The grid lists; its number cells open only for copying (their editors stay read-only).
    if (CControlItem* list = FindItem(kMainList); list != nullptr && list->window != nullptr)
        item_windows::Enable(*list, FALSE);
    QueryConsignorNameCondition();
    FillDestStationCombo();
    UpdateButtons();
    SetTimer(kNoticeTimer, kNoticePeriod);
    return TRUE;
}

void CRZTMSShippingOrderMgSubDlg::OnLayout()
{
    const int L = FitLabelWidth(80);
    const int D = FitDateWidth(100);
    const UITableDef* table = theTableContainer.FindUITable(kUITable);
    const int h = kRowHeight;

    CControlItem* bar = ListQueryBar(*this);
    CControlItem* notice = FindItem(kNoticeLabel);
    if (notice == nullptr) {
        notice = AddTextItem(kQueryX + 20, kQueryY + 28, 60, 20, kNoticeLabel, "");
        ItemTextColor(*notice) = kPaletteRedText;
        notice->name_font_weight = 600;
        notice->name_font_size = 12;
    }

    int pageWidth = m_requestedWidth;
    if (pageWidth <= 0 && GetSafeHwnd() != nullptr) {
        CRect client;
        GetClientRect(&client);
        pageWidth = client.Width();
    }
    int queryWidth = 60;
    int queryHeight = 24;
    (void)MeasureButtonText("query_button", "查询", queryWidth, queryHeight, nullptr);
    const bool firstPass = bar->FindItemSz("dest_station") == nullptr;
    int x = kQueryX;
    // A field of the UI table: found again by name, placed on every pass.
    const auto field = [&](const char* name, const char* kind, int captionWidth, int valueWidth, UINT flags) {
        CControlItem* item = bar->FindItemSz(name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = name;
        }
        const int next = ApplyColumnDef(item, table, kind, x, kQueryY, captionWidth, valueWidth, h, true);
        item->fmt |= flags;
        if (made) {
            ItemFaceColor(*item) = kPaletteFace;
            if (!bar->AddChild(item)) {
                delete item;
                return;
            }
        }
        x = next;
    };
    // The row from the left; compact, each caption takes only its own text's room and the boxes
    // other than the dates are `shrink` narrower.
    bool styled = false;
    const auto placeRow = [&](bool compact, int shrink) {
        const auto caption = [&](const char* name, int width) {
            const CControlItem* column = table != nullptr ? table->FindColumn(name) : nullptr;
            if (!compact || column == nullptr)
                return width;
            return static_cast<int>(MeasureQueryBarText(column->displayname + ":", true).cx) + 4;
        };
        const int value = std::max(60, D - shrink);
        x = kQueryX;
        x += AddDateRange(bar, "受理日期从:", L, D, x, kQueryY, h, false);
        field("number", "edit", caption("number", L), value, 0x1000);
        field("consignor_name", "combo", caption("consignor_name", L - 20), std::max(60, D + D / 2 - shrink), 0x1008);
        field("shipping_order_state", "combo", caption("shipping_order_state", L - 30), value, 0x1203);
        field("dest_station", "combo", caption("dest_station", L - 30), value, 0x1008);
        // The bar's own fields take its style once; the department combo keeps its own.
        if (firstPass && !styled) {
            StyleFormItems(bar);
            styled = true;
        }
        const int departmentCaption = compact ? static_cast<int>(MeasureQueryBarText("网点:", true).cx) + 4 : L - 20;
        if (CControlItem* department = AddDepartmentCombo(x, kQueryY, departmentCaption, value, h, FALSE, FALSE))
            x = department->value_rc.right;
    };
    // 查询 and 清除 stay on the row of a page it does not fit whole (a narrow screen, a large
    // font setting), above the list's right edge.
    const int buttonsWidth = 8 + 2 * queryWidth + 12;
    const auto overflow = [&] { return pageWidth > 0 ? x + buttonsWidth - (pageWidth - kQueryX) : 0; };
    placeRow(false, 0);
    if (overflow() > 0)
        placeRow(true, 0);
    // What lies under the row moves down by the lines it wraps onto.
    int drop = 0;
    if (const int over = overflow(); over > 0) {
        bool wrap = QueryRowWraps();
        if (!wrap) {
            const int cut = QueryBoxesCut(*this, kQueryY);
            placeRow(true, (over + 4) / 5);
            // Narrowed boxes that would no longer show their text whole put the row on more lines.
            wrap = QueryBoxesCut(*this, kQueryY) > cut;
            if (wrap)
                placeRow(true, 0);
        }
        if (wrap) {
            const FittedQueryRow row = WrapQueryRow(*this, kQueryY, h, pageWidth - kQueryX, buttonsWidth);
            x = row.end;
            drop = row.drop;
        }
    }
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, kQueryY + drop, h);
    notice->name_rc.SetRect(kQueryX + 20, kQueryY + drop + 28, kQueryX + 80, kQueryY + drop + 48);

    CControlItem* list = FindItem(kMainList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kMainList;
        list->ui_table = kUITable;
        list->table_name = m_tableName;
        list->displayname = "运单管理:";
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes; // own columns, check boxes in the sequence cells
        PlaceQueryItem(list, kQueryX, kListY + drop);
        AddItem(list);
        MakeItemWindow(list);
        AlignListColumns(list);
        GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, kQueryX, kListY + drop);
    AddLayoutButtons(list, true);
    BuildToolbar(list);
    AddExcelButtons(list, waybill_session::NoWaybillExport() ? 2 : 3, kListY + drop, 0, kCmdExportWorkbook,
                    kCmdExportWorkbook, kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    // An Excel button that would start inside the toolbar stays hidden.
    for (const int id : {kCmdExportWorkbook, kCmdImportWorkbook, kCmdImportTemplates}) {
        if (const CControlItem* button = FindItemById(id))
            ShowItemById(id, button->name_rc.left >= m_toolbarEnd ? TRUE : FALSE);
    }
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSShippingOrderMgSubDlg::BuildToolbar(CControlItem* list)
{
    if (list == nullptr)
        return;
    // The caption row lies right above the list, wherever the query row let it start.
    const int captionTop = list->value_rc.top - (kListY - kListCaptionY);
    int x = AddShowSelectedOnlyCheck(list->value_rc.left, captionTop + 2);
    if (CControlItem* box = FindItem("show_select_only"))
        MakeItemWindow(box);
    int w = 60;
    int h = 24;
    MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    const int wide = PadTextWidth(w);
    const int top = captionTop + (kListY - kListCaptionY - h) / 2;
    // The buttons are gathered first and placed once the row's room is known.
    std::vector<RowButton> buttons;
    int spaceBefore = 0;
    const auto button = [&](int id, const char* caption, bool wideButton = false) {
        buttons.push_back({id, caption, wideButton ? wide : w, spaceBefore});
        spaceBefore = 0;
    };

    const CDialogEnvironment& session = DialogEnvironment();
    const bool customer = session.GetUserType() == "custom";
    const bool operations = !customer && !session.IsOffline();
    if (HasPermission("rz_s_order_new"))
        button(kCmdNew, "开单");
    if (session.GetPrivilegeMask() & 0x200)
        button(kCmdSupplementWaybill, "补单");
    if (HasPermission("rz_s_order_invalid"))
        button(kCmdInvalidate, "作废", true);
    if (HasPermission("rz_s_order_delete"))
        button(kCmdDelete, "删除");
    if (operations) {
        button(kCmdOrderActions, "运单操作");
        spaceBefore = 8;
        if (HasPermission("rz_transport_order_new")) {
            const CString type = session.GetDepartmentBusinessType();
            if (type == "L_DIRECT" || type == "V_DIRECT") {
                button(kCmdDirectTransport, "派车");
            } else {
                button(kCmdLessThanTruckload, "零担");
                button(kCmdDirectTransport, "直送");
            }
        }
        const bool out = HasPermission("rz_transfer_order_out");
        const bool self = HasPermission("rz_transfer_order_self");
        if (out) {
            button(kCmdOutsource, "外包");
            button(kCmdBatchOutsource, "批量外包");
        }
        if (self) {
            button(kCmdSelfOperate, "自营");
            button(kCmdBatchSelfOperate, "批量自营");
        }
        if (!out && !self && HasPermission("rz_transfer_order_new")) {
            button(kCmdTransfer, "中转");
            button(kCmdBatchTransfer, "批中转");
        }
        if (HasPermission("rz_s_order_roll_over"))
            button(kCmdRollOver, "转库");
    }
    if (HasPermission("rz_drayage_order_new") || HasPermission("v1_drayage_order_new")) {
        const CString drayage = waybill_session::DrayageType();
        if (drayage == "dispatch") {
            button(kCmdDeliver, "派车");
        } else if (drayage == "delivery") {
            button(kCmdDeliver, "送货");
        } else if (drayage == "pickup") {
            button(kCmdPickUp, "提货");
        } else {
            button(kCmdPickUp, "提货");
            button(kCmdDeliver, "送货");
        }
    }
    if (HasPermission("s_order_transfer"))
        button(kCmdDataMigration, "数据迁移");
    if (HasPermission("rz_s_order_state_set"))
        button(kCmdSetWaybillState, "设置状态");
    if (HasPermission("rz_s_order_warehouse_set"))
        button(kCmdSetWarehouse, "设置仓库");
    button(kCmdBatchActions, "批量操作");
    PlaceToolbar(list, x, top, h, std::max(4, w / 8), buttons);
}

void CRZTMSShippingOrderMgSubDlg::PlaceToolbar(CControlItem* list, int x, int top, int height, int gap,
                                               std::vector<RowButton>& buttons)
{
    // On a narrow page (a 1366-pixel screen) the row would run past the list's right end: the
    // buttons close up and narrow, each down to its own caption, and one that still finds no
    // room is hidden rather than drawn where no click reaches it.
    int right = list->value_rc.right > 0 ? list->value_rc.right : GetContentWidth();
    // The layout buttons keep their place at the row's right end; the toolbar stops short of them.
    if (const CControlItem* layout = FindToolItem("adjust_ui", list->name); layout != nullptr && layout->visible)
        right = std::min(right, static_cast<int>(layout->name_rc.left) - gap);
    gap = FitButtonRow(*this, x, right, gap, buttons);
    for (const RowButton& b : buttons) {
        x += b.spaceBefore;
        CControlItem* item = AddButtonItem("small_button", b.caption, b.id, x, top, b.width, height);
        item->displayname = b.caption;
        MakeItemWindow(item);
        ShowItemById(b.id, x + b.width <= right ? TRUE : FALSE);
        x += b.width + gap;
    }
    m_toolbarEnd = x;
}

void CRZTMSShippingOrderMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (table == nullptr)
        return;
    for (const char* name : kLeadColumns)
        (void)AddTableItem(list, table, name);
    if (waybill_session::WithProvinceCityCounty()) {
        for (const char* name : kRegionColumns)
            (void)AddTableItem(list, table, name);
    } else {
        for (const char* name : kStationColumns)
            (void)AddTableItem(list, table, name);
    }
    (void)AddTableItem(list, table, "consignor_name");
    if (HasPermission("rz_s_order_assign"))
        (void)AddTableItem(list, table, "fleet_name");
    for (const char* name : kTailColumns)
        (void)AddTableItem(list, table, name);
}

void CRZTMSShippingOrderMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    std::string text = m_queryType.str();
    if (const CControlItem* list = FindItem(kMainList)) {
        // A list column that belongs to the table (other than its id) asks for that table's part.
        const auto shows = [list](const char* column) { return list->FindItemSz(column) != nullptr; };
        const auto showsTableColumn = [&](const CControlItem* definition) {
            if (definition == nullptr)
                return false;
            for (const CControlItem* column : definition->GetChildren()) {
                if (column->name != "id" && shows(column->name.str().c_str()))
                    return true;
            }
            return false;
        };
        const auto showsAny = [&](std::initializer_list<const char*> columns) {
            return std::any_of(columns.begin(), columns.end(), shows);
        };
        const CString business = waybill_session::CompanyBusinessType();
        const bool parts[] = {
            showsTableColumn(theTableContainer.FindTable("RZ_DISTRIBUTION_FEE")),
            showsTableColumn(theTableContainer.FindLocalTable("RZ_SHIPPING_ORDER_FEE")) ||
                shows("statement_number"),
            showsTableColumn(theTableContainer.FindTable("RZ_SHIPPING_ORDER_RECEIPT")),
            showsTableColumn(theTableContainer.FindLocalTable("RZ_SHIPPING_ORDER_FINANCE")),
            shows("d_total_fee"),
            (business == "IWD" || business == "3PL") &&
                showsAny({"d_number", "vehicle_number", "driver_name", "dispatch_time"}),
            showsAny({"track_descr", "track_time"}),
            shows("po_number"),
            showsAny({"t_number", "driver_name", "vehicle_number"}),
            showsAny({"transfer_op", "transfer_self_op", "transfer_out_op"}),
            showsAny({"ts_number", "ts_carrier_name", "ts_carrier_number"}),
            shows("invoice_number"),
            shows("v_remark"),
            shows("volume_x_k"),
            shows("volume_k"),
        };
        constexpr const char* kParts[] = {"distribution", "fee",   "receipt",  "finance",   "drayage",
                                          "dispatch",     "track", "ponumber", "transport", "transfer_op",
                                          "transfer",     "inv",   "v_remark", "vxk",       "vk"};
        for (size_t i = 0; i < std::size(kParts); ++i) {
            if (!parts[i])
                continue;
            if (!text.empty())
                text += "|";
            text += kParts[i];
        }
    }
    if (!text.empty())
        params->SetChildValue("rz_query_type", text);
    params->SetChildValue("site_type", "origin");
    if (const CString fleet = waybill_session::FleetId(); IsWholeNumberAbove0(fleet))
        params->SetChildValue("fleet_id", fleet.str());
    waybill_session::ClearNewWaybills();
}

void CRZTMSShippingOrderMgSubDlg::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    OnRecordChanged(eventName, row);
}

void CRZTMSShippingOrderMgSubDlg::OnRecordInvalidated(const CString& eventName, CAPPParamItem* row)
{
    OnRecordChanged(eventName, row);
}

void CRZTMSShippingOrderMgSubDlg::OnRecordChanged(const CString& eventName, CAPPParamItem* row)
{
    if (eventName == "rz_shipping_order") {
        CMyDialog::RefreshEventRow(eventName, row);
        return;
    }
    const char* key = eventName == "rz_transport_order"  ? "transport_order_id"
                      : eventName == "rz_transfer_order" ? "transfer_order_id"
                      : eventName == "rz_drayage_order"  ? "drayage_order_id"
                                                         : nullptr;
    if (key == nullptr || row == nullptr)
        return;
    const std::string id = row->GetChildValue("id");
    if (!IsPositiveIntString(id))
        return;
    CAPPParamItem params;
    if (!CopyRememberedParams(kMainList, &params) || params.children.empty()) {
        params.Clear();
        if (!CollectQueryParams(&params))
            return;
    }
    // The waybills of that document, whatever page of the list is showing: the copied paging
    // goes, and the query type is set once.
    params.RemoveChildren("offset");
    params.RemoveChildren("rows");
    params.SetChildValue(key, id);
    AddQueryType(&params);
    SendLookupQuery(m_apiPaths[kPathMainQuery], kMainList, &params, 0, m_pageSize);
}

void CRZTMSShippingOrderMgSubDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kNoticeTimer) {
        CMyDialog::OnTimer(nIDEvent);
        return;
    }
    CControlItem* label = FindItem(kNoticeLabel);
    if (label == nullptr)
        return;
    CString text;
    if (waybill_session::HasNewWaybills()) {
        g_noticeShown = !g_noticeShown;
        if (g_noticeShown)
            text = "新订单";
    } else if (label->displayname.IsEmpty()) {
        return;
    }
    label->displayname = text;
    label->value = platform::GbkToUtf8String(text.str()).c_str();
    RepaintItem(label);
}

void CRZTMSShippingOrderMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    PaintRowState(grid, rowId, record);
    ColorRowByState(grid, rowId, record);
    MarkRowCounters(grid, rowId, record);
    if (grid == nullptr || record == nullptr)
        return;
    if (std::atoi(FieldText(*record, "is_marked", m_markedPlace)) > 0) {
        grid->SetRowTextColor(rowId, kPaletteMarkedRowText);
        grid->SetRowBkColor(rowId, kPaletteMarkedRow);
    } else if (grid->GetCheck(rowId, 0) != 0) {
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, kPaletteCheckedRow);
    }
    // The button counts follow the row as stored (not its "invalid" reading).
    const std::string_view state = FieldText(*record, m_stateField.str(), m_statePlace);
    const std::string_view pickup = FieldText(*record, "need_pickup", m_pickupPlace);
    if (InvalidatableState(state, pickup))
        m_invalidatableRows.push_back(rowId);
    if (std::string_view(FieldText(*record, "is_invalid", m_invalidPlace)) == "1")
        m_invalidRows.push_back(rowId);
    ThinRows(m_invalidatableRows, &IsInvalidatableRecord);
    ThinRows(m_invalidRows, &IsInvalidRecord);
}

void CRZTMSShippingOrderMgSubDlg::ApplyRowToList(CControlItem* list, CAPPParamItem* row)
{
    CMyListCtrl* grid = list != nullptr && list->name == kMainList ? GetMainListControl() : nullptr;
    if (const int rowId = MergeRowById(grid, row); rowId >= 0) {
        FormatRow(grid, rowId, grid->GetItemData(rowId));
        return;
    }
    CRZTMSMainClientSubDlg::ApplyRowToList(list, row);
}

void CRZTMSShippingOrderMgSubDlg::OnListCheckAll(WPARAM listId, LPARAM lParam)
{
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = list != nullptr && list->name == kMainList ? GetMainListControl() : nullptr;
    if (grid == nullptr || lParam != 0 || grid->GetItemCount() == 0 ||
        grid->GetCheckedCount() != grid->GetItemCount()) {
        CRZTMSMainClientSubDlg::OnListCheckAll(listId, lParam);
        return;
    }
    // Every row was formatted when it came; ticking them changes only the colours of the rows
    // that are not marked.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        RowInfo* row = grid->GetRowAt(pos);
        CRZTable* record = row != nullptr ? row->m_data : nullptr;
        if (record == nullptr)
            continue;
        if (std::atoi(record->GetValue("is_marked").str().c_str()) <= 0) {
            for (RowItem& cell : row->m_cells) {
                cell.m_textColor = kPaletteText;
                cell.m_bkColor = kPaletteCheckedRow;
            }
        }
        CountChecked(record, TRUE);
    }
    grid->Invalidate(FALSE);
    UpdateButtons();
}

void CRZTMSShippingOrderMgSubDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (offset == 0 && list != nullptr && list->name == kMainList)
        ResetRowCounts();
    CRZTMSMainClientSubDlg::FillListFromReply(list, rows, offset);
}

void CRZTMSShippingOrderMgSubDlg::ResetRowCounts()
{
    m_invalidatableRows.clear();
    m_invalidRows.clear();
    m_thinningBound = 0;
}

bool CRZTMSShippingOrderMgSubDlg::IsInvalidatableRecord(const CRZTable& record, const CString& stateField)
{
    return InvalidatableState(FieldText(record, stateField.str()), FieldText(record, "need_pickup"));
}

bool CRZTMSShippingOrderMgSubDlg::IsInvalidRecord(const CRZTable& record, const CString& /*stateField*/)
{
    return std::string_view(FieldText(record, "is_invalid")) == "1";
}

bool CRZTMSShippingOrderMgSubDlg::AnyShown(std::vector<int>& rows, RowTest passes) const
{
    const CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return false;
    while (!rows.empty()) {
        if (Counts(*grid, rows.back(), passes))
            return true;
        rows.pop_back();
    }
    return false;
}

void CRZTMSShippingOrderMgSubDlg::ThinRows(std::vector<int>& rows, RowTest passes)
{
    if (rows.size() <= m_thinningBound)
        return;
    const CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    m_thinningBound = 2 * static_cast<size_t>(grid->GetItemCount()) + 64;
    if (rows.size() <= m_thinningBound)
        return;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [&](int rowId) { return !Counts(*grid, rowId, passes); });
}

bool CRZTMSShippingOrderMgSubDlg::Counts(const CMyListCtrl& grid, int rowId, RowTest passes) const
{
    const CRZTable* record = grid.GetRowIndex(rowId) >= 0 ? grid.GetItemData(rowId) : nullptr;
    return record != nullptr && passes(*record, m_stateField);
}

void CRZTMSShippingOrderMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        for (const char* name :
             {"number", "order_numbers", "ts_carrier_number", "carrier_number", "ID", "id"}) {
            if (column->name == name) {
                column->type = "edit";
                column->fmt |= kFmtReadOnly;
            }
        }
    }
}

void CRZTMSShippingOrderMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenShippingOrderDlg(1, CString(), CString(), CString());
}

void CRZTMSShippingOrderMgSubDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    ShowContextMenu(cursor.x, cursor.y);
}

CRZTable* CRZTMSShippingOrderMgSubDlg::CurrentWaybill() const
{
    CControlItem* list = FindItem(kMainList);
    return list != nullptr ? GetCurrentRecord(list) : nullptr;
}
