#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/wms/WmsStockSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Storage and service bills with their detail lines, stock-count tasks with their counted
// lines, and the e-commerce orders the warehouse fulfils with their goods lines.

namespace
{

// clang-format off
constexpr auto kWmsBillColumns = JoinColumns({
    {"order_number", "单号", "string", 16, 80},
    {"warehouse_name", "仓库名称", "string", 32, 120},
    {"customer_name", "客户名称", "string", 64, 200},
    {"bill_type", "账单类型", "string", 16, 80, kFmtCoded, "wms_bill_type"},
    {"statement_state", "状态", "string", 16, 80, kFmtCoded, "statement_state"},
    {"begin_date", "起始日期", "date", 0, 100},
    {"end_date", "终止日期", "date", 0, 100},
    {"c_type", "计费方式", "string", 16, 80, kFmtCoded, "wms_c_type"},
    {"q_type", "报价方式", "string", 4, 80, kFmtCoded, "q_type"},
    {"r_type", "明细格式", "string", 4, 80, kFmtCoded, "r_type"},
    {"prepay", "预付款", "money", 12, 80},
    {"total_fee", "合计金额", "money", 12, 80},
    {"receivable", "应收", "money", 12, 80},
    {"v_total_fee", "已核金额", "money", 12, 80},
    {"taxes", "税费", "money", 12, 80},
    {"v_taxes", "税费已核", "money", 12, 80},
    {"tax_rate", "税率", "string", 16, 80, kFmtCoded, "tax_rate"},
    {"is_taxes_closed", "税款结清", "bool", 0, 80},
    {"area", "租用面积", "float", 12, 80},
    {"location", "租用库位", "float", 12, 80},
    {"remark", "备注", "string", 128, 80},
}, kMadeByColumns, kSettledColumns, {
    {"created_time", "创建时间", "datetime", 0, 160},
});

// A detail line carries the stock movements of its period (i_ in, o_ out, s_ in stock, c_
// charged) and the storage fee worked out from them.
const ColumnSpec kWmsBillItemColumns[] = {
    {"begin_date", "起始日期", "date", 0, 100},
    {"end_date", "终止日期", "date", 0, 100},
    {"in_time", "入库日期", "date", 0, 100},
    {"empty_time", "清库日期", "date", 0, 100},
    {"incurred_date", "发生日期", "date", 0, 100},
    {"warehouse_location_code", "库位", "string", 0, 80},
    {"d_type", "明细类型", "string", 16, 80, kFmtCoded, "d_type"},
    {"stock", "库存数量", "float", 12, 80},
    {"i_quantity", "入库数量", "float", 12, 80},
    {"i_piece", "入库件数", "float", 12, 80},
    {"i_weight", "入库重量", "float", 12, 80},
    {"i_gross_weight", "入库毛重", "float", 12, 80},
    {"i_volume", "入库体积", "float", 12, 80},
    {"o_quantity", "出库数量", "float", 12, 80},
    {"o_piece", "出库件数", "float", 12, 80},
    {"o_weight", "出库重量", "float", 12, 80},
    {"o_gross_weight", "出库毛重", "float", 12, 80},
    {"o_volume", "出库体积", "float", 12, 80},
    {"vk", "重泡比", "float", 12, 80},
    {"c_stock", "计费库存", "float", 12, 80},
    {"c_quantity", "计费数量", "float", 12, 80},
    {"starting_value", "起步数量", "float", 12, 80},
    {"starting_price", "起步费", "money", 12, 80},
    {"over_quantity", "超出数量", "float", 12, 80},
    {"over_fee", "超出费用", "money", 12, 80},
    {"s_piece", "库存件数", "float", 12, 80},
    {"s_weight", "库存重量", "float", 12, 80},
    {"s_gross_weight", "库存毛重", "float", 12, 80},
    {"s_volume", "库存体积", "float", 12, 80},
    {"b_stock", "结余库存", "float", 12, 80},
    {"unit", "库存单位", "string", 8, 80},
    {"charge_unit", "计费单位", "string", 8, 80},
    {"rate", "费率", "float", 12, 80},
    {"days", "计费天数", "float", 12, 80},
    {"free_days", "免收天数", "float", 12, 80},
    {"fee", "仓储费", "money", 12, 80},
    {"created_time", "创建时间", "datetime", 0, 160},
};

// The batch of a count is a whole number here, unlike the batch text of a stock line.
const ColumnSpec kWmsCountTaskColumns[] = {
    {"task_number", "任务编号", "string", 0, 80},
    {"task_name", "任务名称", "string", 0, 120},
    {"making_time", "制单时间", "datetime", 0, 140},
    {"warehouse_name", "仓库", "string", 0, 80},
    {"customer_name", "客户名称", "string", 64, 80},
    {"op_time", "开始时间", "datetime", 0, 140},
    {"task_status", "状态", "string", 4, 80, kFmtCoded, "count_task_status"},
    {"warehouse_location_code", "库位编码", "string", 32, 80},
    {"number", "货品编码", "string", 32, 80},
    {"number_1", "货品子码", "string", 32, 80},
    {"batch", "批号", "int", 12, 80},
    {"zone", "区域", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
};

const ColumnSpec kWmsCountTaskDetailColumns[] = {
    {"warehouse_name", "仓库", "string", 0, 80},
    {"customer_name", "客户名称", "string", 64, 120},
    {"task_number", "任务编号", "string", 0, 80},
    {"making_time", "制单时间", "datetime", 0, 140},
    {"op_time", "开始时间", "datetime", 0, 140},
    {"count_status", "状态", "string", 4, 80, kFmtCoded, "count_status"},
    {"warehouse_location_code", "库位编码", "string", 32, 80},
    {"number", "货品编码", "string", 32, 120},
    {"number_1", "货品子码", "string", 32, 140},
    {"batch", "批号", "int", 12, 80},
    {"zone", "区域", "string", 128, 120},
    {"counted_qty", "盘点数量", "float", 12, 80},
    {"adjust_qty", "调整数量", "float", 12, 80},
    {"counted_time", "盘点时间", "datetime", 0, 140},
    {"executor", "执行人", "string", 16, 80},
    {"executor_name", "执行人", "string", 16, 80},
    {"remark", "盘点备注", "string", 128, 120},
    {"err_msg", "异常信息", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
};

const ColumnSpec kWmsEOrderColumns[] = {
    {"warehouse_name", "仓库名称", "string", 32, 120},
    {"wave_number", "波次号", "string", 32, 120},
    {"order_number", "单号", "string", 16, 80},
    {"pf_number", "平台单号", "string", 32, 80},
    {"express_number", "快递单号", "string", 32, 80},
    {"po_time", "下单日期", "datetime", 0, 160},
    {"order_type", "订单类型", "string", 16, 80, kFmtCoded, "order_type"},
    {"wos", "状态", "string", 16, 80, kFmtCoded, "wos"},
    {"is_printed", "已打印", "bool", 0, 60},
    {"sm_state", "拆并", "string", 16, 80, kFmtCoded, "sm_state"},
    {"priority", "优先级", "int", 12, 60},
    {"orders", "订单数", "int", 12, 80},
    {"sku_number", "SKU数量", "int", 12, 80},
    {"piece", "件数", "int", 12, 80},
    {"weight", "重量", "float", 12, 80},
    {"volume", "体积", "float", 12, 80},
    {"total_fee", "货款金额", "money", 12, 80},
    {"is_collection", "代收货款", "bool", 0, 80},
    {"freight", "运费", "money", 12, 80},
    {"is_collect", "到付运费", "bool", 0, 80},
    {"seller", "卖家", "string", 64, 160},
    {"seller_code", "卖家代码", "string", 32, 120},
    {"seller_phone", "卖家电话", "string", 32, 120},
    {"front_number", "前置仓编码", "string", 16, 120},
    {"consignor_name", "发货单位", "string", 64, 120},
    {"consignor_contact", "发货联系人", "string", 32, 80},
    {"consignor_phone", "发货电话", "string", 32, 120},
    {"consignor_province", "发货省", "string", 32, 80},
    {"consignor_city", "发货市", "string", 32, 80},
    {"consignor_county", "发货区", "string", 32, 80},
    {"consignor_address", "发货地址", "string", 128, 120},
    {"consignor_postcode", "发货邮编", "string", 16, 120},
    {"consignee_name", "收货单位", "string", 64, 120},
    {"consignee_contact", "收货联系人", "string", 32, 80},
    {"consignee_phone", "收货电话", "string", 32, 120},
    {"consignee_province", "目的省", "string", 32, 80},
    {"consignee_city", "目的市", "string", 32, 80},
    {"consignee_county", "目的区", "string", 32, 80},
    {"consignee_address", "收货地址", "string", 128, 120},
    {"consignee_postcode", "收货邮编", "string", 16, 120},
    {"buyer_remark", "买家备注", "string", 64, 120},
    {"seller_remark", "卖家备注", "string", 64, 120},
    {"express", "物流代码", "string", 32, 120},
    {"express_name", "物流公司", "string", 32, 120},
    {"remark", "备注", "string", 128, 120},
    {"op", "制单人", "string", 16, 80},
    {"op_name", "制单人", "string", 16, 80},
    {"error_msg", "错误信息", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 160},
};

const ColumnSpec kWmsEOrderGoodsListColumns[] = {
    {"origin_number", "原始单号", "string", 32, 80},
    {"number", "商品编码", "string", 32, 80},
    {"p_number", "平台商品编码", "string", 32, 80},
    {"name", "名称", "string", 64, 80},
    {"spec", "规格", "string", 64, 80},
    {"model", "型号", "string", 64, 80},
    {"color", "颜色", "string", 16, 80},
    {"quantity", "数量", "float", 12, 80},
    {"batch", "批号", "string", 32, 80},
    {"production_date", "生产日期", "date", 0, 100},
    {"expiry_date", "有效日期", "date", 0, 100},
    {"trace_code", "SN码", "string", 128, 160},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 160},
};
// clang-format on

// The goods come first, so the goods' unit and creation time stand in for the line's own; the
// order goods line has no model, and the line's own location column is present already.
const UIStep kWmsBillItemSteps[] = {
    AllOf("WMS_GOODS"),
    AllOf("WMS_BILL_ITEM"),
    ColumnOf("WMS_ORDER_GOODS_LIST", "batch"),
    ColumnOf("WMS_ORDER_GOODS_LIST", "model"),
    Own("warehouse_location_code", "库位", "string", 80),
};
const UIStep kWmsCountTaskDetailSteps[] = {AllOf("WMS_COUNT_TASK_DETAIL")};

} // namespace

// The bill shares the right of its page but is not offered in the layout manager; its lines are.
const TableSpec kWmsBillTable = {"WMS_BILL", "wms_bill_mg", "仓储账单", "table", "ui_table", kWmsBillColumns};
const TableSpec kWmsBillItemTable = {"WMS_BILL_ITEM", "wms_bill_mg",       "仓储账单明细", "table",
                                     "ui_table",      kWmsBillItemColumns, 0x80000000};
const UITableRecipe kWmsBillUITable = {"ui_table_wms_bill", "WMS_BILL", "仓储账单", "", "", kAllOfItsTable};
const UITableRecipe kWmsBillItemUITable = {"ui_table_wms_bill_item", "WMS_BILL_ITEM", "仓储账单明细", "", "",
                                           kWmsBillItemSteps};

const TableSpec kWmsCountTaskTable = {"WMS_COUNT_TASK", "", "盘点任务表", "table", "", kWmsCountTaskColumns};
const TableSpec kWmsCountTaskDetailTable = {"WMS_COUNT_TASK_DETAIL",   "", "盘点明细表", "table", "",
                                            kWmsCountTaskDetailColumns};
const UITableRecipe kWmsCountTaskUITable = {
    "ui_wms_count_task", "WMS_COUNT_TASK", "盘点任务表", "ui_table", "", kAllOfItsTable};
const UITableRecipe kWmsCountTaskDetailUITable = {
    "ui_wms_count_task_detail", "WMS_COUNT_TASK_DETAIL", "盘点明细表", "ui_table", "",
    kWmsCountTaskDetailSteps};

const TableSpec kWmsEOrderTable = {"WMS_E_ORDER", "wms_e_order_mg", "订单",
                                   "table",       "ui_table",       kWmsEOrderColumns};
const TableSpec kWmsEOrderGoodsListTable = {
    "WMS_E_ORDER_GOODS_LIST", "", "订单商品列表", "table", "ui_table", kWmsEOrderGoodsListColumns};
