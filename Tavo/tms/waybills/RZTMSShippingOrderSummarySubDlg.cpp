// The waybill summary page: its def (the 65 default columns, the paths, the query bar, the
// buttons); the layout, the query, paging, the record actions and the export are the list base's.

#include "Tavo/tms/waybills/RZTMSShippingOrderSummarySubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "platform/windows/MessageMap.h"

BEGIN_MESSAGE_MAP(CRZTMSShippingOrderSummarySubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr const char* kWaybillSummaryColumns[] = {
    // the waybill
    "accept_date", "number", "department_name", "shipping_order_state", "origin_station", "dest_station",
    "consignor_name", "goods_name", "package_name", "piece", "weight", "volume", "delivery_type",
    // its money
    "total_fee", "settlement_type", "prepay", "owed", "receipt_pay", "monthly", "card", "collect",
    "collection_fee", "rebate", "tax_amount", "increase_fee", "decrease_fee",
    // the destination branch
    "dest_station_name",
    // line-haul truck
    "t_dispatch_time", "t_number", "t_driver_name", "t_vehicle_number", "t_total_fee", "t_other_cost",
    "t_collect_card", "t_oil_card",
    // transfer
    "ts_dispatch_time", "ts_number", "ts_carrier_name", "ts_total_fee",
    // short haul
    "d_dispatch_time", "d_number", "d_carrier_name", "d_driver_name", "d_vehicle_number", "d_freight",
    "d_loading_fee", "d_forklift_fee", "d_other_fee", "d_other_fee_remark", "d_damaged_fee", "d_total_fee",
    // distribution, planned then actual
    "r_dispatch_time", "r_number", "r_carrier_name", "r_driver_name", "r_vehicle_number", "r_delivery_fee",
    "r_transit_fee", "r_total_fee", "r_r_delivery_fee", "r_r_transit_fee", "r_r_total_fee",
    // the result
    "profit", "profit_rate", "remark"};

constexpr ApiPathDef kWaybillSummaryPaths[] = {
    {kPathMainQuery, "/api/querySOrderSummary"}, {kPathInsert, "/api/insertRZSOrder"},
    {kPathInvalidate, "/api/invalidRZSOrder"},   {kPathRestore, "/api/uninvalidRZSOrder"},
    {kPathDelete, "/api/deleteRZSOrder"},        {kPathVerify, "/api/verifyRZSOrder"},
    {kPathUnverify, "/api/unverifyRZSOrder"}};
constexpr const char* kWaybillSummaryEvents[] = {"rz_shipping_order", "event_department_changed"};

// The consignors and the stations are the page's own lookups.
constexpr QueryFieldDef kWaybillSummaryQuery[] = {
    {.name = "consignor_name",
     .caption = "发货单位:",
     .wide = true,
     .kind = "combo",
     .lookupKey = "id",
     .lookupShown = "consignor_name",
     .lookupTable = true,
     .ownField = true,
     .length = 32},
    // Picked from 全部 and the waybill states, and asked by the state's code.
    {.name = "shipping_order_state",
     .caption = "状态:",
     .kind = "combo",
     .constantType = "shipping_order_state",
     .ownField = true,
     .length = 32,
     .selectFirst = true},
    {.name = "dest_station",
     .caption = "到站:",
     .kind = "combo",
     .lookupKey = "id",
     .lookupShown = "name",
     .lookupTable = true,
     .ownField = true,
     .length = 32}};

// Each button as wide as "回单管理" and a fifth, 4 px apart.
constexpr ToolButtonDef kWaybillSummaryTools[] = {
    {.id = kCmdView, .caption = "查看", .fifthWider = true},
    {.id = kCmdSecondTransfer,
     .caption = "二次中转",
     .shownWhen = &CRZTMSShippingOrderSummarySubDlg::OffersSecondTransfer,
     .fifthWider = true}};

// 只显选中 and the buttons centred in the caption row, the export on the list's top; the transport
// rules enable the buttons.
const ListPageDef kWaybillSummaryPage{
    .table = "RZ_SHIPPING_ORDER",
    .mainList = CRZTMSShippingOrderSummarySubDlg::kMainList,
    .uiTable = CRZTMSShippingOrderSummarySubDlg::kLayout,
    .caption = "运单管理:",
    .stateField = "shipping_order_state",
    .profileSection = "/tms/shipping_order_summary",
    .paths = kWaybillSummaryPaths,
    .events = kWaybillSummaryEvents,
    .tools = kWaybillSummaryTools,
    .queryFields = kWaybillSummaryQuery,
    .columns = kWaybillSummaryColumns,
    .excel = {.kind = 1, .importKind = "temp_s_order", .importUITable = "ui_table_rz_shipping_order"},
    .bar = {.branchCaptionLess = 20},
    .combos = {.branch = true},
    .flatGrid = false,
    .baseButtonRules = true,
    .dateCaption = "受理日期从:",
    .captionRow = {.listGap = 5, .textRoom = 30, .excelOnRow = true},
    .toolRow = {.spacing = 4,
                .centred = true,
                .showSelectedCheck = true,
                .checkAfterCaption = true,
                .checkAtToolsTop = true},
    .ownColumns = true,
    .paletteGridLines = false,
    .lookups = {.consignors = true, .destStations = true}};

} // namespace

CRZTMSShippingOrderSummarySubDlg::CRZTMSShippingOrderSummarySubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kWaybillSummaryPage)
{
}

bool CRZTMSShippingOrderSummarySubDlg::OffersSecondTransfer()
{
    return HasPermission("rz_transfer_order_new") && !HasPermission("rz_transfer_order_out") &&
           !HasPermission("rz_transfer_order_self");
}

template <>
const PageRegistration kPageRegistration<CRZTMSShippingOrderSummarySubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 249,
                                       .keys = "tms_sorder_summary",
                                       .title = "运单汇总",
                                       .className = "CRZTMSShippingOrderSummarySubDlg",
                                       .tile = {.icon = 460, .iconColor = kPaletteDarkOrangeTile}};
    RegisterPage<CRZTMSShippingOrderSummarySubDlg>(kRow);
}};
