/*
 * Describes five tables and the grids drawn from them, mostly as constant data; the one function,
 * DefineTransportFee, registers the fee-line table. Column lists are joined from runs written
 * here, shared runs and a template that spells out a fee's write-off. The grids are step lists
 * that run in order, and order matters in them: columns of the table named first keep their place
 * when a later table has the same names, and a removal acts on what has been gathered before it.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/orders/OrderTransportSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Transports of T orders, transport rounds of the loading workbench with their fee lines, and
// the expenses claimed for a transport. The round writes its settlement columns out by hand:
// they have no unsettled column, unlike a write-off group.

namespace
{

// clang-format off
// A fee's write-off on a transport: the verified amount, whether it is settled, by whom, when
// and why.
template <FixedName kFee, FixedName kCaption>
constexpr ColumnSpec kFeeWriteOffColumns[] = {
    {kTextOf<"v_", kFee>, kTextOf<kCaption, "已核">, "money", 0, 80},
    {kTextOf<"is_", kFee, "_closed">, kTextOf<kCaption, "状态">, "bool", 0, 80},
    {kTextOf<kFee, "_closed_name">, kTextOf<kCaption, "结清人">, "string", 16, 80},
    {kTextOf<kFee, "_closed_date">, kTextOf<kCaption, "结清日期">, "date", 0, 100},
    {kTextOf<kFee, "_closed_remark">, kTextOf<kCaption, "结清备注">, "string", 128, 100},
};

// Quantities here use the types piece, weight and volume, while the fee lines of a round store
// theirs as float. The r_ names matter to kTransportRelateOrderSteps: it removes piece, weight and
// volume from the gathered columns, and r_piece, r_weight and r_volume survive because their names
// differ.
constexpr auto kTransportColumns = JoinColumns({
    {"t_number", "运输单号", "string", 32, 80},
    {"supplier_number", "供应商单号", "string", 32, 80},
    {"dispatch_station_name", "发站", "string", 32, 80},
    {"dest_station_name", "到站", "string", 32, 80},
    {"batch_number", "发车批次", "string", 16, 80},
    {"t_t", "运输类型", "string", 1, 80, kFmtCoded, "t_t"},
    {"making_time", "制单时间", "datetime", 0, 100},
    {"disp_time", "发车时间", "datetime", 0, 100},
    {"arrived_time", "到货时间", "datetime", 0, 100},
    {"supplier", "供应商", "string", 64, 120, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"supplier_phone", "供应商电话", "string", 64, 120},
    {"b_t", "业务类型", "string", 1, 80, kFmtCoded, "b_t"},
    {"is_temp", "临调", "bool", 16, 80},
}, kTransportStateDriverColumns, {
    {"has_back", "返空箱", "bool", 0, 60},
    {"r_piece", "件数", "piece", 0, 80},
    {"r_weight", "重量", "weight", 0, 80},
    {"r_volume", "体积", "volume", 0, 80},
    {"r_freight", "运费", "money", 0, 80},
    {"r_pickup_fee", "提货费", "money", 0, 80},
    {"r_delivery_fee", "送货费", "money", 0, 80},
    {"r_warehouse_in_fee", "进仓费", "money", 0, 80},
    {"r_advanced_fee", "代垫费", "money", 0, 80},
    {"r_other_fee", "其它费用", "money", 0, 80},
    {"r_other_fee_remark", "其他费备注", "string", 128, 160},
    {"r_total_fee", "费用合计", "money", 0, 80},
    {"v_r_total_fee", "费用已核", "money", 0, 80},
    {"is_verified", "审核", "bool", 0, 60},
    {"is_closed", "结清", "string", 0, 60},
    {"max_weight", "载重", "float", 0, 80},
    {"max_volume", "容积", "float", 0, 80},
    {"remark", "备注", "string", 128, 160},
    {"created_time", "创建时间", "datetime", 0, 160},
});

// Describes one order's share of a transport. Several names, such as r_piece, arrived_time and
// created_time, also occur in RZ_TRANSPORT. In the joined grid this table comes first, so these
// columns show the carried part and its own arrival rather than the totals of the whole transport.
const ColumnSpec kTransportRelateOrderColumns[] = {
    {"t_s", "状态", "string", 16, 80, kFmtCoded, "transport_order_state"},
    {"arrived_time", "到货时间", "datetime", 0, 100},
    {"split_type", "拆单", "string", 16, 80, kFmtCoded | kFmtReadOnly, "split_type"},
    {"r_piece", "件数", "piece", 0, 80},
    {"r_weight", "重量", "weight", 0, 80},
    {"r_volume", "体积", "volume", 0, 80},
    {"r_remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 160},
};

// The template gives five columns for each fee: with "prepay" it yields v_prepay,
// is_prepay_closed, prepay_closed_name, prepay_closed_date and prepay_closed_remark. The
// write-offs of collect_freight and collection_fee follow the same naming but are written by hand,
// as their flag is captioned 结清 instead of 状态 and their widths differ; replacing them with the
// template would change the grid. Damage and rebate have a verified amount alone, with no closing
// columns. Note that the amount is d_damaged_fee while its verified part is v_damaged_fee.
constexpr auto kTransportRoundColumns = JoinColumns({
    {"t_number", "单号", "string", 16, 80},
    {"damaged_count", "货损", "int", 0, 40},
    {"update_count", "修改", "int", 0, 40},
    {"b_number", "发车批次", "string", 16, 80},
    {"m_time", "制单时间", "datetime", 0, 140},
    {"d_time", "发车时间", "datetime", 0, 140},
    {"a_time", "到货日期", "datetime", 0, 140},
    {"origin", "发站", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"dest", "到站", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"t_state", "状态", "string", 16, 60, kFmtCoded, "transport_order_state"},
    {"is_reconciled", "对账", "bool", 0, 60},
    {"t_type", "业务类型", "string", 16, 60, kFmtCoded, "transport_type"},
    {"carrier", "承运商", "string", 64, 120},
    {"v_number", "车号", "string", 16, 80, kFmtUpperCase, nullptr, 0, 0, nullptr, nullptr, "vehicle_number"},
    {"v_type", "车型", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "vehicle_type", "name", "VEHICLE_TYPE"},
    {"v_source", "车源", "string", 16, 80, kFmtCoded, "vehicle_source"},
    {"d_name", "司机", "string", 16, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"d_phone", "司机手机", "string", 32, 120},
    {"freight", "运费", "money", 0, 80},
    {"other_fee", "其他费", "money", 0, 80},
    {"total_fee", "费用合计", "money", 0, 80},
    {"v_total_fee", "费用已核", "money", 0, 80},
}, kDispatchTotalColumns, kVerifiedColumns, kMadeByColumns, {
    {"other_fee_remark", "其他费备注", "string", 64, 120},
    {"statement_number", "对账单号", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"collection_fee", "代收货款", "money", 0, 80},
    {"collect_freight", "代收运费", "money", 0, 80},
    {"d_damaged_fee", "破损赔款", "money", 0, 80},
}, kPaymentKindColumns, {
    {"oil_card", "油卡", "money", 0, 80},
    {"back", "返款", "money", 0, 80},
}, kSettledColumns,
    kFeeWriteOffColumns<"prepay", "现付">,
    kFeeWriteOffColumns<"collect", "到付">,
    kFeeWriteOffColumns<"receipt_pay", "回付">,
    kFeeWriteOffColumns<"monthly", "月结">,
    kFeeWriteOffColumns<"oil_card", "油卡">, {
    {"v_collect_freight", "代收运费已核", "money", 0, 80},
    {"is_collect_freight_closed", "代收运费结清", "bool", 0, 40},
    {"collect_freight_closed_name", "代收运费结清人", "string", 16, 60},
    {"collect_freight_closed_date", "代收运费结清日期", "date", 0, 100},
    {"collect_freight_closed_remark", "代收运费结清备注", "string", 128, 100},
    {"v_collection_fee", "代收货款已核", "money", 0, 80},
    {"is_collection_fee_closed", "代收货款结清", "bool", 0, 40},
    {"collection_fee_closed_name", "代收货款结清人", "string", 16, 60},
    {"collection_fee_closed_date", "代收货款结清日期", "date", 0, 100},
    {"collection_fee_closed_remark", "代收货款结清备注", "string", 128, 100},
    {"v_damaged_fee", "货损已核", "money", 0, 80},
    {"v_back", "返款已核", "money", 0, 80},
    {"v_amount", "已核金额", "money", 0, 80},
    {"r_amount", "结余", "money", 0, 80},
});

// The r_ prefix keeps a fee line's amounts apart from the round's in the joined grid: r_total_fee
// is the line, total_fee the round. Without a prefix, origin, dest and the kSettledColumns run
// occur in both tables, and there the round is gathered first. The warehouse-entry fee is
// r_w_in_fee here but r_warehouse_in_fee in RZ_TRANSPORT, so code shared by both can't use one
// name.
constexpr auto kTransportFeeColumns = JoinColumns({
    {"origin", "发站", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"dest", "到站", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"r_piece", "件数", "float", 0, 60},
    {"r_weight", "重量", "float", 0, 60},
    {"r_volume", "体积", "float", 0, 60},
    {"split_type", "拆单", "string", 16, 80, kFmtCoded, "split_type"},
    {"r_price_type", "计价方式", "string", 32, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"r_price", "单价", "price", 0, 80},
    {"r_total_fee", "费用合计", "money", 0, 80},
    {"v_r_total_fee", "费用已核", "money", 0, 80},
    {"r_freight", "运费", "money", 0, 80},
    {"r_depart_fee", "出车费", "money", 0, 80},
    {"r_s_price", "起步费", "float", 0, 80},
    {"r_s_value", "起步数量", "float", 0, 80},
    {"r_pickup_fee", "提货费", "money", 0, 80},
    {"r_delivery_fee", "送货费", "money", 0, 80},
    {"r_packing_fee", "包装费", "money", 0, 80},
    {"r_point_fee", "点费", "money", 0, 80},
    {"r_insurance", "保费", "money", 0, 80},
    {"r_w_in_fee", "进仓费", "money", 0, 80},
    {"r_storage_fee", "仓储费", "money", 0, 80},
    {"r_upstairs_fee", "上楼费", "money", 0, 80},
    {"r_entry_fee", "进门费", "money", 0, 80},
    {"r_advanced_fee", "代垫费", "money", 0, 80},
    {"r_loading_fee", "装车费", "money", 0, 80},
    {"r_unloading_fee", "卸货费", "money", 0, 80},
    {"r_goods_value", "物品价值", "money", 0, 80},
}, kIncomeFeeColumns, kSettledColumns);

// An expense is tied to its transport by the visible t_number and to a person by claimant, who may
// differ from driver_name. The amounts come from the shared kFeeLineAmountColumns run, placed
// right after the fee type they belong to.
constexpr auto kTransportExpenseColumns = JoinColumns({
    {"is_closed", "结清", "bool", 0, 40},
    {"op_date", "报销日期", "date", 0, 100},
    {"department_name", "所属网点", "string", 32, 80},
    {"t_number", "运输单号", "string", 32, 80},
    {"vehicle_number", "车牌", "string", 16, 80, kFmtUpperCase, nullptr, 0, 0, nullptr, nullptr, "vehicle_number"},
    {"driver_name", "司机", "string", 16, 80, 0, nullptr, 0, 0, nullptr, nullptr, "driver_name"},
    {"fee_name", "费用类型", "string", 32, 80},
}, kFeeLineAmountColumns, {
    {"claimant", "报销人", "string", 16, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
}, kMadeByColumns, {
    {"accounting_voucher", "会计凭证", "string", 64, 80},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// Takes the table whole, so a column added to kTransportColumns reaches this grid with no change
// here.
const UIStep kTransportSteps[] = {AllOf("RZ_TRANSPORT")};

// A carried T order with its cargo, its expense, the transport and its fee collections; the
// cargo quantities give way to the carried part of the order.
constexpr auto kTransportRelateOrderSteps = JoinSteps({
    AllOf("RZ_TRANSPORT_RELATE_ORDER"),
    AllOf("RZ_T_ORDER"),
    AllOf("RZ_T_ORDER_CARGO_LIST"),
    AllOf("RZ_T_ORDER_EXPENSE"),
    AllOf("RZ_TRANSPORT"),
    Remove("piece"),
    Remove("weight"),
    Remove("volume"),
    Remove("f_weight"),
    Own("s_freight", "订单运费", "money", 80),
    Own("s_total_fee", "订单收入", "money", 80),
}, kTOrderCollectSteps, {
    Own({"statement_state", "对账状态", "string", 0, 80, kFmtCoded, "statement_state"}),
    Own("statement_number", "对账单号", "string", 80),
});

// The round's grid is the table as it stands, including all write-off columns, in the order of
// kTransportRoundColumns. To move a column in the grid, move it in that list.
const UIStep kTransportRoundSteps[] = {AllOf("RZ_TRANSPORT_ROUND")};

// The waybills of a round without their money, state and counter columns, then the round's and
// the fee line's columns, money included.
const UIStep kTransportFeeSteps[] = {
    AllOf("RZ_SHIPPING_ORDER"),
    Strip(),
    AllOf("RZ_TRANSPORT_ROUND"),
    AllOf("RZ_TRANSPORT_FEE"),
};

// Nothing is removed or added, so the expense grid follows kTransportExpenseColumns exactly.
const UIStep kTransportExpenseSteps[] = {AllOf("RZ_TRANSPORT_EXPENSE")};
// clang-format on

const TableSpec kTransportFeeTable = {
    "RZ_TRANSPORT_FEE", "transport_round_mg", "支出费用表", "table", "table", kTransportFeeColumns,
    0x80000000};

} // namespace

// The spec is complete with its column list: no groups or tail columns are added afterwards,
// unlike the tables that DefineTransferOrder and DefineTransportOrder build up in stages.
const TableSpec kTransportTable = {"RZ_TRANSPORT", "o", "运输信息", "table", "", kTransportColumns};
// The link between a transport and the orders on it. It holds just the carried quantities, state
// and remark; the order and the transport themselves are joined in by kTransportRelateOrderSteps.
const TableSpec kTransportRelateOrderTable = {"RZ_TRANSPORT_RELATE_ORDER", "o", "运输货物信息", "table", "",
                                              kTransportRelateOrderColumns};
// The string transport_round_mg is shared by this table, kTransportFeeTable and both of their grid
// recipes, so a change has to be made in all four places.
const TableSpec kTransportRoundTable = {
    "RZ_TRANSPORT_ROUND", "transport_round_mg", "运输记录", "table", "", kTransportRoundColumns, 0x80000000};
// Table and grid carry different strings here, de and transport_expense_mg, so one can't be
// derived from the other as with the round.
const TableSpec kTransportExpenseTable = {"RZ_TRANSPORT_EXPENSE",  "de", "报销费用", "table", "",
                                          kTransportExpenseColumns};

// Refers to its source table only through the step list, where RZ_TRANSPORT is named.
const UITableRecipe kTransportUITable = {"ui_table_transport", "", "运输单信息", "", "", kTransportSteps};
// The removals have to come after the cargo list has been gathered, since before that there is no
// piece or weight to take out. For a cargo weight of 10 of which 4 are carried, the order's weight
// column goes and r_weight with 4 remains. The order's income enters as s_freight and s_total_fee,
// columns of the grid that no table here holds.
const UITableRecipe kTransportRelateOrderUITable = {
    "ui_table_transport_relate_order", "", "运输货物信息", "", "", kTransportRelateOrderSteps};
// Shares its caption 运输记录 with the fee grid below, so tell the two apart by id, not by caption.
const UITableRecipe kTransportRoundUITable = {
    "ui_table_rz_transport_round", "RZ_TRANSPORT_ROUND", "运输记录", "ui_table",
    "transport_round_mg",          kTransportRoundSteps};
// Strip must stay between the waybill and the two tables after it. It clears money, state and
// counter columns from what has been gathered so far; moved to the end, it would take the round's
// and the fee line's amounts as well, which are what this grid is meant to show.
const UITableRecipe kTransportFeeUITable = {
    "ui_table_rz_transport_fee", "RZ_TRANSPORT_FEE", "运输记录", "ui_table",
    "transport_round_mg",        kTransportFeeSteps};
// Its id follows the same pattern as the round and fee grids, ui_table_ plus the table name in
// lower case.
const UITableRecipe kTransportExpenseUITable = {
    "ui_table_rz_transport_expense", "RZ_TRANSPORT_EXPENSE", "报销费用", "ui_table",
    "transport_expense_mg",          kTransportExpenseSteps};

// Registers the fee-line table in a single call, since its spec already has every column. The
// guard is a local object, so the lock is released on any way out of the function.
void CTableContainer::DefineTransportFee()
{
    // Held from the append to the last column, like the T-order tables.
    CLockGuard guard(m_lock);
    // Must stay below the guard. The returned table item is not needed, as no groups or further
    // columns are added to it.
    RegisterTable(kTransportFeeTable);
}
