#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The goods and stock of the purchase-sales-stock ledger, and the stock corrections of counts.

namespace
{

// clang-format off
const ColumnSpec kPssGoodsColumns[] = {
    {"number", "商品编码", "string", 32, 80},
    {"supplier_name", "供应商名称", "string", 64, 200},
    {"classify_name", "分类", "string", 16, 80},
    {"name", "商品名称", "string", 128, 180},
    {"en_name", "英文名称", "string", 128, 250},
    {"is_off", "下架", "bool", 0, 60, kFmtCoded},
    {"is_hold", "冻结", "bool", 0, 60, kFmtCoded},
    {"brand", "品牌", "string", 32, 80},
    {"grade", "等级", "string", 16, 80},
    {"spec", "规格", "string", 64, 120},
    {"model", "型号", "string", 64, 80},
    {"size", "尺寸", "string", 16, 80},
    {"unit", "单位", "string", 16, 80},
    {"stock_meter", "库存计量", "string", 16, 80, kFmtCoded, "stock_meter"},
    {"item_weight", "单品重量", "float", 12, 80},
    {"item_volume", "单品体积", "float", 12, 80},
    {"factory", "生产厂商", "string", 128, 160},
    {"origin", "产地", "string", 64, 80},
    {"bore", "内径", "string", 16, 80},
    {"color", "颜色", "string", 16, 80},
    {"pattern", "花纹", "string", 16, 80},
    {"bar_code", "条码", "string", 32, 80},
    {"factory_code", "厂商代码", "string", 32, 80},
    {"location_meter", "库位计量", "string", 32, 80, kFmtCoded, "stock_meter"},
    {"location_capacity", "库位容量", "float", 12, 80},
    {"is_safety_stock", "启用安全库存", "bool", 0, 80},
    {"arrival_days", "到货天数", "int", 12, 80},
    {"safety_stock_count_days", "统计天数", "int", 12, 80},
    {"safety_stock", "安全库存", "float", 12, 80},
    {"alarm_stock_h", "告警库存上限", "float", 12, 80},
    {"alarm_stock_l", "告警库存下限", "float", 12, 80},
    {"expires", "过期提前天数", "int", 12, 80},
    {"descr", "描述", "string", 128, 120},
    {"p_price", "采购价", "price", 12, 80},
    {"s_price", "销售价", "price", 12, 80},
    {"remark", "备注", "string", 128, 120},
    {"deleted_time", "删除时间", "datetime", 0, 120},
    {"package_unit", "包装单位", "string", 16, 80},
    {"piece_unit", "件数单位", "string", 16, 80},
    {"weight_unit", "重量单位", "string", 16, 80, kFmtCoded, "weight", 0, kAlignLeft | kAlignSuperscripts},
    {"volume_unit", "体积单位", "string", 16, 80, kFmtCoded, "volume", 0, kAlignLeft | kAlignSuperscripts},
    {"package_dimension", "包装尺寸", "string", 64, 80},
    {"package_piece", "包装件数", "float", 12, 80},
    {"package_weight", "包装重量", "float", 12, 80},
    {"package_volume", "包装体积", "float", 12, 80},
    {"py", "拼音缩写", "string", 32, 80},
    {"op_name", "制单人", "string", 16, 80},
    {"op", "制单人", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"classify_code", "分类编码", "string", 32, 80},
    {"key", "商品键值", "string", 32, 80},
    {"l", "长", "float", 12, 80},
    {"w", "宽", "float", 12, 80},
    {"h", "高", "float", 12, 80},
};

const ColumnSpec kPssGoodsStockColumns[] = {
    {"number", "商品编码", "string", 32, 80},
    {"grade", "等级", "string", 16, 60},
    {"batch", "批号", "string", 32, 120},
    {"quality", "品质", "string", 16, 80},
    {"lc", "库位", "string", 16, 80},
    {"stock", "库存", "float", 12, 80},
    {"r_stock", "预留库存", "float", 12, 80},
    {"production_date", "生产日期", "date", 0, 100},
    {"expiry_date", "过期日期", "date", 0, 100},
    {"l", "长", "float", 12, 80},
    {"w", "宽", "float", 12, 80},
    {"h", "高", "float", 12, 80},
    {"piece", "件数", "int", 12, 60},
    {"weight", "重量", "weight", 12, 80},
    {"volume", "体积", "volume", 12, 80},
    {"area", "面积(平米)", "volume", 12, 80},
    {"price_type", "计价方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"p_price", "采购价", "money", 12, 80},
    {"s_price", "销售价", "money", 12, 80},
    {"remark", "备注", "string", 128, 80},
    {"created_time", "创建时间", "datetime", 0, 160},
};

const ColumnSpec kPssModifyListColumns[] = {
    {"op_time", "盘点时间", "datetime", 0, 140},
    {"warehouse_name", "仓库名称", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"supplier_name", "供应商", "string", 0, 160},
    {"number", "商品编码", "string", 0, 80},
    {"name", "商品名称", "string", 128, 120},
    {"warehouse_location_code", "库位", "string", 0, 80},
    {"unit", "单位", "string", 0, 50},
    {"new_stock", "盘点库存", "float", 12, 80},
    {"stock", "原先库存", "float", 12, 80},
    {"differ", "差异", "float", 12, 80},
    {"new_damaged_stock", "盘点破损数", "float", 12, 80},
    {"damaged_stock", "原先破损数", "float", 12, 80},
    {"batch", "原批号", "string", 32, 120},
    {"new_batch", "新批号", "string", 32, 120},
    {"pallet_number", "原托盘号", "string", 16, 80},
    {"new_pallet_number", "新托盘号", "string", 16, 80},
    {"origin", "产地", "string", 64, 80},
    {"factory", "生产厂商", "string", 64, 80},
    {"production_date", "生产日期", "date", 0, 100},
    {"expiry_date", "过期日期", "date", 0, 100},
    {"m_remark", "盘点备注", "string", 128, 200},
    {"op_name", "制单人", "string", 16, 80},
    {"op", "制单人", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"package_stock", "库位箱数", "float", 12, 80},
    {"bulk_stock", "库位散数", "float", 12, 80},
    {"new_package_stock", "盘点箱数", "float", 12, 80},
    {"new_bulk_stock", "盘点散数", "float", 12, 80},
    {"i_weight", "原入库重量", "float", 12, 80},
    {"new_i_weight", "盘点入库重量", "float", 12, 80},
    {"r_l", "长(mm)", "float", 12, 80},
    {"new_r_l", "盘点长(mm)", "float", 12, 80},
    {"r_w", "宽(mm)", "float", 12, 80},
    {"new_r_w", "盘点宽(mm)", "float", 12, 80},
    {"r_h", "高(mm)", "float", 12, 80},
    {"new_r_h", "盘点高(mm)", "float", 12, 80},
};

const UIStep kPssGoodsSteps[] = {
    AllOf("PSS_GOODS"),
};

const UIStep kPssGoodsStockSteps[] = {
    AllOf("PSS_GOODS_STOCK"),
    AllOf("WMS_GOODS"),
};

// The stock pages' grid; its own columns are no table's, so the numeric rule passes them by.
const UIStep kPssGoodsStockWithGoodsSteps[] = {
    AllOf("PSS_GOODS_STOCK"),
    AllOf("PSS_GOODS"),
    Own("quantity", "出数量", "float", 60),
    Own("package_quantity", "箱数", "int", 60),
    Own("bulk_quantity", "散数", "float", 60),
    Own("note_number", "入库单号", "string", 80),
};

const UIStep kPssModifyListSteps[] = {
    AllOf("PSS_MODIFY_LIST"),
    AllOf("PSS_GOODS"),
};
// clang-format on

} // namespace

// clang-format off
const TableSpec kPssGoodsTable = {"PSS_GOODS", "", "商品信息表", "table", "", kPssGoodsColumns};
const TableSpec kPssGoodsStockTable = {"PSS_GOODS_STOCK", "pss_stock_mg", "库存信息", "table", "ui_table", kPssGoodsStockColumns};
const TableSpec kPssModifyListTable = {"PSS_MODIFY_LIST", "pss_modify_list", "库存修改信息表", "table", "ui_table", kPssModifyListColumns};
const UITableRecipe kPssGoodsUITable = {"ui_pss_goods", "PSS_GOODS", "商品信息", "ui_table", "pss_goods_mg",
    kPssGoodsSteps};
const UITableRecipe kPssGoodsStockUITable = {"ui_pss_goods_stock", "PSS_GOODS_STOCK", "库存信息", "", "",
    kPssGoodsStockSteps};
const UITableRecipe kPssGoodsStockWithGoodsUITable = {"ui_table_pss_goods_stock_with_goods", "", "库存信息", "", "",
    kPssGoodsStockWithGoodsSteps};
const UITableRecipe kPssModifyListUITable = {"ui_table_pss_modify_list", "PSS_MODIFY_LIST", "库存修改信息表", "ui_table", "pss_inventory_mg",
    kPssModifyListSteps};
// clang-format on
