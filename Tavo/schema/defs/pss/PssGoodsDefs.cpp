#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The goods and stock of the purchase-sales-stock ledger, and the stock corrections of counts.

namespace
{

// clang-format off
constexpr auto kPssGoodsColumns = JoinColumns({
    {"number", "商品编码", "string", 32, 80},
    {"supplier_name", "供应商名称", "string", 64, 200},
    {"classify_name", "分类", "string", 16, 80},
    {"name", "商品名称", "string", 128, 180},
    {"en_name", "英文名称", "string", 128, 250},
}, kGoodsKindColumns, {
    {"item_volume", "单品体积", "float", 12, 80},
}, kGoodsOriginColumns, {
    {"factory_code", "厂商代码", "string", 32, 80},
}, kSafetyStockColumns, {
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
}, kMadeByAndWhenColumns, {
    {"classify_code", "分类编码", "string", 32, 80},
    {"key", "商品键值", "string", 32, 80},
    {"l", "长", "float", 12, 80},
    {"w", "宽", "float", 12, 80},
    {"h", "高", "float", 12, 80},
});

constexpr auto kPssGoodsStockColumns = JoinColumns({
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
}, kPieceWeightVolumeColumns, {
    {"area", "面积(平米)", "volume", 12, 80},
    {"price_type", "计价方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"p_price", "采购价", "money", 12, 80},
    {"s_price", "销售价", "money", 12, 80},
    {"remark", "备注", "string", 128, 80},
    {"created_time", "创建时间", "datetime", 0, 160},
});

constexpr auto kPssModifyListColumns = JoinColumns({
    {"op_time", "盘点时间", "datetime", 0, 140},
    {"warehouse_name", "仓库名称", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"supplier_name", "供应商", "string", 0, 160},
}, kStockChangeColumns);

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
    kAllOfItsTable};
const UITableRecipe kPssGoodsStockUITable = {"ui_pss_goods_stock", "PSS_GOODS_STOCK", "库存信息", "", "",
    kPssGoodsStockSteps};
const UITableRecipe kPssGoodsStockWithGoodsUITable = {"ui_table_pss_goods_stock_with_goods", "", "库存信息", "", "",
    kPssGoodsStockWithGoodsSteps};
const UITableRecipe kPssModifyListUITable = {"ui_table_pss_modify_list", "PSS_MODIFY_LIST", "库存修改信息表", "ui_table", "pss_inventory_mg",
    kPssModifyListSteps};
// clang-format on
