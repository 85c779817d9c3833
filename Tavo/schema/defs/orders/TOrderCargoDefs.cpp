/*
 * Describes T-order cargo lines and supplier statements, partly as constant data and partly
 * through two members of CTableContainer. DefineTOrderCargoList registers the cargo table under
 * the container's lock, and the cargo layout later finds that table by name.
 * DefineTSupplierStatementUI builds the statement layout and then extends it with columns read
 * from another table, which a fixed list of steps does not do here. The specs and recipes those
 * members use stay private to the file, while the others are defined outside the unnamed
 * namespace. Tables must be registered before the layouts that read them are built.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/waybill/WaybillSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The cargo lines of a T order and the supplier statement of T-order expenses, with their
// column sets.

namespace
{

// clang-format off
// Part of the format: piece is a float, area a volume; price_type takes "pss_price_type".
constexpr auto kTOrderCargoListColumns = JoinColumns({
    {"in_contract_number", "柜号", "string", 32, 140},
    {"goods_code", "货品编码", "string", 64, 100},
    {"number_1", "货品子码", "string", 32, 100},
    {"goods_name", "货物名称", "string", 128, 120, 0, nullptr, 0, kAlignCenter, nullptr, nullptr, nullptr, "RZ_GOODS_NAME"},
    {"weight_or_volume", "重/泡", "string", 16, 40, 0, nullptr, 0, kAlignCenter},
    {"package_name", "包装", "string", 64, 80, 0, nullptr, 0, kAlignCenter, nullptr, "id", "name", "RZ_PACKAGE_NAME"},
    {"factory", "生产厂商", "string", 64, 100},
    {"factory_area", "厂区", "string", 32, 100},
    {"spec", "规格", "string", 32, 80},
    {"model", "型号", "string", 32, 80},
    {"batch", "批号", "string", 32, 80},
    {"quantity", "数量", "float", 12, 60},
    {"unit", "单位", "string", 8, 60},
    {"price", "单价", "price", 12, 80},
    {"price_type", "计价方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "pss_price_type"},
    {"amount", "金额", "money", 12, 80},
    {"weight", "重量", "float", 12, 60},
    {"f_weight", "计重", "float", 12, 60},
    {"volume", "体积", "float", 12, 60},
    {"piece", "件数", "float", 12, 60},
    {"cases", "箱数", "int", 12, 60},
    {"item_weight", "单品净重", "float", 12, 80},
    {"item_gross", "单品毛重", "float", 12, 80},
    {"item_area", "单品面积", "float", 12, 80},
    {"item_length", "单品长度", "float", 12, 80},
    {"i_volume", "毛体积", "float", 12, 80},
    {"i_weight", "毛重", "float", 12, 80},
    {"length", "长", "float", 12, 60},
    {"width", "宽", "float", 12, 60},
    {"height", "高", "float", 12, 60},
    {"area", "面积", "volume", 12, 80},
    {"goods_nature", "货物性质", "string", 32, 80},
    {"pallet_quantity", "托盘数", "int", 12, 80},
}, kUnloadingRateColumns, {
    {"unit_of_weight", "重量单位", "string", 16, 80, kFmtCoded, "weight", 0, kAlignLeft | kAlignSuperscripts},
}, kForkliftRateColumns, {
    {"unit_of_volume", "体积单位", "string", 16, 80, kFmtCoded, "volume", 0, kAlignLeft | kAlignSuperscripts},
}, kBoxPalletRateColumns, {
    {"packing_count", "包装数量", "int", 12, 80},
    {"label_count", "标签数量", "int", 12, 80},
    {"order_line", "发货单行号", "string", 16, 80},
    {"batch_line", "批次行号", "string", 16, 80},
    {"goods_remark", "物品备注", "string", 128, 120},
    {"goods_quantity", "货物数量", "float", 12, 80},
    {"goods_unit", "货物单位", "string", 16, 80},
    {"in_name", "入库名称", "string", 64, 140},
});

// Part of the format: the statement number is of kind "date", 16 long.
constexpr auto kTSupplierStatementColumns = JoinColumns({
    {"begin_end_date", "起止日期", "string", 0, 220},
}, kStatementPeriodColumns, {
    {"number", "对账单号", "date", 16, 80},
    {"statement_state", "状态", "string", 16, 80, kFmtCoded, "statement_state"},
    {"supplier_name", "供应商名称", "string", 64, 160, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"supplier_phone", "供应商电话", "string", 32, 140},
    {"total_orders", "总票数", "int", 12, 60},
    {"r_total_fee", "合计金额", "money", 12, 80},
    {"payable", "应付", "money", 12, 80},
    {"v_payable", "应付已核", "money", 12, 80},
    {"r_adjust_fee", "费用调整", "money", 12, 80},
    {"collection_fee", "代收货款", "money", 12, 80},
    {"v_collection_fee", "货款收", "money", 12, 80},
    {"collect_freight", "代收运费", "money", 12, 80},
    {"v_collect_freight", "代收运费已收", "money", 12, 80},
}, kStatementTaxDueColumns, kSettledColumns, {
    {"tax_rate", "税率", "string", 16, 80, kFmtCoded, "tax_rate"},
    {"tax_value", "含税费额", "money", 12, 80},
}, kTaxesSettledColumns, {
    {"remark", "备注", "string", 128, 100},
    {"op_name", "制单人", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
});
// clang-format on

const TableSpec kTOrderCargoListTable = {
    "RZ_T_ORDER_CARGO_LIST", "rz_t_order_mg", "订单货物信息表", "table", "table",
    kTOrderCargoListColumns, 0x80000000};

// Covers the statement's own columns only. The expense money columns are not listed here because
// DefineTSupplierStatementUI reads them from the expense table when the layout is built.
const UIStep kTSupplierStatementSteps[] = {AllOf("RZ_T_SUPPLIER_STATEMENT")};

// Private to the file because the recipe alone does not give the finished layout. It has to go
// through DefineTSupplierStatementUI, which adds the expense columns straight after building it.
const UITableRecipe kTSupplierStatementUITable = {
    "ui_table_rz_t_supplier_statement", "RZ_T_SUPPLIER_STATEMENT", "供应商对账", "ui_table",
    "rz_t_order_statement_mg",          kTSupplierStatementSteps};

// The three unit columns belong to the layout and not to the stored table. weight_unit and
// volume_unit use the same coded lists and captions as the table's unit_of_weight and
// unit_of_volume but have different names, so the layout holds both pairs side by side. Code that
// fills or reads a unit has to pick the right name, since the heading does not show which one it
// is.
const UIStep kTOrderCargoListSteps[] = {
    AllOf("RZ_T_ORDER_CARGO_LIST"),
    Own("piece_unit", "件数单位", "string", 80),
    Own({"weight_unit", "重量单位", "string", 0, 80, kFmtCoded, "weight", 0,
         kAlignLeft | kAlignSuperscripts}),
    Own({"volume_unit", "体积单位", "string", 0, 80, kFmtCoded, "volume", 0,
         kAlignLeft | kAlignSuperscripts}),
};

// A statement line combines an order with its expenses, so both tables feed the layout, the
// order's columns first. The last three are plain text columns of the layout itself. They come
// after the tables, so where a table has already supplied a name such as vehicle_number, that
// column stays and the step adds nothing.
const UIStep kTSupplierStatementItemSteps[] = {
    AllOf("RZ_T_ORDER"),
    AllOf("RZ_T_ORDER_EXPENSE"),
    Own("t_number", "运输单号", "string", 80),
    Own("vehicle_number", "车牌", "string", 80),
    Own("driver_name", "司机", "string", 80),
};

} // namespace

// The registered name is repeated as text in kTSupplierStatementUITable and
// kTSupplierStatementSteps, so all three have to change together.
const TableSpec kTSupplierStatementTable = {"RZ_T_SUPPLIER_STATEMENT", "b", "供应商对账单", "table", "",
                                            kTSupplierStatementColumns};
// Uses its own steps instead of kAllOfItsTable because the layout needs the three unit columns on
// top of what the table offers.
const UITableRecipe kTOrderCargoListUITable = {"ui_table_rz_t_order_cargo_list",
                                               "RZ_T_ORDER_CARGO_LIST",
                                               "订单货物信息表",
                                               "ui_table",
                                               "",
                                               kTOrderCargoListSteps};
// The second field stays empty because the lines draw on two tables, which the steps name
// themselves.
const UITableRecipe kTSupplierStatementItemUITable = {
    "ui_table_rz_t_supplier_statement_item", "", "供应商对账运单列表", "", "", kTSupplierStatementItemSteps};

// The guard releases m_lock when the function returns, also when it is left by an exception, so no
// path needs an unlock of its own.
void CTableContainer::DefineTOrderCargoList()
{
    // Held from the append to the last column, like the other main order tables.
    CLockGuard guard(m_lock);
    // The spec is private to this file, so this call is its one way into the container. Until it
    // has run, the AllOf step of kTOrderCargoListSteps has no table of that name to draw on.
    RegisterTable(kTOrderCargoListTable);
}

// Builds the layout first and hands the result straight to AddMoneyColumns, so the statement's own
// columns come before those of the expenses. The added set follows the expense table: a new money
// column there appears in this layout without a change here, while columns of other types stay
// out. RZ_T_ORDER_EXPENSE therefore has to be registered, with its columns complete, before this
// runs.
void CTableContainer::DefineTSupplierStatementUI()
{
    // Every money column of the T-order expenses.
    AddMoneyColumns(BuildUITable(kTSupplierStatementUITable), "RZ_T_ORDER_EXPENSE");
}
