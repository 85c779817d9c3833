/*
 * Describes the customer bill as constant data: one table definition with its columns, and two
 * grid recipes, one for the bills and one for a bill's detail lines. The column array feeds the
 * table definition, while the recipes reach their tables only by name, as strings the compiler
 * can't check. Renaming a table therefore means changing the definition, the recipe and its step
 * together. The arrays are private to this file, and the three definitions below are what the rest
 * of the program refers to.
 */
#include "Tavo/schema/MasterSchema.h"
#include "Tavo/schema/TableData.h"

// Customer bills and the detail grids of a bill.

namespace
{

// clang-format off
// The business type is a one-letter code.
const ColumnSpec kCustomerBillColumns[] = {
    {"begin_end_date", "结算日期", "string", 0, 220},
    {"begin_date", "起始日期", "date", 0, 120},
    {"end_date", "终止日期", "date", 0, 120},
    {"order_number", "对账单号", "string", 16, 80},
    {"pic_count", "照片", "int", 12, 50},
    {"bt", "业务类型", "string", 1, 80, 0x2, "bt"},
    {"order_name", "账单名称", "string", 64, 160},
    {"department_name", "所属部门", "string", 0, 80},
    {"statement_state", "对账", "string", 16, 40, 0x2, "statement_state"},
    {.name = "customer_name", .caption = "客户名称", .dbType = "string", .length = 64, .width = 160, .descrItem = "name"},
    {"customer_code", "客户代码", "string", 16, 80},
    {"customer_short", "客户简称", "string", 32, 120},
    {"customer_phone", "客户电话", "string", 32, 160},
    {"total_fee", "原始金额", "money", 12, 80},
    {"adjust_fee", "调整金额", "money", 12, 80},
    {"settle_fee", "结算金额", "money", 12, 80},
    {"v_settle_fee", "已核金额", "money", 12, 80},
    {"prepay", "预付款", "money", 12, 80},
    {"tax_rate", "税率", "string", 16, 80, 0x2, "tax_rate"},
    {"taxes", "税金", "money", 12, 80},
    {"v_taxes", "税金已核", "money", 12, 80},
    {"is_leave", "剩余未对", "bool", 0, 80},
    {"is_verified", "审核", "bool", 0, 40},
    {"verifier", "审核人", "string", 16, 80},
    {"verifier_name", "审核人", "string", 16, 80},
    {"is_closed", "结清", "bool", 0, 60},
    {"closed_name", "结清人", "string", 16, 60},
    {"closed_date", "结清日期", "date", 0, 100},
    {"closed_remark", "结清备注", "string", 128, 100},
    {"tax_value", "含税费额", "money", 12, 80},
    {"is_taxes_closed", "税款结清", "bool", 0, 80},
    {"taxes_closed_name", "税款结清人", "string", 16, 60},
    {"taxes_closed_date", "税款结清日期", "date", 0, 100},
    {"taxes_closed_remark", "税款结清备注", "string", 128, 120},
    {"remark", "备注", "string", 128, 120},
    {"op_name", "制单人", "string", 16, 80},
    {"op", "制单人", "string", 16, 80},
    {"invalid_name", "作废操作员", "string", 16, 80},
    {"invalid_time", "作废时间", "datetime", 0, 140},
    {"created_time", "创建时间", "datetime", 0, 140},
};
// clang-format on

const UIStep kCustomerBillSteps[] = {AllOf("RZ_CUSTOMER_BILL")};
// The detail lines come from CHARGE_LIST, not from the bill's own table, so a column added to the
// bill above doesn't belong to this grid's source.
const UIStep kCustomerBillFeeSteps[] = {AllOf("CHARGE_LIST")};

} // namespace

// The span takes its length from the array, so a new row needs no count changed; it only points to
// the rows, which live as long as the program. Refer to columns by name, not caption: verifier and
// verifier_name share one caption, as do op and op_name.
const TableSpec kCustomerBillTable = {"RZ_CUSTOMER_BILL", "b", "客户账单", "table", "", kCustomerBillColumns};
const UITableRecipe kCustomerBillUITable = {.name = "ui_customer_bill",
                                            .table = "RZ_CUSTOMER_BILL",
                                            .caption = "客户账单",
                                            .kind = "ui_table",
                                            .steps = kCustomerBillSteps};
const UITableRecipe kCustomerBillFeeUITable = {.name = "ui_customer_bill_item_wms_fee",
                                               .table = "CHARGE_LIST",
                                               .caption = "客户账单明细",
                                               .kind = "ui_table",
                                               .steps = kCustomerBillFeeSteps};
