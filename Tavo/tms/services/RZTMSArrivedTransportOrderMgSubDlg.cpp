#include "Tavo/tms/services/RZTMSArrivedTransportOrderMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/TmsFittedRowForm.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"
#include "src/params/ParamItem.h"

#include <utility>
#include <vector>

namespace
{

constexpr const char* kArrivedColumns[] = {"dispatch_time",     "number",
                                           "department_name",   "days_out",
                                           "is_verified",       "need_insurance",
                                           "damaged_count",     "transport_order_state",
                                           "transport_type",    "dispatch_station_name",
                                           "dest_station_name", "vehicle_number",
                                           "driver_name",       "driver_phone",
                                           "freight",           "prepay",
                                           "collect",           "v_collect",
                                           "is_collect_closed", "is_collect_closed_remark",
                                           "receipt_pay",       "oil_card",
                                           "oil_card_number",   "total_piece",
                                           "total_weight",      "total_volume",
                                           "total_orders",      "out_type",
                                           "consignee_name",    "consignee_contact",
                                           "consignee_address", "consignee_phone",
                                           "consignor_address", "consignor_phone",
                                           "consignor_name",    "insured_amount",
                                           "loading_fee",       "forklift_fee",
                                           "settlement_type",   "loading_header_name",
                                           "requirement",       "remark",
                                           "batch_number"};

constexpr ApiPathDef kArrivedPaths[] = {{kPathMainQuery, "/api/queryInboundRZTransportOrder"}};
constexpr const char* kArrivedEvents[] = {"rz_dest_transport_order", "event_department_changed"};

// The collect freight of the current truck is written off and settled until it is closed, and
// reopened once it is.
bool CollectOpen(const CRZTable* row)
{
    return row != nullptr && row->GetValue("is_collect_closed") != "1";
}

bool CollectClosed(const CRZTable* row)
{
    return row != nullptr && row->GetValue("is_collect_closed") == "1";
}

// Arrival is confirmed for a truck on its way and cancelled for one arrived, ticked or current;
// the tracking button stays grey on this page. The step after 运输跟踪 is 8 px larger; 取消到付结清
// is 40 px wider than the others.
constexpr ToolButtonDef kArrivedTools[] = {
    {.id = kCmdTrack,
     .caption = "运输跟踪",
     .right = "track_new",
     .enable = ToolEnable::Never,
     .spacingAfter = 14},
    {.id = kCmdConfirmArrival,
     .caption = "到货确认",
     .right = "rz_inbound_transport_ordr_arrived",
     .enable = ToolEnable::WhenActingState,
     .value = "working"},
    {.id = kCmdCancelArrival,
     .caption = "取消到货",
     .right = "rz_inbound_transport_order_cancel_arrived",
     .enable = ToolEnable::WhenActingState,
     .value = "arrived"},
    {.id = kCmdWriteOffCollect,
     .caption = "到付核销",
     .right = "verification_arrived_collect",
     .enable = ToolEnable::ByRule,
     .rule = CollectOpen},
    {.id = kCmdSettleCollect,
     .caption = "到付结清",
     .right = "close_arrived_collect",
     .enable = ToolEnable::ByRule,
     .rule = CollectOpen},
    {.id = kCmdUnsettleCollect,
     .caption = "取消到付结清",
     .right = "unclose_arrived_collect",
     .enable = ToolEnable::ByRule,
     .rule = CollectClosed,
     .extraWidth = 40},
};

// The query row by dispatch time, vehicle, driver, state and branch, 40 high and fitted to the
// page, with its captions right-aligned; the caption row 5 px under it with a caption 100 wide,
// 只显选中 after it and the Excel button in the row. The page places its own row of buttons; the
// transport rules enable them.
constexpr QueryFieldDef kArrivedQueryFields[] = {
    {.name = "vehicle_number", .captionLess = 20, .length = 64},
    {.name = "driver_name", .captionLess = 20, .length = 64},
    {.name = "transport_order_state", .kind = "combo", .captionLess = 30}};

const ListPageDef kArrivedPage =
    TmsFittedRowForm({.table = "RZ_TRANSPORT_ORDER",
                      .mainList = CRZTMSArrivedTransportOrderMgSubDlg::kList,
                      .uiTable = "ui_table_rz_transport_order",
                      .caption = "到车记录:",
                      .stateField = "transport_order_state",
                      .profileSection = "/tms/arrived_transport_order_mg",
                      .paths = kArrivedPaths,
                      .events = kArrivedEvents,
                      .tools = kArrivedTools,
                      .queryFields = kArrivedQueryFields,
                      .columns = kArrivedColumns,
                      .bar = {.rowHeight = 40, .rightCaptions = true, .branchCaptionLess = 20},
                      .combos = {.branch = true},
                      .dateCaption = "派车时间从:",
                      .captionRow = {.listGap = 5, .width = 100},
                      .toolRow = {.gap = 4, .showSelectedCheck = true, .checkAfterCaption = true},
                      .listFlags = kFmtFramed | kFmtListFilterRow,
                      .queryType = "sum"});

} // namespace

CRZTMSArrivedTransportOrderMgSubDlg::CRZTMSArrivedTransportOrderMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceVerificationSubDlg(pParentWnd, kArrivedPage)
{
    m_arrivalPath = "/api/arrivedInboundRZTransportOrder";
    m_cancelArrivalPath = "/api/unarrivedInboundRZTransportOrder";
    m_dcMode = 1;
}

void CRZTMSArrivedTransportOrderMgSubDlg::OnLayout()
{
    CRZFinanceVerificationSubDlg::OnLayout();
    if (CControlItem* list = FindItem(kList))
        AddToolButtons(list);
}

void CRZTMSArrivedTransportOrderMgSubDlg::AddToolButtons(CControlItem* list)
{
    // After 只显选中, which stands after the list's caption; ending short of the Excel button.
    const CControlItem* check = FindItem("show_select_only");
    const int x =
        check != nullptr ? static_cast<int>(check->name_rc.right) : static_cast<int>(list->name_rc.right);
    const std::vector<ListToolbarButton> buttons = ShownToolbarButtons(Def()->tools);
    (void)PlaceFittedListToolbar(*this, *list, x, ListToolbarRight(*this, *list), buttons.data(),
                                 buttons.size());
}

void CRZTMSArrivedTransportOrderMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    CRZMainClientSubDlg::FormatRow(grid, rowId, record);
    (void)ColorRowByState(grid, rowId, record);
}

void CRZTMSArrivedTransportOrderMgSubDlg::AfterRequest(const char* /*table*/, const char* api,
                                                       CAPPParamItem* items)
{
    const CString path = api != nullptr ? api : "";
    if (path.IsEmpty())
        return;
    const std::pair<int, int> codes[] = {{2, 1}, {4, 2}, {5, 3}, {9, 4}, {10, 5}, {11, 6}, {12, 2}, {13, 2}};
    int code = 0;
    for (const auto& [index, operation] : codes)
        if (code == 0 && !m_apiPaths[index].IsEmpty() && path == m_apiPaths[index])
            code = operation;
    if (code == 0)
        return;
    CAPPParamItem params;
    if (items != nullptr)
        params.AddChild(items->name, items->value, items->type)->CopyFrom(items);
    params.AddChild("table_name", m_tableName.str());
    (void)DialogEnvironment().PublishDataEvent("rz_dest_transport_order", code, GetDialogId(), &params);
}

template <>
const PageRegistration kPageRegistration<CRZTMSArrivedTransportOrderMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 209,
                                       .keys = "rz_inbound_transport_order_mg",
                                       .title = "到车记录",
                                       .className = "CRZTMSArrivedTransportOrderMgSubDlg",
                                       .tile = {.icon = 340, .iconColor = kPaletteRoyalBlue2Tile}};
    RegisterPage<CRZTMSArrivedTransportOrderMgSubDlg>(kRow);
}};
