/*
 * Defines the drayage statements, the driver fee table and the grids used to settle drayage. The
 * grids join waybill and order columns by name, and because the first column of a name stays, each
 * step list decides whose amounts appear. Where the waybill is stripped first, the order's amounts
 * take the free names; where it is not, the waybill's remain. Other grids set the order's fees
 * beside paid or unpaid parts, some from the order and some the layout's own.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/master/MasterSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Drayage settlement: the statements of drayage orders and of drayage goods, the goods and
// payable grids, the unpaid grid, and the driver fees of the fleet.

namespace
{

// clang-format off
// A statement made out to a driver.
constexpr auto kDrayageOrderStatementColumns = JoinColumns({
    {"begin_end_date", "起止日期", "string", 0, 220},
}, kStatementPeriodColumns, kStatementNumberColumns, {
    {.name = "carrier_name", .caption = "司机", .dbType = "string", .length = 64, .width = 80, .codeItem = "id", .descrItem = "name"},
    {"carrier_phone", "司机电话", "string", 32, 80},
    {"vehicle_number", "车牌", "string", 16, 80},
    {"total_orders", "总票数", "int", 12, 80},
    {"payable", "应付金额", "money", 12, 80},
    {"v_payable", "应付已核", "money", 12, 80},
    {"warehouse_in_fee", "进仓费", "money", 12, 80},
    {"loading_fee", "装卸费", "money", 12, 80},
    {"forklift_fee", "叉车费", "money", 12, 80},
    {"other_fee", "其他费", "money", 12, 80},
    {"c_collection_fee", "代收货款", "money", 12, 80},
    {"v_c_collection_fee", "货款已核", "money", 12, 80},
    {"c_collect", "代收运费", "money", 12, 80},
    {"v_c_collect", "代收运费已核", "money", 12, 80},
    {"verifier", "审核人", "string", 16, 60},
}, kSettledColumns, {
    {"remark", "备注", "string", 128, 120},
}, kBankAccountColumns, kMadeByAndWhenColumns);

// A statement made out to a carrier, each fee with its verified amount.
constexpr auto kDrayageStatementColumns = JoinColumns({
    {"begin_end_date", "起止日期", "string", 0, 220},
}, kStatementPeriodColumns, kStatementNumberColumns, {
    {.name = "carrier_name", .caption = "承运商", .dbType = "string", .length = 64, .width = 80, .codeItem = "id", .descrItem = "name"},
    {"carrier_phone", "电话", "string", 32, 80},
    {"vehicle_number", "车牌", "string", 16, 80},
    {"total_orders", "总票数", "int", 12, 80},
    {"payable", "应付金额", "money", 12, 80},
    {"v_payable", "应付已核", "money", 12, 80},
}, kVerifiedFeeColumns<"d_freight", "运费">,
    kVerifiedFeeColumns<"d_warehouse_in_fee", "进仓费">,
    kVerifiedFeeColumns<"d_loading_fee", "装车费">,
    kVerifiedFeeColumns<"d_unloading_fee", "卸货费">,
    kVerifiedFeeColumns<"d_forklift_fee", "叉车费">,
    kVerifiedFeeColumns<"d_park_fee", "停车费">,
    kVerifiedFeeColumns<"d_customs_fee", "报关费">,
    kVerifiedFeeColumns<"d_other_fee", "其他费">, {
    {"verifier", "审核人", "string", 16, 60},
}, kSettledColumns, {
    {"remark", "备注", "string", 128, 120},
}, kBankAccountColumns, kMadeByAndWhenColumns);

// begin_time and end_time hold dates without a time of day, in spite of their names.
// vehicle_number is the one column with the upper-case flag. amount is typed float, not money as
// the fees of the statements are.
const ColumnSpec kDriverFeeColumns[] = {
    {"vehicle_number", "车牌", "string", 16, 80, kFmtUpperCase},
    {"driver_name", "司机", "string", 16, 80},
    {"begin_time", "开始时间", "date", 0, 120},
    {"end_time", "结束时间", "date", 0, 120},
    {"amount", "金额", "float", 12, 80},
    {"is_closed", "结清", "bool", 0, 40, kFmtCoded},
    {"remark", "备注", "string", 128, 120},
};
// clang-format on

// The goods of the orders: waybill columns without their state and money columns, then the
// order's drayage fees, which stay.
// clang-format off
constexpr auto kDrayageOrderGoodsListSteps = JoinSteps({
    AllOf("RZ_SHIPPING_ORDER"),
    Strip(),
}, kColumnsOf<"RZ_DRAYAGE_ORDER", "arrived_time", "d_remark", "d_freight", "d_forklift_fee",
    "d_loading_fee", "d_unloading_fee", "d_warehouse_in_fee", "d_advanced_fee", "d_other_fee",
    "d_other_fee_remark", "d_damaged_fee", "d_park_fee", "d_customs_fee", "d_total_fee", "r_piece",
    "r_weight", "r_volume", "c_collection_fee", "c_collect", "is_d_warehouse_in_fee", "is_d_advanced_fee">, {
    Own("d_warehouse_in_fee_rate", "进仓费增加比例", "float", 80),
    Own("d_advanced_fee_rate", "代垫费增加比例", "float", 80),
});
// clang-format on

// clang-format off
constexpr auto kDrayageOrderPayableSteps = JoinSteps(kColumnsOf<"RZ_DRAYAGE_ORDER", "driver_name", "prepay",
    "v_prepay", "receipt_pay", "v_receipt_pay", "monthly", "v_monthly", "collect", "v_collect", "oil_card",
    "v_oil_card">, {
    Own("total_fee", "费用合计", "money", 80),
}, kOrderReportTotalSteps);
// clang-format on

// After the strip the order brings every column the waybill no longer has, money included.
const UIStep kDrayageOrderRelateGoodsSteps[] = {
    AllOf("RZ_SHIPPING_ORDER"),
    Strip(),
    AllOf("RZ_DRAYAGE_ORDER"),
    Own("do_number", "短驳单号", "string", 80),
    Own("do_remark", "短驳备注", "string", 120),
    Own("d_warehouse_in_fee_rate", "进仓费增加比例", "float", 80),
    Own("d_advanced_fee_rate", "代垫费增加比例", "float", 80),
    Own("s_op_name", "运单制单人", "string", 80),
    Own("s_op", "运单制单人", "string", 80),
    Own("is_loaded", "已装车", "bool", 80),
    Own("loaded_time", "装车时间", "datetime", 80),
    Own("loaded_op", "装车人", "string", 80),
    Own("loaded_op_name", "装车人", "string", 80),
    Own("is_unloaded", "已卸货", "bool", 80),
    Own("unloaded_time", "卸货时间", "datetime", 80),
    Own("unloaded_op", "卸货人", "string", 80),
    Own("unloaded_op_name", "卸货人", "string", 80),
};

// No Strip() stands between the two tables, unlike in kDrayageOrderRelateGoodsSteps, and that
// changes what the amounts mean. Both the waybill and the order have a collect column: here the
// waybill's is shown, while in the goods grid it has been stripped and the order's takes its
// place. Adding a strip here would switch such amounts without changing their names.
const UIStep kDrayageOrderStatementItemSteps[] = {AllOf("RZ_SHIPPING_ORDER"), AllOf("RZ_DRAYAGE_ORDER")};
const UIStep kDrayageOrderStatementSteps[] = {AllOf("RZ_DRAYAGE_ORDER_STATEMENT")};
const UIStep kDrayageStatementSteps[] = {AllOf("RZ_DRAYAGE_STATEMENT")};

// Each fee beside its unpaid part. The damage keeps its unpaid column without the amount, as
// the service's report has it.
// clang-format off
constexpr auto kDrayageUnpaySteps = JoinSteps(kColumnsOf<"RZ_DRAYAGE_ORDER", "driver_name", "carrier_name",
    "d_freight">, {
    Own("n_d_freight", "运费未付", "money", 80),
    ColumnOf("RZ_DRAYAGE_ORDER", "d_loading_fee"),
    Own("n_d_loading_fee", "装车费未付", "money", 80),
    ColumnOf("RZ_DRAYAGE_ORDER", "d_unloading_fee"),
    Own("n_d_unloading_fee", "卸货费未付", "money", 80),
    ColumnOf("RZ_DRAYAGE_ORDER", "d_forklift_fee"),
    Own("n_d_forklift_fee", "叉车费未付", "money", 80),
    ColumnOf("RZ_DRAYAGE_ORDER", "d_warehouse_in_fee"),
    Own("n_d_warehouse_in_fee", "进仓费未付", "money", 80),
    ColumnOf("RZ_DRAYAGE_ORDER", "d_park_fee"),
    Own("n_d_park_fee", "停车费未付", "money", 80),
    ColumnOf("RZ_DRAYAGE_ORDER", "d_advanced_fee"),
    Own("n_d_advanced_fee", "代垫费未付", "money", 80),
    ColumnOf("RZ_DRAYAGE_ORDER", "d_customs_fee"),
    Own("n_d_customs_fee", "报关费未付", "money", 80),
    ColumnOf("RZ_DRAYAGE_ORDER", "d_other_fee"),
    Own("n_d_other_fee", "其他费未付", "money", 80),
    Own("n_damaged_fee", "货损未收", "money", 80),
    Own("v_d_total_fee", "已付合计", "money", 80),
    Own("n_d_total_fee", "未付合计", "money", 80),
});
// clang-format on

} // namespace

// Shares its caption with the table below, so the two are told apart by name only. Its fees have
// no d_ prefix, and loading and unloading are one loading_fee, "装卸费". Verified amounts exist for
// the payable, the collected goods money and the collected freight, not for the single fees.
const TableSpec kDrayageOrderStatementTable = {"RZ_DRAYAGE_ORDER_STATEMENT", "b", "短驳对账单", "table", "",
                                               kDrayageOrderStatementColumns};
// Keeps loading and unloading apart and uses the order's d_ names, such as d_loading_fee and
// d_unloading_fee. A fee name from this statement does not fit the one above, where the same cost
// is part of loading_fee.
const TableSpec kDrayageStatementTable = {"RZ_DRAYAGE_STATEMENT",  "b", "短驳对账单", "table", "",
                                          kDrayageStatementColumns};
// A table item under a layout's name, kind "ui_table": found by FindTable, not FindUITable.
const TableSpec kDriverFeeTable = {"ui_table_rz_driver_fee", "driver_fee_mg", "司机费用", "ui_table", "",
                                   kDriverFeeColumns};

// The order's fees are listed one by one after the strip, so a fee newly added to the order does
// not show up here by itself. The two rate columns belong to the layout and not to the order
// table.
const UITableRecipe kDrayageOrderGoodsListUITable = {.name = "ui_table_rz_drayage_order_goods_list",
                                                     .caption = "短驳货物信息",
                                                     .steps = kDrayageOrderGoodsListSteps};
// Reports by kind of payment, not by fee: each split stands beside its v_ part, and both come from
// the order. total_fee is the layout's own, and the shared total steps close the report.
const UITableRecipe kDrayageOrderPayableUITable = {
    "ui_table_drayage_order_payable", "RZ_DRAYAGE_ORDER",       "短驳应付报表", "ui_table",
    "rz_drayage_order_payable",       kDrayageOrderPayableSteps};
// Takes the whole order after the strip, so a new order column appears here without a further
// step, unlike in kDrayageOrderGoodsListUITable. do_number and do_remark carry the order's number
// and remark under names that can't meet the waybill's. Pairs such as loaded_op and loaded_op_name
// share one caption, so only the name tells them apart.
const UITableRecipe kDrayageOrderRelateGoodsUITable = {.name = "ui_table_drayage_order_relate_goods",
                                                       .table = "RZ_DRAYAGE_ORDER_RELATE_GOODS",
                                                       .caption = "短驳单货物列表",
                                                       .steps = kDrayageOrderRelateGoodsSteps};
// Lists the orders behind a statement with waybill and order columns in one row. The statement's
// own columns are in the separate grid below.
const UITableRecipe kDrayageOrderStatementItemUITable = {.name = "ui_table_rz_drayage_order_statement_item",
                                                         .caption = "短驳对账短驳单列表",
                                                         .steps = kDrayageOrderStatementItemSteps};
const UITableRecipe kDrayageOrderStatementUITable = {.name = "ui_table_rz_drayage_order_statement",
                                                     .caption = "短驳对账单",
                                                     .steps = kDrayageOrderStatementSteps};
const UITableRecipe kDrayageStatementUITable = {
    .name = "ui_table_rz_drayage_statement", .caption = "短驳对账单", .steps = kDrayageStatementSteps};
// The n_ columns are the layout's own, while kDrayagePayableUITable takes the same names from the
// order, so a changed group caption on the order reaches that report but not this one.
// n_damaged_fee reads "未收", not received, where the others read "未付", not paid, because damage
// money is owed in the other direction. It therefore should not be read as one more unpaid fee.
const UITableRecipe kDrayageUnpayUITable = {"ui_table_drayage_unpay", "RZ_DRAYAGE_ORDER_RELATE_GOODS",
                                            "短驳未付报表",           "ui_table",
                                            "rz_drayage_unpay",       kDrayageUnpaySteps};
