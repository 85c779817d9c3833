/*
 * Describes goods in two separate shapes: the lines that belong to a waybill, and a master record
 * with dimensions, packing and prices for both sides of a trade. Two TableSpec objects give the
 * column arrays their string names, and three recipes turn them into column sets: the lines alone,
 * the lines joined to their waybill, and the master. The joined set depends on step order, because
 * a name already present is kept over a later one. The two arrays are written out separately, so a
 * column such as goods_name is maintained in each.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/waybill/WaybillSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The goods lines of a waybill, the goods master of the goods information pages, and the
// column sets over them.

namespace
{

// clang-format off
// A list, not a table: it has no data type of its own.
constexpr auto kShippingOrderGoodsListColumns = JoinColumns({
    {"goods_name", "货物名称", "string", 128, 120},
    {"package_name", "包装", "string", 64, 80},
    {"po_number", "订单号", "string", 32, 80},
    {"serial", "物料编码", "string", 64, 100},
    {"packing_code", "装箱码", "string", 64, 80},
}, kGoodsMeasureColumns<80>, {
    {"item_volume", "单品体积", "float", 12, 80},
    {"item_weight", "单品重量", "float", 12, 80},
    {"density", "密度", "float", 12, 80},
    {"goods_remark", "备注", "string", 128, 120},
    {"package_piece", "包装件数", "float", 12, 80},
    {"goods_nature", "货物性质", "string", 32, 80, 0, "goods_nature"},
    {"material", "材料", "string", 32, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"price_type", "计价方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"price", "单价", "float", 12, 80},
    {"weight_price", "重量单价", "price", 12, 80},
    {"volume_price", "体积单价", "price", 12, 80},
    {"freight", "运费", "money", 12, 80},
    {"cost_of_goods", "保价", "money", 12, 80},
    {"pickup_fee", "提货费", "money", 12, 80},
    {"delivery_fee", "送货费", "money", 12, 80},
    {"advanced_fee", "代垫费", "money", 12, 80},
    {"insurance", "保费", "money", 12, 80},
    {"loading_fee", "装卸费", "money", 12, 80},
    {"package_fee", "包装费", "money", 12, 80},
    {"upstairs_fee", "上楼费", "money", 12, 80},
    {"warehouse_in_fee", "进仓费", "money", 12, 80},
    {"mileage", "里程", "float", 12, 80},
    {"pickup_warehouse", "提货仓库", "string", 32, 80},
    {"delivery_warehouse", "收货仓库", "string", 32, 80},
    {"is_add", "加件", "bool", 0, 60},
});

// Pricing and packing twice: for the upstream party, then for the downstream one (r_).
const ColumnSpec kShippingOrderGoodsColumns[] = {
    {"project_name", "项目名称", "string", 64, 100},
    {"customer_name", "客户名称", "string", 64, 120, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"supplier", "供应商", "string", 64, 120, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"supplier_code", "供应商代码", "string", 32, 120},
    {"serial", "物料编码", "string", 64, 100},
    {"goods_name", "名称", "string", 200, 100},
    {"package_name", "包装", "string", 64, 100},
    {"box_type", "箱型", "string", 16, 80},
    {"specification", "规格", "string", 32, 80},
    {"model", "型号", "string", 32, 80},
    {"price_type", "上家计费方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"r_price_type", "下家计费方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"price", "上家单价", "float", 12, 80},
    {"r_price", "下家单价", "price", 12, 80},
    {"length", "上家长(mm)", "float", 12, 60},
    {"width", "上家宽(mm)", "float", 12, 60},
    {"height", "上家高(mm)", "float", 12, 80},
    {"r_length", "下家长(mm)", "float", 12, 80},
    {"r_width", "下家宽(mm)", "float", 12, 80},
    {"r_height", "下家高(mm)", "float", 12, 80},
    {"package_piece", "上家单包件数", "int", 12, 80},
    {"package_weight", "上家单包重量", "weight", 12, 80},
    {"package_volume", "上家单包体积", "volume", 12, 80},
    {"r_package_piece", "下家单包件数", "int", 12, 80},
    {"r_package_weight", "下家单包重量", "weight", 12, 80},
    {"r_package_volume", "下家单包体积", "volume", 12, 80},
    {"item_weight", "上家单品重量", "weight", 12, 80},
    {"r_item_weight", "下家单品重量", "weight", 12, 80},
    {"item_volume", "上家单品体积", "volume", 12, 80},
    {"r_item_volume", "下家单品体积", "volume", 12, 80},
    {"folding_ratio", "上家折叠率", "float", 12, 80},
    {"r_folding_ratio", "下家折叠率", "float", 12, 80},
    {"carrier_name", "承运商", "string", 64, 120, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"origin_address", "起始地", "string", 64, 100},
    {"dest_address", "到货地", "string", 64, 100},
    {"is_disabled", "状态", "bool", 0, 60},
    {"is_verified", "审核", "bool", 0, 60},
    {"created_time", "创建时间", "datetime", 0, 140},
};
// clang-format on

// A waybill column keeps its place when the goods list has the same name (cost_of_goods stays
// "物品价值").
// clang-format off
constexpr auto kShippingOrderGoodsListWithOrderSteps = JoinSteps({
    AllOf("RZ_SHIPPING_ORDER"),
    AllOf("RZ_SHIPPING_ORDER_GOODS_LIST"),
}, kColumnsOf<"RZ_DISTRIBUTION_FEE", "r_total_fee", "r_delivery_fee", "r_transit_fee">);
// clang-format on

const UIStep kShippingOrderGoodsSteps[] = {AllOf("RZ_SHIPPING_ORDER_GOODS")};

} // namespace

// The empty fourth field and "list" in the fifth set this apart from the goods master below, which
// has "table" and an empty string there. The name is still needed: both goods list recipes and the
// AllOf step of the joined set refer to it by this exact string.
const TableSpec kShippingOrderGoodsListTable = {
    "RZ_SHIPPING_ORDER_GOODS_LIST", "", "托运单货物列表", "", "list", kShippingOrderGoodsListColumns};
// Lengths are set per table. goods_name allows 200 here but 128 in the goods lines and in the
// waybill, so code that carries a master name over has to respect the shorter limit.
const TableSpec kShippingOrderGoodsTable = {"RZ_SHIPPING_ORDER_GOODS", "g", "货物信息表", "table", "",
                                            kShippingOrderGoodsColumns};
// Takes the table named in its second field as a whole, so a column added to
// kShippingOrderGoodsListColumns joins this set with no step of its own.
const UITableRecipe kShippingOrderGoodsListUITable = {"ui_table_rz_shipping_order_goods_list",
                                                      "RZ_SHIPPING_ORDER_GOODS_LIST",
                                                      "托运单货物列表",
                                                      "ui_table",
                                                      "rz_s_order_goods_mg",
                                                      kAllOfItsTable};
// The second field names the goods lines although the waybill's columns come first; the column
// order comes from the steps. Both tables define goods_name: the waybill's, 60 wide and centred,
// is taken first, so the goods list's 120 wide one is not used. Swapping the two AllOf steps would
// reverse that for every shared name. The caption equals that of the plain list, so go by the id
// to tell the sets apart.
const UITableRecipe kShippingOrderGoodsListWithOrderUITable = {
    "ui_table_rz_shipping_order_goods_list_with_order",
    "RZ_SHIPPING_ORDER_GOODS_LIST",
    "托运单货物列表",
    "ui_table",
    "",
    kShippingOrderGoodsListWithOrderSteps};
// No table is named in the second field, so the step list has to say where the columns come from.
const UITableRecipe kShippingOrderGoodsUITable = {
    "ui_table_rz_shipping_order_goods", "", "货物信息表", "", "", kShippingOrderGoodsSteps};
