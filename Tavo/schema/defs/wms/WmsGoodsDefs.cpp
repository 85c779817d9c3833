#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/wms/WmsStockSchema.h"
#include "Tavo/schema/registry/ColumnMarks.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The goods master with its prices and classes, and the front warehouses with their stock.

namespace
{

// clang-format off
// One SKU of one customer. Its code, name, maker's code and customer code are scan columns;
// the picture links are plain texts of 255.
constexpr auto kWmsGoodsColumns = JoinColumns({
    WithFmt2({"number", "商品编码", "string", 32, 80}, kFmt2ScanColumn),
    {"update_count", "修改", "int", 12, 40},
    {"customer_name", "所属客户", "string", 64, 200},
    {"customer_short", "客户简称", "string", 32, 140},
    KeyedBy({"classify_name", "分类", "string", 16, 80}, "code", "name"),
    WithFmt2({"name", "商品名称", "string", 128, 180}, kFmt2ScanColumn),
    {"en_name", "英文名称", "string", 128, 250},
    {"abc", "ABC", "string", 4, 60},
    {"pic_count", "照片", "int", 12, 50},
}, kGoodsKindColumns, kGoodsItemMeasureColumns, {
    {"density", "密度", "float", 12, 80},
    {"is_dangerous", "危险品", "bool", 0, 80},
    {"flash_point", "闪点", "float", 12, 80},
    {"pp_num", "每托数量", "float", 12, 80},
}, kGoodsOriginColumns, {
    WithFmt2({"factory_code", "厂商代码", "string", 32, 80}, kFmt2ScanColumn),
    {"material_type", "物料类型", "string", 32, 80},
    {"quality_period", "保质期(天)", "int", 12, 80},
}, kSafetyStockColumns, {
    {"qty_dp", "默认采购数量", "float", 12, 80},
    {"expires_remind", "保质过期提醒", "string", 1, 80, kFmtCoded, "expires_remind"},
    {"expires", "过期提醒提前天数", "int", 12, 80},
    {"min_rp_stock", "最小库存", "float", 12, 80},
    {"is_auto_rp", "自动补货", "bool", 0, 80},
    {"descr", "描述", "string", 128, 120},
    {"warehouse_charge_type", "计费方式", "string", 32, 80, kFmtCoded, "warehouse_charge_type"},
    {"storage_tax_rate", "税率", "string", 32, 80, kFmtCoded, "tax_rate"},
    {"storage_price", "仓储费单价", "price", 12, 80},
    {"p_price", "采购价", "price", 12, 80},
    {"s_price", "销售价", "price", 12, 80},
    {"supplier_name", "供应商名称", "string", 64, 200},
    {"remark", "备注", "string", 128, 120},
    {"deleted_time", "删除时间", "datetime", 0, 120},
    {"package_unit", "包装单位", "string", 16, 80},
    {"piece_unit", "件数单位", "string", 16, 80},
    {"weight_unit", "重量单位", "string", 16, 80, kFmtCoded, "weight"},
    {"volume_unit", "体积单位", "string", 16, 80, kFmtCoded, "volume"},
    {"area_unit", "面积单位", "string", 16, 80, kFmtCoded, "area"},
    {"length_unit", "长度单位", "string", 16, 80, kFmtCoded, "length"},
    {"package_dimension", "包装尺寸", "string", 64, 80},
    {"package_piece", "包装件数", "float", 12, 80},
    {"package_weight", "包装重量", "float", 12, 80},
    {"package_volume", "包装体积", "float", 12, 80},
    {"package_tare", "包装皮重", "float", 12, 80},
    {"py", "拼音缩写", "string", 32, 80},
}, kMadeByColumns, {
    {"update_time", "更新时间", "datetime", 0, 140},
    {"update_name", "更新操作", "string", 0, 80},
    {"off_time", "下架时间", "datetime", 0, 140},
    {"off_name", "下架操作", "string", 0, 80},
    {"hold_time", "冻结时间", "datetime", 0, 140},
    {"hold_name", "冻结操作", "string", 0, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"pic_url", "原始图片", "string", 255, 60},
    {"thum_url", "缩略图", "string", 255, 60},
    WithFmt2({"customer_code", "客户编码", "string", 32, 80}, kFmt2ScanColumn),
    {"classify_code", "分类编码", "string", 32, 80},
    {"key", "商品键值", "string", 32, 80},
    {"l", "长(cm)", "float", 12, 80},
    {"w", "宽(cm)", "float", 12, 80},
    {"h", "高(cm)", "float", 12, 80},
    {"p_l", "包装长(cm)", "float", 12, 80},
    {"p_w", "包装宽(cm)", "float", 12, 80},
    {"p_h", "包装高(cm)", "float", 12, 80},
});

// Both prices take the numeric rule like every other money column.
const ColumnSpec kWmsGoodsPriceColumns[] = {
    {"purchase_price", "采购价格", "money", 12, 80},
    {"selling_price", "销售价格", "money", 12, 80},
};

const ColumnSpec kWmsGoodsClassifyColumns[] = {
    {"code", "代码", "string", 4, 80},
    {"name", "名称", "string", 32, 160},
    {"level", "等级", "int", 12, 60},
};

const ColumnSpec kWmsFrontColumns[] = {
    {"front_number", "编码", "string", 16, 80},
    {"front_name", "名称", "string", 32, 80},
    {"head", "负责人", "string", 16, 80},
    {"address", "地址", "string", 64, 80},
    {"remark", "备注", "string", 128, 120},
    {"lat", "纬度", "string", 16, 120},
    {"lng", "经度", "string", 16, 120},
    {"created_time", "创建时间", "datetime", 0, 160},
};

// The expiry date is marked by the row's expiry_date_delta and expiry_date_cancel fields.
const ColumnSpec kWmsFrontStockColumns[] = {
    {"front_number", "前置仓编码", "string", 64, 180},
    {"front_name", "前置仓名称", "string", 32, 80},
    {"stock", "库存", "float", 12, 80},
    {"unit", "单位", "string", 16, 60},
    {"in_days", "在库天数", "int", 12, 60},
    {"batch", "批号", "string", 32, 80},
    {"grade", "等级", "string", 16, 80},
    {"production_date", "生产日期", "date", 0, 120},
    {"expiry_date", "过期日期", "date", 0, 120, kFmtDueDate},
    {"in_time", "入库时间", "datetime", 0, 120},
    {"trace_code", "SN码", "string", 128, 80},
    {"remark", "备注", "string", 128, 120},
};
// clang-format on

const UIStep kWmsGoodsSteps[] = {
    AllOf("WMS_GOODS"),
    AllOf("WMS_GOODS_PRICE"),
    Own("stock", "库存", "float", 80),
};
const UIStep kWmsGoodsClassifySteps[] = {AllOf("WMS_GOODS_CLASSIFY")};
const UIStep kWmsFrontSteps[] = {AllOf("WMS_FRONT")};
// The stock line's unit, grade and remark stand in for the goods' own.
const UIStep kWmsFrontStockWithGoodsSteps[] = {AllOf("WMS_FRONT_STOCK"), AllOf("WMS_GOODS")};

} // namespace

// Offered in the layout manager although it has no alias to name the right that admits it.
const TableSpec kWmsGoodsTable = {"WMS_GOODS", "", "商品信息表", "table", "", kWmsGoodsColumns, 0x80000000};
const TableSpec kWmsGoodsPriceTable = {"WMS_GOODS_PRICE", "", "商品价格信息表",
                                       "table",           "", kWmsGoodsPriceColumns};
const UITableRecipe kWmsGoodsUITable = {"ui_table_wms_goods", "WMS_GOODS",    "商品信息",
                                        "ui_table",           "wms_goods_mg", kWmsGoodsSteps};
const TableSpec kWmsGoodsClassifyTable = {"WMS_GOODS_CLASSIFY",    "c", "货品分类表", "table", "",
                                          kWmsGoodsClassifyColumns};
const UITableRecipe kWmsGoodsClassifyUITable = {"ui_wms_goods_classify", "", "货品分类表", "", "",
                                                kWmsGoodsClassifySteps};

const TableSpec kWmsFrontTable = {"WMS_FRONT", "o", "前置仓信息表", "table", "", kWmsFrontColumns};
const TableSpec kWmsFrontStockTable = {"WMS_FRONT_STOCK", "",      "前置仓库存信息表",
                                       "table",           "table", kWmsFrontStockColumns};
const UITableRecipe kWmsFrontUITable = {"ui_table_wms_front", "", "前置仓信息表", "", "", kWmsFrontSteps};
const UITableRecipe kWmsFrontStockUITable = {
    "ui_table_wms_front_stock", "WMS_FRONT_STOCK", "前置仓库存信息", "ui_table", "", kAllOfItsTable};
const UITableRecipe kWmsFrontStockWithGoodsUITable = {
    "ui_table_wms_front_stock_with_goods", "", "库存信息", "", "", kWmsFrontStockWithGoodsSteps};
