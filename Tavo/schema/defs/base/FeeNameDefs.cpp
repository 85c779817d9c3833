#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The two master lists of fees: fee names and the company's fee types.

namespace
{

// clang-format off
const ColumnSpec kFeeNameColumns[] = {
    {"fee_code", "费用代码", "string", 32, 100},
    {"fee_name", "费用名称", "string", 64, 100},
    {"fee_type", "费用类型", "string", 16, 100, kFmtCoded, "fee_type"},
    {"fee_group", "费用分组", "string", 4, 100, kFmtCoded, "fee_group"},
    {"is_deactive", "停用", "bool", 0, 80},
    {"deactive_time", "停用时间", "datetime", 0, 140},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// fee_type holds the fee code here, without a lookup; the amounts are floats, not money.
const ColumnSpec kFeeItemColumns[] = {
    {"expense_type", "报销类型", "string", 16, 160, kFmtCoded, "expense_type"},
    {"fee_type", "费用代码", "string", 16, 80},
    {"accounting_item_code", "科目代码", "string", 16, 80},
    {"dir", "记账方向", "string", 0, 80, kFmtCoded, "accounting_dir"},
    {"fee_name", "费用名称", "string", 32, 140, 0, nullptr, 0, 0, nullptr, nullptr, "fee_name"},
    {"price", "单价", "float", 12, 80, kFmtNumeric},
    {"quantity", "数量", "float", 12, 80, kFmtNumeric},
    {"unit", "单位", "string", 8, 60},
    {"amount", "费用", "float", 12, 80, kFmtNumeric},
    {"accounting_voucher", "会计凭证", "string", 64, 120},
    {"remark", "备注", "string", 128, 120},
};

const UIStep kFeeNameSteps[] = {AllOf("FEE_NAME")};

const UIStep kFeeItemSteps[] = {
    AllOf("RZ_FEE_ITEM"),
    Own("accounting_item_name", "会计科目", "string", 80),
};
// clang-format on

} // namespace

const TableSpec kFeeNameTable = {"FEE_NAME", "f", "费用信息表", "table", "", kFeeNameColumns};
const TableSpec kFeeItemTable = {"RZ_FEE_ITEM", "fi", "费用类型表", "table", "", kFeeItemColumns};
const UITableRecipe kFeeNameUITable = {"ui_fee_name", "", "费用信息", "", "", kFeeNameSteps};
const UITableRecipe kFeeItemUITable = {"ui_table_rz_fee_item", "", "费用信息", "", "", kFeeItemSteps};
