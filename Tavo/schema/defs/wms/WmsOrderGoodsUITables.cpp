#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/wms/WmsStockSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The goods layouts of warehouse orders, the delivery note's goods rows, the fee lines of
// stock-in and stock-out orders, and the stock-in and stock-out order layouts with a money and
// a price column per warehouse fee of the session.

namespace
{

// clang-format off
// The first source of a name wins, so the goods' unit, measures and times stand in for the
// line's; single columns of the orders follow.
constexpr auto kWmsOrderGoodsListSteps = JoinSteps({
    AllOf("WMS_GOODS"),
    AllOf("WMS_ORDER_GOODS_LIST"),
    ColumnOf("WMS_GOODS_STOCK", "in_time"),
    ColumnOf("WMS_ORDER", "note_number"),
    ColumnOf("WMS_ORDER", "contract_number"),
}, kColumnsOf<"WMS_ORDER_IN", "order_number", "owner_name", "container_no", "seal_no">, {
    ColumnOf("WMS_ORDER", "op_time"),
    ColumnOf("WMS_ORDER", "order_type"),
    Own("order_remark", "进出库备注", "string", 120),
});
const UIStep kWmsOrderInOutGoodsListSteps[] = {
    AllOf("WMS_GOODS_STOCK"),
    AllOf("WMS_ORDER_GOODS_LIST"),
    AllOf("WMS_GOODS"),
    AllOf("WMS_ORDER"),
    Own("stock_remark", "库存备注", "string", 120),
    Own("i_number", "入库单号", "string", 80),
    Own("quantity_in", "入库数量", "float", 80),
    Own("quantity_out", "出库数量", "float", 80),
    Own("order_remark", "进出库备注", "string", 120),
};
// A stock-out's time and quantity at the end, as texts and floats of their own, and the remarks.
constexpr UIStep kStockOutTimeSteps[] = {
    Remove("op_time"),
    Own("stock_remark", "库存备注", "string", 120),
    Own("out_time", "出库时间", "string", 80),
    Own("op_time", "出库时间", "string", 80),
    Remove("quantity"),
    Own("quantity", "出库数量", "float", 80),
    Own("order_remark", "进出库备注", "string", 120),
};
// The time and quantity of the stock-in stand at the end as texts and floats of their own.
const UIStep kWmsOrderInGoodsListSteps[] = {
    AllOf("WMS_ORDER_IN"),
    AllOf("WMS_ORDER_GOODS_LIST"),
    AllOf("WMS_GOODS"),
    Remove("op_time"),
    Own("in_time", "入库时间", "string", 80),
    Own("op_time", "入库时间", "string", 80),
    Remove("quantity"),
    Own("quantity", "入库数量", "float", 80),
    Own("r_quantity", "剩余数量", "float", 80),
    Own("order_remark", "进出库备注", "string", 120),
};
constexpr auto kWmsOrderOutGoodsListSteps = JoinSteps({
    AllOf("WMS_GOODS_STOCK"),
    AllOf("WMS_ORDER_OUT"),
    AllOf("WMS_ORDER_GOODS_LIST"),
    AllOf("WMS_GOODS"),
    ColumnOf("WMS_ORDER_IN", "owner_name"),
    ColumnOf("WMS_ORDER_IN", "seal_no"),
    Own("i_number", "入库单号", "string", 80),
    Own("i_order_number", "入订单号", "string", 80),
    Own("i_container_no", "入集装箱号", "string", 80),
}, kStockOutTimeSteps);
// The fee page reads the order's own total_fee and monthly; the state and the order type are
// lookups of the layout's own columns only, so a table's column never takes them on.
const UIStep kWmsOrderFeeListSteps[] = {
    AllOf("WMS_GOODS"),
    AllOf("WMS_ORDER_OUT"),
    AllOf("WMS_ORDER_GOODS_LIST"),
    Remove("wms_order_state"),
    Own("total_fee", "费用合计", "money", 80),
    Own("monthly", "月结", "money", 80),
    Own({"wms_order_state", "状态", "string", 0, 80, kFmtCoded, "wms_order_state"}),
    Own({"o_type", "类型", "string", 0, 80, kFmtCoded, "wms_o_type"}),
};
// The delivery note's goods rows, handed to the print engine under a table name that no
// definition registers.
constexpr auto kWmsOrderDelivryGoodsListSteps = JoinSteps({
    AllOf("WMS_GOODS_STOCK"),
    AllOf("WMS_ORDER_GOODS_LIST"),
    AllOf("WMS_GOODS"),
    AllOf("WMS_ORDER"),
}, kStockOutTimeSteps);
// The consignee columns of a stock-in show who sent the goods.
constexpr auto kWmsOrderInSteps = JoinSteps({
    AllOf("WMS_ORDER_IN"),
    Own("is_inspected", "已验货", "bool", 60),
    Own("is_putaway", "已上架", "bool", 60),
    Own("goods_number", "商品编码", "string", 140),
    Own("goods_name", "商品名称", "string", 140),
    ColumnOf("WMS_GOODS", "model"),
}, kColumnsOf<"WMS_ORDER_GOODS_LIST", "in_name", "batch", "number_1", "quantity">, {
    Remove("consignee_name"),
    Remove("consignee_contact"),
    Remove("consignee_phone"),
    Remove("consignee_address"),
    Own({"consignee_name", "发货单位", "string", 64, 120}),
    Own({"consignee_phone", "发货人电话", "string", 32, 120}),
    Own({"consignee_contact", "发货联系人", "string", 32, 80}),
    Own({"consignee_address", "发货地址", "string", 128, 120}),
    Own("goods_remark", "货品备注", "string", 160),
    Own("factory", "生产厂商", "string", 140),
});
constexpr auto kWmsOrderOutSteps = JoinSteps({
    AllOf("WMS_ORDER_OUT"),
    Own("is_picked", "已拣货", "bool", 60),
    Own("is_loaded", "已装车", "bool", 60),
    Own("goods_number", "商品编码", "string", 140),
    Own("goods_name", "商品名称", "string", 140),
    Own("goods_remark", "货品备注", "string", 160),
    ColumnOf("WMS_GOODS", "model"),
}, kColumnsOf<"WMS_ORDER_GOODS_LIST", "in_name", "batch", "number_1", "picked_quantity">);
// clang-format on

} // namespace

// Warehouse fees are the fee names of fee type "3".
constexpr const char* kWarehouseFeeTypes[] = {"3"};

const UITableRecipe kWmsOrderGoodsListUITable = {
    "ui_table_wms_order_goods_list", "WMS_ORDER_GOODS_LIST", "进出库单货物信息", "ui_table", "",
    kWmsOrderGoodsListSteps};
const UITableRecipe kWmsOrderInOutGoodsListUITable = {"ui_table_wms_order_in_out_goods_list",
                                                      "WMS_ORDER_GOODS_LIST",
                                                      "进出库单货物列表",
                                                      "",
                                                      "",
                                                      kWmsOrderInOutGoodsListSteps};
const UITableRecipe kWmsOrderInGoodsListUITable = {
    "ui_table_wms_order_in_goods_list", "WMS_ORDER_IN_GOODS_LIST", "入库单货物信息", "", "",
    kWmsOrderInGoodsListSteps};
const UITableRecipe kWmsOrderOutGoodsListUITable = {
    "ui_table_wms_order_out_goods_list", "WMS_ORDER_OUT_GOODS_LIST", "出库单货物列表", "", "",
    kWmsOrderOutGoodsListSteps};
const UITableRecipe kWmsOrderFeeListUITable = {"ui_table_wms_order_fee_list", "", "进出库费用信息", "", "",
                                               kWmsOrderFeeListSteps};
const UITableRecipe kWmsOrderDelivryGoodsListUITable = {
    "ui_table_wms_order_delivry_goods_list", "WMS_ORDER_DELIVERY_GOODS_LIST", "仓储送货单货物列表", "", "",
    kWmsOrderDelivryGoodsListSteps};
const UITableRecipe kWmsOrderInUITable = {"ui_table_wms_order_in", "", "入库信息表", "ui_table", "",
                                          kWmsOrderInSteps};
const UITableRecipe kWmsOrderOutUITable = {"ui_table_wms_order_out", "", "出库信息表", "ui_table", "",
                                           kWmsOrderOutSteps};

void CTableContainer::DefineWMSOrderInUITable()
{
    UITableDef* uiTable = BuildUITable(kWmsOrderInUITable);
    uiTable->table_privilege_code = "kid_order_in_mg_table";
    AddFeeNameColumns(uiTable, kWarehouseFeeTypes);
}

void CTableContainer::DefineWMSOrderOutUITable()
{
    UITableDef* uiTable = BuildUITable(kWmsOrderOutUITable);
    uiTable->table_privilege_code = "kid_order_out_mg_table";
    AddFeeNameColumns(uiTable, kWarehouseFeeTypes);
}
