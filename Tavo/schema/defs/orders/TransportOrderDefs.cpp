/*
 * Declares the RZ_TRANSPORT_ORDER table, its main grid, the list of waybills loaded on a run, and
 * the per-driver payable and unpaid reports. DefineTransportOrder builds the table in six calls
 * that alternate between amounts and their write-off groups, and their order fixes both the column
 * order and which amount columns the groups must add. The grids and reports then fetch columns
 * from the table by name, so they depend on the finished table and on unchanged names. Totals in
 * the reports are their own columns, not the table's.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/orders/OrderTransportSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The truck transport order: one run of one truck with the waybills loaded on it, its freight
// split over six payment methods, its fees and road expenses, each with its write-off group. The
// transport-order grid, its goods list and the truck reports take their columns from it.

namespace
{

// clang-format off
constexpr auto kTransportOrderColumns = JoinColumns({
    {"number", "运输单号", "string", 32, 80},
    {"department_name", "所属部门", "string", 0, 80},
    {"batch_number", "发车批次", "string", 16, 80},
    {"loading_time", "装车时间", "datetime", 0, 140},
    {"dispatch_time", "发车时间", "datetime", 0, 140},
    {"pic_count", "照片", "int", 0, 50},
    {"update_count", "修改", "int", 0, 40},
    {"transport_order_state", "状态", "string", 16, 60, kFmtCoded, "transport_order_state"},
    {"is_reconciled", "对账", "bool", 0, 60, kFmtCoded},
    {"days_out", "逾期", "int", 0, 40},
    {"dispatch_station_name", "发货网点", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"dest_station_name", "目的网点", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"out_type", "发包性质", "string", 16, 80, kFmtCoded | kFmtReadOnly, "out_type"},
    {"vehicle_source", "车辆来源", "string", 16, 80, kFmtCoded | kFmtReadOnly, "vehicle_source"},
    {"settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "settlement_type"},
    {"transport_mode", "运输方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "transport_mode"},
    {"driver_name", "司机", "string", 16, 60, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"driver_phone", "司机手机", "string", 32, 120},
    {"driver_idnumber", "司机身份证", "string", 32, 120},
    {"driver_number", "司机账号", "string", 16, 80},
    {"driver_address", "司机住址", "string", 64, 160},
    {"suppercargo_name", "押运员", "string", 16, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"suppercargo_phone", "押运员电话", "string", 32, 120},
    {"vehicle_number", "车牌号码", "string", 32, 80, kFmtUpperCase, nullptr, 0, 0, nullptr, nullptr, "vehicle_number"},
    {"rear_number", "车辆后牌", "string", 32, 80},
    {"vehicle_type", "车型", "string", 16, 80, 0, nullptr, 0, 0, nullptr, "vehicle_type", "name", "VEHICLE_TYPE"},
    {"max_weight", "限载重量(吨)", "float", 8, 0},
    {"max_volume", "限载体积(方)", "float", 8, 0},
    {"vehicle_company", "所属单位", "string", 64, 160},
    {"expect_arrived_time", "预到日期", "datetime", 0, 100},
    {"arrived_time", "到货日期", "datetime", 0, 100},
    {"consignor_region", "发货省市区", "string", 64, 120},
    {"consignee_region", "收货省市区", "string", 64, 120},
    {"consignee_name", "收货单位", "string", 64, 120},
    {"consignee_phone", "收货人电话", "string", 32, 120},
    {"consignee_contact", "收货联系人", "string", 64, 80},
    {"consignee_address", "收货地址", "string", 128, 120},
    {"consignee_province", "收货省", "string", 32, 80},
    {"consignee_city", "收货市", "string", 32, 80},
    {"consignee_county", "收货区", "string", 32, 80},
    {"consignor_name", "发货单位", "string", 64, 120},
    {"consignor_contact", "发货联系人", "string", 64, 80},
    {"consignor_phone", "发货电话", "string", 32, 120},
    {"consignor_address", "发货地址", "string", 128, 120},
    {"consignor_province", "发货省", "string", 32, 80},
    {"consignor_city", "发货市", "string", 32, 80},
    {"consignor_county", "发货区", "string", 32, 80},
    {"carrier_name", "承运商", "string", 32, 120, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"carrier_phone", "承运商电话", "string", 32, 120},
    {"loading_header_name", "装卸工", "string", 16, 80},
    {"split_type", "拆单", "string", 16, 80, kFmtCoded | kFmtReadOnly, "split_type"},
    {"r_weight", "重量", "float", 0, 60},
    {"r_volume", "体积", "float", 0, 60},
    {"r_piece", "件数", "float", 0, 60},
    {"is_truck_delivery", "大车送", "bool", 0, 60},
    {"r_remark", "清单备注", "string", 128, 120},
    {"goods_name", "货物名称", "string", 128, 120},
    {"goods_type", "货物类型", "string", 16, 80, kFmtCoded, "ml_goods_type"},
    {"trips", "趟数", "float", 0, 80},
    {"total_piece", "总件数", "int", 0, 60},
    {"total_weight", "总重量(吨)", "float", 0, 80},
    {"total_volume", "总体积(方)", "float", 0, 80},
    {"total_orders", "总票数", "int", 0, 60},
    {"requirement", "运输要求", "string", 64, 80},
    {"transport_type", "运输类型", "string", 16, 60, kFmtCoded | kFmtReadOnly, "transport_type"},
    {"driving_license", "驾照", "string", 32, 80},
    {"vehicle_license", "行驶证", "string", 32, 80},
    {"oil_card_number", "油卡卡号", "string", 128, 200, 0, nullptr, 0, 0, nullptr, "id", "number"},
    {"oil_company", "石油公司", "string", 64, 80, kFmtReadOnly, "oil_company"},
    {"remark", "备注", "string", 255, 120},
    {"device_number", "设备号", "string", 32, 120},
}, kVerifiedColumns, kMadeByAndWhenColumns, {
    {"delivery_fee", "送货费", "money", 0, 80},
    {"loading_fee", "装车费", "money", 0, 80},
    {"unloading_fee", "卸货费", "money", 0, 80},
    {"forklift_fee", "叉车费", "money", 0, 80},
    {"detention_fee", "压车费", "money", 0, 80},
    {"landing_fee", "落地费", "money", 0, 80},
    {"customs_fee", "报关费", "money", 0, 80},
    {"warehouse_in_fee", "进仓费", "money", 0, 80},
    {"consumable_value", "耗材价值", "money", 0, 80},
    {"consumable_deposit", "耗材押金", "money", 0, 80},
    {"deposit", "押金", "money", 0, 80},
    {"is_deposit", "运费抵押金", "bool", 0, 60},
    {"damaged_fee", "货损赔款", "money", 0, 80},
    {"freight", "大车运费", "money", 0, 80},
}, kPaymentKindColumns, {
    {"collect_card", "货到打卡", "money", 0, 80},
    {"oil_card", "油卡", "money", 0, 80},
    {"advance_pay", "预付现金", "money", 0, 80},
    {"advance_oil", "预付油卡", "money", 0, 80},
    {"advance_fee", "预付款", "money", 0, 80},
    {"balance", "预付款结余", "money", 0, 80},
    {"increase_fee", "增款", "money", 0, 80},
    {"decrease_fee", "减款", "money", 0, 80},
    {"other_fee", "其它费用", "money", 0, 80},
    {"premium_amount", "保险费", "money", 0, 80},
    {"insured_amount", "保额", "money", 0, 80},
    {"t_collect_fee", "大车收运费", "money", 0, 80},
    {"t_collection", "大车收货款", "money", 0, 80},
    {"ss_total_fee", "运单合计", "money", 0, 80},
    {"s_total_fee", "运单收入", "money", 0, 80},
    {"s_collect", "代收运费", "money", 0, 80},
    {"s_v_collect", "代收运费已核", "money", 0, 80},
    {"s_collection", "代收货款", "money", 0, 80},
    {"s_v_collection", "代收货款已核", "money", 0, 80},
    {"s_rebate", "运单回扣", "money", 0, 80},
    {"s_advanced_fee", "运单代垫费", "money", 0, 80},
    {"d_total_fee", "短驳费", "money", 0, 80},
    {"r_total_fee", "分流费", "money", 0, 80},
    {"transit_fee", "中转费", "money", 0, 80},
    {"profit", "整车毛利", "money", 0, 80},
    {"profit_rate", "毛利率", "float", 0, 80, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, "percent", &kPercentBarColors},
    {"closed_remark", "结清备注", "string", 255, 120},
    {"closed_date", "结清日期", "date", 0, 100},
    {"closed_name", "结清经手人", "string", 16, 80},
    {"out_amount", "代开金额", "money", 0, 80},
});

// park_fee and advanced_fee are not written out above, so their groups add them first.
const ClosedGroupSpec kTransportOrderClosedGroups[] = {
    {"collect_card", "货到打卡"},
    {"damaged_fee", "货损"},
    {"park_fee", "停车费"},
    {"loading_fee", "装车费"},
    {"unloading_fee", "卸货费"},
    {"forklift_fee", "叉车费"},
    {"warehouse_in_fee", "进仓费"},
    {"landing_fee", "落地费"},
    {"detention_fee", "压车费"},
    {"other_fee", "其他费"},
    {"delivery_fee", "送货费"},
    {"increase_fee", "增款"},
    {"decrease_fee", "减款"},
    {"premium_amount", "保险费"},
    {"advanced_fee", "代垫费"},
};

// The last seven columns, road_fee to subsidy, are the road expenses;
// kTransportOrderExpenseClosedGroups names the same seven in the same order. They are written out
// here so that the amounts stand side by side before their write-offs. The two deposits get no
// group, just a flag and a return date, because a deposit is handed back rather than verified in
// parts; their amounts are in the base list. Here is_back marks a return run and has nothing to do
// with the is_back_ flags of the tail.
const ColumnSpec kTransportOrderExpenseColumns[] = {
    {"is_consumable_deposit_closed", "耗材押金已还", "bool", 0, 80},
    {"consumable_deposit_closed_date", "耗材押金返还日期", "date", 0, 80},
    {"is_deposit_closed", "押金已还", "bool", 0, 80},
    {"deposit_closed_date", "押金返还日期", "date", 0, 80},
    {"is_closed", "结清", "bool", 0, 60},
    {"damaged_count", "货损", "int", 0, 40},
    {"v_amount", "已核", "money", 0, 80},
    {"c_amount", "未核", "money", 0, 80},
    {"r_amount", "结余", "money", 0, 80},
    {"tax_rate", "税率", "string", 16, 50, kFmtCoded, "tax_rate"},
    {"tax_amount", "税额", "money", 0, 80},
    {"v_tax_amount", "税额已核", "money", 0, 80},
    {"policy_name", "保险产品", "string", 32, 80},
    {"other_fee_remark", "其他费备注", "string", 128, 120},
    {"repair_fee_remark", "维修费备注", "string", 128, 120},
    {"is_back", "返程", "bool", 0, 40},
    {"road_fee", "过路费", "money", 0, 80},
    {"meals", "餐费", "money", 0, 80},
    {"fine", "罚款", "money", 0, 80},
    {"repair_fee", "维修费", "money", 0, 80},
    {"fuel_fee", "燃料费", "money", 0, 80},
    {"hotel_fee", "住宿费", "money", 0, 80},
    {"subsidy", "补贴费", "money", 0, 80},
};

// Each entry needs its amount column in the table beforehand, which kTransportOrderExpenseColumns
// provides. A new road expense therefore takes two edits: the amount there and the group here.
// With the group alone, the amount would be added in front of its write-off columns, away from the
// other six or seven amounts.
const ClosedGroupSpec kTransportOrderExpenseClosedGroups[] = {
    {"road_fee", "过路费"},
    {"meals", "餐费"},
    {"fine", "罚款"},
    {"repair_fee", "维修费"},
    {"fuel_fee", "燃料费"},
    {"hotel_fee", "住宿费"},
    {"subsidy", "补贴费"},
};

// Closes the table with the overall total, the invoicing data and the state of the external
// interface. The vehicle appears a second time under other names: veh_type uses the code list
// veh_type, while vehicle_type in the base list draws on VEHICLE_TYPE, and both are captioned 车型,
// so go by the name. Two flags are also easily mixed up: is_back_tracking says the track en route
// has been sent, is_back_track that the complete track has. The invoice time inv_time is text, not
// a datetime like the other times of the table.
const ColumnSpec kTransportOrderTailColumns[] = {
    {"total_fee", "费用合计", "money", 0, 80},
    {"veh_color", "车牌颜色", "string", 16, 80, kFmtCoded, "veh_color"},
    {"veh_type", "车型", "string", 16, 80, kFmtCoded, "veh_type"},
    {"veh_size", "车长", "string", 16, 80, kFmtCoded, "veh_size"},
    {"inv_freight", "意向金额", "money", 0, 80},
    {"inv_amount", "含税金额", "money", 0, 80},
    {"inv_weight", "开票重量", "float", 0, 80},
    {"inv_volume", "开票体积", "float", 0, 80},
    {"inv_state", "开票状态", "string", 16, 80, kFmtCoded, "inv_state"},
    {"inv_pay", "支付状态", "string", 16, 80, kFmtCoded, "inv_pay"},
    {"inv_no", "开票平台订单号", "string", 32, 80},
    {"inv_number", "发票编号", "string", 32, 80},
    {"inv_time", "开票时间", "string", 16, 80},
    {"inv_err_msg", "开票失败原因", "string", 128, 120},
    {"tgn", "运输号", "string", 16, 80},
    {"if_type", "接口代码", "string", 128, 120},
    {"is_back_tracking", "接口在途轨迹已传", "bool", 0, 80},
    {"is_back_track", "接口完整轨迹已传", "bool", 0, 80},
    {"if_err", "接口错误", "bool", 0, 80},
    {"if_msg", "接口信息", "string", 128, 120},
    {"id", "ID", "int", 0, 80},
};

// Takes the whole table and adds statement_number as a column of the grid. RZ_TRANSFER_ORDER keeps
// its statement_number in the table itself, so the two orders differ in where this column is
// found.
const UIStep kTransportOrderSteps[] = {
    AllOf("RZ_TRANSPORT_ORDER"),
    Own("statement_number", "对账单号", "string", 120),
};

// The waybills loaded on a transport order: the run's columns first, so split_type stays the
// run's; the waybill's quantities give way to own columns of the same names.
constexpr auto kTransportOrderRelateGoodsSteps = JoinSteps(kColumnsOf<"RZ_TRANSPORT_ORDER", "loading_time",
    "dispatch_time", "arrived_time", "vehicle_number", "driver_name", "driver_phone",
    "dispatch_station_name", "dest_station_name", "vehicle_source", "transport_order_state",
    "transport_type", "r_piece", "r_weight", "r_volume", "split_type", "is_truck_delivery", "s_total_fee",
    "is_back", "r_remark">, {
    AllOf("RZ_SHIPPING_ORDER"),
    Remove("td_count"),
    Remove("piece"),
    Remove("weight"),
    Remove("volume"),
    Own("piece", "运单件数", "float", 80),
    Own("weight", "运单重量", "float", 80),
    Own("volume", "运单体积", "float", 80),
    Own("r_pickup_fee", "实际提货费", "money", 80),
    Own("r_cost", "大车成本", "money", 80),
    Own("r_warehouse_in_cost", "大车进仓费", "money", 80),
    Own("t_cost", "计算成本", "money", 80),
    Own("is_s_reconciled", "运单已对", "bool", 80),
    Own("s_statement_number", "运单对账单号", "string", 80),
}, kColumnsOf<"RZ_DISTRIBUTION_FEE", "r_total_fee", "r_freight", "r_transit_fee", "r_delivery_fee",
    "r_warehouse_in_fee">, {
    Own("loaded_time", "装车时间", "datetime", 140),
    Own("loaded_op", "装车人", "string", 80),
    Own("loaded_op_name", "装车人", "string", 80),
    Own("verify_time", "确认时间", "datetime", 140),
    Own("verify_op", "确认人", "string", 80),
    Own("verify_op_name", "确认人", "string", 80),
    Own("is_unloaded", "已卸货", "bool", 80),
    Own("unloaded_time", "卸货时间", "datetime", 140),
    Own("unloaded_op", "卸货人", "string", 80),
    Own("unloaded_op_name", "卸货人", "string", 80),
    Own("arrived_op_name", "收货人", "string", 80),
    Own("arrived_op", "收货人", "string", 80),
});

// The truck reports per driver: payment methods of the transport orders, then the report's own
// totals, which are not the transport order's columns of the same names.
constexpr auto kTransportOrderPayableSteps = JoinSteps({
    ColumnOf("RZ_TRANSPORT_ORDER", "driver_name"),
    ColumnOf("RZ_TRANSPORT_ORDER", "prepay"),
    ColumnOf("RZ_TRANSPORT_ORDER", "v_prepay"),
    ColumnOf("RZ_TRANSPORT_ORDER", "receipt_pay"),
    ColumnOf("RZ_TRANSPORT_ORDER", "v_receipt_pay"),
    ColumnOf("RZ_TRANSPORT_ORDER", "monthly"),
    ColumnOf("RZ_TRANSPORT_ORDER", "v_monthly"),
    ColumnOf("RZ_TRANSPORT_ORDER", "collect"),
    ColumnOf("RZ_TRANSPORT_ORDER", "v_collect"),
    ColumnOf("RZ_TRANSPORT_ORDER", "oil_card"),
    ColumnOf("RZ_TRANSPORT_ORDER", "v_oil_card"),
    ColumnOf("RZ_TRANSPORT_ORDER", "other_fee"),
    ColumnOf("RZ_TRANSPORT_ORDER", "v_other_fee"),
}, kOrderReportTotalSteps);

// Five ways of paying, each followed directly by its unpaid part, for example oil_card then
// n_oil_card. The verified amounts and other_fee of the payable report are left out. A way of
// paying added to one of the two reports is not picked up by the other, as the lists are written
// separately. The closing totals come from kOrderReportTotalSteps, which the carrier reports use
// too, so a change there reaches both kinds of report.
constexpr auto kTransportOrderUnpaySteps = JoinSteps({
    ColumnOf("RZ_TRANSPORT_ORDER", "driver_name"),
    ColumnOf("RZ_TRANSPORT_ORDER", "prepay"),
    Own("n_prepay", "现付未付", "money", 80),
    ColumnOf("RZ_TRANSPORT_ORDER", "receipt_pay"),
    Own("n_receipt_pay", "回付未付", "money", 80),
    ColumnOf("RZ_TRANSPORT_ORDER", "monthly"),
    Own("n_monthly", "月结未付", "money", 80),
    ColumnOf("RZ_TRANSPORT_ORDER", "collect"),
    Own("n_collect", "到付未付", "money", 80),
    ColumnOf("RZ_TRANSPORT_ORDER", "oil_card"),
    Own("n_oil_card", "油卡未付", "money", 80),
}, kOrderReportTotalSteps);
// clang-format on

const TableSpec kTransportOrderTable = {
    "RZ_TRANSPORT_ORDER", "rz_transport_order_mg", "运输单", "table", "", kTransportOrderColumns, 0x80000000};

} // namespace

// The string rz_transport_order_mg is the one kTransportOrderTable carries, so table and grid
// should be changed together. The statement number is the one column it shows beyond the table.
const UITableRecipe kTransportOrderUITable = {
    "ui_table_rz_transport_order", "RZ_TRANSPORT_ORDER", "运输单表", "ui_table",
    "rz_transport_order_mg",       kTransportOrderSteps};
// Gathers nineteen columns of the run, then the whole waybill. A removal must stand after the
// waybill has been gathered and before the own column of the same name: weight goes out as the
// waybill's column and comes back as a float captioned 运单重量, while r_weight still shows the part
// on this truck. The td_count column is removed with no replacement. RZ_TRANSPORT_ORDER has an
// r_total_fee too, but the grid takes that name from RZ_DISTRIBUTION_FEE; adding it to the run's
// list would put the run's figure in its place.
const UITableRecipe kTransportOrderRelateGoodsUITable = {"uk_table_rz_transport_order_relate_goods",
                                                         "RZ_TRANSPORT_ORDER_RELATE_GOODS",
                                                         "运输单货物列表",
                                                         "",
                                                         "",
                                                         kTransportOrderRelateGoodsSteps};
// One row stands for a driver, where the transfer order's payable report has a carrier. Each way
// of paying is shown with its verified amount, and other_fee is treated the same way, so the
// report covers more than freight.
const UITableRecipe kTransportOrderPayableUITable = {
    "ui_table_transport_order_payable", "RZ_TRANSPORT_ORDER",       "大车应付报表", "ui_table",
    "rz_transport_order_payable",       kTransportOrderPayableSteps};
// Shows the amounts still open for each driver, using the n_ columns that belong to the report;
// the transport order itself has no columns of those names in the lists here.
const UITableRecipe kTransportOrderUnpayUITable = {
    "ui_table_transport_order_unpay", "RZ_TRANSPORT_ORDER",     "大车未付报表", "ui_table",
    "rz_transport_order_payable",     kTransportOrderUnpaySteps};

// Builds the table in stages because the write-off groups depend on what is already there: a group
// whose amount exists adds its write-off columns alone, any other adds the amount first.
// Reordering the calls can thus change the columns' order and where an amount ends up, even though
// the lists stay the same. Steps that read RZ_TRANSPORT_ORDER need all six calls finished;
// is_back, which the goods list uses, arrives only with the fourth.
void CTableContainer::DefineTransportOrder()
{
    // Every later call extends the item returned here. The base list already holds the freight,
    // its ways of paying and most fees, so the groups that follow find their amounts in place.
    CControlItem* table = RegisterTable(kTransportOrderTable);
    // The write-offs of the ways of paying, which come ahead of those for the fees. The list is
    // shared with RZ_TRANSFER_ORDER, so a group meant for trucks alone belongs in
    // kTransportOrderClosedGroups.
    AddClosedGroups(table, kPaymentClosedGroups);
    // For loading_fee the amount is in the base list and the group starts at its write-off
    // columns; for park_fee the amount is added here, right before them. Writing park_fee into the
    // base list as well would move the amount forward without needing a change to the group.
    AddClosedGroups(table, kTransportOrderClosedGroups);
    // Has to precede the expense groups. The other way round, the groups would add road_fee and
    // the rest themselves, and this call would then bring the same names a second time.
    AppendColumns(table, kTransportOrderExpenseColumns);
    // Finds all seven amounts from the call above, so it adds write-off columns only.
    AddClosedGroups(table, kTransportOrderExpenseClosedGroups);
    // Puts total_fee behind every amount and write-off that the table holds, and id at the very
    // end.
    AppendColumns(table, kTransportOrderTailColumns);
}
