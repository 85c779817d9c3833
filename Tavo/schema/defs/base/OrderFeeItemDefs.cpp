/*
 * Declares three tables, two monthly reports and three layouts as constant data. Column arrays
 * feed the TableSpec constants; step arrays feed the UITableRecipe constants and reach a table by
 * its name string, not by its C++ constant. A renamed table therefore has to change both in its
 * TableSpec and in the steps that mention it. The two reports have a table definition here and no
 * layout.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The fee items of forms, the links between documents and fee codes, and two monthly reports.
// The fee items also caption the fee columns of the forms' own tables at every load.

namespace
{

// clang-format off
const ColumnSpec kOrderNameColumns[] = {
    {"order_name", "表单ID", "string", 64, 180},
    {"order_descr", "表单名称", "string", 32, 180},
    {"is_disabled", "停用", "bool", 0, 60},
};

// The has_ flags tell which parts a fee is made of; fee_price_name and fee_quantity_name then hold
// the IDs of the price and the quantity that go with it, each with its own description.
const ColumnSpec kOrderFeeItemColumns[] = {
    {"fee_name", "费用ID", "string", 32, 180},
    {"fee_descr", "费用描述", "string", 32, 180},
    {"is_deactive", "停用", "bool", 0, 60},
    {"has_price", "包含单价", "bool", 0, 60},
    {"has_w_price", "重量单价", "bool", 0, 60},
    {"has_v_price", "体积单价", "bool", 0, 60},
    {"has_pt_price", "按托单价", "bool", 0, 60},
    {"fee_price_name", "单价ID", "string", 32, 180},
    {"fee_price_descr", "单价描述", "string", 32, 180},
    {"has_quantity", "包含数量", "bool", 0, 60},
    {"fee_quantity_name", "数量ID", "string", 32, 180},
    {"fee_quantity_descr", "数量描述", "string", 32, 180},
};

const ColumnSpec kOrderRFeeColumns[] = {
    {"fee_ctl_code", "控制字段", "string", 32, 80},
    {"fee_qty_code", "数量代码", "string", 32, 80},
    {"fee_code", "费用代码", "string", 32, 80},
    {"fee_name", "费用名称", "string", 32, 80},
    {"is_deactive", "停用", "bool", 0, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// The report name is spelled as the service spells it.
constexpr auto kOriginFianceExpenseYearReportColumns = JoinColumns({
    {"months", "月份", "date"},
    {"freight", "长途运费", "money", 12, 0, kFmtUniqueMember},
    {"short_fee", "短驳运费", "money", 12, 0, kFmtUniqueMember},
}, kStationExpenseColumns, {
    {"rebate_fee", "回扣", "money", 12, 0, kFmtUniqueMember},
    {"sum_fee", "合计", "money", 12, 0, kFmtUniqueMember},
});

// in_sum_fee and out_sum_fee share the caption 小计, so the name alone tells the income subtotal
// from the expense subtotal. Nothing here adds them up: the subtotals and the sum_fee balance are
// ordinary columns.
constexpr auto kOriginInOutSummaryReportColumns = JoinColumns(kStationIncomeColumns, {
    {"freight", "大车运费", "money", 12, 0, kFmtUniqueMember},
    {"other_out_fee", "其它费用", "money", 12, 0, kFmtUniqueMember},
    {"rebate_fee", "回扣", "money", 12, 0, kFmtUniqueMember},
    {"in_sum_fee", "小计", "money", 12, 0, kFmtUniqueMember},
    {"out_sum_fee", "小计", "money", 12, 0, kFmtUniqueMember},
    {"sum_fee", "余额", "money", 12, 0, kFmtUniqueMember},
});

const UIStep kOrderNameSteps[] = {
    AllOf("ORDER_NAME"),
};

// Puts the 3 columns of ORDER_NAME before the 12 of ORDER_FEE_ITEM. The tables share no column
// name, which keeps all 15 distinct in one layout, although is_disabled (the form) and is_deactive
// (the fee item) both read 停用.
const UIStep kOrderFeeItemSteps[] = {
    AllOf("ORDER_NAME"),
    AllOf("ORDER_FEE_ITEM"),
};

const UIStep kOrderRFeeSteps[] = {
    AllOf("ORDER_R_FEE"),
};
// clang-format on

} // namespace

// clang-format off
const TableSpec kOrderNameTable = {"ORDER_NAME", "n", "表单名称", "table", "", kOrderNameColumns};
const TableSpec kOrderFeeItemTable = {"ORDER_FEE_ITEM", "n", "表单费用项", "table", "", kOrderFeeItemColumns};
const TableSpec kOrderRFeeTable = {"ORDER_R_FEE", "f", "单据费用关联表", "table", "", kOrderRFeeColumns};
const TableSpec kOriginFianceExpenseYearReportTable = {"ORIGIN_FIANCE_EXPENSE_YEAR_REPORT", "j", "支出费用表", "table", "", kOriginFianceExpenseYearReportColumns};
const TableSpec kOriginInOutSummaryReportTable = {"ORIGIN_IN_OUT_SUMMARY_REPORT", "j", "收入支出汇总表", "table", "", kOriginInOutSummaryReportColumns};
const UITableRecipe kOrderNameUITable = {"ui_order_name", "", "表单名称", "ui_table", "order_fee_mg",
    kOrderNameSteps};
const UITableRecipe kOrderFeeItemUITable = {"ui_order_fee_item", "", "表单费用项", "ui_table", "order_fee_mg",
    kOrderFeeItemSteps};
const UITableRecipe kOrderRFeeUITable = {"ui_order_f_fee", "", "单据费用关联表", "", "",
    kOrderRFeeSteps};
// clang-format on
