/*
 * Describes the tables behind a T order as constant column lists and registers three of them, the
 * order, its fees and its expenses, in the table container. The main lists are joined at compile
 * time from written-out columns and shared runs, and a TableSpec ties each to its table name. The
 * fee and expense tables are completed at run time: their Define method registers the spec, adds
 * the write-off groups and appends a tail, in that order and under one hold of m_lock. The order
 * table gets preset list attributes instead. The receipt and task tables are complete in their
 * specs.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/orders/OrderTransportSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The T order as the service keeps it, with its fees, receipts, expenses and dispatches. The
// entry dialog binds its fields to these columns by name; the T-order lists, statements and
// write-off pages take their columns from here.

namespace
{

// clang-format off
constexpr auto kTOrderColumns = JoinColumns({
    {"order_number", "订单单号", "string", 32, 80},
    {"order_time", "下单时间", "datetime", 0, 140},
    {"r_service_time", "要求送达日期", "datetime", 0, 140, kFmtDueDate},
    {"order_type", "订单类型", "string", 16, 80, kFmtCoded, "order_type"},
    {"update_count", "修改", "int", 0, 40},
    {"urgent", "加急", "int", 0, 40},
    {"tos", "状态", "string", 16, 50, kFmtCoded, "tos"},
    {"w_state", "仓储", "string", 4, 60, kFmtCoded, "od_state"},
    {"customer_name", "客户名称", "string", 64, 120, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"b_t", "业务类型", "string", 4, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "b_t"},
    {"settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "settlement_type"},
    {"prepay_type", "现付方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "payment_type"},
    {"price_type", "计费方式", "string", 4, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"rate_id", "费率ID", "string", 32, 80},
    {"supplier_name", "供应商", "string", 64, 120},
    {"supplier_contact", "供应商联系人", "string", 32, 80},
    {"supplier_phone", "供应商电话", "string", 32, 120},
    {"consignor_name", "发货单位", "string", 64, 120},
    {"consignor_contact", "发货联系人", "string", 32, 80},
    {"consignor_phone", "发货人电话", "string", 32, 120},
    {"consignor_address", "发货地址", "string", 128, 120},
    {"consignee_name", "收货单位", "string", 64, 120},
    {"consignee_contact", "收货联系人", "string", 32, 80},
    {"consignee_phone", "收货人电话", "string", 32, 120},
    {"consignee_address", "收货地址", "string", 128, 120},
    {"total_quantity", "总数量", "float", 0, 80},
    {"total_amount", "总金额", "money", 0, 80},
    {"total_gross", "总毛重", "float", 0, 80},
    {"total_weight", "总重量", "float", 0, 80},
    {"total_volume", "总体积", "float", 0, 80},
    {"total_area", "总面积", "float", 0, 80},
    {"total_length", "总长度", "float", 0, 80},
    {"total_piece", "总件数", "int", 0, 80},
    {"receipt_type", "回单类型", "string", 16, 80, kFmtCoded, "receipt_type"},
    {"number_of_receipt", "回单份数", "int", 0, 80},
    {"receipt_descr", "回单要求", "string", 64, 80},
    {"salesman", "业务员", "string", 16, 80},
}, kVerifiedColumns, kMadeByAndWhenColumns, {
    {"remark", "备注", "string", 128, 120},
    {"vehicle_type", "车型", "string", 16, 80},
    {"origin_station", "发站", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "sname", "RZ_REGION", "level", "2"},
    {"dest_station", "到站", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "sname", "RZ_REGION", "level", "2"},
    {"origin_address", "始发地", "string", 64, 80},
    {"dest_address", "目的地", "string", 64, 80},
    {"delivery_type", "送货方式", "string", 16, 80, kFmtCoded, "delivery_type"},
    {"is_submit", "提交", "bool", 0, 60},
    {"p_state", "提货", "string", 4, 60, kFmtCoded, "od_state"},
    {"p_count", "提次数", "int", 0, 60},
    {"m_state", "干线", "string", 4, 60, kFmtCoded, "od_state"},
    {"m_count", "发次数", "int", 0, 60},
    {"d_state", "送货", "string", 4, 60, kFmtCoded, "od_state"},
    {"d_count", "送次数", "int", 0, 60},
    {"error_msg", "错误信息", "string", 128, 120},
    {"global_number", "查货单号", "string", 16, 80},
    {"origin_warehouse", "提货仓库", "string", 32, 80},
    {"dest_warehouse", "收货仓库", "string", 32, 80},
    {"customer_number", "客户单号", "string", 32, 80},
    {"in_number", "进仓编号", "string", 32, 80},
    {"pickup_batch", "提货车次", "string", 16, 80},
    {"param1", "扩展参数1", "string", 64, 80},
    {"param2", "扩展参数2", "string", 128, 80},
    {"param3", "扩展参数3", "string", 64, 80},
    {"param4", "扩展参数4", "string", 128, 80},
    {"unit_of_weight", "重量单位", "string", 16, 80, kFmtCoded, "weight", 0, kAlignLeft | kAlignSuperscripts},
    {"unit_of_volume", "体积单位", "string", 16, 80, kFmtCoded, "volume", 0, kAlignLeft | kAlignSuperscripts},
    {"is_self_insurance", "客户自保", "bool", 0, 80},
    {"is_rebate_paid", "回扣已付", "int", 0, 80, kFmtCoded},
    {"is_info_paid", "信息费已付", "int", 0, 80, kFmtCoded},
    {"mileage", "里程", "float", 0, 80},
    {"damaged_piece", "破损件数", "int", 0, 80},
}, kDamageRepairBackColumns, {
    {"claim_piece", "理赔件数", "int", 0, 60},
    {"claim_weight", "理赔重量", "float", 0, 80},
    {"claim_volume", "理赔体积", "float", 0, 80},
    {"pickup_date", "提货时间", "datetime", 0, 140},
    {"service_date", "送货时间", "datetime", 0, 140},
    {"project_name", "项目名称", "string", 64, 160},
    {"project_type", "项目类型", "string", 32, 160},
    {"supplier", "供应商", "string", 64, 120, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"tax_rate", "税率", "string", 16, 50, kFmtCoded | kFmtReadOnly, "tax_rate"},
    {"tax_amount", "税额", "money", 0, 80},
    {"spec_request", "特殊要求", "string", 128, 160},
    {"piece_and_unit", "件数(单位)", "string", 64, 80},
    {"update_remark", "修改备注", "string", 128, 120},
    {"currency", "币种", "string", 8, 80, kFmtCoded, "currency"},
    {"container_no", "集装箱号", "string", 32, 80},
    {"box_type", "箱型", "string", 16, 60},
    {"seal_no", "封条号", "string", 32, 80},
    {"is_rate_done", "费用计算", "bool", 0, 80},
    {"make_invoice", "已开票", "bool", 0, 60},
    {"invoice_number", "发票编号", "string", 32, 120},
    {"note_count", "看板", "int", 0, 40},
    {"damaged_count", "货损", "int", 0, 40},
    {"is_reconciled", "对账", "bool", 0, 40},
    {"days_in_wms", "天数", "int", 0, 40},
    {"expect_arrived_time", "预到时间", "datetime", 0, 140},
    {"reject_count", "拒收", "string", 8, 40},
    {"reject_remark", "拒收备注", "string", 128, 80},
    {"if_type", "接口类型", "string", 8, 80},
});

// The income side: charges, payment split and their write-off groups, then the tax columns
// written out one by one (no unsettled column, the date kept as text).
constexpr auto kTOrderFeeColumns = JoinColumns({
    {"price_type", "计价方式", "string", 32, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"price", "单价", "price", 0, 80},
    {"total_fee", "费用合计", "money", 0, 80},
    {"v_total_fee", "费用已核", "money", 0, 80},
    {"freight", "运费", "money", 0, 80},
    {"depart_fee", "出车费", "money", 0, 80},
    {"starting_price", "起步费", "float", 0, 80},
    {"starting_value", "起步数量", "float", 0, 80},
    {"prepay", "现付", "money", 0, 80},
    {"monthly", "月结", "money", 0, 80},
    {"collect", "到付", "money", 0, 80},
    {"pickup_fee", "提货费", "money", 0, 80},
    {"delivery_fee", "送货费", "money", 0, 80},
    {"point_fee", "点费", "money", 0, 80},
    {"insurance", "保费", "money", 0, 80},
    {"rebate", "回扣", "money", 0, 80},
    {"info_fee", "信息费", "money", 0, 80},
    {"collection_fee", "代收货款", "money", 0, 80},
    {"v_collection_fee", "货款支", "money", 0, 80},
}, kDoorstepFeeColumns, {
    {"unloading_fee", "装卸费", "money", 0, 80},
}, kGoodsHandlingFeeColumns, kWarehouseHandlingFeeColumns, {
    {"out_fee", "出库费", "money", 0, 80},
    {"labeling_fee", "贴标签费", "money", 0, 80},
    {"coding_fee", "打码费", "money", 0, 80},
    {"unstuffing_fee", "掏箱费", "money", 0, 80},
    {"manage_fee", "管理费", "money", 0, 80},
    {"express_fee", "快递费", "money", 0, 80},
    {"damaged_fee", "货损赔款", "money", 0, 80},
    {"other_fee", "其它费用", "money", 0, 80},
    {"other_fee_remark", "其他费备注", "string", 128, 160},
    {"tax_amount", "税额", "money", 0, 80},
    {"is_closed", "结清", "bool", 0, 40},
    {"closed_remark", "结清备注", "string", 128, 80},
    {"closed_date", "结清日期", "date", 0, 100},
    {"closed_name", "结清人", "string", 16, 80},
    {"adjust_fee", "费用调整", "money", 0, 80},
    {"adjust_remark", "调整备注", "string", 0, 128},
});
// Six of these names, prepay, collect, monthly, rebate, damaged_fee and collection_fee, are
// already written out as money columns in kTOrderFeeColumns; receipt_pay and oil_card are not. The
// names have to match those columns, but the captions need not: collection_fee reads 代收货款 as a
// column and 货款 as a group.
const ClosedGroupSpec kTOrderFeeClosedGroups[] = {
    {"prepay", "现付"},
    {"receipt_pay", "回付"},
    {"collect", "到付"},
    {"monthly", "月结"},
    {"oil_card", "油卡"},
    {"rebate", "回扣"},
    {"damaged_fee", "货损赔款"},
    {"collection_fee", "货款"},
};
// Appended after the eight groups, so the tax write-off stands behind the payment write-offs.
// tax_amount itself is already in kTOrderFeeColumns, and only its companions are listed here.
// tax_amount_closed_date is a string while closed_date of the same table is a date, so code that
// handles both cannot treat them alike.
const ColumnSpec kTOrderFeeTailColumns[] = {
    {"v_tax_amount", "税额已核", "money", 0, 80},
    {"is_tax_amount_closed", "税额状态", "bool", 0, 80},
    {"tax_amount_closed_name", "税额结清人", "string", 16, 80},
    {"tax_amount_closed_date", "税额结清日期", "string", 0, 120},
    {"tax_amount_closed_remark", "税额结清备注", "string", 128, 80},
    {"bad_debt", "坏账", "money", 0, 80},
    {"real_total_fee", "实际运费", "money", 0, 80},
};

// The cost side: every group has all seven columns, its money column not being written out.
constexpr auto kTOrderExpenseColumns = JoinColumns({
    {"incurred_date", "发生日期", "date", 0, 100},
    {"supplier", "供应商", "string", 64, 120},
    {"carrier_number", "承运商单号", "string", 32, 80},
    {"r_price_type", "计价方式", "string", 32, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"r_price", "单价", "price", 0, 80},
    {"r_total_fee", "费用合计", "money", 0, 80},
    {"v_r_total_fee", "费用已核", "money", 0, 80},
    {"r_settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "settlement_type"},
    {"r_prepay_type", "现付方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "payment_type"},
    {"r_freight", "运费", "money", 0, 80},
    {"r_depart_fee", "出车费", "money", 0, 80},
    {"r_starting_price", "起步费", "float", 0, 80},
    {"r_starting_value", "起步数量", "float", 0, 80},
    {"r_pickup_fee", "提货费", "money", 0, 80},
    {"r_delivery_fee", "送货费", "money", 0, 80},
    {"r_loading_fee", "装车费", "money", 0, 80},
    {"r_unloading_fee", "卸货费", "money", 0, 80},
    {"r_packing_fee", "包装费", "money", 0, 80},
    {"r_point_fee", "点费", "money", 0, 80},
    {"r_insurance", "保费", "money", 0, 80},
    {"r_back", "返款", "money", 0, 80},
    {"r_warehouse_in_fee", "进仓费", "money", 0, 80},
    {"r_storage_fee", "仓储费", "money", 0, 80},
    {"r_upstairs_fee", "上楼费", "money", 0, 80},
    {"r_enter_door_fee", "进门费", "money", 0, 80},
    {"r_advanced_fee", "代垫费", "money", 0, 80},
    {"r_cost_of_goods", "物品价值", "money", 0, 80},
}, kIncomeFeeColumns, kSettledColumns);
// Six groups of seven columns give 42 columns, which land between kTOrderExpenseColumns and the
// tail. The r_ prefix keeps r_prepay apart from the income side's prepay, which matters where one
// layout takes both tables, as the order summary does. Writing r_prepay out in
// kTOrderExpenseColumns as well would give that name two sources.
const ClosedGroupSpec kTOrderExpenseClosedGroups[] = {
    {"r_prepay", "现付"},
    {"r_receipt_pay", "回付"},
    {"r_collect", "到付"},
    {"r_monthly", "月结"},
    {"r_oil_card", "油卡"},
    {"r_rebate", "回扣"},
};
// The adjustment columns come after the groups here, whereas the fee table has adjust_fee and
// adjust_remark in its main run, ahead of them. The last four columns belong in pairs, a switch
// and a rate, to r_warehouse_in_fee and r_advanced_fee of the main run: is_r_advanced_fee goes
// with r_advanced_fee_rate.
const ColumnSpec kTOrderExpenseTailColumns[] = {
    {"r_adjust_fee", "费用调整", "money", 0, 80},
    {"r_adjust_remark", "调整备注", "string", 0, 128},
    {"is_r_warehouse_in_fee", "进仓费同步", "bool", 0, 80, kFmtCoded},
    {"is_r_advanced_fee", "代垫费同步", "bool", 0, 80, kFmtCoded},
    {"r_warehouse_in_fee_rate", "进仓费增加比例", "float", 0, 80},
    {"r_advanced_fee_rate", "代垫费增加比例", "float", 0, 80},
};

// Nothing is written out here: the signed columns come first, then the returned ones, both from
// shared runs, so a change to either run changes this table too.
constexpr auto kTOrderReceiptColumns = JoinColumns(kReceiptSignedColumns, kReceiptReturnedColumns);

// r_piece, r_weight and r_volume carry the types piece, weight and volume, not the int and float
// of the order's totals. Where a layout takes both tables, the first source of a name wins:
// kTOrderTaskSteps puts this table ahead of RZ_T_ORDER, so supplier and b_t are the task's there,
// b_t with length 1 instead of the order's 4.
constexpr auto kTOrderTaskColumns = JoinColumns({
    {"batch_number", "发包批次", "string", 16, 80},
    {"t_t", "运输类型", "string", 1, 80, kFmtCoded, "t_t"},
    {"making_time", "制单时间", "datetime", 0, 100},
    {"disp_time", "发包时间", "datetime", 0, 100},
    {"arrived_time", "到货时间", "datetime", 0, 100},
    {"supplier", "供应商", "string", 64, 120, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"b_t", "业务类型", "string", 1, 80, kFmtCoded, "b_t"},
}, kTransportStateDriverColumns, {
    {"r_piece", "件数", "piece", 0, 80},
    {"r_weight", "重量", "weight", 0, 80},
    {"r_volume", "体积", "volume", 0, 80},
    {"r_mileage", "公里数", "float", 0, 80},
    {"is_verified", "审核", "bool", 0, 60},
    {"is_closed", "结清", "string", 0, 60},
    {"max_weight", "载重", "float", 0, 80},
    {"max_volume", "容积", "float", 0, 80},
    {"r_remark", "备注", "string", 128, 160},
    {"created_time", "创建时间", "datetime", 0, 160},
});
// clang-format on

const TableSpec kTOrderTable = {"RZ_T_ORDER", "rz_t_order_mg", "订单信息表", "table",
                                "table",      kTOrderColumns,  0x80000000};
// These are only the columns ahead of the write-off groups. DefineTOrderFee adds the groups and
// the tail, so v_tax_amount or bad_debt is found in the registered table and not in this spec.
const TableSpec kTOrderFeeTable = {"RZ_T_ORDER_FEE", "rz_t_order_mg",   "订单费用信息表", "table",
                                   "table",          kTOrderFeeColumns, 0x80000000};
const TableSpec kTOrderExpenseTable = {
    "RZ_T_ORDER_EXPENSE",  "rz_t_order_mg", "订单支出费用表", "table", "table",
    kTOrderExpenseColumns, 0x80000000};

// The preset list attributes of the order's main columns; the state columns carry a width too.
const struct {
    // Has to name a column of the order table, since DefineTOrder writes straight to the item it
    // looks up. is_verified and op_name are not written out in kTOrderColumns, so they rely on the
    // shared runs joined into it; a change to those runs has to keep both.
    const char* column;
    int width; // 0: no preset width
} kTOrderPresetColumns[] = {
    {"order_number", 0},   {"order_time", 0},    {"order_type", 0},   {"tos", 90},
    {"w_state", 80},       {"customer_name", 0}, {"b_t", 0},          {"consignee_name", 0},
    {"total_quantity", 0}, {"total_amount", 0},  {"total_weight", 0}, {"total_volume", 0},
    {"is_verified", 80},   {"op_name", 0},       {"remark", 0},
};

} // namespace

// Stands outside the anonymous namespace, as no method here registers it. A const at namespace
// scope still has internal linkage unless an extern declaration comes before it, so other code can
// link to it only with that declaration in sight here.
const TableSpec kTOrderReceiptTable = {"RZ_T_ORDER_RECEIPT", "sr", "回单信息", "table", "",
                                       kTOrderReceiptColumns};
// Complete as it stands, with no groups or tail to append. Its written-out columns hold no money;
// kTOrderTaskSteps brings the amounts in from RZ_T_ORDER_EXPENSE.
const TableSpec kTOrderTaskTable = {"RZ_T_ORDER_TASK", "o", "运输信息", "table", "", kTOrderTaskColumns};

// Registers the order table with all its columns in one step, then marks the fifteen columns of
// kTOrderPresetColumns. Unlike the fee and expense methods it appends nothing, because
// kTOrderColumns is already the full list.
void CTableContainer::DefineTOrder()
{
    // Held from the append to the last column, so no reader sees the order half built.
    CLockGuard guard(m_lock);
    CControlItem* table = RegisterTable(kTOrderTable);
    // Set for the order alone of the three tables registered here. It is an identifier of its own
    // and not the layout name ui_table_rz_t_order.
    table->ui_table = "kid_order_mg_table";
    for (const auto& preset : kTOrderPresetColumns) {
        CControlItem* column = table->FindItem(preset.column);
        column->preset_column = 1;
        // order_number has width 0 and gets only the preset mark, while tos, w_state and
        // is_verified also get a width. Leaving has_preset_width untouched for 0 keeps a missing
        // width from passing for a width of zero.
        if (preset.width != 0) {
            column->has_preset_width = 1;
            // Kept beside the column's own width and not in place of it: tos is 50 wide in
            // kTOrderColumns and is preset at 90, w_state is 60 wide and preset at 80.
            column->preset_width = preset.width;
        }
    }
}

// Builds the fee table in three layers, each behind the last: the main columns from the spec, the
// eight write-off groups, then the tax columns, bad_debt and real_total_fee.
void CTableContainer::DefineTOrderFee()
{
    // One hold covers all three calls, so code that takes m_lock to read never finds the charges
    // without their write-off columns. The helpers run with the lock held, so they may take it
    // again only if it is recursive.
    CLockGuard guard(m_lock);
    CControlItem* table = RegisterTable(kTOrderFeeTable);
    AddClosedGroups(table, kTOrderFeeClosedGroups);
    AppendColumns(table, kTOrderFeeTailColumns);
}

// Uses the same three layers as the fee table, on the r_ columns: main run, six groups, tail. Here
// the groups bring in their money columns too, so until AddClosedGroups has run the table has no
// r_prepay or r_oil_card.
void CTableContainer::DefineTOrderExpense()
{
    CLockGuard guard(m_lock);
    CControlItem* table = RegisterTable(kTOrderExpenseTable);
    AddClosedGroups(table, kTOrderExpenseClosedGroups);
    AppendColumns(table, kTOrderExpenseTailColumns);
}
