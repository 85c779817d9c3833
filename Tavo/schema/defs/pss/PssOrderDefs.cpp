#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Purchase orders (also the stock-in documents) and sales orders (also the stock-out
// documents) of the purchase-sales-stock ledger, with their goods lines. The layout page
// lists these four tables under their module keys.

namespace
{

// clang-format off
constexpr auto kPssPOrderColumns = JoinColumns({
    {"order_number", "单号", "string", 16, 80},
    {"i_type", "入库类型", "string", 16, 80, kFmtCoded, "pss_i_type"},
    {"making_time", "制单日期", "datetime", 0, 120},
    {"p_in_time", "计划入库时间", "datetime", 0, 120},
    {"in_time", "入库时间", "datetime", 0, 120},
    {"pss_state", "状态", "string", 16, 80, kFmtCoded, "pss_p_state"},
    {"warehouse_name", "仓库", "string", 32, 80},
    {"supplier_name", "供应商", "string", 64, 160},
    {"supplier_contact", "供应商联系人", "string", 32, 80},
    {"supplier_phone", "供应商电话", "string", 32, 100},
    {"carrier_name", "承运商", "string", 64, 120},
}, kVehicleDriverColumns, {
    {"freight_fee", "运费", "money", 12, 80},
    {"stevedore", "装卸工", "string", 0, 60},
    {"unloading_fee", "卸货费", "money", 12, 80},
    {"is_freight_share", "运费分摊", "bool", 0, 80},
    {"is_unloading_share", "卸货费分摊", "bool", 0, 80},
    {"returner", "返还人", "string", 32, 80},
    {"total_fee", "入库金额", "money", 12, 80},
    {"p_total_fee", "采购金额", "money", 12, 80},
    {"remark", "备注", "string", 128, 120},
}, kMadeByAndWhenColumns);

constexpr auto kPssPOrderGoodsListColumns = JoinColumns({
    {"number", "商品编码", "string", 32, 80},
    {"grade", "等级", "string", 16, 60},
    {"package_p_quantity", "采箱数", "int", 12, 60},
    {"bulk_p_quantity", "采散数", "float", 12, 80},
    {"p_quantity", "采数量", "float", 12, 80},
    {"p_l", "采购长", "float", 12, 80},
    {"p_w", "采购宽", "float", 12, 80},
    {"p_h", "采购高", "float", 12, 80},
    {"p_area", "采购面积", "volume", 12, 80},
    {"package_quantity", "入箱数", "int", 12, 60},
    {"bulk_quantity", "入散数", "float", 12, 80},
    {"quantity", "入数量", "float", 12, 80},
    {"lc", "库位", "string", 16, 80},
    {"batch", "批号", "string", 32, 120},
    {"production_date", "生产日期", "date", 0, 100},
    {"expiry_date", "过期日期", "date", 0, 100},
    {"package_unit", "包装单位", "string", 16, 60},
    {"l", "入库长", "float", 12, 80},
    {"w", "入库宽", "float", 12, 80},
    {"h", "入库高", "float", 12, 80},
}, kPieceWeightVolumeColumns, {
    {"area", "入库面积", "volume", 12, 80},
    {"price_type", "计价方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"p_price", "采购价", "money", 12, 80},
    {"s_price", "销售价", "money", 12, 80},
    {"subtotal", "小计(入库)", "money", 12, 80},
    {"p_subtotal", "小计(采购)", "money", 12, 80},
    {"item_freight", "单品运费", "money", 12, 80},
    {"item_unloading", "单品卸货费", "money", 12, 80},
    {"in_time", "入库时间", "datetime", 0, 160},
    {"remark", "备注", "string", 128, 80},
    {"created_time", "创建时间", "datetime", 0, 160},
});

constexpr auto kPssSOrderColumns = JoinColumns({
    {"order_number", "单号", "string", 16, 80},
    {"o_type", "出库类型", "string", 16, 80, kFmtCoded, "pss_o_type"},
    {"making_time", "制单日期", "datetime", 0, 120},
    {"p_out_time", "计划出库时间", "datetime", 0, 120},
    {"out_time", "出库时间", "datetime", 0, 120},
    {"pss_state", "状态", "string", 16, 80, kFmtCoded, "pss_s_state"},
    {"warehouse_name", "仓库", "string", 32, 80},
    {"customer_name", "客户名称", "string", 64, 160},
    {"receiver", "领用人", "string", 32, 80},
    {"consignee_name", "收货单位", "string", 64, 160},
    {"consignee_contact", "收货联系人", "string", 32, 80},
    {"consignee_phone", "收货电话", "string", 32, 100},
    {"consignee_address", "收货地址", "string", 64, 250},
    {"carrier_name", "承运商", "string", 64, 120},
}, kVehicleDriverColumns, {
    {"freight_fee", "运费", "money", 12, 80},
    {"stevedore", "装卸工", "string", 0, 60},
    {"loading_fee", "装货费", "money", 12, 80},
    {"is_freight_share", "运费分摊", "bool", 0, 80},
    {"is_loading_share", "装货费分摊", "bool", 0, 80},
    {"total_fee", "合计金额", "money", 12, 80},
    {"remark", "备注", "string", 128, 120},
}, kMadeByAndWhenColumns);

constexpr auto kPssSOrderGoodsListColumns = JoinColumns({
    {"number", "商品编码", "string", 32, 80},
    {"grade", "等级", "string", 16, 60},
    {"package_quantity", "出箱数", "int", 12, 60},
    {"bulk_quantity", "出散数", "float", 12, 80},
    {"quantity", "出数量", "float", 12, 80},
    {"batch", "批号", "string", 32, 120},
    {"production_date", "生产日期", "date", 0, 100},
    {"expiry_date", "过期日期", "date", 0, 100},
    {"l", "出库长", "float", 12, 80},
    {"w", "出库宽", "float", 12, 80},
    {"h", "出库高", "float", 12, 80},
}, kPieceWeightVolumeColumns, {
    {"area", "出库面积", "volume", 12, 80},
    {"price_type", "计价方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"s_price", "销售价", "money", 12, 80},
    {"subtotal", "小计", "money", 12, 80},
    {"item_freight", "单品运费", "money", 12, 80},
    {"item_loading", "单品装货费", "money", 12, 80},
    {"remark", "备注", "string", 128, 80},
    {"created_time", "创建时间", "datetime", 0, 160},
});

const UIStep kPssPOrderSteps[] = {
    AllOf("PSS_P_ORDER"),
    AllOf("PSS_P_ORDER_GOODS_LIST"),
};

const UIStep kPssPOrderGoodsListSteps[] = {
    AllOf("PSS_P_ORDER_GOODS_LIST"),
    AllOf("PSS_GOODS"),
};

const UIStep kPssSOrderSteps[] = {
    AllOf("PSS_S_ORDER"),
    AllOf("PSS_S_ORDER_GOODS_LIST"),
};

// The sales layouts take their goods from the WMS goods and the location from the stock.
const UIStep kPssSOrderGoodsListSteps[] = {
    AllOf("PSS_S_ORDER_GOODS_LIST"),
    AllOf("WMS_GOODS"),
    ColumnOf("PSS_GOODS_STOCK", "lc"),
};

const UIStep kPssPOrderInListSteps[] = {
    AllOf("PSS_P_ORDER_GOODS_LIST"),
    AllOf("PSS_P_ORDER"),
    AllOf("PSS_GOODS"),
};

const UIStep kPssSOrderOutListSteps[] = {
    AllOf("PSS_S_ORDER_GOODS_LIST"),
    AllOf("PSS_S_ORDER"),
    AllOf("WMS_GOODS"),
    ColumnOf("PSS_GOODS_STOCK", "lc"),
};
// clang-format on

} // namespace

// clang-format off
const TableSpec kPssPOrderTable = {"PSS_P_ORDER", "pss_p_order_mg", "采购订单", "table", "ui_table", kPssPOrderColumns, 0x80000000};
const TableSpec kPssPOrderGoodsListTable = {"PSS_P_ORDER_GOODS_LIST", "pss_p_order_mg", "采购订单货物列表", "table", "ui_table", kPssPOrderGoodsListColumns, 0x80000000};
const TableSpec kPssSOrderTable = {"PSS_S_ORDER", "pss_s_order_mg", "销售订单", "table", "ui_table", kPssSOrderColumns, 0x80000000};
const TableSpec kPssSOrderGoodsListTable = {"PSS_S_ORDER_GOODS_LIST", "pss_s_order_mg", "销售订单货物列表", "table", "ui_table", kPssSOrderGoodsListColumns, 0x80000000};
const UITableRecipe kPssPOrderUITable = {"ui_pss_p_order", "PSS_P_ORDER", "采购订单", "ui_table", "pss_p_order_mg",
    kPssPOrderSteps};
const UITableRecipe kPssPOrderGoodsListUITable = {"ui_pss_p_order_goods_list", "PSS_P_ORDER_GOODS_LIST", "采购单商品信息", "", "",
    kPssPOrderGoodsListSteps};
const UITableRecipe kPssSOrderUITable = {"ui_pss_s_order", "PSS_S_ORDER", "销售订单", "ui_table", "pss_s_order_mg",
    kPssSOrderSteps};
const UITableRecipe kPssSOrderGoodsListUITable = {"ui_pss_s_order_goods_list", "PSS_S_ORDER_GOODS_LIST", "销售单商品信息", "", "",
    kPssSOrderGoodsListSteps};
const UITableRecipe kPssPOrderInListUITable = {"ui_pss_p_order_in_list", "PSS_P_ORDER_GOODS_LIST", "采购单商品入库信息", "", "",
    kPssPOrderInListSteps};
const UITableRecipe kPssSOrderOutListUITable = {"ui_pss_s_order_out_list", "PSS_S_ORDER_GOODS_LIST", "销售单商品出库信息", "", "",
    kPssSOrderOutListSteps};
// clang-format on
