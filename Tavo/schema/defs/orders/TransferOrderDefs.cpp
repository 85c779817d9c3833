/*
 * Declares the RZ_TRANSFER_ORDER table and the step lists and recipes of its grid and reports,
 * nearly all as constant data. DefineTransferOrder turns the data into a table: it registers the
 * base columns, adds the write-off groups and appends the tail. The step lists then pick columns
 * back out of that table by name string, so a renamed column has to be renamed in them too. The
 * daily report has no full recipe; DefineTransferOrderDayUITable puts it together from a short
 * head and the payable steps.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/orders/OrderTransportSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The transfer order: one waybill handed over to a carrier, with the carrier's freight split over
// the payment methods and the write-off group of each, beside the waybill's own income. The
// transfer-order grid and the three carrier reports take their columns from it.

namespace
{

// clang-format off
constexpr auto kTransferOrderColumns = JoinColumns({
    {"dispatch_time", "中转时间", "datetime", 0, 90},
    {"department_name", "所属网点", "string", 0, 80},
    {"batch_number", "中转批次", "string", 32, 100},
    {"pickup_time", "提货时间", "datetime", 0, 140},
    {"number", "中转单号", "string", 32, 80},
    {"s_number", "托运单号", "string", 32, 100},
    {"update_count", "修改", "int", 0, 40},
    {"days_out", "逾期", "int", 0, 40},
    {"is_delivery", "收取到付(代收)", "bool", 0, 40},
    {"transport_mode", "运输方式", "string", 16, 80, kFmtCoded, "transport_mode"},
    {"transport_type", "运输类型", "string", 16, 80, kFmtCoded, "transport_type"},
    {"business_type", "业务类型", "string", 16, 80, kFmtCoded, "business_type"},
    {"transfer_order_state", "状态", "string", 16, 80, kFmtCoded, "transfer_order_state"},
    {"carrier_name", "承运商", "string", 64, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"carrier_contact", "承运商联系人", "string", 16, 80},
    {"carrier_phone", "承运商电话", "string", 32, 140},
    {"vehicle_number", "车牌", "string", 16, 80},
    {"vehicle_type", "车型", "string", 16, 80, kFmtCoded, nullptr, 0, 0, nullptr, "vehicle_type", "name", "VEHICLE_TYPE"},
    {"vehicle_batch", "发车批次", "string", 32, 100},
    {"dispatch_station_name", "发货网点", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"dest_station_name", "目的网点", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"consignee_name", "收货单位", "string", 64, 120},
    {"consignee_phone", "收货人电话", "string", 32, 120},
    {"consignee_contact", "收货联系人", "string", 128, 80},
    {"consignee_address", "收货地址", "string", 128, 120},
    {"shipper_name", "托运单位", "string", 64, 120},
    {"shipper_contact", "托运人", "string", 64, 80},
    {"shipper_phone", "托运电话", "string", 32, 120},
    {"shipper_address", "发货地址", "string", 32, 80},
}, kRegionColumns<"shipper_", "发货", "区县">, kRegionColumns<"consignee_", "收货", "区县">, {
    {"shipper_region", "发货地", "string", 32, 80},
    {"consignee_region", "收货地", "string", 32, 80},
    {"origin_warehouse", "提货仓库", "string", 32, 80},
    {"dest_warehouse", "收货仓库", "string", 32, 80},
    {"s_dest_warehouse", "运单收货仓库", "string", 32, 80},
    {"dest_station_type", "到站类型", "string", 16, 60, kFmtCoded, "dest_station_type"},
    {"dest_station_address", "到站地址", "string", 64, 160},
    {"dest_station_contact", "到站联系人", "string", 32, 80},
    {"dest_station_phone", "到站电话", "string", 32, 140},
    {"dest_station_mobile", "到站手机", "string", 32, 140},
    {"query_phone", "查货电话", "string", 32, 140},
    {"receipt_state", "回单状态", "string", 16, 80, kFmtCoded, "receipt_state"},
    {"receipt_type", "回单类型", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry, "receipt_type"},
    {"number_of_receipt", "回单份数", "int", 12, 80},
    {"receipt_descr", "回单描述", "string", 64, 80},
    {"number_of_signed", "签收份数", "int", 12, 80},
    {"number_of_handed", "交回数", "int", 0, 80},
    {"receipt_handed_date", "交回日期", "date", 0, 100},
    {"receipt_handed_remark", "交回备注", "string", 128, 80},
    {"receipt_handed_op_name", "交回经手人", "string", 16, 80},
    {"number_of_recved", "收回份数", "int", 0, 60},
    {"goods_name", "货物名称", "string", 64, 80},
    {"package_name", "包装", "string", 64, 40},
    {"r_piece", "件数", "float", 0, 60},
    {"r_weight", "重量", "float", 0, 60},
    {"r_volume", "体积", "float", 0, 60},
    {"r_mileage", "里程", "float", 0, 60},
    {"price_type", "计费方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"price", "单价", "float", 0, 0},
    {"split_type", "拆单", "string", 16, 60, kFmtCoded, "split_type"},
    {"need_invoice", "开票", "bool", 0, 30},
    {"tax_rate", "税率", "string", 16, 0, kFmtCoded, "tax_rate"},
    {"settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "transfer_settlement_type"},
    {"pickup_type", "提货方式", "string", 16, 80, kFmtCoded, "pickup_type"},
    {"delivery_type", "送货方式", "string", 16, 80, kFmtCoded, "delivery_type"},
    {"carrier_number", "承运商单号", "string", 32, 80},
    {"oil_card_number", "油卡卡号", "string", 128, 120, 0, nullptr, 0, 0, nullptr, "id", "number"},
    {"oil_company", "石油公司", "string", 64, 80, kFmtCoded | kFmtReadOnly, "oil_company"},
    {"serial", "零件号", "string", 64, 120},
    {"accept_date", "运单受理时间", "date", 0, 100},
}, kVerifiedColumns, kMadeByColumns, {
    {"remark", "备注", "string", 512, 160},
    {"s_remark", "托运单备注", "string", 128, 160, kFmtReadOnly},
    {"statement_number", "对账单号", "string", 16, 80, kFmtReadOnly},
    {"arrived_time", "到货时间", "datetime", 0, 160},
    {"unit_of_weight", "重量单位", "string", 16, 80, kFmtCoded, "weight", 0, kAlignLeft | kAlignSuperscripts},
    {"unit_of_volume", "体积单位", "string", 16, 80, kFmtCoded, "volume", 0, kAlignLeft | kAlignSuperscripts},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"g_freight", "指导运费", "money", 0, 80},
    {"freight", "运费", "money", 0, 80},
    {"pickup_fee", "提货费", "money", 0, 80},
    {"delivery_fee", "送货费", "money", 0, 80},
    {"loading_fee", "装卸费", "money", 0, 80},
    {"warehousing_in_fee", "进仓费", "money", 0, 80},
    {"forklift_fee", "叉车费", "money", 0, 80},
    {"insurance", "保费", "money", 0, 80},
    {"insurance_value", "保价", "money", 0, 80},
    {"advanced_fee", "代垫付", "money", 0, 80},
    {"total_fee", "费用合计", "money", 0, 80},
    {"c_collection_fee", "代收货款", "money", 0, 80},
    {"c_collect", "代收运费", "money", 0, 80},
    {"increase_fee", "增款", "money", 0, 80},
    {"decrease_fee", "减款", "money", 0, 80},
    {"enter_door_fee", "进门费", "money", 0, 80},
    {"damaged_amount", "破损数量", "float", 0, 80},
    {"deposit", "定金", "money", 0, 80},
    {"damaged_remark", "破损说明", "string", 128, 120},
    {"back", "返款", "money", 0, 80},
}, kProfitColumns, {
    {"adjust_fee", "费用调整", "money", 0, 80},
    {"adjust_remark", "调整备注", "string", 0, 128},
    {"is_warehousing_in_fee", "进仓费同步到运单", "bool", 0, 80, kFmtCoded},
    {"is_advanced_fee", "代垫费同步到运单", "bool", 0, 80, kFmtCoded},
    {"warehousing_in_fee_rate", "进仓费增加比例", "float", 0, 80},
    {"advanced_fee_rate", "代垫费增加比例", "float", 0, 80},
    {"is_reconciled", "对账", "bool", 0, 60},
}, kSettledColumns);

// The write-off groups after the ways of paying; c_collect, c_collection_fee and
// deposit are written out above, so their groups start at the written-off column.
const ClosedGroupSpec kTransferOrderClosedGroups[] = {
    {"card", "打卡"},
    {"owed", "欠付"},
    {"c_collect", "代收运费"},
    {"c_collection_fee", "代收货款"},
    {"deposit", "定金"},
    {"damaged_fee", "货损赔款"},
    {"fee_1", "费用1"},
    {"fee_2", "费用2"},
    {"fee_3", "费用3"},
    {"fee_4", "费用4"},
    {"tax_amount", "税额"},
};

// These come after the write-off groups, so the sums over all groups (v_amount, r_amount) follow
// the groups in the table. The s_ prefix keeps a waybill's figure apart from the transfer order's
// own: s_total_fee is the waybill's income, while total_fee in the base list is the carrier's
// cost. The prefix is not a mechanical rule, since s_warehouse_in_fee stands beside
// warehousing_in_fee. The r_ prefix has no single meaning either: r_amount is a balance, but
// r_piece, r_weight and r_volume are quantities. The id is typed as string here, unlike the int id
// of RZ_TRANSPORT_ORDER.
const ColumnSpec kTransferOrderTailColumns[] = {
    {"v_amount", "已核金额", "money", 0, 80},
    {"r_amount", "结余", "money", 0, 80},
    {"s_total_fee", "运单收入", "money", 0, 80},
    {"s_prepay", "运单现付", "money", 0, 80},
    {"s_receipt_pay", "运单回付", "money", 0, 80},
    {"s_monthly", "运单月结", "money", 0, 80},
    {"s_collect", "运单到付", "money", 0, 80},
    {"s_card", "运单打卡", "money", 0, 80},
    {"s_owed", "运单欠付", "money", 0, 80},
    {"s_delivery_fee", "运单送货费", "money", 0, 80},
    {"s_pickup_fee", "运单提货费", "money", 0, 80},
    {"s_warehouse_in_fee", "运单进仓费", "money", 0, 80},
    {"s_loading_fee", "运单装卸费", "money", 0, 80},
    {"s_rebate", "运单回扣", "money", 0, 80},
    {"s_advanced_fee", "运单代垫费", "money", 0, 80},
    {"expect_arrived_time", "预到时间", "datetime", 0, 140},
    {"damaged_count", "货损", "int", 0, 40},
    {"p1", "扩展参数1", "string", 64, 80},
    {"p2", "扩展参数2", "string", 128, 160},
    {"s_origin_station", "发站", "string", 32, 80},
    {"s_via_station", "经由", "string", 32, 80},
    {"s_dest_station", "到站", "string", 32, 80},
    {"s_consignee_name", "运单收货单位", "string", 64, 120},
    {"s_consignee_phone", "运单收货人电话", "string", 32, 120},
    {"s_consignee_contact", "运单收货联系人", "string", 64, 80},
    {"s_consignee_address", "运单收货地址", "string", 128, 120},
    {"out_type", "发包性质", "string", 16, 80, kFmtCoded | kFmtReadOnly, "out_type"},
    {"s_project_name", "运单项目名称", "string", 64, 120},
    {"s_project_code", "运单项目代码", "string", 64, 120},
    {"is_taken", "已收货", "bool", 0, 80},
    {"taken_time", "收货时间", "datetime", 0, 140},
    {"taken_name", "收货人", "string", 0, 80},
    {"taken_op", "收货人", "string", 0, 80},
    {"if_type", "接口代码", "string", 128, 120},
    {"is_ok", "接口已下单", "bool", 0, 80},
    {"is_cancel", "接口取消下单", "bool", 0, 80},
    {"is_cancel_ok", "接口取消下单已确认", "bool", 0, 80},
    {"is_signed", "接口签收", "bool", 0, 80},
    {"is_receipt", "接口回单下载", "bool", 0, 80},
    {"if_err", "接口错误", "bool", 0, 80},
    {"if_err_code", "接口错误码", "string", 0, 80},
    {"if_msg", "接口信息", "string", 128, 120},
    {"order_no", "接口发货订单号", "string", 64, 120},
    {"order_ext", "接口承运商运单号", "string", 64, 120},
    {"id", "ID", "string", 0, 80},
};

// The grid starts from the whole transfer order, so a column added to the table appears here
// without another edit. The waybill is joined in column by column instead, because it shares many
// names with the transfer order. Where both values are wanted, the waybill's gets its own name:
// transport_mode stays the transfer order's, and s_transport_mode shows the waybill's with the
// same transport_mode code list. The Own columns at the end belong to the grid alone, so code that
// walks the table's columns won't find them.
constexpr auto kTransferOrderSteps = JoinSteps({
    AllOf("RZ_TRANSFER_ORDER"),
}, kShipperSteps, {
    ColumnOf("RZ_SHIPPING_ORDER", "origin_station"),
    ColumnOf("RZ_SHIPPING_ORDER", "dest_station"),
    ColumnOf("RZ_SHIPPING_ORDER", "customer_number"),
    ColumnOf("RZ_SHIPPING_ORDER", "order_numbers"),
    ColumnOf("RZ_SHIPPING_ORDER", "real_total_fee"),
    ColumnOf("RZ_SHIPPING_ORDER", "salesman"),
    ColumnOf("RZ_SHIPPING_ORDER", "model"),
    ColumnOf("RZ_SHIPPING_ORDER", "goods_nature"),
    ColumnOf("RZ_SHIPPING_ORDER", "specification"),
    ColumnOf("RZ_SHIPPING_ORDER_RECEIPT", "receipt_count"),
    ColumnOf("RZ_SHIPPING_ORDER_RECEIPT", "receipt_signed_date"),
    ColumnOf("RZ_SHIPPING_ORDER_RECEIPT", "receipt_signer"),
    ColumnOf("RZ_SHIPPING_ORDER_RECEIPT", "receipt_signer_idnumber"),
    ColumnOf("RZ_SHIPPING_ORDER_RECEIPT", "receipt_signed_remark"),
    ColumnOf("RZ_SHIPPING_ORDER_RECEIPT", "receipt_signed_op_name"),
    ColumnOf("RZ_SHIPPING_ORDER", "length"),
    ColumnOf("RZ_SHIPPING_ORDER", "width"),
    ColumnOf("RZ_SHIPPING_ORDER", "height"),
    // Tracking columns are filled by the service and never edited in a grid.
    Own({.name = "track_descr", .caption = "跟踪描述", .dbType = "string", .width = 250, .fmt2 = kFmt2NoFilterCell}),
    Own({.name = "track_time", .caption = "跟踪时间", .dbType = "datetime", .width = 140, .fmt2 = kFmt2NoFilterCell}),
    Own("real_payable", "实际应付", "money", 80),
    Own({"s_transport_mode", "运单运输方式", "string", 0, 80, kFmtCoded | kFmtReadOnly, "transport_mode"}),
});

// The carrier reports: the carrier's payment methods from the transfer orders, then the
// report's own totals, which are not the transfer order's columns of the same names.
constexpr auto kTransferOrderPayableSteps = JoinSteps({
    ColumnOf("RZ_TRANSFER_ORDER", "carrier_name"),
    ColumnOf("RZ_TRANSFER_ORDER", "prepay"),
    ColumnOf("RZ_TRANSFER_ORDER", "v_prepay"),
    ColumnOf("RZ_TRANSFER_ORDER", "receipt_pay"),
    ColumnOf("RZ_TRANSFER_ORDER", "v_receipt_pay"),
    ColumnOf("RZ_TRANSFER_ORDER", "monthly"),
    ColumnOf("RZ_TRANSFER_ORDER", "v_monthly"),
    ColumnOf("RZ_TRANSFER_ORDER", "collect"),
    ColumnOf("RZ_TRANSFER_ORDER", "v_collect"),
    ColumnOf("RZ_TRANSFER_ORDER", "adjust_fee"),
    Own("total_fee", "费用合计", "money", 80),
}, kOrderReportTotalSteps);

// The daily report is the payable report with the day after the carrier.
const UIStep kTransferOrderDayHeadSteps[] = {
    ColumnOf("RZ_TRANSFER_ORDER", "carrier_name"),
    Own("date", "日期", "date", 100),
};

// Each way of paying is followed by its unpaid part: prepay then n_prepay, monthly then n_monthly.
// The n_ columns are the report's own, as the table has only the full amounts and their
// write-offs. The owed pair is split by adjust_fee, so code must not assume that an n_ column
// directly follows its amount. The owed column itself is not in the base list; the group in
// kTransferOrderClosedGroups brings it into the table, and dropping that group would leave this
// step without a source.
constexpr auto kTransferOrderUnpaySteps = JoinSteps({
    ColumnOf("RZ_TRANSFER_ORDER", "carrier_name"),
    ColumnOf("RZ_TRANSFER_ORDER", "prepay"),
    Own("n_prepay", "现付未付", "money", 80),
    ColumnOf("RZ_TRANSFER_ORDER", "receipt_pay"),
    Own("n_receipt_pay", "回付未付", "money", 80),
    ColumnOf("RZ_TRANSFER_ORDER", "monthly"),
    Own("n_monthly", "月结未付", "money", 80),
    ColumnOf("RZ_TRANSFER_ORDER", "collect"),
    Own("n_collect", "到付未付", "money", 80),
    ColumnOf("RZ_TRANSFER_ORDER", "owed"),
    ColumnOf("RZ_TRANSFER_ORDER", "adjust_fee"),
    Own("n_owed", "欠付未付", "money", 80),
    Own("total_fee", "费用合计", "money", 80),
}, kOrderReportTotalSteps);
// clang-format on

const TableSpec kTransferOrderTable = {
    "RZ_TRANSFER_ORDER", "rz_transfer_order_mg", "中转单", "table", "table", kTransferOrderColumns,
    0x80000000};

// Holds just the two leading columns, carrier_name and date. It is not a usable report alone:
// DefineTransferOrderDayUITable must run the remaining payable steps on the table built from it.
const UITableRecipe kTransferOrderDayHead = {
    "ui_table_transfer_order_day", "RZ_TRANSFER_ORDER",       "承运商日统计表", "ui_table",
    "rz_transfer_order_day",       kTransferOrderDayHeadSteps};

} // namespace

// The string rz_transfer_order_mg also appears in kTransferOrderTable, so the grid and its table
// share it and should be changed together. The two reports below carry strings of their own,
// though they name the same source table.
const UITableRecipe kTransferOrderUITable = {
    "ui_table_rz_transfer_order", "RZ_TRANSFER_ORDER", "中转单", "ui_table",
    "rz_transfer_order_mg",       kTransferOrderSteps};
// One row stands for a carrier, with each way of paying next to its verified amount. Its step list
// is used twice, here in full and in the daily report without its first step, so an edit to the
// list changes both reports.
const UITableRecipe kTransferOrderPayableUITable = {
    "ui_table_transfer_order_payable", "RZ_TRANSFER_ORDER",       "承运商应付报表", "ui_table",
    "rz_transfer_order_payable",       kTransferOrderPayableSteps};
// The counterpart of the payable report: it shows what is still open for each way of paying in
// place of the verified amounts, so its step list has n_ columns and no v_ columns.
const UITableRecipe kTransferOrderUnpayUITable = {
    "ui_table_transfer_order_unpay", "RZ_TRANSFER_ORDER",     "承运商未付报表", "ui_table",
    "rz_transfer_order_unpay",       kTransferOrderUnpaySteps};

// Call order here is column order in the table. It also decides what a group adds, because
// AddClosedGroups looks at the columns already there. Steps that draw on RZ_TRANSFER_ORDER need
// the finished table, so this has to be done before they run.
void CTableContainer::DefineTransferOrder()
{
    // The returned item is the table under construction; the three calls below all extend this
    // same object, starting from the columns of kTransferOrderColumns.
    CControlItem* table = RegisterTable(kTransferOrderTable);
    // Goes first so that the ordinary ways of paying stand ahead of card, owed and the fees.
    // RZ_TRANSPORT_ORDER uses the same kPaymentClosedGroups, so a change to that list alters both
    // tables.
    AddClosedGroups(table, kPaymentClosedGroups);
    // Must follow the base columns. For deposit the amount is already in the table, so the group
    // adds just the write-off columns; for card, which is not in the base list, the amount column
    // is added first. Don't confuse c_collect, freight collected on behalf, with collect, the
    // freight paid on arrival.
    AddClosedGroups(table, kTransferOrderClosedGroups);
    // Plain columns with no write-off of their own, appended last so that the groups above stay
    // together behind the amounts.
    AppendColumns(table, kTransferOrderTailColumns);
}

// Builds the per-day variant of the payable report in code, since a recipe holds one step list and
// this report needs its date column placed between two parts of an existing one.
void CTableContainer::DefineTransferOrderDayUITable()
{
    // The head already supplies carrier_name, so subspan(1) drops the first payable step, which is
    // the same column. The result runs carrier_name, date, prepay, v_prepay and so on to the
    // totals. This relies on carrier_name staying first in kTransferOrderPayableSteps: with
    // another step put before it, that step would be lost here and the carrier would come up
    // twice. The span is a view of the constant list, so nothing is copied.
    RunUISteps(BuildUITable(kTransferOrderDayHead), std::span(kTransferOrderPayableSteps).subspan(1));
}
