/*
 * Joins two lists of column steps for waybill views at compile time and hands each to a constant
 * recipe. Both lists begin with the whole waybill and receipt tables, then add columns written out
 * with Own. Both also take in kTransferOperatorSteps, so an edit to that array changes the list
 * pages and the summary together. The order of steps matters, because the first step to bring a
 * name settles its caption, type and width. The steps describe columns only; no totals or profits
 * are computed here.
 */
#include "Tavo/schema/defs/waybill/WaybillSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The column sets of the waybill list pages and of the waybill summary. A name already present
// keeps the column that brought it; the steps that name it stay to show the whole set.

namespace
{

// clang-format off
// Who handled a waybill's transfer: the operator, the outsourced and the own one.
constexpr UIStep kTransferOperatorSteps[] = {
    Own("transfer_op", "中转操作人", "string", 128),
    Own("transfer_out_op", "外包操作人", "string", 128),
    Own("transfer_self_op", "自营操作人", "string", 128),
};

// The two AllOf steps have to stay in front. For example, the receipt has already brought
// r_c_collect, so the Own step of width 100 further down changes nothing; placed above the receipt
// it would win, and the receipt's own column would be dropped. Five distribution fees and the
// drayage total are taken by name from their tables and follow the definitions there, while the
// Own columns are fixed in this list.
constexpr auto kShippingOrderSteps = JoinSteps({
    AllOf("RZ_SHIPPING_ORDER"),
    AllOf("RZ_SHIPPING_ORDER_RECEIPT"),
}, kColumnsOf<"RZ_DISTRIBUTION_FEE", "r_delivery_fee", "r_transit_fee", "r_loading_fee",
    "r_warehouse_in_fee", "r_total_fee">, {
    ColumnOf("RZ_DRAYAGE_ORDER", "d_total_fee"),
    Own("driver_name", "司机", "string", 80),
    Own("driver_phone", "司机电话", "string", 80),
    Own("vehicle_number", "车牌", "string", 80),
    Own("d_unloading_fee", "分流卸货费", "money", 80),
    Own("d_warehouse_in_fee", "分流进仓费", "money", 80),
    Own("collect_sum", "代收合计", "money", 80),
    Own({.name = "track_descr", .caption = "跟踪描述", .dbType = "string", .width = 250, .fmt2 = kFmt2NoFilterCell}),
    Own({.name = "track_time", .caption = "跟踪时间", .dbType = "datetime", .width = 140, .fmt2 = kFmt2NoFilterCell}),
    Own("statement_number", "对账单号", "string", 80),
    Own("v_remark", "核销备注", "string", 120),
    Own("r_c_collect", "到付已收", "money", 100), // present: the receipt's stays
    Own("r_c_collect_remark", "到付收备注", "string", 120), // present: the receipt's stays
    Own("r_c_collection_fee", "货款已收", "money", 100), // present: the receipt's stays
    Own("r_c_collection_fee_remark", "货款收备注", "string", 128), // present: the receipt's stays
}, kTransferOperatorSteps, {
    Own("fleet_name", "分配车队", "string", 128),
});

// Unlike the list pages, the summary writes r_delivery_fee, r_transit_fee, r_total_fee and
// d_total_fee out with Own, so these steps do not follow changes in the fee tables. Widths are set
// per list too: statement_number is 120 wide here and 80 there. In the brace form of
// ts_transport_mode the 0 is the length and the 80 the width, whereas the short Own form takes a
// width alone. profit_rate stores the address of kPercentBarColors, which needs static storage for
// this constexpr list to compile.
constexpr auto kShippingOrderSummarySteps = JoinSteps({
    AllOf("RZ_SHIPPING_ORDER"),
    AllOf("RZ_SHIPPING_ORDER_RECEIPT"),
    Own("dest_station_name", "目的网点", "string", 80),
    Own("t_dispatch_time", "派车日期", "string", 100),
    Own("t_number", "大车运输单号", "string", 80), // present: the waybill's stays
    Own("t_driver_name", "大车司机", "string", 80),
    Own("t_vehicle_number", "大车车牌", "string", 80),
    Own("t_total_fee", "大车费", "money", 60),
    Own("t_other_cost", "大车其他支出", "money", 60),
    Own("t_collect_card", "货到打卡", "money", 60),
    Own("t_oil_card", "大车油卡", "money", 60),
    Own("t_warehouse_in_fee", "大车进仓费", "money", 60),
    Own("ts_dispatch_time", "中转日期", "string", 100), // present: the waybill's stays
    Own("ts_number", "中转单号", "string", 80), // present: the waybill's stays
    Own("ts_carrier_name", "承运商", "string", 80), // present: the waybill's stays
    Own({"ts_transport_mode", "中转运输方式", "string", 0, 80, kFmtCoded | kFmtReadOnly, "transport_mode"}),
    Own("ts_total_fee", "中转费", "money", 60), // present: the waybill's stays
    Own("ts_tax", "中转税额", "money", 60),
    Own("ts_adjust", "中转费用调整", "money", 60),
    Own("ts_warehouse_in_fee", "中转进仓费", "money", 60),
    Own("ts_out_fee", "外包费", "money", 60),
    Own("ts_out_tax", "外包税额", "money", 60),
    Own("ts_out_adjust", "外包费用调整", "money", 60),
    Own("ts_out_pickup_fee", "外包提货费", "money", 60),
    Own("ts_out_freight", "外包干线费", "money", 60),
    Own("ts_out_delivery_fee", "外包送货费", "money", 60),
    Own("ts_self_fee", "自营费", "money", 60),
    Own("ts_self_tax", "税额税额", "money", 60),
    Own("ts_self_adjust", "自营费用调整", "money", 60),
    Own("ts_self_pickup_fee", "自营提货费", "money", 60),
    Own("ts_self_freight", "自营干线费", "money", 60),
    Own("ts_self_delivery_fee", "自营送货费", "money", 60),
    Own("d_dispatch_time", "短驳时间", "string", 100),
    Own("d_number", "短驳单号", "string", 80),
    Own("d_carrier_name", "短驳承运商", "string", 100),
    Own("d_driver_name", "短驳司机", "string", 80),
    Own("d_vehicle_number", "短驳车牌", "string", 80),
    Own("d_freight", "短驳运费", "money", 60),
    Own("d_loading_fee", "短驳装车费", "money", 60),
    Own("d_unloading_fee", "短驳卸货费", "money", 60),
    Own("d_other_fee", "短驳其他费", "money", 60),
    Own("d_other_fee_remark", "短驳其他费备注", "string", 120),
    Own("d_forklift_fee", "短驳叉车费", "money", 60),
    Own("d_warehouse_in_fee", "短驳进仓费", "money", 60),
    Own("d_damaged_fee", "短驳货损赔款费", "money", 60),
    Own("d_total_fee", "短驳费", "money", 60),
    Own("r_dispatch_time", "分流时间", "string", 100),
    Own("r_number", "分流单号", "string", 80),
    Own("rts_number", "分流中转单号", "string", 80),
    Own("rts_dispatch_time", "分流中转时间", "date", 120),
    Own("r_carrier_name", "分流承运商", "string", 80),
    Own("r_driver_name", "分流司机", "string", 80),
    Own("r_vehicle_number", "分流车牌", "string", 80),
    Own("r_delivery_fee", "分流送货费", "money", 60),
    Own("r_transit_fee", "分流中转费", "money", 60),
    Own("r_total_fee", "分流费合计", "money", 60),
    Own("r_r_delivery_fee", "实际分流送货费", "money", 60),
    Own("r_r_transit_fee", "实际分流中转费", "money", 60),
    Own("r_r_total_fee", "实际分流费合计", "money", 60),
}, kTransferOperatorSteps, {
    Own("total_cost", "总成本", "money", 80),
    Own("profit", "毛利", "money", 80),
    Own({.name = "profit_rate", .caption = "毛利率", .dbType = "float", .width = 80, .kind = "percent",
         .colors = &kPercentBarColors}),
    Own("profit_perc", "毛利率%", "string", 80),
    Own("statement_number", "对账单号", "string", 120),
    Own("statement_start_date", "对账日期", "date", 100),
});
// clang-format on

} // namespace

// A const at namespace scope has internal linkage in C++ unless an extern declaration comes first,
// so other sources can reach this recipe and the next only through a header that declares them
// extern and is included here.
const UITableRecipe kShippingOrderUITable = {
    "ui_table_rz_shipping_order", "RZ_SHIPPING_ORDER", "托运单", "ui_table", "rz_s_order_mg",
    kShippingOrderSteps};
// Shares its second to fifth fields with the list recipe. Only the first string and the steps tell
// the two apart, so the first string has to stay distinct.
const UITableRecipe kShippingOrderSummaryUITable = {
    "rz_shipping_order_summary", "RZ_SHIPPING_ORDER", "托运单", "ui_table", "rz_s_order_mg",
    kShippingOrderSummarySteps};
