#include "Tavo/schema/defs/base/BaseSchema.h"

#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The other fees (增减款) booked against documents: the list layout of their page. The service
// keeps no table definition of them, so the layout holds its own columns.

namespace
{

// clang-format off
const UIStep kOtherFeeSteps[] = {
    Own({"op_date", "发生日期", "date", 0, 100}),
    Own({"order_type", "单据类型", "string", 16, 80, kFmtCoded, "bill_type"}),
    Own({"number", "单号", "string", 32, 110}),
    Own({"fee_type", "增减类型", "string", 16, 70, kFmtCoded, "accounting_dir"}),
    Own({"fee_name", "费用名称", "string", 16, 80, kFmtCoded, "exp_type"}),
    Own({"amount", "金额", "money", 12, 80, kFmtNumeric}),
    Own({"balance", "余额", "money", 12, 80, kFmtNumeric}),
    Own({"other_fee_type", "收付方式", "string", 16, 80, kFmtCoded, "payment_type"}),
    Own({"is_lost", "挂失", "bool", 0, 40}),
    Own({"department_name", "网点", "string", 64, 100}),
    Own({"is_verified", "审核", "bool", 0, 40}),
    Own({"verifier", "审核人", "string", 16, 60}),
    Own({"verified_date", "审核日期", "datetime", 0, 140}),
    Own({"is_invalid", "作废", "bool", 0, 40}),
    Own({"op_name", "制单人", "string", 16, 80}),
    Own({"remark", "备注", "string", 128, 160}),
};
// clang-format on

} // namespace

const UITableRecipe kOtherFeeUITable = {"ui_table_rz_other_fee", "RZ_OTHER_FEE", "增减款", "ui_table",
                                        "rz_other_fee_mg",       kOtherFeeSteps};
