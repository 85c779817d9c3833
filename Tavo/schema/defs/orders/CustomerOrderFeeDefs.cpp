/*
 * Defines the tables for an order's charges, its expenses and the customer statement, with the
 * layouts that display them. The charge list reuses the runs that also make up the order table, so
 * a charge kind added to a run reaches both tables. Most recipes are constants, but the statement
 * layout is built in a method, because it gets extra money columns after its steps have run.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The money side of the customer order: its charges, the expense lines recorded against it,
// and the customer statement of orders.

namespace
{

// clang-format off
// The charge kinds of the order, named warehouse_fee where the order has warehouse_in_fee.
constexpr auto kOrderFeeColumns = JoinColumns(kOrderFreightColumns, {
    {"warehouse_fee", "进仓费", "money", 12, 80, kFmtNumeric},
}, kOrderChargeColumns);

// The r_ prefix keeps costs apart from the order's charges when a layout combines both tables.
// Without it, r_price_type would collide with the order's price_type, which draws on the same code
// list.
constexpr auto kOrderExpenseColumns = JoinColumns({
    {"incurred_date", "发生日期", "date", 0, 100},
    {"supplier", "供应商", "string", 128, 160, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"r_price_type", "运费计费方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"r_price", "运费单价", "price", 12, 80, kFmtNumeric},
    {"r_freight", "运费", "money", 12, 80, kFmtNumeric},
    {"r_delivery_fee", "送货费", "money", 12, 80, kFmtNumeric},
    {"r_agent_fee", "代理费", "money", 12, 80, kFmtNumeric},
    {"r_customs_fee", "报关费", "money", 12, 80, kFmtNumeric},
    {"r_manage_fee", "船厂管理费", "money", 12, 80, kFmtNumeric},
    {"r_ferry_fee", "渡船费", "money", 12, 80, kFmtNumeric},
    {"r_port_fee", "进港费", "money", 12, 80, kFmtNumeric},
    {"r_labor_fee", "力资费", "money", 12, 80, kFmtNumeric},
    {"r_storage_fee", "仓储费", "money", 12, 80, kFmtNumeric},
    {"r_lift_fee", "吊装费", "money", 12, 80, kFmtNumeric},
    {"r_point_fee", "点费", "money", 12, 80, kFmtNumeric},
    {"r_terminal_fee", "码头费", "money", 12, 80, kFmtNumeric},
    {"r_lighterage", "驳运费", "money", 12, 80, kFmtNumeric},
    {"r_check_fee", "查验费", "money", 12, 80, kFmtNumeric},
    {"r_sign_fee", "签单费", "money", 12, 80, kFmtNumeric},
    {"r_forklift_fee", "叉车费", "money", 12, 80, kFmtNumeric},
    {"r_delay_fee", "延误费", "money", 12, 80, kFmtNumeric},
    {"r_fuel_fee", "燃料费", "money", 12, 80, kFmtNumeric},
    {"r_bridge_fee", "桥渡费", "money", 12, 80, kFmtNumeric},
    {"r_driver_subsidy", "司机补贴", "money", 12, 80, kFmtNumeric},
    {"r_hotel_fee", "住宿费", "money", 12, 80, kFmtNumeric},
    {"r_fixed_fee", "固定费用", "money", 12, 80, kFmtNumeric},
    {"r_subsidy", "补贴费", "money", 12, 80, kFmtNumeric},
    {"r_other_fee", "其他费", "money", 12, 80, kFmtNumeric},
    {"r_other_fee_remark", "其他费备注", "string", 168, 120},
    {"r_total_fee", "支出合计", "money", 12, 80, kFmtNumeric},
}, kVerifiedColumns, {
    {"update_count", "修改", "int", 12, 0, kFmtNumeric},
    {"update_time", "修改时间", "datetime", 0, 140},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// number holds the statement number yet is kept of kind date, as the service's layouts have it.
constexpr auto kOrderStatementColumns = JoinColumns({
    {"begin_end_date", "起止日期", "string", 0, 220},
}, kStatementPeriodColumns, {
    {"number", "对账单号", "date", 16, 80},
}, kCustomerStatementColumns, {
    {"pay_limit_date", "付款期限", "date", 0, 100},
    {"bad_debt", "坏账", "money", 12, 80, kFmtNumeric},
    {"verifier", "审核人", "string", 16, 60},
}, kSettledColumns, {
    {"tax_rate", "税率", "string", 16, 80, kFmtCoded, "tax_rate"},
    {"tax_value", "税额", "money", 12, 80, kFmtNumeric},
    {"taxes", "税费", "money", 12, 80, kFmtNumeric},
    {"v_taxes", "税费已核", "money", 12, 80, kFmtNumeric},
}, kTaxesSettledColumns, {
    {"remark", "备注", "string", 128, 100},
    {"op_name", "制单人", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
});
// clang-format on

// The order's own total gives way to the expense total.
const UIStep kOrderExpenseSteps[] = {
    AllOf("RZ_ORDER_EXPENSE"),
    AllOf("RZ_ORDER"),
    Remove("total_fee"),
};

const UIStep kOrderStatementItemSteps[] = {AllOf("RZ_ORDER")};

const UIStep kOrderStatementSteps[] = {AllOf("RZ_ORDER_STATEMENT")};

} // namespace

// Besides describing the charges, this table supplies the money columns for
// DefineOrderStatementUI, which refers to it by name.
const TableSpec kOrderFeeTable = {"RZ_ORDER_FEE", "", "订单费用信息表", "table", "table", kOrderFeeColumns};
const TableSpec kOrderExpenseTable = {"RZ_ORDER_EXPENSE",  "", "订单支出费用信息表", "table", "table",
                                      kOrderExpenseColumns};
const TableSpec kOrderStatementTable = {"RZ_ORDER_STATEMENT",  "b", "客户对账单", "table", "",
                                        kOrderStatementColumns};
// Expenses come before the order in the steps, so shared columns keep the expense version:
// created_time is 140 wide here, not the order's 120. Remove has to stay last, since total_fee
// only arrives with RZ_ORDER.
const UITableRecipe kOrderExpenseUITable = {
    "ui_table_rz_order_expense", "RZ_ORDER_EXPENSE", "订单支出信息表", "ui_table",
    "rz_order_expense_mg",       kOrderExpenseSteps};
// The expense lines alone: kAllOfItsTable refers to the table in the second field, so no order
// columns are mixed in and no total has to be removed.
const UITableRecipe kOrderExpenseSingleUITable = {
    "ui_table_rz_order_expense_s", "RZ_ORDER_EXPENSE", "订单支出信息表", "ui_table", "", kAllOfItsTable};
// Statement lines are whole orders, so this list follows changes to the RZ_ORDER columns.
const UITableRecipe kOrderStatementItemUITable = {
    "ui_table_rz_order_statement_item", "", "客户对账运单列表", "", "", kOrderStatementItemSteps};

// The layout is built first and the charges are added to the result, so they come after the
// statement's own columns.
void CTableContainer::DefineOrderStatementUI()
{
    // The recipe itself ends with this function, while the steps it refers to are constants that
    // last as long as the program.
    const UITableRecipe recipe = {"ui_table_rz_order_statement", "RZ_ORDER_STATEMENT", "客户对账", "ui_table",
                                  "rz_s_order_statement_mg",     kOrderStatementSteps};
    // The order's charges are chosen by kind, captioned or not.
    AddMoneyColumns(BuildUITable(recipe), "RZ_ORDER_FEE");
}
