// The waybill management page: configuration, query bar, grid columns, query type, data
// events, the new-waybill notice, row colours and editable columns.

#include "Tavo/tms/waybills/RZTMSShippingOrderMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RowsById.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/ListColumnRuns.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/waybills/BranchBusiness.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"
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
// Where the query row starts, and the list's top under a row of one line.
constexpr int kQueryX = 10;
constexpr int kQueryY = 8;
constexpr int kListY = 81;

// The columns of the grid, in order; the station pair gives way to provinces, cities and
// counties when the option asks for them, and the fleet shows to those who assign waybills.
constexpr const char* kWaybillLeadColumns[] = {"accept_date",
                                               "number",
                                               "update_count",
                                               "note_count",
                                               "uc",
                                               "urgent",
                                               "prt_cnt",
                                               "td_count",
                                               "is_reconciled",
                                               "need_pickup",
                                               "shipping_order_state",
                                               "origin_station",
                                               "dest_station",
                                               "consignor_name",
                                               "fleet_name"};
constexpr const char* kWaybillFeeColumns[] = {
    "real_total_fee", "settlement_type", "prepay",        "owed",
    "receipt_pay",    "monthly",         "card",          "collect",
    "collection_fee", "v_collection",    "rebate",        "r_total_fee",
    "r_delivery_fee", "r_transit_fee",   "r_loading_fee", "r_warehouse_in_fee"};
constexpr auto kWaybillColumns =
    JoinColumns(kWaybillLeadColumns, kGoodsDeliveryAndTotal, kWaybillFeeColumns, kReceiptPartyColumns);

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

const QueryFieldDef kWaybillBar[] = {
    {.name = "number", .flags = kFmtFramed, .onFace = true},
    {.name = "consignor_name",
     .wide = true,
     .kind = "combo",
     .captionLess = 20,
     .flags = kFmtFramed | kFmtComboEmptyEntry,
     .onFace = true},
    {.name = "shipping_order_state",
     .kind = "combo",
     .captionLess = 30,
     .flags = kFmtFramed | kFmtReadOnly | kFmtCoded | kFmtComboSelectFirst,
     .onFace = true},
    {.name = "dest_station",
     .kind = "combo",
     .captionLess = 30,
     .flags = kFmtFramed | kFmtComboEmptyEntry,
     .onFace = true},
};

const ApiPathDef kWaybillPaths[] = {
    {kPathMainQuery, "/api/queryRZSOrder"},    {kPathExport, "/api/exportRZSOrder"},
    {kPathImport, "/api/insertRZSOrder"},      {kPathUpdate, "/api/updateRZSOrder"},
    {kPathInvalidate, "/api/invalidRZSOrder"}, {kPathRestore, "/api/uninvalidRZSOrder"},
    {kPathDelete, "/api/deleteRZSOrder"},      {kPathVerify, "/api/verifyRZSOrder"},
    {kPathUnverify, "/api/unverifyRZSOrder"},
};

constexpr const char* kWaybillEvents[] = {"rz_shipping_order",  "event_department_changed",
                                          "rz_transport_order", "rz_transfer_order",
                                          "rz_drayage_order",   kNewWaybillsEvent};

// The rows of the toolbar by what shows them besides the rights: the account, the session and
// the branch's business options.
bool SupplementsWaybills()
{
    return (DialogEnvironment().GetPrivilegeMask() & 0x200) != 0;
}

// The operations on the branch's waybills: not for a customer's own login, nor offline.
bool RunsOperations()
{
    const CDialogEnvironment& session = DialogEnvironment();
    return session.GetUserType() != "custom" && !session.IsOffline();
}

bool RunsDirectDispatch()
{
    return RunsOperations() && BranchDispatchesDirectly();
}

bool RunsLessThanTruckload()
{
    return RunsOperations() && !BranchDispatchesDirectly();
}

// 中转 where the user holds neither the outsourcing nor the own-branch right.
bool RunsPlainTransfer()
{
    return RunsOperations() && !HasPermission("rz_transfer_order_out") &&
           !HasPermission("rz_transfer_order_self");
}

// The drayage buttons follow the company's drayage kind: 派车 for dispatch, else 提货 and 送货
// as the kind has them.
bool MayOrderDrayage()
{
    return HasPermission("rz_drayage_order_new") || HasPermission("v1_drayage_order_new");
}

bool DispatchesDrayage()
{
    return MayOrderDrayage() && waybill_session::DrayageType() == "dispatch";
}

bool PicksUp()
{
    const CString drayage = waybill_session::DrayageType();
    return MayOrderDrayage() && drayage != "dispatch" && drayage != "delivery";
}

bool Delivers()
{
    const CString drayage = waybill_session::DrayageType();
    return MayOrderDrayage() && drayage != "dispatch" && drayage != "pickup";
}

// In the row's order; a command may have a row per caption. The group after 运单操作 starts a
// little apart (PlaceToolbar).
const ToolButtonDef kWaybillTools[] = {
    {.id = kCmdNew, .caption = "开单", .right = "rz_s_order_new"},
    {.id = kCmdSupplementWaybill, .caption = "补单", .shownWhen = SupplementsWaybills},
    {.id = kCmdInvalidate, .caption = "作废", .right = "rz_s_order_invalid", .padded = true},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_s_order_delete"},
    {.id = kCmdOrderActions, .caption = "运单操作", .shownWhen = RunsOperations},
    {.id = kCmdDirectTransport,
     .caption = "派车",
     .right = "rz_transport_order_new",
     .shownWhen = RunsDirectDispatch},
    {.id = kCmdLessThanTruckload,
     .caption = "零担",
     .right = "rz_transport_order_new",
     .shownWhen = RunsLessThanTruckload},
    {.id = kCmdDirectTransport,
     .caption = "直送",
     .right = "rz_transport_order_new",
     .shownWhen = RunsLessThanTruckload},
    {.id = kCmdOutsource, .caption = "外包", .right = "rz_transfer_order_out", .shownWhen = RunsOperations},
    {.id = kCmdBatchOutsource,
     .caption = "批量外包",
     .right = "rz_transfer_order_out",
     .shownWhen = RunsOperations},
    {.id = kCmdSelfOperate,
     .caption = "自营",
     .right = "rz_transfer_order_self",
     .shownWhen = RunsOperations},
    {.id = kCmdBatchSelfOperate,
     .caption = "批量自营",
     .right = "rz_transfer_order_self",
     .shownWhen = RunsOperations},
    {.id = kCmdTransfer, .caption = "中转", .right = "rz_transfer_order_new", .shownWhen = RunsPlainTransfer},
    {.id = kCmdBatchTransfer,
     .caption = "批中转",
     .right = "rz_transfer_order_new",
     .shownWhen = RunsPlainTransfer},
    {.id = kCmdRollOver, .caption = "转库", .right = "rz_s_order_roll_over", .shownWhen = RunsOperations},
    {.id = kCmdDeliver, .caption = "派车", .shownWhen = DispatchesDrayage},
    {.id = kCmdPickUp, .caption = "提货", .shownWhen = PicksUp},
    {.id = kCmdDeliver, .caption = "送货", .shownWhen = Delivers},
    {.id = kCmdDataMigration, .caption = "数据迁移", .right = "s_order_transfer"},
    {.id = kCmdSetWaybillState, .caption = "设置状态", .right = "rz_s_order_state_set"},
    {.id = kCmdSetWarehouse, .caption = "设置仓库", .right = "rz_s_order_warehouse_set"},
    {.id = kCmdBatchActions, .caption = "批量操作"},
};

// The page places its toolbar (a row that narrows to fit the page) and its Excel buttons (by the
// company's export option) itself.
const ListPageDef kWaybillPage{
    .table = "RZ_SHIPPING_ORDER",
    .mainList = CRZTMSShippingOrderMgSubDlg::kMainList,
    .uiTable = kUITable,
    .caption = "运单管理:",
    .stateField = "shipping_order_state",
    .paths = kWaybillPaths,
    .events = kWaybillEvents,
    .tools = kWaybillTools,
    .queryFields = kWaybillBar,
    .columns = kWaybillColumns,
    .excel = {.kind = 0, .importKind = "temp_s_order", .importUITable = "ui_table_rz_shipping_order_import"},
    .bar = {.captionWidth = 80, .fitToPage = true, .branchCaptionLess = 20},
    .combos = {.branch = true},
    .flatGrid = false,
    .readOnlyList = true,
    .dateCaption = "受理日期从:",
    .captionRow = {.listGap = 13, .captionless = true},
    .ownColumns = true,
    .paletteGridLines = false,
    .lookups = {.consignors = true, .destStations = true},
    .ownToolRow = true,
    .columnRules = {.placesForStations = waybill_session::WithProvinceCityCounty}};

// The distribution centre's stock pages on the waybills lay out their own bar, list and toolbar.
constexpr ListPageDef StockPage(ListPageDef def)
{
    def.layout = ListLayout::Own;
    def.tools = {};
    def.readOnlyList = false;
    // The shared wrap after the layout has never moved their query rows: it leaves them alone.
    def.bar.fitToPage = true;
    def.ownToolRow = false;
    return def;
}

const ListPageDef kStockPage = StockPage(kWaybillPage);

} // namespace

CRZTMSShippingOrderMgSubDlg::CRZTMSShippingOrderMgSubDlg(CWnd* pParentWnd)
    : CRZTMSShippingOrderMgSubDlg(pParentWnd, kWaybillPage)
{
}

CRZTMSShippingOrderMgSubDlg::CRZTMSShippingOrderMgSubDlg(CWnd* pParentWnd, const ListPageDef& def)
    : CRZTMSMainClientSubDlg(pParentWnd, def)
{
    m_attachmentType = "order";
}

const ListPageDef& CRZTMSShippingOrderMgSubDlg::StockPageDef()
{
    return kStockPage;
}

CRZTMSShippingOrderMgSubDlg::~CRZTMSShippingOrderMgSubDlg()
{
    if (m_batchPrint && m_batchPrint->GetSafeHwnd())
        m_batchPrint->DestroyWindow();
}

BOOL CRZTMSShippingOrderMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    // A page opened while the notice stands, and listing nothing as it opens, blinks with the others.
    ArmNoticeTimer();
    return TRUE;
}

void CRZTMSShippingOrderMgSubDlg::ArmNoticeTimer()
{
    if (m_noticeTimerRunning || FindItem(kNoticeLabel) == nullptr || !waybill_session::HasNewWaybills())
        return;
    m_noticeTimerRunning = SetTimer(kNoticeTimer, kNoticePeriod) != 0;
}

void CRZTMSShippingOrderMgSubDlg::OnDataEvent(const CString& eventName, int code, CAPPParamItem* params)
{
    if (eventName == kNewWaybillsEvent) {
        ArmNoticeTimer();
        return;
    }
    CRZTMSMainClientSubDlg::OnDataEvent(eventName, code, params);
}

void CRZTMSShippingOrderMgSubDlg::OnLayout()
{
    // The notice stands under the query row's start, made before the list as it always was.
    (void)ListQueryBar(*this);
    CControlItem* notice = FindItem(kNoticeLabel);
    if (notice == nullptr) {
        notice = AddTextItem(kQueryX + 20, kQueryY + 28, 60, 20, kNoticeLabel, "");
        ItemTextColor(*notice) = kPaletteRedText;
        notice->name_font_weight = 600;
        notice->name_font_size = 12;
    }
    CRZTMSMainClientSubDlg::OnLayout();
    CControlItem* list = FindItem(kMainList);
    if (list == nullptr)
        return;
    // What lies under the query row moved down by the lines it wrapped onto.
    const int drop = list->value_rc.top - kListY;
    notice->name_rc.SetRect(kQueryX + 20, kQueryY + drop + 28, kQueryX + 80, kQueryY + drop + 48);
    BuildToolbar(list);
    AddExcelButtons(list, waybill_session::NoWaybillExport() ? 2 : 3, list->value_rc.top, 0,
                    kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    // An Excel button that would start inside the toolbar stays hidden.
    for (const int id : {kCmdExportWorkbook, kCmdImportWorkbook, kCmdImportTemplates}) {
        if (const CControlItem* button = FindItemById(id))
            ShowItemById(id, button->name_rc.left >= m_toolbarEnd ? TRUE : FALSE);
    }
}

void CRZTMSShippingOrderMgSubDlg::BuildToolbar(CControlItem* list)
{
    if (list == nullptr)
        return;
    // The caption row lies right above the list, wherever the query row let it start.
    const int captionTop = list->value_rc.top - kListCaptionHeight;
    const int x = AddShowSelectedOnlyCheck(list->value_rc.left, captionTop + 2);
    if (CControlItem* box = FindItem("show_select_only"))
        MakeItemWindow(box);
    int w = 60;
    int h = 24;
    MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    const int top = captionTop + (kListCaptionHeight - h) / 2;
    // The buttons are gathered first and placed once the row's room is known.
    std::vector<RowButton> buttons;
    int spaceBefore = 0;
    for (const ToolButtonDef& tool : kWaybillPage.tools) {
        if (!ToolShown(tool))
            continue;
        buttons.push_back({tool.id, tool.caption, tool.padded ? PadTextWidth(w) : w, spaceBefore});
        spaceBefore = tool.id == kCmdOrderActions ? 8 : 0;
    }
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
    if (const CControlItem* layout = FindToolItem("adjust_ui", list->name);
        layout != nullptr && layout->visible)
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
    CRZTMSMainClientSubDlg::BuildListColumns(list);
    if (list != nullptr && !HasPermission("rz_s_order_assign"))
        list->RemoveChildrenByName("fleet_name");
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
    if (key != nullptr && row != nullptr)
        QueryRowsOfDocument(*this, key, row->GetChildValue("id"), nullptr);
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
        // Each page blinks on its own ticks: two pages sharing one state would show it on one
        // page's ticks only.
        m_noticeShown = !m_noticeShown;
        if (m_noticeShown)
            text = "新订单";
    } else {
        // The notice was seen: its label goes blank and the blink stops.
        KillTimer(kNoticeTimer);
        m_noticeTimerRunning = false;
        m_noticeShown = false;
        if (label->displayname.IsEmpty())
            return;
    }
    label->displayname = text;
    label->value = platform::GbkToUtf8String(text.str()).c_str();
    // Drawn over the page's background picture, a blank label would leave the notice standing:
    // its place is painted again, the picture first.
    CRect place = label->name_rect;
    place.OffsetRect(m_centerOffset);
    if ((label->fmt & kFmtUnscaled) == 0)
        place.OffsetRect(m_scrollOffset);
    InvalidateRect(&place, TRUE);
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

CRZTable* CRZTMSShippingOrderMgSubDlg::CurrentWaybill() const
{
    CControlItem* list = FindItem(kMainList);
    return list != nullptr ? GetCurrentRecord(list) : nullptr;
}

template <>
const PageRegistration kPageRegistration<CRZTMSShippingOrderMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 200,
                                       .keys = "rz_s_order_mg",
                                       .title = "运单管理",
                                       .className = "CRZTMSShippingOrderMgSubDlg",
                                       .tile = {.icon = 338, .iconColor = kPaletteOrange3Tile}};
    RegisterPage(kRow, [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto page = std::make_unique<CRZTMSShippingOrderMgSubDlg>(args.owner);
        if (args.dcMode)
            page->m_dcMode = args.dcMode;
        return page;
    });
}};
