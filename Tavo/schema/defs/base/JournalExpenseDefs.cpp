#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The finance journal and the staff expense claims with their cost lines and expense types.

namespace
{

// clang-format off
// payee is 64 wide and 80 long.
constexpr auto kJournalColumns = JoinColumns({
    {"target", "记账对象", "string", 64, 80},
    {"department_name", "所属网点", "string", 0, 80},
    {"update_count", "修改", "int", 12, 40, kFmtNumeric},
    {"receipt_count", "照片", "int", 12, 40, kFmtNumeric},
    {"s_number", "运单单号", "string", 0, 80},
    {"keep_date", "记账日期", "date", 0, 120},
    {"accounting_dir", "记账方向", "string", 16, 80, kFmtCoded, "accounting_dir"},
    {"bookin_type", "类型", "string", 16, 80, kFmtCoded, "bookin_type"},
    {"number", "单号", "string", 16, 80},
    {"account_set_name", "所属帐套", "string", 32, 80},
    {"abstract", "摘要", "string", 255, 250},
    {"accounting_item_name", "会计科目", "string", 32, 80},
    {"amount", "记账金额", "money", 12, 80, kFmtNumeric},
    {"rest", "余额", "money", 12, 80, kFmtNumeric},
    {"advanced", "预付金额", "money", 12, 80, kFmtNumeric},
    {"in", "收入", "money", 12, 80, kFmtNumeric},
    {"out", "支出", "money", 12, 80, kFmtNumeric},
    {"accounting_voucher", "会计凭证", "string", 64, 80},
    {"payment_type", "支付方式", "string", 16, 80, kFmtCoded, "payment_type"},
    {"payment_date", "支付日期", "date", 0, 100},
    {"bill_number", "票据编号", "string", 32, 80},
    {"bill_type", "票据类型", "string", 16, 80, kFmtCoded, "bill_type"},
    {"number_of_bill", "票据张数", "int", 12, 80, kFmtNumeric},
    {"oil_card", "油卡卡号", "string", 16, 80},
    {"is_reverse", "红冲", "bool", 0, 60},
    {"reverse_number", "红冲单号", "string", 32, 80},
}, kMadeByColumns, {
    {"payee", "收款人", "string", 80, 64},
    {"remark", "备注", "string", 128, 120},
}, kVerifiedColumns, {
    {"created_time", "创建时间", "datetime", 0, 140},
});

const ColumnSpec kExpenseTypeColumns[] = {
    {"expense_type", "类型", "string", 16, 80, kFmtCoded, "expense_type"},
    {"name", "名称", "string", 16, 80},
    {"accounting_item_code", "科目代码", "string", 16, 80},
    {"dir", "记账方向", "string", 0, 80, kFmtCoded, "accounting_dir"},
};

// expense_type has no caption: the claim's list shows expense_type_name instead.
constexpr auto kExpenseColumns = JoinColumns({
    {"expense_type", "", "string", 4, 80},
    {"accounting_item_code", "科目代码", "string", 16, 80},
    {"dir", "记账方向", "string", 0, 80, kFmtCoded, "accounting_dir"},
    {"number", "单号", "string", 16, 80},
    {"title", "标题", "string", 32, 120},
    {"approve_state", "审批状态", "string", 16, 80, kFmtCoded, "approve_state"},
    {"person", "申请人", "string", 16, 80},
    {"s_date", "报销日期", "date", 0, 100},
    {"amount", "总金额", "money", 12, 80, kFmtNumeric},
    {"v_amount", "已付金额", "money", 12, 80, kFmtNumeric},
    {"remark", "描述", "string", 128, 200},
    {"is_closed", "结清", "bool", 0, 60},
}, kMadeByColumns, {
    {"created_time", "创建时间", "datetime", 0, 160},
});

const ColumnSpec kExpenseItemColumns[] = {
    {"accounting_item_code", "科目代码", "string", 16, 80},
    {"fee_name", "费用名称", "string", 32, 80},
    {"price", "单价", "price", 12, 80, kFmtNumeric},
    {"quantity", "数量", "float", 12, 80, kFmtNumeric},
    {"amount", "金额", "money", 12, 80, kFmtNumeric},
    {"c_date", "日期", "date", 0, 100},
    {"remark", "事由", "string", 128, 500},
    {"created_time", "创建时间", "datetime", 0, 160},
};


const UIStep kExpenseTypeSteps[] = {
    AllOf("RZ_EXPENSE_TYPE"),
    Own("accounting_item_name", "会计科目", "string", 80),
};

const UIStep kExpenseSteps[] = {
    AllOf("RZ_EXPENSE"),
    Own("expense_type_name", "报销类型", "string", 120),
};

const UIStep kExpenseItemSteps[] = {
    AllOf("RZ_EXPENSE_ITEM"),
    Own("accounting_item_name", "会计科目", "string", 80),
    Own({"dir", "记账方向", "string", 0, 80, kFmtCoded, "accounting_dir"}),
};
// clang-format on

} // namespace

const TableSpec kJournalTable = {"RZ_JOURNAL", "j", "日记账", "table", "", kJournalColumns};
const TableSpec kExpenseTypeTable = {"RZ_EXPENSE_TYPE", "fi", "报销类型表", "table", "", kExpenseTypeColumns};
const TableSpec kExpenseTable = {"RZ_EXPENSE", "expense_mg", "报销申请表",
                                 "table",      "ui_table",   kExpenseColumns};
const TableSpec kExpenseItemTable = {"RZ_EXPENSE_ITEM", "",         "报销费用明细表",
                                     "table",           "ui_table", kExpenseItemColumns};
const UITableRecipe kJournalUITable = {"ui_table_rz_journal",   "RZ_JOURNAL",  "财务日记账", "ui_table",
                                       "rz_finance_journal_mg", kAllOfItsTable};
const UITableRecipe kExpenseTypeUITable = {"ui_table_rz_expense_type", "", "报销类型", "", "",
                                           kExpenseTypeSteps};
const UITableRecipe kExpenseUITable = {"ui_table_rz_expense", "RZ_EXPENSE", "报销申请表", "", "",
                                       kExpenseSteps};
const UITableRecipe kExpenseItemUITable = {
    "ui_table_rz_expense_item", "RZ_EXPENSE_ITEM", "报销费用明细表", "", "", kExpenseItemSteps};
