/*
 * Defines four tables that hang off the waybill and seven column sets for its report and import
 * pages. A set is a list of steps applied in order: AllOf brings in a whole table, ColumnOf a
 * single column of a table, Own a column defined on the spot, and RemoveMoney takes out the money
 * columns collected so far. A name already present is kept, so whatever stands first supplies the
 * definition. Four sets start from the entire waybill, two take only their own table, and the
 * daily summary picks single waybill columns.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/waybill/WaybillSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The tables around the waybill (fee changes, board notes, profit analysis, the receivable
// summary per customer) and the column sets of the statistics, distribution-centre and import
// pages.

namespace
{

// clang-format off
constexpr auto kShippingOrderChangeColumns = JoinColumns({
    {"fee_type", "费用类型", "string", 16, 80},
    {"charge_rate", "单价", "float", 12, 80},
    {"charge_qty", "数量", "float", 12, 80},
    {"is_contract", "合同内", "bool", 0, 80},
    {"amount", "金额", "money", 12, 80},
    {"op_date", "发生日期", "date", 0, 100},
    {"remark", "备注", "string", 128, 120},
    {"verifier", "审核", "string", 16, 80},
    {"verified_date", "审核日期", "date", 0, 100},
}, kMadeByAndWhenColumns);

// The level is numeric with a constant lookup: it ends with fmt 0x212 and length 12.
constexpr auto kShippingOrderNoteColumns = JoinColumns({
    {"level", "等级", "int", 12, 60, kFmtCoded | kFmtReadOnly, "level"},
    {"remark", "备注", "string", 128, 120},
}, kMadeByAndWhenColumns);

// The last row uses designated initializers because kind and colors lie beyond the fields the
// other rows fill by position. C++ wants designators in the order of the struct's members and does
// not let them mix with positional values in one row. profit_rate stays a float in the data; only
// its kind is percent. It keeps a pointer to kPercentBarColors, which has to outlive the table.
const ColumnSpec kShippingOrderProfitColumns[] = {
    {"actual_pickup_fee", "提货费", "money", 12, 60},
    {"actual_delivery_fee", "送货费", "money", 12, 60},
    {"actual_distribution_fee", "分流费", "money", 12, 60},
    {"cost", "大车费", "money", 12, 60},
    {"actual_transit_fee", "中转费", "money", 12, 60},
    {"actual_loading_fee", "装卸费", "money", 12, 60},
    {"bad_debt", "坏账", "money", 12, 60},
    {"profit", "毛利", "money", 12, 80},
    {.name = "profit_rate", .caption = "毛利率", .dbType = "float", .length = 12, .width = 80, .kind = "percent",
     .colors = &kPercentBarColors},
};

// Six columns have no width of their own; grids show them at their default width.
constexpr auto kShippingOrderFeeStatementColumns = JoinColumns({
    {"consignor_name", "客户名称", "string", 64, 120},
    {"total_bills", "总票数", "int", 12},
    {"total_fee", "费用合计", "money", 12},
}, kVerifiedFeeColumns<"prepay", "现付">,
    kVerifiedFeeColumns<"collect", "到付">,
    kVerifiedFeeColumns<"receipt_pay", "回付">,
    kVerifiedFeeColumns<"monthly", "月结">, {
    {"card", "打卡", "money", 12},
    {"v_card", "打卡已收", "money", 12},
    {"owed", "欠付", "money", 12},
    {"v_owed", "欠付已收", "money", 12},
    {"increase_fee", "增款", "money", 12, 80},
    {"decrease_fee", "减款", "money", 12, 80},
    {"adjust_fee", "费用调整", "money", 12, 80},
    {"v_total_fee", "已收合计", "money", 12, 80},
    {"n_total_fee", "未收合计", "money", 12, 80},
    {"rebate", "回扣", "money", 12, 80},
    {"v_rebate", "回扣已付", "money", 12, 80},
    {"info_fee", "信息费", "money", 12, 80},
    {"v_info_fee", "信息费已付", "money", 12, 80},
    {"nbill_total_fee", "未开票合计", "money", 12, 80},
    {"bill_total_fee", "开票应收", "money", 12, 80},
    {"v_bill_total_fee", "开票已收", "money", 12, 80},
    {"n_bill_total_fee", "开票未收", "money", 12, 80},
    {"rec_total_fee", "对账应收", "money", 12, 80},
    {"v_rec_total_fee", "对账已收", "money", 12, 80},
    {"n_rec_total_fee", "对账未收", "money", 12, 80},
});

// The waybill's columns without its money, then the change's own.
const UIStep kShippingOrderChangeSteps[] = {
    AllOf("RZ_SHIPPING_ORDER"),
    RemoveMoney(),
    AllOf("RZ_SHIPPING_ORDER_CHANGE"),
    Own("fee_name", "费用类型", "string", 80),
};

const UIStep kShippingOrderNoteSteps[] = {AllOf("RZ_SHIPPING_ORDER_NOTE")};

// bad_debt is in both tables: the waybill's, 80 wide, is collected first, and the profit table's
// 60 wide one gives way. Captions belong to the layout, so do not carry one across by column name:
// d_number reads 分流单号 here but 短驳单号 in the receipt list.
const UIStep kShippingOrderProfitSteps[] = {
    AllOf("RZ_SHIPPING_ORDER"),
    AllOf("RZ_SHIPPING_ORDER_PROFIT"),
    Own("t_vehicle_number", "大车车牌", "string", 80),
    Own("t_driver_name", "大车司机", "string", 80),
    Own("t_driver_company", "大车所属单位", "string", 100),
    Own("d_number", "分流单号", "string", 80),
    Own("d_vehicle_number", "分流车牌", "string", 80),
    Own("d_driver_name", "分流司机", "string", 80),
    Own("d_carrier_name", "分流承运商", "string", 80),
    Own("total_bills", "总票数", "int", 80),
    Own("year", "年", "string", 80),
    Own("month", "月", "string", 80),
};

// One step is enough because the summary table has its own totals. Its total_fee, declared without
// a width, is used here and not the waybill's, which is 80 wide.
const UIStep kShippingOrderFeeStatementSteps[] = {AllOf("RZ_SHIPPING_ORDER_FEE_STATEMENT")};

// Per customer and day; rebate, info_fee, increase_fee, decrease_fee and total_fee are the
// layout's own although the waybill has columns of those names.
constexpr auto kShippingOrderDaySteps = JoinSteps({
    ColumnOf("RZ_SHIPPING_ORDER", "consignor_name"),
    Own("date", "日期", "date", 100),
    ColumnOf("RZ_SHIPPING_ORDER", "prepay"),
    ColumnOf("RZ_SHIPPING_ORDER", "v_prepay"),
    ColumnOf("RZ_SHIPPING_ORDER", "receipt_pay"),
    ColumnOf("RZ_SHIPPING_ORDER", "v_receipt_pay"),
    ColumnOf("RZ_SHIPPING_ORDER", "monthly"),
    ColumnOf("RZ_SHIPPING_ORDER", "v_monthly"),
    ColumnOf("RZ_SHIPPING_ORDER", "collect"),
    ColumnOf("RZ_SHIPPING_ORDER", "v_collect"),
    ColumnOf("RZ_SHIPPING_ORDER", "owed"),
    ColumnOf("RZ_SHIPPING_ORDER", "v_owed"),
    ColumnOf("RZ_SHIPPING_ORDER", "collection_fee"),
    ColumnOf("RZ_SHIPPING_ORDER", "v_collection_fee"),
    ColumnOf("RZ_SHIPPING_ORDER", "adjust_fee"),
    Own("rebate", "回扣", "money", 80),
    Own("v_rebate", "回扣已付", "money", 80),
    Own("info_fee", "信息费", "money", 80),
    Own("v_info_fee", "信息费已付", "money", 80),
    Own("increase_fee", "增款", "money", 80),
    Own("decrease_fee", "减款", "money", 80),
    Own("total_fee", "费用合计", "money", 80),
}, kOrderReportTotalSteps);

// driver_name and vehicle_number come from the drayage order here, whereas the tracking set takes
// the same names from the transport order. The in_ columns match the waybill's out_piece,
// out_weight and out_volume: int for pieces, float for weight and volume, all 60 wide.
const UIStep kShippingOrderDcSteps[] = {
    AllOf("RZ_SHIPPING_ORDER"),
    ColumnOf("RZ_DRAYAGE_ORDER", "driver_name"),
    ColumnOf("RZ_DRAYAGE_ORDER", "vehicle_number"),
    ColumnOf("RZ_TRANSFER_ORDER", "carrier_name"),
    Own("dispatch_station_name", "发货网点", "string", 80),
    Own("drayage_order_number", "短驳单号", "string", 80),
    Own("transfer_order_number", "中转单号", "string", 80),
    Own("in_piece", "待接件数", "int", 60),
    Own("in_weight", "待接重量", "float", 60),
    Own("in_volume", "待接体积", "float", 60),
};

// The transit line (专线) and the trunk truck (大车) of an imported waybill.
const UIStep kShippingOrderImportSteps[] = {
    AllOf("RZ_SHIPPING_ORDER"),
    AllOf("RZ_SHIPPING_ORDER_RECEIPT"),
    Own("ts_vehicle_number", "中转车牌", "string", 80),
    Own("ts_vehicle_type", "中转车型", "string", 80),
    Own("ts_vehicle_batch", "中转发车批次", "string", 80),
    Own("ts_remark", "专线备注", "string", 80),
    Own("ts_prepay", "专线现付", "money", 60),
    Own("ts_receipt_pay", "专线回付", "money", 60),
    Own("ts_monthly", "专线月结", "money", 60),
    Own("ts_collect", "专线到付", "money", 60),
    Own("t_dispatch_time", "发车日期", "string", 80),
    Own("t_driver_name", "大车司机", "string", 80),
    Own("t_vehicle_number", "大车车牌", "string", 80),
    Own("t_prepay", "大车现付", "money", 60),
    Own("t_receipt_pay", "大车回付", "money", 60),
    Own("t_monthly", "大车月结", "money", 60),
    Own("t_collect", "大车到付", "money", 60),
    Own("t_unloading_fee", "大车卸货费", "money", 60),
    Own("t_total_fee", "大车费合计", "money", 60),
};
// clang-format on

} // namespace

const TableSpec kShippingOrderChangeTable = {"RZ_SHIPPING_ORDER_CHANGE", "sc", "运单增减款表", "table", "",
                                             kShippingOrderChangeColumns};
const TableSpec kShippingOrderNoteTable = {"RZ_SHIPPING_ORDER_NOTE", "", "运单看板信息", "table", "",
                                           kShippingOrderNoteColumns};
const TableSpec kShippingOrderProfitTable = {"RZ_SHIPPING_ORDER_PROFIT", "s", "单票利润分析表", "table", "",
                                             kShippingOrderProfitColumns};
// Two names differ by one underscore: nbill_total_fee is the total not invoiced (未开票合计),
// n_bill_total_fee is what was invoiced but not yet collected (开票未收). For the receivables v_ marks
// the collected part and n_ the outstanding part, as in v_rec_total_fee and n_rec_total_fee.
const TableSpec kShippingOrderFeeStatementTable = {
    "RZ_SHIPPING_ORDER_FEE_STATEMENT", "s", "托运单应收汇总表", "table", "",
    kShippingOrderFeeStatementColumns};
// RemoveMoney has to stand between the two AllOf steps. One step later it would also take amount,
// a money column of the change table; one step earlier it would find nothing to remove and the
// waybill's fees would stay.
const UITableRecipe kShippingOrderChangeUITable = {"ui_rz_s_order_change",   "", "运单增减款表", "", "",
                                                   kShippingOrderChangeSteps};
const UITableRecipe kShippingOrderNoteUITable = {"ui_table_rz_shipping_order_note",
                                                 "",
                                                 "运单看板信息",
                                                 "ui_table",
                                                 "s_order_note",
                                                 kShippingOrderNoteSteps};
// The privilege key is the service's, spelt as it is.
const UITableRecipe kShippingOrderProfitUITable = {"ui_table_rz_shipping_order_profit",
                                                   "",
                                                   "运单毛利分析",
                                                   "ui_table",
                                                   "tms_sorder_profit_analiysis",
                                                   kShippingOrderProfitSteps};
const UITableRecipe kShippingOrderFeeStatementUITable = {"ui_table_rz_shipping_order_fee_statement",
                                                         "",
                                                         "客户运费应收统计表",
                                                         "ui_table",
                                                         "tms_sorder_fee_statement",
                                                         kShippingOrderFeeStatementSteps};
// RZ_SHIPPING_ORDER is named as the table, yet the steps do not take it whole. That is what lets
// Own define rebate, info_fee and total_fee: nothing of those names has been collected before.
// With an AllOf of the waybill in front, these Own steps would give way to the waybill's columns.
const UITableRecipe kShippingOrderDayUITable = {"ui_s_order_day",       "RZ_SHIPPING_ORDER",
                                                "客户日统计表",         "ui_table",
                                                "rz_shippin_order_day", kShippingOrderDaySteps};
// Shares the caption 托运单 with the waybill table and the import set, so go by the id when looking
// for the set a page uses.
const UITableRecipe kShippingOrderDcUITable = {
    "ui_table_rz_shipping_order_dc", "RZ_SHIPPING_ORDER", "托运单", "", "", kShippingOrderDcSteps};
// One row carries three groups of payments: the waybill's own, ts_ for the transit line and t_ for
// the trunk truck, so prepay, ts_prepay and t_prepay are different sums. Some ts_ columns, such as
// ts_number and ts_freight, already come with the waybill; the steps add others beside them.
// t_dispatch_time is text although ts_dispatch_time is a datetime.
const UITableRecipe kShippingOrderImportUITable = {"ui_table_rz_shipping_order_import",
                                                   "RZ_SHIPPING_ORDER",
                                                   "托运单",
                                                   "ui_table",
                                                   "rz_s_order_mg",
                                                   kShippingOrderImportSteps};
