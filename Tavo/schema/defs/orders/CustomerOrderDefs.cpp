/*
 * Describes the RZ_ORDER table, registers it, and defines two layouts on top of it. JoinColumns
 * puts the column list together at compile time from literal columns and from runs shared with
 * other tables, such as the freight and charge runs that RZ_ORDER_FEE also uses. kOrderTable wraps
 * that list, and DefineOrder hands it to the container while holding the lock. The two recipes are
 * constants that refer to tables by name, so they do not depend on kOrderTable as an object, but
 * their strings must match the registered names.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"
#include "src/system/Lock.h"

// The customer order of the older order model, its list layout and the profit analysis layout.

namespace
{

// clang-format off
// The goods columns are centred; package_piece has no width and cargo_nature neither width nor
// length; the 28 charge kinds end with their total.
constexpr auto kOrderColumns = JoinColumns({
    {"po_time", "下单时间", "datetime", 0, 100},
    {"accept_date", "受理日期", "date", 0, 100},
    {"update_count", "修改", "int", 12, 40, kFmtNumeric},
    {"number", "订单单号", "string", 32, 80},
    {"s_order_number", "运单单号", "string", 32, 80},
    {"order_type", "订单类型", "string", 16, 80, kFmtCoded, "order_type"},
    {"s_business_type", "业务类型", "string", 16, 80, kFmtCoded, "s_business_type"},
    {"customer_number", "客户单号", "string", 32, 80},
    {"contract_number", "合同编号", "string", 32, 140},
    {"project_name", "项目名称", "string", 128, 160},
    {"project_code", "项目代码", "string", 32, 80},
    {"order_state", "状态", "string", 16, 60, kFmtCoded, "order_state"},
    {"customer_name", "客户名称", "string", 64, 160, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"origin_station", "发站", "string", 64, 120, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"dest_station", "到站", "string", 64, 120, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"business_type", "运输类型", "string", 16, 60, kFmtCoded, "business_type"},
    {"pickup_date", "提货日期", "datetime", 0, 120},
    {"service_date", "送达日期", "datetime", 0, 120},
    {"origin_warehouse", "提货仓库", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"storehouse", "入库仓库", "string", 64, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"consignor_contact", "提货联系人", "string", 32, 80},
    {"consignor_phone", "提货电话", "string", 64, 120},
    {"consignor_address", "发货地址", "string", 64, 120},
}, kConsigneeColumns, {
    {"warehouse_state", "仓储状态", "string", 16, 60, kFmtCoded, "wms_order_state"},
    {"transport_state", "运输状态", "string", 16, 80, kFmtCoded, "transport_order_state"},
    {"receipt_type", "回单类型", "string", 16, 80, kFmtCoded, "receipt_type"},
    {"number_of_receipt", "回单份数", "int", 12, 40, kFmtNumeric},
    {"receipt_descr", "回单要求", "string", 64, 80},
    {"spec_request", "特殊要求", "string", 64, 120},
    {"tax_rate", "税率", "string", 16, 80, kFmtCoded, "tax_rate"},
}, kVerifiedColumns, kMadeByColumns, {
    {"remark", "备注", "string", 128, 120},
    {"param1", "扩展参数1", "string", 64, 80},
    {"param2", "扩展参数2", "string", 64, 80},
    {"param3", "扩展参数3", "string", 128, 80},
    {"param4", "扩展参数4", "string", 128, 80},
    {"currency", "币种", "string", 8, 80, kFmtCoded, "currency"},
    {"batch_count", "转运单", "int", 12, 30, kFmtNumeric},
    {"ship_name", "船名", "string", 64, 80},
    {"trade_type", "船性质", "string", 32, 60},
    {"ship_agent", "船代", "string", 64, 120},
    {"business_classify", "业务分类", "string", 16, 80},
    {"tech_contact", "技服联系人", "string", 32, 60},
    {"tech_phone", "技服联系电话", "string", 32, 100},
    {"replenishment_remark", "补库信息", "string", 128, 180},
    {"lading_number", "提单号", "string", 32, 80},
    {"GP20", "20尺", "int", 12, 60, kFmtNumeric},
    {"GP40", "40尺", "int", 12, 60, kFmtNumeric},
    {"goods_name", "货物名称", "string", 128, 160, 0, nullptr, kAlignCenter, kAlignCenter},
    {"package_name", "包装", "string", 64, 60, 0, nullptr, kAlignCenter, kAlignCenter},
    {"package_piece", "包装件数", "float", 12, 0, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"serial", "物料编码", "string", 64, 100},
    {"specification", "规格", "string", 32, 80, 0, nullptr, kAlignCenter, kAlignCenter},
    {"model", "型号", "string", 32, 80, 0, nullptr, kAlignCenter, kAlignCenter},
    {"material", "材料", "string", 32, 80, 0, nullptr, kAlignCenter, kAlignCenter},
    {"weight", "毛重", "float", 12, 80, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"unit_of_weight", "重量单位", "string", 16, 80, kFmtCoded, "weight", 0, kAlignLeft | kAlignSuperscripts},
    {"unit_of_net_weight", "净重单位", "string", 16, 60, kFmtCoded, "weight", kAlignCenter, kAlignCenter},
    {"volume", "体积", "float", 12, 80, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"unit_of_volume", "体积单位", "string", 16, 80, kFmtCoded, "volume", 0, kAlignLeft | kAlignSuperscripts},
    {"piece", "件数", "int", 12, 80, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"unit_of_piece", "件数单位", "string", 16, 60, 0, nullptr, kAlignCenter, kAlignCenter},
    {"cargo_nature", "货物性质", "string", 0, 0},
    {"length", "长", "float", 12, 80, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"width", "宽", "float", 12, 80, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"height", "高", "float", 12, 80, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"goods_remark", "货物备注", "string", 128, 80, 0, nullptr, kAlignCenter, kAlignCenter},
    {"vat", "大桶", "int", 12, 60, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"keg", "小桶", "int", 12, 60, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"thinner", "稀释剂", "int", 12, 60, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"net_weight", "净重", "float", 12, 80, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"cargo_value", "货物金额", "money", 12, 80, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
    {"cargo_currency", "币种", "string", 8, 80, kFmtCoded, "currency"},
    {"price_type", "计价方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"price", "单价", "float", 12, 80, kFmtNumeric, nullptr, kAlignCenter, kAlignCenter},
}, kOrderFreightColumns, {
    {"warehouse_in_fee", "进仓费", "money", 12, 80, kFmtNumeric},
}, kOrderChargeColumns, {
    {"created_time", "创建时间", "datetime", 0, 120},
    {"update_time", "修改时间", "datetime", 0, 140},
});

// After the order's own columns: the transport order's vehicle and driver, the waybill's
// rejection, and the statement number.
constexpr auto kOrderUISteps = JoinSteps({
    AllOf("RZ_ORDER"),
}, kColumnsOf<"RZ_TRANSPORT_ORDER", "vehicle_number", "driver_name", "driver_phone">, {
    ColumnOf("RZ_SHIPPING_ORDER", "reject_count"),
    ColumnOf("RZ_SHIPPING_ORDER", "reject_remark"),
    Own("statement_number", "对账单号", "string", 120),
});

// The expense names the order already has keep the order's items.
const UIStep kOrderProfitSteps[] = {
    AllOf("RZ_ORDER"),
    AllOf("RZ_ORDER_EXPENSE"),
    Own("in", "订单收入", "string", 80),
    Own("out", "订单支出", "string", 80),
    Own("profit", "毛利", "money", 80),
    Own({.name = "profit_rate", .caption = "毛利率", .dbType = "float", .width = 80, .kind = "percent",
         .colors = &kPercentBarColors}),
};
// clang-format on

// Shown in the layout manager to holders of the order module key.
const TableSpec kOrderTable = {"RZ_ORDER", "rz_order_mg", "订单",    "table",
                               "table",    kOrderColumns, 0x80000000};

} // namespace

// The right rz_order_mg is the same key that kOrderTable carries, so list and table description
// follow one permission; change both together. In the steps, the vehicle, driver and rejection
// columns are given by table and column name alone, while statement_number is an item of the
// layout itself and therefore states its caption, type and width.
const UITableRecipe kOrderUITable = {"ui_table_rz_order", "RZ_ORDER",    "订单信息表",
                                     "ui_table",          "rz_order_mg", kOrderUISteps};
// The step order decides which description wins where both tables have a column. update_count has
// width 40 in the order and 0 in the expenses; since RZ_ORDER comes first, the layout keeps 40.
// With the two steps swapped it would get 0. The four result columns exist in neither step's table
// as written here and are therefore defined in place. profit_rate uses named fields to reach kind
// and colors; such names must stay in the order in which the struct declares them. It holds a
// pointer to kPercentBarColors, which must outlive the recipe.
const UITableRecipe kOrderProfitUITable = {
    "rz_order_profit", "", "订单毛利分析", "ui_table", "tms_sorder_profit_analiysis", kOrderProfitSteps};

// Registers the table description only; kOrderUITable and kOrderProfitUITable are not touched
// here. Since kOrderTable sits in the anonymous namespace, code elsewhere cannot name it and has
// to go through this method to get the order table defined.
void CTableContainer::DefineOrder()
{
    // Held from the append to the last column, so no reader sees the order half built. Nothing
    // below takes the lock again.
    CLockGuard guard(m_lock);
    // The guard above needs its name: an unnamed temporary would be destroyed at the end of its
    // own statement, and this call would run without the lock. As a local object it lives until
    // the function is left, also when this call throws, so the whole registration falls inside its
    // lifetime.
    RegisterTable(kOrderTable);
}
