/*
 * Describes pallet operations, purchase and sales orders and their statements as constant data,
 * and adds four CTableContainer members for what plain data can't settle. Column lists feed table
 * specs; step lists, which name their tables by string, feed layout recipes, so a renamed table
 * must be renamed in the steps too. The specs and recipes in the unnamed namespace are reached
 * only through those members, which register or build them and then add or change columns. The
 * others are declared in WmsOrderSchema.h for use elsewhere.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/wms/WmsOrderSchema.h"
#include "Tavo/schema/registry/ColumnMarks.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/SessionInfo.h"
#include "Tavo/schema/registry/TableData.h"

// Pallet operations; the warehouse's purchase and sales orders with their goods lines; and the
// purchase and sales statements over them.

namespace
{

// clang-format off
constexpr auto kWmsPalletOpColumns = JoinColumns({
    {"op_date", "操作日期", "date", 0, 100},
    KeyedBy({"warehouse_name", "仓库名称", "string", 32, 80}, "id", "name"),
    {"order_number", "进出库单号", "string", 32, 100},
    {"op_type", "操作类型", "string", 16, 80, kFmtCoded | kFmtReadOnly, "pallet_op_type"},
    {"quantity", "数量", "int", 12, 60},
}, kMadeByColumns, {
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// The purchase order: its head, then the party it buys for or from, then its tail.
const ColumnSpec kWmsPurchaseOrderHeadColumns[] = {
    {"po_number", "采购单号", "string", 16, 80},
    {"po_time", "订单日期", "datetime", 0, 140},
    {"delivery_time", "交货日期", "datetime", 0, 140},
    {"delivery_type", "送货方式", "string", 16, 80, kFmtCoded, "wms_delivery_type"},
    {"wms_purchase_order_state", "状态", "string", 64, 60, kFmtCoded, "wms_purchase_order_state"},
};
// origin_number is the one name this list shares with the supplier list, under a different caption
// in each. Code that reads another party column of a purchase order depends on which edition
// registered the table.
const ColumnSpec kWmsPurchaseOrderCustomerColumns[] = {
    {"customer_name", "客户名称", "string", 64, 160},
    {"customer_contact", "客户联系人", "string", 32, 80},
    {"customer_phone", "客户电话", "string", 32, 100},
    {"customer_address", "客户地址", "string", 64, 160},
    {"origin_number", "客户单号", "string", 16, 80},
};
// Four columns against the customer list's five, as there is no address here. The columns appended
// after the party therefore stand one place earlier in this variant.
const ColumnSpec kWmsPurchaseOrderSupplierColumns[] = {
    {"supplier_name", "供应商", "string", 64, 160},
    {"supplier_contact", "供应商联系人", "string", 32, 80},
    {"supplier_phone", "供应商电话", "string", 32, 100},
    {"origin_number", "供应商单号", "string", 16, 80},
};
// Kept apart from the head because the party's columns go between the two. A column added here
// follows the party in both variants.
constexpr auto kWmsPurchaseOrderTailColumns = JoinColumns({
    {"total_fee", "合计金额", "money", 12, 80},
    {"remark", "备注", "string", 128, 120},
}, kMadeByColumns, {
    {"in_order_number", "入库单号", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// price and subtotal are typed money, which is what lets them join the purchase statement layout
// as money columns. Retyping one as float would take it out of that group. quantity and
// bulk_quantity accept fractions, while package_quantity counts whole boxes.
constexpr auto kWmsPurchaseOrderGoodsListColumns = JoinColumns({
    {"number", "商品编码", "string", 32, 80},
    {"grade", "等级", "string", 16, 80},
    {"package_quantity", "采箱数", "int", 12, 60},
    {"bulk_quantity", "采散数", "float", 12, 80},
    {"quantity", "采数量", "float", 12, 80},
    {"package_unit", "包装单位", "string", 16, 60},
}, kPieceWeightVolumeColumns, {
    {"price", "单价", "money", 12, 80},
    {"subtotal", "小计", "money", 12, 80},
    {"pic_thumb", "图片", "string", 255, 80},
    {"remark", "备注", "string", 128, 80},
    {"created_time", "创建时间", "datetime", 0, 160},
});

// The purchase and the sales statement share their columns; the sales remark is shorter.
constexpr auto kWmsStatementColumns = JoinColumns({
    {"begin_end_date", "起止日期", "string", 0, 220},
}, kStatementPeriodColumns, {
    {"number", "对账单号", "string", 16, 80},
    {"statement_state", "对账", "string", 16, 40, kFmtCoded, "statement_state"},
    KeyedBy({"customer_name", "客户名称", "string", 64, 160}, nullptr, "name"),
    {"customer_phone", "客户电话", "string", 32, 140},
    {"total_orders", "总票数", "int", 12, 70},
    {"receivable", "应收金额", "money", 12, 80},
    {"v_receivable", "应收已核", "money", 12, 80},
    {"taxes", "税费", "money", 12, 80},
    {"v_taxes", "税费已核", "money", 12, 80},
    {"pay_limit_date", "付款期限", "date", 24, 80},
    {"bad_debt", "坏账", "money", 12, 80},
    {"verifier", "审核人", "string", 16, 60},
    {"is_closed", "结清", "bool", 0, 40},
    {"closed_name", "结清人", "string", 32, 60},
    {"closed_date", "结清日期", "date", 32, 120},
    {"closed_remark", "结清备注", "string", 0, 120},
    {"tax_rate", "税率", "string", 16, 40, kFmtCoded, "tax_rate"},
    {"tax_value", "含税费额", "money", 12, 80},
    {"is_taxes_closed", "税款结清", "bool", 0, 40},
    {"taxes_closed_name", "税款结清人", "string", 32, 60},
    {"taxes_closed_date", "税款结清日期", "date", 32, 120},
    {"taxes_closed_remark", "税款结清备注", "string", 0, 120},
    {"remark", "备注", "string", 255, 120},
}, kMadeByAndWhenColumns);
// Both statement item tables use this list, so a column added here reaches the purchase and the
// sales side. It spells out only ssi_type; the item layouts take the other columns of a row from
// the order table.
const ColumnSpec kWmsStatementItemColumns[] = {
    {"ssi_type", "类型", "string", 16, 40, kFmtCoded, "ssi_type"},
};

// customer_name has length 32 here, against 64 in the purchase order's customer columns and in the
// statements. Code that copies a name between them has to mind the shorter limit.
constexpr auto kWmsSalesOrderColumns = JoinColumns({
    {"wave_number", "波次号", "string", 16, 60},
    {"so_number", "销售单号", "string", 16, 60},
    {"po_time", "订单日期", "datetime", 0, 120},
    {"customer_name", "客户名称", "string", 32, 120},
    {"origin_number", "客户单号", "string", 16, 60},
    {"oo_number", "出库单号", "string", 16, 60},
    {"wms_sales_order_state", "状态", "string", 0, 60, kFmtCoded, "wms_sales_order_state"},
    {"delivery_type", "送货方式", "string", 16, 80, kFmtCoded, "wms_delivery_type"},
}, kConsigneeColumns, kMadeByColumns, {
    {"supply_time", "交货日期", "datetime", 0, 160},
    {"signed_date", "签收日期", "datetime", 0, 160},
    {"signed_name", "签收人", "string", 32, 0},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
});
// r_quantity is the quantity already shipped: with quantity 100 and r_quantity 30, 70 are still to
// go. The same name means the quantity already taken in on receiving lines and the quantity left
// over in the stock-in goods layout, so read it by its table.
const ColumnSpec kWmsSalesOrderGoodsListColumns[] = {
    {"package_quantity", "箱数", "int", 12, 60},
    {"bulk_quantity", "散数", "float", 12, 0},
    {"quantity", "数量", "float", 12, 60},
    {"batch", "批号", "string", 32, 0},
    {"remark", "备注", "string", 128, 120},
    {"r_quantity", "已出数量", "float", 12, 60},
    {"piece", "件数", "float", 12, 60},
    {"weight", "重量", "weight", 12, 80},
    {"volume", "体积", "float", 12, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};
// clang-format on

const UIStep kWmsPalletOpSteps[] = {AllOf("WMS_PALLET_OP")};
// Both tables have remark and created_time, and the first source of a name wins, so the layout
// shows those of the order. With the steps swapped it would show the line's, whose remark is 80
// wide instead of 120.
const UIStep kWmsPurchaseOrderSteps[] = {AllOf("WMS_PURCHASE_ORDER"), AllOf("WMS_PURCHASE_ORDER_GOODS_LIST")};
// The line comes first so that its own values stand where the goods table has a column of the same
// name; the goods table then fills in what the line lacks.
const UIStep kWmsPurchaseOrderGoodsListSteps[] = {AllOf("WMS_PURCHASE_ORDER_GOODS_LIST"), AllOf("WMS_GOODS")};
const UIStep kWmsPurchaseStatementSteps[] = {AllOf("WMS_PURCHASE_STATEMENT"),
                                             AllOf("WMS_PURCHASE_STATEMENT_ITEM")};
// The order's columns depend on the edition, so this layout carries either the supplier or the
// customer columns without any change here. The item table then contributes ssi_type.
const UIStep kWmsPurchaseStatementItemSteps[] = {AllOf("WMS_PURCHASE_ORDER"),
                                                 AllOf("WMS_PURCHASE_STATEMENT_ITEM")};
const UIStep kWmsSalesStatementSteps[] = {AllOf("WMS_SALES_STATEMENT"), AllOf("WMS_SALES_STATEMENT_ITEM")};
const UIStep kWmsSalesStatementItemSteps[] = {AllOf("WMS_SALES_ORDER"), AllOf("WMS_SALES_STATEMENT_ITEM")};
const UIStep kWmsSalesOrderSteps[] = {AllOf("WMS_SALES_ORDER"), AllOf("WMS_SALES_ORDER_GOODS_LIST")};
// The goods come first here, the reverse of the purchase lines: where both tables have a name, the
// goods' column is the one shown. Swapping the steps to match the purchase side would change
// captions and widths.
const UIStep kWmsSalesOrderGoodsListSteps[] = {AllOf("WMS_GOODS"), AllOf("WMS_SALES_ORDER_GOODS_LIST")};

// Holds the head columns only. DefineWmsPurchaseOrderTable appends the party and the tail, so
// registering this spec by itself would give a table without total_fee, remark or the party.
const TableSpec kWmsPurchaseOrderTable = {"WMS_PURCHASE_ORDER", "wms_purchase_order_mg",
                                          "采购订单",           "table",
                                          "ui_table",           kWmsPurchaseOrderHeadColumns};
// Takes the shared statement columns, whose remark has length 255; DefineWmsSalesStatementTable
// shortens it once the table is registered.
const TableSpec kWmsSalesStatementTable = {"WMS_SALES_STATEMENT", "b", "客户对账单", "table", "",
                                           kWmsStatementColumns};
// Local because building it is only half the work: the money columns of the goods lines are added
// to the built layout afterwards.
const UITableRecipe kWmsPurchaseStatementUITable = {
    "ui_table_wms_purchase_statement", "WMS_PURCHASE_STATEMENT",  "客户对账", "ui_table",
    "rz_s_order_statement_mg",         kWmsPurchaseStatementSteps};
const UITableRecipe kWmsSalesStatementUITable = {
    "ui_table_wms_sales_statement", "WMS_SALES_STATEMENT",  "客户对账", "ui_table",
    "rz_s_order_statement_mg",      kWmsSalesStatementSteps};

} // namespace

// A const object at namespace scope is private to its source file unless an extern declaration
// comes first, so including WmsOrderSchema.h is what makes this and the following definitions
// linkable from elsewhere.
const TableSpec kWmsPalletOpTable = {"WMS_PALLET_OP", "", "托盘操作记录", "table", "", kWmsPalletOpColumns};
const UITableRecipe kWmsPalletOpUITable = {
    "ui_table_wms_pallet_op", "", "托盘操作记录", "ui_table", "wms_pallet_mg", kWmsPalletOpSteps};

const TableSpec kWmsPurchaseOrderGoodsListTable = {
    "WMS_PURCHASE_ORDER_GOODS_LIST",  "wms_purchase_order_mg", "采购订单货物列表", "table", "ui_table",
    kWmsPurchaseOrderGoodsListColumns};
const UITableRecipe kWmsPurchaseOrderUITable = {
    "ui_table_wms_purchase_order", "WMS_PURCHASE_ORDER",  "采购订单", "ui_table",
    "wms_purchase_order_mg",       kWmsPurchaseOrderSteps};
const UITableRecipe kWmsPurchaseOrderGoodsListUITable = {
    "ui_table_wms_purchase_order_goods_list", "WMS_PURCHASE_ORDER_GOODS_LIST", "采购单商品信息", "", "",
    kWmsPurchaseOrderGoodsListSteps};
// A second purchase order under the same name: it would take the columns of local definitions
// named like the purchase layouts, and there are none. Lookups by name find the first.
const TableSpec kWmsPurchaseOrderSecondTable = {"WMS_PURCHASE_ORDER", "", "采购订单"};

// Registered as it stands, with no member to adjust it, so its remark keeps length 255.
const TableSpec kWmsPurchaseStatementTable = {"WMS_PURCHASE_STATEMENT", "b", "客户对账单", "table", "",
                                              kWmsStatementColumns};
const TableSpec kWmsPurchaseStatementItemTable = {
    "WMS_PURCHASE_STATEMENT_ITEM", "r", "客户对账单运单关联表", "table", "", kWmsStatementItemColumns};
const UITableRecipe kWmsPurchaseStatementItemUITable = {
    "ui_table_wms_purchase_statement_item", "", "客户对账明细", "", "", kWmsPurchaseStatementItemSteps};
const TableSpec kWmsSalesStatementItemTable = {
    "WMS_SALES_STATEMENT_ITEM", "r", "客户对账单运单关联表", "table", "", kWmsStatementItemColumns};
const UITableRecipe kWmsSalesStatementItemUITable = {
    "ui_table_wms_sales_statement_item", "", "客户对账运单列表", "", "", kWmsSalesStatementItemSteps};

const TableSpec kWmsSalesOrderTable = {"WMS_SALES_ORDER", "wms_sales_order_mg", "销售订单",
                                       "table",           "ui_table",           kWmsSalesOrderColumns};
const TableSpec kWmsSalesOrderGoodsListTable = {
    "WMS_SALES_ORDER_GOODS_LIST",  "wms_sales_order_mg", "销售订单商品列表", "table", "ui_table",
    kWmsSalesOrderGoodsListColumns};
const UITableRecipe kWmsSalesOrderUITable = {
    "ui_table_wms_sales_order", "WMS_SALES_ORDER",  "销售订单", "ui_table",
    "wms_sales_order_mg",       kWmsSalesOrderSteps};
const UITableRecipe kWmsSalesOrderGoodsListUITable = {
    "ui_table_wms_sales_order_goods_list", "WMS_SALES_ORDER_GOODS_LIST", "销售订单货物列表", "", "",
    kWmsSalesOrderGoodsListSteps};

// The purchase-sales-stock edition buys from suppliers; every other edition, and a load with
// no session, receives goods for a customer.
void CTableContainer::DefineWmsPurchaseOrderTable()
{
    // The spec brings the head columns; the returned item is what the party and tail are appended
    // to, so the registration has to come first.
    CControlItem* table = RegisterTable(kWmsPurchaseOrderTable);
    // The null test must stay on the left: && stops there when no session exists, GetEdition isn't
    // called, and the customer columns are used.
    const bool supplierEdition = m_pSession != nullptr && m_pSession->GetEdition() == "PSI";
    // With suppliers, total_fee is the tenth column (5 head, 4 party, then the tail); with
    // customers it is the eleventh. Find columns by name, not by position.
    if (supplierEdition)
        AppendColumns(table, kWmsPurchaseOrderSupplierColumns);
    else
        AppendColumns(table, kWmsPurchaseOrderCustomerColumns);
    AppendColumns(table, kWmsPurchaseOrderTailColumns);
}

// Registers the shared columns, then changes the one that differs on the registered table.
// kWmsStatementColumns is constexpr and stays as it is, so the purchase statement isn't affected.
void CTableContainer::DefineWmsSalesStatementTable()
{
    CControlItem* table = RegisterTable(kWmsSalesStatementTable);
    // Relies on kWmsStatementColumns having a remark column, since the result is used at once; a
    // rename there has to be made here too.
    table->FindItemSz("remark")->length = 128;
}

// The statement layouts end with the money columns of the goods lines, captioned or not.
void CTableContainer::DefineWmsPurchaseStatementUiTable()
{
    // The inner call runs first and yields the finished layout, which puts the money columns last.
    // The goods table is passed by name because the layout's own steps take nothing from it.
    AddMoneyColumns(BuildUITable(kWmsPurchaseStatementUITable), "WMS_PURCHASE_ORDER_GOODS_LIST");
}

void CTableContainer::DefineWmsSalesStatementUiTable()
{
    AddMoneyColumns(BuildUITable(kWmsSalesStatementUITable), "WMS_SALES_ORDER_GOODS_LIST");
}
