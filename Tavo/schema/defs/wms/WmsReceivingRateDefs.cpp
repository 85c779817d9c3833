/*
 * Declares the tables and layouts of receiving orders, rates, quality changes, day stock, sorting,
 * transfers and logistics-fee statements purely as constant data, with no function of its own.
 * Column lists feed table specs, and step lists feed layout recipes that pick columns from tables
 * named by string. Where several tables have the same column name, the first step that brings it
 * decides, so the order of steps is part of each layout's meaning. The specs and recipes at the
 * end are declared in WmsOrderSchema.h, and the lists behind them stay local.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/wms/WmsOrderSchema.h"
#include "Tavo/schema/registry/ColumnMarks.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Receiving orders, the customer warehouse rate, quality changes, the day stock with the
// sorting layout, ownership transfers and the logistics-fee statements of warehouse orders.

namespace
{

// clang-format off
constexpr auto kWmsReceivingOrderColumns = JoinColumns({
    {"ro_number", "收货单号", "string", 16, 80},
    {"op_time", "收货时间", "datetime", 0, 140},
    {"wms_receiving_order_state", "状态", "string", 64, 60, kFmtCoded, "wms_receiving_order_state"},
    {"customer_name", "客户名称", "string", 64, 180},
    {"deliverer", "交货人", "string", 16, 60},
    // Plate numbers are read back in upper case.
    {"vehicle_number", "车牌", "string", 16, 80, kFmtUpperCase},
    {"receiver", "收货人", "string", 16, 60},
    {"origin_number", "客户单号", "string", 16, 80},
    {"delivery_type", "送货方式", "string", 16, 80, kFmtCoded, "wms_delivery_type"},
    {"remark", "备注", "string", 128, 120},
}, kMadeByColumns, {
    {"wms_purchase_order_number", "采购订单", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
});
// r_quantity is the quantity already taken into stock: with quantity 50 and r_quantity 20, 30 are
// still waiting. is_recved is a separate flag that nothing here derives from the quantities.
// bulk_quantity, batch and the two dates have width 0, unlike the other columns.
const ColumnSpec kWmsReceivingOrderGoodsListColumns[] = {
    {"number", "商品编码", "string", 32, 80},
    {"grade", "等级", "string", 16, 80},
    {"package_quantity", "收箱数", "int", 12, 60},
    {"bulk_quantity", "收散数", "float", 12, 0},
    {"quantity", "收数量", "float", 12, 60},
    {"r_quantity", "已入数量", "float", 12, 60},
    {"batch", "批号", "string", 32, 0},
    {"production_date", "生产日期", "date", 0, 0},
    {"expiry_date", "过期日期", "date", 0, 0},
    {"piece", "件数", "float", 12, 60},
    {"weight", "重量", "weight", 12, 80},
    {"volume", "体积", "float", 12, 80},
    {"is_recved", "已收", "bool", 16, 40},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// Other layouts take rate_no, t, c_type and q_type of the rate by name. is_fixed,
// not_include_out_day and update_count carry no width.
constexpr auto kWmsRateColumns = JoinColumns({
    {"rate_no", "费率ID", "string", 16, 80},
    {"begin_date", "合同起始日期", "date", 0, 100},
    {"end_date", "合同终止日期", "date", 0, 100},
    {"customer_name", "客户名称", "string", 64, 120},
    {"t", "级别", "string", 1, 80, kFmtCoded, "t"},
    {"warehouse_name", "仓库名称", "string", 32, 120},
    KeyedBy({"classify_name", "货品分类", "string", 32, 80}, "code", "name"),
    {"number", "货品编码", "string", 32, 80},
    {"order_name", "单据ID", "string", 32, 80},
    KeyedBy({"order_descr", "单据名称", "string", 32, 80}, "order_name", nullptr),
    {"fee_code", "费用代码", "string", 32, 80},
    KeyedBy({"fee_name", "费用名称", "string", 32, 80}, "fee_name", nullptr),
    {"fee_type", "费用类型", "string", 16, 100, kFmtCoded, "fee_type"},
    {"ctl_code", "控制字段", "string", 32, 80},
    {"qty_code", "数量代码", "string", 32, 80},
    {"s_cond", "结算条件", "string", 1, 80, kFmtCoded, "s_cond"},
    {"f_type", "费用类型", "string", 4, 80, kFmtCoded, "f_type"},
    {"is_disabled", "状态", "bool", 0, 60},
    {"c_level", "计费级别", "string", 16, 80, kFmtCoded, "charge_level"},
    {"c_type", "计费方式", "string", 16, 80, kFmtCoded, "wms_c_type"},
    {"q_type", "计费类型", "string", 4, 80, kFmtCoded, "q_type"},
    {"price", "单价", "float", 12, 80},
}, kRangeFromPriceColumns, {
    {"r_type", "明细格式", "string", 4, 80, kFmtCoded, "r_type"},
    {"round_type", "数量取整", "string", 16, 200, kFmtCoded, "round_type"},
    {"divider", "取整除数", "float", 12, 80},
    {"it1", "采购", "bool", 0, 60},
    {"it2", "退货", "bool", 0, 60},
    {"it3", "调拨", "bool", 0, 60},
    {"it4", "生产", "bool", 0, 60},
    {"it5", "转运", "bool", 0, 60},
    {"it6", "其他", "bool", 0, 60},
    {"it7", "货权", "bool", 0, 60},
    {"it8", "分拣", "bool", 0, 60},
    {"ot1", "销售", "bool", 0, 60},
    {"ot2", "退货", "bool", 0, 60},
    {"ot3", "调拨", "bool", 0, 60},
    {"ot4", "生产", "bool", 0, 60},
    {"ot5", "加工", "bool", 0, 60},
    {"ot6", "其他", "bool", 0, 60},
    {"ot7", "货权", "bool", 0, 60},
    {"ot8", "分拣", "bool", 0, 60},
    {"billing_cycle", "计费周期", "string", 1, 80, kFmtCoded, "billing_cycle"},
    {"billing_cycle_end_day", "计费周期结束日", "int", 12, 120},
    {"o_o", "只算出库", "bool", 0, 80},
    {"by_gross", "按毛重计费", "bool", 0, 80},
    {"box_type", "车/箱型", "string", 16, 80},
    {"area", "租用面积(平米)", "float", 12, 80},
    {"location", "租用库位", "float", 12, 80},
    {"v", "数量", "float", 12, 80},
    {"vk", "重泡比", "float", 12, 80},
    {"mon_days", "月计费天数", "int", 12, 80},
    {"free_days", "免收天数", "int", 12, 80},
    {"is_fixed", "固定", "bool", 0, 0},
    {"not_include_out_day", "出库当日不计存储费", "bool", 0, 0},
    // The rate's own note, as the rate template's 备注 brings it.
    {"remark", "备注", "string", 128, 120},
    {"update_count", "修改", "int", 12, 0},
    {"update_time", "修改时间", "datetime", 0, 140},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"id", "ID", "int", 12, 80},
});

// Each row records a change, so created_time is captioned as the time of the change, not of the
// goods. op_name and op share one caption but are separate columns; tell them apart by name.
const ColumnSpec kWmsQualityListColumns[] = {
    {"quality", "品质", "string", 64, 120},
    {"op_name", "修改人", "string", 16, 80},
    {"op", "修改人", "string", 16, 80},
    {"created_time", "修改时间", "datetime", 0, 160},
};

// weight_unit and volume_unit draw a "^" as a raised mark (m^3).
const ColumnSpec kWmsDayStockColumns[] = {
    {"date_mark", "日期", "date", 0, 100},
    {"number", "商品编码", "string", 32, 80},
    {"customer_name", "客户名称", "string", 64, 160},
    {"name", "商品名称", "string", 128, 100},
    {"spec", "规格", "string", 64, 120},
    {"model", "型号", "string", 64, 80},
    {"warehouse_location_code", "库位", "string", 16, 80},
    {"warehouse_charge_type", "计费方式", "string", 16, 80, kFmtCoded, "warehouse_charge_type"},
    {"warehouse_price", "仓储费单价", "float", 12, 80},
    {"stock", "上期结余", "float", 12, 80},
    {"quantity_in", "入库数量", "float", 12, 80},
    {"quantity_out", "出库数量", "float", 12, 80},
    {"modify_stock", "盘赢/亏", "float", 12, 80},
    {"moving_stock", "移库", "float", 12, 80},
    {"quantity_transfer", "过户", "float", 12, 80},
    {"total_stock", "库存", "float", 12, 80},
    {"p_stock", "计费库存", "float", 12, 80},
    {"piece_stock", "件", "float", 12, 80},
    {"weight_stock", "吨", "float", 12, 80},
    {"volume_stock", "方", "float", 12, 80},
    {"unit", "单位", "string", 8, 50},
    {"price", "单价", "float", 12, 60},
    {"start_fee", "起步费", "money", 12, 80},
    {"start_value", "起步数量", "float", 12, 80},
    {"storage_fee", "仓储费", "money", 12, 80},
    {"storage_fee_tax", "仓储费(含税)", "money", 12, 80},
    {"item_weight", "单位重量", "float", 12, 80},
    {"item_volume", "单位体积", "float", 12, 80},
    {"package_piece", "包装件数", "float", 12, 80},
    {"piece", "件数", "int", 12, 80},
    {"weight", "重量", "float", 12, 80},
    {"volume", "体积", "float", 12, 80},
    {"weight_unit", "重量单位", "string", 16, 80, 0, nullptr, 0, kAlignLeft | kAlignSuperscripts},
    {"volume_unit", "体积单位", "string", 16, 80, 0, nullptr, 0, kAlignLeft | kAlignSuperscripts},
    KeyedBy({"warehouse_name", "仓库名称", "string", 32, 80}, "id", "name"),
    {"en_name", "英文名称", "string", 128, 250},
};

// grade is the grade before the transfer, to_grade the one after it.
const ColumnSpec kWmsTransferColumns[] = {
    {"op_time", "过户日期", "date", 0, 100},
    {"bill_number", "对账单号", "string", 16, 80},
    {"batch_number", "过户批次", "string", 32, 100},
    {"customer_name", "转出客户", "string", 64, 200},
    {"to_customer_name", "转入客户", "string", 64, 200},
    {"warehouse_location_code", "库位", "string", 0, 100},
    {"grade", "原等级", "string", 16, 80},
    {"to_grade", "等级", "string", 16, 80},
    {"quantity", "数量", "float", 12, 80},
    {"piece", "件数", "int", 12, 80},
    {"weight", "重量", "weight", 12, 80},
    {"volume", "体积", "volume", 12, 80},
    {"transfer_fee", "过户费", "money", 12, 80},
    {"total_fee", "费用合计", "money", 12, 80},
    {"remark", "备注", "string", 128, 120},
    {"total_quantity", "总数量", "int", 12, 80},
    {"total_piece", "总件数", "int", 12, 80},
    {"total_weight", "总重量", "weight", 12, 80},
    {"total_volume", "总体积", "volume", 12, 80},
    {"created_time", "创建时间", "datetime", 0, 160},
};

// The bank fields feed the bank line of printed statements.
constexpr auto kWmsTransportStatementColumns = JoinColumns(kStatementPeriodColumns, {
    {"number", "对账单号", "string", 16, 80},
    {"statement_state", "对账", "string", 16, 60, kFmtCoded, "statement_state"},
    KeyedBy({"carrier_name", "承运商", "string", 64, 80}, "id", "name"),
    {"carrier_phone", "承运商电话", "string", 32, 120},
    {"total_orders", "总票数", "int", 12, 70},
    {"payable", "应付金额", "money", 12, 80},
    {"v_payable", "应付已核", "money", 12, 80},
    {"verifier", "审核人", "string", 16, 80},
    {"is_closed", "结清", "bool", 0, 60},
    {"closed_name", "结清人", "string", 16, 60},
    {"closed_date", "结清日期", "date", 0, 100},
    {"closed_remark", "结清备注", "string", 128, 120},
    {"remark", "备注", "string", 128, 120},
}, kBankAccountColumns, {
    {"op_name", "制单人", "string", 16, 60},
    {"created_time", "创建时间", "datetime", 0, 140},
});
// clang-format on

const UIStep kWmsReceivingOrderSteps[] = {AllOf("WMS_RECEIVING_ORDER"),
                                          AllOf("WMS_RECEIVING_ORDER_GOODS_LIST")};
// The line's columns come first, so its number, quantities and remark stand even where the goods
// table has the same names. The goods table only adds what the line lacks.
const UIStep kWmsReceivingOrderGoodsListSteps[] = {AllOf("WMS_RECEIVING_ORDER_GOODS_LIST"),
                                                   AllOf("WMS_GOODS")};
// The rate table is the single source, so a column added to kWmsRateColumns reaches this layout
// with no change here.
const UIStep kWmsRateSteps[] = {AllOf("WMS_RATE")};
// The change record has to lead: its quality and created_time describe the change, and a stock or
// goods column of the same name placed earlier would take their place. Stock and goods then say
// which item was changed.
const UIStep kWmsQualityListSteps[] = {AllOf("WMS_QUALITY_LIST"), AllOf("WMS_GOODS_STOCK"),
                                       AllOf("WMS_GOODS")};
// The day stock has neither grade nor bar_code, so each is fetched singly from the table that has
// it. Taking those tables whole would also bring in their other columns that the day stock lacks.
const UIStep kWmsDayStockSteps[] = {AllOf("WMS_DAY_STOCK"), ColumnOf("WMS_ORDER_GOODS_LIST", "grade"),
                                    ColumnOf("WMS_GOODS", "bar_code")};
// The transfer leads so that customer_name, grade, quantity, piece, weight and volume are those of
// the transfer and not of the stock it was drawn from. Only two columns are taken from WMS_ORDER,
// which keeps its other columns out of the layout. The shared number steps are joined on last, so
// they come after the whole run.
constexpr auto kWmsTransferSteps = JoinSteps(
    {
        AllOf("WMS_TRANSFER"),
        AllOf("WMS_GOODS_STOCK"),
        AllOf("WMS_GOODS"),
        ColumnOf("WMS_ORDER", "contract_number"),
        ColumnOf("WMS_ORDER", "order_number"),
    },
    kGoodsLineNumberSteps);
const UIStep kWmsTransportStatementSteps[] = {AllOf("WMS_TRANSPORT_STATEMENT")};
// The lines of this statement are the warehouse orders themselves. The purchase and sales
// statements instead add an item table to the order, so ssi_type has no counterpart in these
// steps.
const UIStep kWmsTransportStatementItemSteps[] = {AllOf("WMS_ORDER")};

} // namespace

// Carries wms_purchase_order_number, which ties a receipt to the purchase order it fulfils.
// vehicle_number is flagged for upper case, so compare plates in that form.
const TableSpec kWmsReceivingOrderTable = {
    "WMS_RECEIVING_ORDER",    "wms_receiving_order_mg", "收货单", "table", "ui_table",
    kWmsReceivingOrderColumns};
// Shares its second field with the receiving order above, as the goods lines belong to that order;
// change the two together.
const TableSpec kWmsReceivingOrderGoodsListTable = {
    "WMS_RECEIVING_ORDER_GOODS_LIST",  "wms_receiving_order_mg", "收货单货物列表", "table", "ui_table",
    kWmsReceivingOrderGoodsListColumns};
// Built from the order and its goods lines, with the order first. Both have remark and
// created_time, and the order's are the ones that appear.
const UITableRecipe kWmsReceivingOrderUITable = {
    "ui_table_wms_receiving_order", "", "收货单", "ui_table", "wms_receiving_order_mg",
    kWmsReceivingOrderSteps};
const UITableRecipe kWmsReceivingOrderGoodsListUITable = {
    "ui_table_wms_receiving_order_goods_list", "", "收货单货物列表", "", "",
    kWmsReceivingOrderGoodsListSteps};

// Several rate columns look alike and are told apart by name only. fee_type and f_type have the
// same caption but read different code lists. The it and ot flags run from 1 to 8 for each
// direction, and equal numbers don't always match: it5 is captioned 转运 and ot5 加工, while it2 and
// ot2 are both 退货. price is a float here, so code that selects columns by the money type passes it
// over.
const TableSpec kWmsRateTable = {"WMS_RATE", "c", "仓储费率表", "table", "", kWmsRateColumns};
const UITableRecipe kWmsRateUITable = {"ui_table_wms_rate", "", "仓库费率表", "", "", kWmsRateSteps};

// Registers only the four columns of the change record; what the changed goods are comes in
// through the layout's further steps.
const TableSpec kWmsQualityListTable = {"WMS_QUALITY_LIST", "wms_quality_list",    "品质修改记录", "table",
                                        "ui_table",         kWmsQualityListColumns};
const UITableRecipe kWmsQualityListUITable = {
    "ui_table_wms_quality_list", "WMS_QUALITY_LIST", "品质修改记录", "", "", kWmsQualityListSteps};

// The definition computes nothing: total_stock and p_stock are columns of their own beside the
// opening stock and the day's movements, so whatever fills a row has to keep them consistent.
// piece is an int while piece_stock is a float, so a fraction fits only the second.
const TableSpec kWmsDayStockTable = {"WMS_DAY_STOCK", "",      "进出库日报表",
                                     "table",         "table", kWmsDayStockColumns};
const UITableRecipe kWmsDayStockUITable = {"ui_table_wms_day_stock", "", "进出库日报表", "", "",
                                           kWmsDayStockSteps};
// The only recipe here without a step list of its own. kAllOfItsTable stands for the whole of the
// table named in the second field, so that field has to name WMS_SORTING. The layout's name starts
// with ui_wms, not ui_table_wms like its neighbours, and a lookup has to use it exactly.
const UITableRecipe kWmsSortingUITable = {"ui_wms_sorting", "WMS_SORTING", "分拣信息表", "", "",
                                          kAllOfItsTable};

// customer_name is the party that gives the goods up and to_customer_name the one that receives
// them; mixing them up would reverse the transfer. transfer_fee is the charge for the transfer
// itself, and total_fee is the sum of the fees.
const TableSpec kWmsTransferTable = {"WMS_TRANSFER", "wms_transfer_mg", "过户信息表",
                                     "table",        "ui_table",        kWmsTransferColumns};
const UITableRecipe kWmsTransferUITable = {"ui_table_wms_transfer", "WMS_TRANSFER", "过户信息表", "", "",
                                           kWmsTransferSteps};

// This statement runs the other way from the customer statements: it is kept per carrier and holds
// what is owed, not what is due in. v_payable is the part of payable already verified, so payable
// 1000 with v_payable 600 leaves 400 open. It has no tax or bad-debt columns of its own.
const TableSpec kWmsTransportStatementTable = {
    "WMS_TRANSPORT_STATEMENT", "b", "仓储物流费对账单", "table", "", kWmsTransportStatementColumns};
const UITableRecipe kWmsTransportStatementUITable = {
    "ui_table_wms_transport_statement", "", "仓储物流费对账单", "", "", kWmsTransportStatementSteps};
// The caption speaks of stock-out orders, but the steps only choose columns from WMS_ORDER. Which
// orders appear as rows is not decided by this recipe.
const UITableRecipe kWmsTransportStatementItemUITable = {
    "ui_table_wms_transport_statement_item", "", "仓储物流费对账出库单列表", "", "",
    kWmsTransportStatementItemSteps};
