#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/master/MasterSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Cash records and accounts, cities, clean-up operations and the constants that every code
// lookup of the dictionary reads.

namespace
{

// clang-format off
const ColumnSpec kCashAccountColumns[] = {
    {"account", "收款账户", "string", 32, 140},
    {"created_time", "创建时间", "datetime", 0, 140},
};

const ColumnSpec kCashColumns[] = {
    {"receipt_date", "收款日期", "date", 0, 100},
    {"cash_number", "收款单号", "string", 16, 80},
    {"fee_code", "费用类型", "string", 16, 80, kFmtCoded, "fee_code"},
    {"amount", "金额", "money", 12, 80},
    {"payment_type", "支付方式", "string", 16, 80, kFmtCoded, "payment_type"},
    {"cash_status", "状态", "string", 16, 80, kFmtCoded, "cash_status"},
    {"account", "收款账户", "string", 32, 120},
    {"making_date", "制单日期", "date", 0, 100},
    {"op_name", "收款人", "string", 16, 80},
    {"op", "收款人", "string", 16, 80},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
};

const ColumnSpec kRzCityColumns[] = {
    {"name", "名称", "string", 32, 100},
    {"initial", "首字母", "string", 16, 80},
    {"via", "经由", "string", 32, 100},
    {"lseq", "当前序号", "int", 12, 80},
};

constexpr auto kCleanupColumns = JoinColumns({
    {"op_time", "操作时间", "datetime", 0, 140},
    {"number", "操作批次", "string", 16, 80},
    {"clean_type", "类型", "string", 16, 80, kFmtCoded, "clean_type"},
    {"clean_status", "状态", "string", 16, 80, kFmtCoded, "clean_status"},
}, kOperatorRemarkWhenColumns);

// The code lists: type names the list, code is stored, descr is shown.
const ColumnSpec kConstantColumns[] = {
    {"type", "类型", "string", 16, 80},
    {"code", "代码", "string", 32, 80},
    {"descr", "描述", "string", 64, 80},
};
// clang-format on

const UIStep kCashAccountSteps[] = {AllOf("RZ_CASH_ACCOUNT")};
const UIStep kCashSteps[] = {AllOf("RZ_CASH")};
// The receipt columns keep their places and captions; the waybill adds the names they lack.
const UIStep kCashShippingOrderSteps[] = {AllOf("RZ_CASH"), AllOf("RZ_SHIPPING_ORDER")};

} // namespace

const TableSpec kCashAccountTable = {"RZ_CASH_ACCOUNT", "c", "收款账户", "table", "", kCashAccountColumns};
const TableSpec kCashTable = {"RZ_CASH", "c", "收款记录表", "table", "", kCashColumns};
const TableSpec kRzCityTable = {"RZ_CITY", "c", "城市信息表", "table", "", kRzCityColumns};
const TableSpec kCleanupTable = {"RZ_CLEANUP", "c", "清空操作", "table", "", kCleanupColumns};
// The server's constants, apart from the local table of the same name. The caption is the
// service's own spelling.
const TableSpec kConstantTable = {"RZ_CONSTANT", "", "长量表", "table", "ui_table", kConstantColumns};

const UITableRecipe kCashAccountUITable = {
    .name = "ui_cash_account", .caption = "收款账户", .steps = kCashAccountSteps};
const UITableRecipe kCashUITable = {.name = "ui_cash", .caption = "收款记录", .steps = kCashSteps};
const UITableRecipe kCashShippingOrderUITable = {
    .name = "ui_cash_s_order", .caption = "收款记录", .steps = kCashShippingOrderSteps};
const UITableRecipe kConstantUITable = {
    .name = "ui_table_rz_constant", .table = "RZ_CONSTANT", .caption = "长量表", .steps = kAllOfItsTable};
