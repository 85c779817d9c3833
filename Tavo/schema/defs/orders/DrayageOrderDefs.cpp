/*
 * Defines the drayage order table and three grids over it. The table is too irregular for one
 * column list, so DefineDrayageOrder registers the main columns, adds the write-off groups and
 * then appends the tail. The grids take their columns from it by name, including written-off and
 * open parts such as v_d_freight and n_d_freight, which kDrayageOrderColumns does not spell out.
 * The table thus has to be complete before the grids are built.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/master/MasterSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"

// The drayage order with its write-off groups, and the order list and the unpaid and payable
// report grids over it.

namespace
{

// clang-format off
// The order, its vehicle, driver and escort, its totals and its fees.
constexpr auto kDrayageOrderColumns = JoinColumns(kTripNumberColumns, {
    {"batch_number", "发车批次", "string", 16, 80},
}, kTripDepartureColumns, {
    {"transport_type", "运输类型", "string", 16, 80, kFmtCoded, "transport_type"},
    {.name = "dispatch_station_name", .caption = "发站", .dbType = "string", .length = 32, .width = 80, .codeItem = "id", .descrItem = "name"},
    {.name = "dest_station_name", .caption = "到站", .dbType = "string", .length = 32, .width = 80, .codeItem = "id", .descrItem = "name"},
    {"drayage_order_state", "状态", "string", 16, 60, kFmtCoded, "drayage_order_state"},
    {"is_reconciled", "对账", "bool", 0, 60},
    {"dr_type", "业务类型", "string", 16, 60, kFmtCoded, "dr_type"},
}, kArrivalCarrierColumns, kVehicleDriverColumns, kDriverIdentityColumns, {
    {"driver_number", "司机账号", "string", 16, 80},
    {.name = "suppercargo_name", .caption = "押运员", .dbType = "string", .length = 16, .width = 80, .descrItem = "name"},
    {"suppercargo_phone", "押运员电话", "string", 32, 120},
    {"suppercargo_idnumber", "押运员身份证", "string", 64, 120},
    {"settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "settlement_type"},
    {"total_fee", "费用合计", "money", 12, 80},
}, kDispatchTotalColumns, kVerifiedColumns, kMadeByColumns, {
    {"device_number", "设备号", "string", 32, 80},
    {"other_fee_remark", "其他费备注", "string", 64, 120},
    {"statement_number", "对账单号", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"d_park_fee", "停车费", "money", 12, 80},
    {"d_total_fee", "短驳费", "money", 12, 80},
    {"v_d_total_fee", "短驳已核", "money", 12, 80},
    {"d_freight", "运费", "money", 12, 80},
    {"d_warehouse_in_fee", "进仓费", "money", 12, 80},
    {"d_loading_fee", "装货费", "money", 12, 80},
    {"d_unloading_fee", "卸货费", "money", 12, 80},
    {"d_forklift_fee", "叉车费", "money", 12, 80},
    {"d_advanced_fee", "代垫费", "money", 12, 80},
    {"d_customs_fee", "报关费", "money", 12, 80},
    {"d_damaged_fee", "货损赔款", "money", 12, 80},
    {"rt_fee", "关联费", "money", 12, 80},
    {"d_other_fee", "其他费", "money", 12, 80},
    {"d_other_fee_remark", "其他费备注", "string", 128, 160},
    {"c_collection_fee", "代收货款", "money", 12, 80},
    {"c_collect", "代收运费", "money", 12, 80},
}, kPaymentKindColumns, {
    {"oil_card", "油卡", "money", 12, 80},
    {"owed", "欠付", "money", 12, 80},
    {"d_increase_fee", "增款", "money", 12, 80},
    {"d_decrease_fee", "减款", "money", 12, 80},
    {"back", "返款", "money", 12, 80},
}, kSettledColumns);

// The write-off groups that follow: money column and group caption. The caption need not be the
// column's ("装车费" for the loading fee "装货费").
const ClosedGroupSpec kDrayageOrderClosedGroups[] = {
    {"owed", "欠付"}, {"d_damaged_fee", "货损"}, {"c_collect", "代收运费"},
    {"c_collection_fee", "代收货款"}, {"d_freight", "运费"}, {"d_loading_fee", "装车费"},
    {"d_unloading_fee", "卸货费"}, {"d_forklift_fee", "叉车费"}, {"d_park_fee", "停车费"},
    {"d_warehouse_in_fee", "进仓费"}, {"d_advanced_fee", "代垫费"}, {"d_customs_fee", "报关费"},
    {"d_other_fee", "其他费"},
};

// The caption "备 注" is the service's own spelling.
const ColumnSpec kDrayageOrderTailColumns[] = {
    {"v_back", "返款已核", "money", 12, 80},
    {"v_amount", "已核金额", "money", 12, 80},
    {"r_amount", "结余", "money", 12, 80},
    {"split_type", "拆单", "string", 16, 80, kFmtCoded | kFmtReadOnly, "split_type"},
    {"r_piece", "件数", "float", 12, 80},
    {"r_weight", "重量", "float", 12, 80},
    {"r_volume", "体积", "float", 12, 80},
    {"trips", "趟数", "float", 12, 80},
    {"is_d_warehouse_in_fee", "进仓费同步", "bool", 0, 80},
    {"is_d_advanced_fee", "代垫费同步", "bool", 0, 80},
    {"damaged_amount", "货损数量", "float", 12, 80},
    {"damaged_remark", "货损说明", "string", 128, 160},
    {"d_remark", "备 注", "string", 128, 160},
    {"s_number", "运单单号", "string", 0, 120},
    {.name = "line_number", .caption = "线路编码", .dbType = "string", .length = 32, .width = 80, .descrItem = "number"},
};
// clang-format on

const TableSpec kDrayageOrderTable = {"RZ_DRAYAGE_ORDER",   "rz_drayage_mg", "短驳记录", "table", "",
                                      kDrayageOrderColumns, 0x80000000};

// The order comes first, so its columns win over waybill columns of the same name. Only the
// consignee, shipper and goods columns are taken from the waybill, one by one, since its state and
// money columns would mix with the order's. The waybill number needs no step: the order carries it
// as s_number. The waybill remark is s_remark, apart from the order's d_remark.
constexpr auto kDrayageOrderSteps = JoinSteps(
    {
        AllOf("RZ_DRAYAGE_ORDER"),
        ColumnOf("RZ_SHIPPING_ORDER", "consignee_name"),
        ColumnOf("RZ_SHIPPING_ORDER", "consignee_phone"),
        ColumnOf("RZ_SHIPPING_ORDER", "consignee_contact"),
        ColumnOf("RZ_SHIPPING_ORDER", "consignee_address"),
    },
    kShipperSteps,
    {
        ColumnOf("RZ_SHIPPING_ORDER", "goods_name"),
        Own("s_remark", "运单备注", "string", 160),
    });

// The payment splits of the order beside their unpaid parts, which are the report's own
// columns, not the order's write-off columns of the same names.
const UIStep kDrayageOrderUnpaySteps[] = {
    ColumnOf("RZ_DRAYAGE_ORDER", "driver_name"),   ColumnOf("RZ_DRAYAGE_ORDER", "prepay"),
    Own("n_prepay", "现付未付", "money", 80),      ColumnOf("RZ_DRAYAGE_ORDER", "receipt_pay"),
    Own("n_receipt_pay", "回付未付", "money", 80), ColumnOf("RZ_DRAYAGE_ORDER", "monthly"),
    Own("n_monthly", "月结未付", "money", 80),     ColumnOf("RZ_DRAYAGE_ORDER", "collect"),
    Own("n_collect", "到付未付", "money", 80),     ColumnOf("RZ_DRAYAGE_ORDER", "oil_card"),
    Own("total_fee", "费用合计", "money", 80),     Own("v_total_fee", "已付合计", "money", 80),
    Own("n_total_fee", "未付合计", "money", 80),   Own("n_oil_card", "油卡未付", "money", 80),
    Own("total_orders", "总票数", "int", 60),      Own("piece", "总件数", "float", 80),
    Own("weight", "总重量", "float", 80),          Own("volume", "总体积", "float", 80),
};

// Each fee with its written-off and open part. The damage triple keeps the names the service's
// report asks for, which the order does not define, so it adds nothing.
// clang-format off
constexpr auto kDrayagePayableSteps = JoinSteps(kColumnsOf<"RZ_DRAYAGE_ORDER", "driver_name",
    "carrier_name", "d_freight", "v_d_freight", "n_d_freight", "d_loading_fee", "v_d_loading_fee",
    "n_d_loading_fee", "d_unloading_fee", "v_d_unloading_fee", "n_d_unloading_fee", "d_forklift_fee",
    "v_d_forklift_fee", "n_d_forklift_fee", "d_warehouse_in_fee", "v_d_warehouse_in_fee",
    "n_d_warehouse_in_fee", "d_park_fee", "v_d_park_fee", "n_d_park_fee", "d_advanced_fee",
    "v_d_advanced_fee", "n_d_advanced_fee", "d_customs_fee", "v_d_customs_fee", "n_d_customs_fee",
    "d_other_fee", "v_d_other_fee", "n_d_other_fee", "damaged_fee", "v_damaged_fee", "n_damaged_fee">, {
    Own("v_d_total_fee", "已付合计", "money", 80),
    Own("n_d_total_fee", "未付合计", "money", 80),
    Own("pic_count", "照片", "int", 50),
});
// clang-format on

} // namespace

// The positional values are name, table, caption, kind, privilege code and steps. The privilege
// code rz_drayage_order_mg differs from the table's rz_drayage_mg, so the two can't be swapped for
// each other.
const UITableRecipe kDrayageOrderUITable = {
    "ui_table_rz_drayage_order", "RZ_DRAYAGE_ORDER", "短驳记录", "ui_table",
    "rz_drayage_order_mg",       kDrayageOrderSteps};
// total_fee is the layout's own even though the order has a column of that name and caption. The
// grid follows the order of the steps, which puts n_oil_card after the totals and not beside
// oil_card.
const UITableRecipe kDrayageOrderUnpayUITable = {
    "ui_table_drayage_order_unpay", "RZ_DRAYAGE_ORDER",     "短驳未付报表", "ui_table",
    "rz_drayage_order_unpay",       kDrayageOrderUnpaySteps};
// The table named here is not where the columns come from: the steps read RZ_DRAYAGE_ORDER. The
// fee parts come from the order's write-off groups, so dropping a group such as d_park_fee would
// also take v_d_park_fee and n_d_park_fee out of this report. v_d_total_fee is the layout's own,
// which gives it the caption "已付合计" in place of the order's "短驳已核".
const UITableRecipe kDrayagePayableUITable = {"ui_table_drayage_payable",
                                              "RZ_DRAYAGE_ORDER_RELATE_GOODS",
                                              "短驳应付报表",
                                              "ui_table",
                                              "rz_drayage_payable",
                                              kDrayagePayableSteps};

// Registering kDrayageOrderTable alone would give an incomplete table. The groups and the tail
// exist only after this method has run to its end.
void CTableContainer::DefineDrayageOrder()
{
    CControlItem* table = RegisterTable(kDrayageOrderTable);
    AddClosedGroups(table, kPaymentClosedGroups);
    // Each money column named in these groups is already in kDrayageOrderColumns, and a new group
    // should keep to that. back has no group here; its verified amount is the plain column v_back
    // in the tail.
    AddClosedGroups(table, kDrayageOrderClosedGroups);
    // Goes last so that the balances, quantities and remarks follow the write-off columns.
    AppendColumns(table, kDrayageOrderTailColumns);
}
