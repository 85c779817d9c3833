/*
 * Builds the RZ_SHIPPING_ORDER table in three stages: a compile-time list of columns, then columns
 * generated from a list of write-off groups, then a plain tail list. DefineShippingOrder runs the
 * stages in that order under the container's lock, and the item returned by the first is what the
 * other two extend. The table is therefore complete only when the method returns. Column names are
 * the contract with the rest of the schema: column sets take this table whole through AllOf or
 * pick single columns by string, so a renamed column has to be renamed there as well.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/waybill/WaybillSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The waybill as the service keeps it: every field with its caption, kind, width, length, flags
// and lookup. Entry forms, list pages, column rights and the waybill layouts all read it.

namespace
{

// clang-format off
constexpr auto kShippingOrderColumns = JoinColumns({
    {"department_name", "所属网点", "string", 32, 80},
    {"number", "托运单号", "string", 32, 100, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0x20},
    {"accept_date", "受理日期", "date", 0, 100},
    {"uc", "告警", "int", 12, 40},
    {"update_count", "修改", "int", 12, 40},
    {"note_count", "看板", "int", 12, 40},
    {"add_cnt", "加件", "int", 12, 40},
    {"urgent", "加急", "int", 12, 40},
    {"prt_cnt", "打印", "bool", 0, 40},
    {"need_pickup", "提货", "bool", 0, 40, kFmtReadOnly},
    {"td_count", "大车送", "bool", 0, 40, kFmtReadOnly},
    {"damaged_count", "货损", "int", 12, 40},
    {"pic_count", "照片", "int", 12, 40},
    {"is_p1", "补单", "bool", 0, 40, kFmtReadOnly},
    {"shipping_order_state", "状态", "string", 16, 60, kFmtCoded, "shipping_order_state"},
    {"is_reconciled", "对账", "bool", 0, 40, kFmtCoded | kFmtReadOnly},
    {"is_locked", "锁单", "bool", 0, 40, kFmtCoded | kFmtReadOnly},
    {"is_increase_reconciled", "增款对账", "bool", 0, 60, kFmtCoded | kFmtReadOnly},
    {"is_decrease_reconciled", "减款对账", "bool", 0, 60, kFmtCoded | kFmtReadOnly},
    {"days_in_wms", "天数", "int", 12, 40},
    {"days_timeout", "超时", "int", 12, 40},
    {"origin_station", "发站", "string", 32, 80},
    {"via_station", "经由", "string", 32, 80},
    {"dest_station", "到站", "string", 32, 80},
    {"consignor_name", "发货单位", "string", 64, 120},
    {"consignee_name", "收货单位", "string", 64, 120},
    {"goods_name", "货物名称", "string", 128, 60, 0, nullptr, 0, kAlignCenter},
    {"weight_or_volume", "重/泡", "string", 16, 40, 0, nullptr, 0, kAlignCenter},
    {"package_name", "包装", "string", 64, 80, 0, nullptr, 0, kAlignCenter},
    {"serial", "物料编码", "string", 64, 100},
}, kGoodsMeasureColumns<60>, {
    {"goods_remark", "备注", "string", 128, 120},
    {"package_piece", "包装件数", "float", 12, 80},
    {"goods_nature", "货物性质", "string", 32, 80, 0, "goods_nature"},
    {"material", "材料", "string", 32, 80},
    {"weight_price", "重量单价", "price", 12, 80},
    {"volume_price", "体积单价", "price", 12, 80},
    {"item_volume", "单品体积", "float", 12, 80},
    {"item_weight", "单品重量", "float", 12, 80},
    {"density", "密度", "float", 12, 80},
    {"business_type", "业务类型", "string", 16, 80, kFmtCoded | kFmtReadOnly, "business_type"},
    {"transport_mode", "运输方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "transport_mode"},
    {"settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "settlement_type"},
    {"prepay_payment_type", "现付方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "payment_type"},
    {"consignor_phone", "发货人电话", "string", 64, 120},
    {"consignor_contact", "发货联系人", "string", 128, 80},
    {"consignor_address", "发货地址", "string", 128, 120},
    {"consignee_phone", "收货人电话", "string", 64, 120},
    {"consignee_contact", "收货联系人", "string", 128, 80},
    {"consignee_address", "收货地址", "string", 128, 120},
    {"delivery_type", "送货方式", "string", 16, 80, kFmtCoded, "delivery_type"},
    {"receipt_type", "回单类型", "string", 16, 80, kFmtCoded, "receipt_type"},
    {"number_of_receipt", "回单份数", "int", 12, 80},
    {"receipt_descr", "回单要求", "string", 64, 80},
    {"need_invoice", "开票", "bool", 0, 40},
    {"salesman", "业务员", "string", 16, 60},
}, kVerifiedColumns, {
    {"is_rebate_verified", "回扣审核", "bool", 0, 60},
    {"rebate_verifier", "回扣审核人", "string", 16, 80},
    {"rebate_verified_date", "回扣审核日期", "date", 0, 100},
    {"is_advanced_fee_verified", "代垫费审核", "bool", 0, 60},
    {"advanced_fee_verifier", "代垫费审核人", "string", 16, 80},
    {"advanced_fee_verified_date", "代垫费审核日期", "date", 0, 100},
    {"payee", "收款人", "string", 16, 80},
}, kMadeByColumns, {
    {"remark", "备注", "string", 512, 120},
    {"contract_number", "合同编号", "string", 32, 140},
    {"customer_number", "客户单号", "string", 32, 80},
    {"global_number", "查货单号", "string", 32, 80},
    {"customer_name", "客户名称", "string", 64, 80},
    {"customer_code", "客户代码", "string", 16, 80},
    {"origin_warehouse", "提货仓库", "string", 32, 80},
    {"dest_warehouse", "收货仓库", "string", 32, 80},
    {"c_carrier_name", "合同承运商", "string", 64, 120, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"c_carrier_phone", "合同承运商电话", "string", 32, 120},
    {"c_carrier_address", "合同承运商地址", "string", 64, 120},
    {"c_vehicle", "合同车牌", "string", 16, 80},
    {"pickup_batch", "提货车次", "string", 16, 80},
    {"param1", "扩展参数1", "string", 64, 80},
    {"param2", "扩展参数2", "string", 128, 80},
    {"mileage", "里程", "float", 12, 80},
    {"order_numbers", "订单单号", "string", 255, 80},
    {"split_type", "拆单", "string", 16, 80, kFmtCoded, "split_type"},
    {"is_transfer", "中转", "bool", 0, 60},
    {"is_hand_over", "交账", "bool", 0, 60},
    {"is_self_insurance", "客户自保", "bool", 0, 60},
    {"is_rebate_paid", "回扣已付", "int", 12, 60, kFmtCoded},
    {"is_info_paid", "信息费已付", "int", 12, 60, kFmtCoded},
    {"damaged_piece", "破损件数", "int", 12, 60},
}, kDamageRepairBackColumns, {
    {"claim_piece", "理赔件数", "int", 12, 80},
    {"claim_weight", "理赔重量", "float", 12, 80},
    {"claim_volume", "理赔体积", "float", 12, 80},
    {"pickup_date", "提货日期", "date", 0, 100},
    {"service_date", "送货日期", "date", 0, 100},
    {"project_name", "项目名称", "string", 128, 160, 0, nullptr, 0, 0, nullptr, nullptr, "project_name"},
    {"project_code", "项目代码", "string", 32, 80},
    {"origin_order_type", "来源类型", "string", 16, 80, kFmtCoded, "origin_type"},
    {"tax_rate", "税率", "string", 16, 50, kFmtCoded | kFmtReadOnly, "tax_rate"},
    {"tax_amount", "税额", "money", 12, 80},
    {"spec_request", "特殊要求", "string", 128, 160},
    {"piece_and_unit", "件数(单位)", "string", 0, 80},
}, kConsignorConsigneeRegionColumns, {
    {"consignor_region", "始发地", "string", 32, 80},
    {"consignee_region", "目的地", "string", 32, 80},
    {"update_remark", "修改备注", "string", 128, 120},
    {"price_type", "计价方式", "string", 32, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"price", "单价", "float", 12, 80},
    {"freight", "运费", "money", 12, 80},
    {"total_fee", "费用合计", "money", 12, 80},
}, kPaymentKindColumns, kWaybillChargeColumns, kDoorstepFeeColumns, {
    {"loading_fee", "装卸费", "money", 12, 80},
}, kGoodsHandlingFeeColumns, {
    {"other_fee", "其他费用", "money", 12, 80},
    {"refund", "返款", "money", 12, 80},
    {"increase_fee", "增款", "money", 12, 80},
    {"increase_f2", "合同内增款", "money", 12, 80},
}, kWaybillDeductionColumns, {
    {"deposit", "平台定金", "money", 12, 80},
    {"v_deposit", "定金已核", "money", 12, 80},
    {"is_deposit_closed", "定金结清", "bool", 0, 80},
    {"adjust_fee", "费用调整", "money", 12, 80},
    {"adjust_remark", "调整备注", "string", 0, 128},
    {"make_invoice", "已开票", "bool", 0, 60},
    {"invoice_number", "发票编号", "string", 32, 120},
    {"v_amount", "已核金额", "money", 12, 80},
}, kSettledColumns);

// The write-off groups that follow the columns above: money column and group caption. The
// caption need not be the column's ("货款付" for collection_fee); collection gets its column here.
const struct {
    // Name of the money column the group belongs to, handed unchanged to AddClosedColumns. The
    // daily customer summary picks v_prepay, v_receipt_pay, v_monthly, v_collect, v_owed and
    // v_collection_fee from this table. Neither column list in this file spells those out, while
    // the base name of each has a row here, so check that summary before dropping or renaming a
    // row.
    const char* column;
    // Text for the group, kept apart from the column's own caption because the two can differ:
    // tax_amount is captioned 税额 in the list above and 税款 here. Changing one leaves the other as
    // it was, so a new wording may need both.
    const char* caption;
} kShippingOrderClosedGroups[] = {
    {"rebate", "回扣"},          {"info_fee", "信息费"},     {"insurance", "保费"},
    {"prepay", "现付"},          {"collect", "到付"},        {"receipt_pay", "回付"},
    {"monthly", "月结"},         {"card", "打卡"},           {"owed", "欠付"},
    {"oil_card", "油卡"},        {"collection_fee", "货款付"}, {"collection", "货款收"},
    {"damaged_fee", "货损"},     {"increase_fee", "增款"},   {"decrease_fee", "减款"},
    {"tax_amount", "税款"},
};

// These rows have their own array because they come after the group columns, which a loop adds at
// run time. Captions are not unique, so identify a column by name: accept_op_name and accept_op
// both read 收货人, and order_no shares 客户单号 with customer_number in the main list. Lookups are given
// in two ways: site_type names its lookup in the seventh field, while vehicle_type leaves that
// null and fills later fields with vehicle_type, name and VEHICLE_TYPE. The tracking and receipt
// sets keep the t_number defined here in place of their own.
const ColumnSpec kShippingOrderTailColumns[] = {
    {"v_other_cost", "其他支已核", "money", 12, 80},
    {"c_amount", "未核", "money", 12, 80},
    {"r_amount", "结余", "money", 12, 80},
    {"bad_debt", "坏账", "money", 12, 80},
    {"carrier_siger", "承运人签章", "string", 80, 32},
    {"po_number", "订单号", "string", 80, 32},
    {"p_name", "平台名称", "string", 80, 16},
    {"vehicle_type", "车型", "string", 16, 80, kFmtCoded, nullptr, 0, 0, nullptr, "vehicle_type", "name", "VEHICLE_TYPE"},
    {"site_type", "仓库类型", "string", 16, 80, kFmtCoded, "site_type"},
    {"accept_time", "收货时间", "datetime", 0, 140},
    {"accept_op_name", "收货人", "string", 32, 80},
    {"accept_op", "收货人", "string", 16, 80},
    {"out_weight", "出库重量", "float", 12, 60},
    {"out_volume", "出库体积", "float", 12, 60},
    {"out_piece", "出库件数", "int", 12, 60},
    {"out_count", "出库次数", "int", 12, 60},
    {"expect_arrived_time", "预到时间", "datetime", 0, 140},
    {"reject_count", "拒收", "string", 8, 40},
    {"reject_remark", "拒收备注", "string", 128, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"update_time", "修改时间", "datetime", 0, 140},
    {"error_msg", "错误信息", "string", 128, 120},
    {"is_confirmed", "已确认", "bool", 0, 60},
    {"if_type", "接口代码", "string", 128, 120},
    {"order_no", "客户单号", "string", 64, 120},
    {"order_ext", "客户拆单号", "string", 64, 120},
    {"is_back_track", "跟踪已传", "bool", 0, 80},
    {"is_back_manual_track", "人工跟踪已传", "bool", 0, 80},
    {"is_back_signed", "签收已传", "bool", 0, 80},
    {"is_back_receipt", "回单已传", "bool", 0, 80},
    {"ts_dispatch_time", "中转日期", "datetime", 0, 100},
    {"ts_number", "中转单号", "string", 32, 80},
    {"ts_carrier_name", "承运商", "string", 64, 80},
    {"ts_carrier_number", "承运商单号", "string", 32, 80},
    {"ts_carrier_phone", "承运商电话", "string", 32, 80},
    {"ts_delivery_fee", "中转送货费", "money", 12, 60},
    {"ts_freight", "中转运费", "money", 12, 60},
    {"ts_piece", "中转件数", "int", 12, 60},
    {"ts_weight", "中转重量", "float", 12, 60},
    {"ts_volume", "中转体积", "float", 12, 60},
    {"ts_total_fee", "中转费", "money", 12, 60},
    {"t_number", "运输单号", "string", 32, 80},
    {"if_err", "接口错误", "bool", 0, 80},
    {"if_msg", "接口信息", "string", 128, 120},
    {"is_import", "导入", "bool", 0, 80},
    {"need_pick", "提货要求", "bool", 0, 80},
    {"is_picked", "提货", "bool", 0, 80},
    {"eq_count", "特种设备", "int", 12, 40},
    {"id", "ID", "int", 12, 80},
};
// clang-format on

const TableSpec kShippingOrderTable = {"RZ_SHIPPING_ORDER",  "rz_s_order_mg", "托运单", "table", "table",
                                       kShippingOrderColumns};

} // namespace

// Fixes the final column order: main list, sixteen write-off groups, tail. A column moved from the
// tail array to the main one would land ahead of the groups. The helpers are called with m_lock
// already held, so whatever they do has to be possible under that lock, and a further step belongs
// inside this method to stay covered by it. Column sets can draw on the group and tail columns
// only once this has run.
void CTableContainer::DefineShippingOrder()
{
    // Held from the append to the last column, so no reader sees the waybill half built.
    CLockGuard guard(m_lock);
    // The spec carries only the main list, so at this point the table has neither group nor tail
    // columns. The returned item is the handle through which both later steps extend the same
    // table, which is why registration comes first.
    CControlItem* table = RegisterTable(kShippingOrderTable);
    // Makes one call per row in the order written; the first is AddClosedColumns(table, "rebate",
    // "回扣"). The row order is thus the order in which the groups are added, and moving a row moves
    // its columns. A new group needs only a new row, since the loop takes its bounds from the
    // array.
    for (const auto& group : kShippingOrderClosedGroups)
        AddClosedColumns(table, group.column, group.caption);
    // Has to stay after the loop: called before it, the columns from v_other_cost to id would
    // precede the write-off columns. It is also the last change made under the guard, which is
    // released on return.
    AppendColumns(table, kShippingOrderTailColumns);
}
