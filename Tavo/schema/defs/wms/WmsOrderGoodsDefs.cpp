#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/wms/WmsStockSchema.h"
#include "Tavo/schema/registry/ColumnMarks.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The extension columns of stock-in, stock-out and sorting orders, the goods lines of
// warehouse orders, and the quantities of an order as a whole on which warehouse fees are
// computed.

namespace
{

// clang-format off
// The goods' planned and inspected totals and the handling counts and quantities of a stock order.
constexpr auto kWmsOrderGoodsCountJoined = JoinColumns({
    {"total_p_piece", "计划总件数", "int", 12, 80},
    {"total_p_weight", "计划总重量", "weight", 12, 80},
    {"total_p_volume", "计划总体积", "volume", 12, 80},
    {"total_p_gross", "计划总毛重", "volume", 12, 80},
    {"total_inspect_quantity", "收验总数量", "float", 12, 80},
    {"total_inspect_piece", "收验总件数", "int", 12, 80},
    {"total_inspect_weight", "收验总重量", "weight", 12, 80},
    {"total_inspect_volume", "收验总体积", "volume", 12, 80},
    {"total_inspect_gross", "收验总毛重", "volume", 12, 80},
    {"packing_count", "包装数量", "int", 12, 80},
    {"label_count", "标签数量", "int", 12, 80},
    {"winding_count", "绕膜数量", "float", 12, 80},
    {"tear_count", "撕标数量", "int", 12, 80},
    {"sorting_count", "分拣数量", "int", 12, 80},
    {"coding_count", "打码数量", "int", 12, 80},
    {"scan_count", "抄码数量", "int", 12, 80},
    {"nucleic_acid_count", "核酸数量", "int", 12, 80},
}, kNumberedColumns<6, "wms_q", "数量", "float", 12, 80>,
    kNumberedColumns<6, "wms_r", "单价", "price", 12, 80>,
    kNumberedColumns<6, "wms_item_q", "货品数量", "float", 12, 80>);
constexpr const auto& kWmsOrderGoodsCountColumns = kRowsOf<kWmsOrderGoodsCountJoined>;

// The services an order asks for: an escort, sorting, sanitising, a nucleic test, clearing.
constexpr ColumnSpec kWmsOrderServiceColumns[] = {
    {"is_escort", "押车", "bool", 0, 60},
    {"is_sorting", "分拣", "bool", 0, 80},
    {"is_sanitizing", "消杀", "bool", 0, 80},
    {"is_nucleic", "核酸", "bool", 0, 80},
    {"is_cleared", "出清", "bool", 0, 80},
};

// The order tables copy these; the gross totals are volumes, as the fee computations read them.
constexpr auto kWmsOrderExtColumns = JoinColumns(kWmsOrderServiceColumns, {
    {"total_gross", "总毛重", "volume", 12, 80},
}, kWmsOrderGoodsCountColumns);

// One goods line of a warehouse order. number and number_1 are scan columns; the unit texts
// draw "^" as a raised part; label_color stores the text it shows.
constexpr auto kWmsOrderGoodsListColumns = JoinColumns({
    WithFmt2({"number", "商品编码", "string", 32, 80}, kFmt2ScanColumn),
    {"pic_count", "照片", "int", 12, 50},
    {"package_quantity", "箱数", "int", 12, 50},
    {"bulk_quantity", "散数", "float", 12, 60},
    {"p_quantity", "计划数量", "float", 12, 80},
    {"quantity", "数量", "float", 12, 80},
    {"inspect_quantity", "收验数量", "float", 12, 80},
    {"picked_quantity", "拣货数量", "float", 12, 80},
    {"loaded_quantity", "装车数量", "float", 12, 80},
    {"rest_stock", "库位结余", "float", 12, 80},
    {"r_qty", "库存结余", "float", 12, 80},
    {"batch", "批号", "string", 32, 100},
    {"br_qty", "批号结余", "float", 12, 80},
    {"warehouse_location_code", "库位", "string", 16, 100},
    {"pallet_number", "托盘编号", "string", 16, 100},
    {"pallet_quantity", "托盘数", "int", 12, 80},
    {"quality", "品质", "string", 64, 80},
    {"is_checked", "已扫", "bool", 0, 60},
    {"is_off", "上架/拣货", "bool", 0, 60},
    {"piece", "件数", "float", 12, 60},
    {"weight", "重量", "weight", 12, 80},
    {"gross", "毛重", "weight", 12, 80},
    {"volume", "体积", "float", 12, 80},
    {"length", "长度", "float", 12, 80},
    {"area", "面积", "float", 12, 80},
    {"p_piece", "计划件数", "float", 12, 80},
    {"p_weight", "计划重量", "weight", 12, 80},
    {"p_gross", "计划毛重", "weight", 12, 80},
    {"p_volume", "计划体积", "float", 12, 80},
    {"i_weight", "毛重", "weight", 12, 80},
    {"g_volume", "净体积", "float", 12, 80},
    {"i_volume", "毛体积", "float", 12, 80},
    {"package", "入库包装", "string", 16, 80},
    {"remark", "备注", "string", 128, 120},
    {"input_weight", "下单重量", "weight", 12, 80},
    {"p_piece_and_unit", "计划件数_单位", "string", 16, 80},
    {"p_weight_and_unit", "计划重量_单位", "string", 16, 80},
    {"p_volume_and_unit", "计划体积_单位", "string", 16, 80, 0, nullptr, 0, kAlignLeft | kAlignSuperscripts},
    {"piece_and_unit", "件数_单位", "string", 16, 80},
    {"weight_and_unit", "重量_单位", "string", 16, 80},
    {"volume_and_unit", "体积_单位", "string", 16, 80, 0, nullptr, 0, kAlignLeft | kAlignSuperscripts},
    {"stock_1", "期初库存", "float", 12, 80},
    {"stock_2", "结余库存", "float", 12, 80},
    {"grade", "等级", "string", 16, 60},
    {"production_date", "生产日期", "date", 0, 120},
    {"expiry_date", "过期日期", "date", 0, 120},
    {"goods_source", "来源", "string", 32, 80},
    {"in_name", "入库名称", "string", 32, 140},
    {"label_color", "标签颜色", "string", 16, 80, 0, "label_color"},
    {"is_cleared", "出清", "bool", 0, 80},
    {"cleared_date", "出清日期", "date", 0, 120},
    {"unit_of_weight", "重量单位", "string", 16, 80, kFmtCoded, "weight", 0, kAlignLeft | kAlignSuperscripts},
    {"unit_of_volume", "体积单位", "string", 16, 80, kFmtCoded, "volume", 0, kAlignLeft | kAlignSuperscripts},
}, kUnloadingRateColumns, kForkliftRateColumns, kBoxPalletRateColumns, {
    {"packing_count", "包装数量", "int", 12, 80},
    {"packing_rate", "包装费率", "float", 12, 80},
    {"label_count", "标签数量", "int", 12, 80},
    {"label_rate", "标签费率", "float", 12, 80},
    {"reinforce_count", "加固数量", "int", 12, 80},
    {"reinforce_rate", "加固费率", "float", 12, 80},
    {"coding_count", "打码数量", "int", 12, 80},
    {"coding_rate", "打码费率", "float", 12, 80},
    {"tear_count", "撕标数量", "int", 12, 80},
    {"tear_rate", "撕标费率", "float", 12, 80},
    {"daub_count", "抹标数量", "int", 12, 80},
    {"daub_rate", "抹标费率", "float", 12, 80},
    {"winding_count", "绕膜数量", "float", 12, 80},
    {"winding_rate", "绕膜费率", "float", 12, 80},
    {"sorting_count", "分拣数量", "float", 12, 80},
    {"sorting_rate", "分拣费率", "float", 12, 80},
    {"scan_count", "抄码数量", "int", 12, 80},
    {"scan_rate", "扫码费率", "float", 12, 80},
    {"r_l", "长", "float", 12, 80},
    {"r_w", "宽", "float", 12, 80},
    {"r_h", "高", "float", 12, 80},
    {"item_c_volume", "单品毛体积", "float", 12, 80},
    {"item_c_weight", "单品毛重量", "float", 12, 80},
    {"l", "长(cm)", "float", 12, 80},
    {"w", "宽(cm)", "float", 12, 80},
    {"h", "高(cm)", "float", 12, 80},
    {"item_weight", "单品重量", "float", 12, 80},
}, kGoodsItemMeasureColumns, kWarehouseHandlingFeeColumns, {
    {"out_fee", "出库费", "money", 12, 80},
    {"labeling_fee", "贴标签费", "money", 12, 80},
    {"advanced_fee", "代付费", "money", 12, 80},
    {"unstuffing_fee", "掏/装箱费", "money", 12, 80},
    {"reinforce_fee", "加固费", "money", 12, 80},
    {"tear_fee", "撕标费", "money", 12, 80},
    {"daub_fee", "抹标费", "money", 12, 80},
    {"winding_fee", "绕膜费", "money", 12, 80},
    {"scan_fee", "抄码费", "money", 12, 80},
    {"manage_fee", "管理费", "money", 12, 80},
    {"express_fee", "快递费", "money", 12, 80},
    {"transfer_fee", "过户费", "money", 12, 80},
    {"other_fee", "其它费用", "money", 12, 80},
    {"prepay", "现付", "money", 12, 80},
    {"purchase_price", "进价", "price", 12, 60},
    {"sales_price", "销价", "price", 12, 60},
    {"subtotal", "小计", "money", 12, 60},
    {"is_bonded", "保税", "bool", 0, 40},
    {"is_picked", "已拣货", "bool", 0, 40},
    {"is_scan", "抄码", "bool", 0, 40},
    {"is_loaded", "已装车", "bool", 0, 60},
    {"is_inspected", "已验货", "bool", 0, 60},
    {"executor", "执行人", "string", 16, 80},
    {"trace_code", "追踪码", "string", 128, 80},
    {"sn", "SN码", "string", 64, 80},
    KeyedBy({"warehouse_name", "仓库名称", "string", 32, 80}, "id", "name"),
    WithFmt2({"number_1", "货品子码1", "string", 32, 80}, kFmt2ScanColumn),
    {"number_2", "货品子码2", "string", 32, 80},
    {"number_3", "货品子码3", "string", 32, 80},
}, kNumberedColumns<3, "gattr_", "货品属性", "string", 32, 80>, {
    {"param1", "扩展字段16", "string", 16, 80},
    {"param2", "扩展字段32", "string", 32, 80},
    {"param3", "扩展字段64", "string", 64, 80},
    {"gl_batch", "批号(出)", "string", 0, 120},
    {"gl_production_date", "生产日期(出)", "date", 0, 120},
    {"gl_expiry_date", "过期日期(出)", "date", 0, 120},
}, kNumberedColumns<3, "gl_number_", "货品子码", "string", 32, 80, "(出)">,
    kNumberedColumns<3, "gl_gattr_", "货品属性", "string", 32, 80, "(出)">, {
    {"w_url", "称重照片", "string", 0, 0},
    {"v_url", "测量照片", "string", 0, 0},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"gi_id", "gi_id", "id", 0, 0},
});

// The gross columns are volumes, as the rate editor reads them.
constexpr auto kWmsOrderQuantityColumns = JoinColumns(kWmsOrderServiceColumns, {
    {"quantity", "数量", "float", 12, 80},
    {"piece", "件数", "int", 12, 80},
    {"weight", "重量", "weight", 12, 80},
    {"volume", "体积", "volume", 12, 80},
    {"gross", "毛重", "volume", 12, 80},
    {"p_quantity", "计划数量", "float", 12, 80},
    {"p_piece", "计划件数", "int", 12, 80},
    {"p_weight", "计划重量", "weight", 12, 80},
    {"p_volume", "计划体积", "volume", 12, 80},
    {"p_gross", "计划毛重", "volume", 12, 80},
    {"total_quantity", "总数量", "float", 12, 80},
    {"total_piece", "总件数", "int", 12, 80},
    {"total_weight", "总重量", "weight", 12, 80},
    {"total_volume", "总体积", "volume", 12, 80},
    {"total_gross", "总毛重", "volume", 12, 80},
    {"total_p_quantity", "计划总数量", "float", 12, 80},
}, kWmsOrderGoodsCountColumns);
// clang-format on

} // namespace

const TableSpec kWmsOrderExtTable = {"WMS_ORDER_EXT", "wms_mg", "进出库单扩展表",
                                     "table",         "table",  kWmsOrderExtColumns};
const TableSpec kWmsOrderGoodsListTable = {
    "WMS_ORDER_GOODS_LIST",    "wms_mg",  "入库商品列表", "table", "table",
    kWmsOrderGoodsListColumns, 0x80000000};
const TableSpec kWmsOrderQuantityTable = {
    "WMS_ORDER_QUANTITY", "wms_mg", "进出库单数量信息", "table", "table", kWmsOrderQuantityColumns};
