#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Receivable charges and payable fee lines, each with a list layout that sets columns of the
// warehouse order, goods, rate and goods-line tables beside them.

namespace
{

// clang-format off
// A charge's fee and how it is counted: its rate, quantity and unit.
constexpr ColumnSpec kChargeFeeColumns[] = {
    {"fee_code", "费用代码", "string", 32, 80},
    {"fee_name", "费用名称", "string", 64, 80},
    {"fee_type", "费用类型", "string", 16, 100, kFmtCoded, "fee_type"},
    {"rate", "费率", "float", 12, 80, kFmtNumeric},
    {"qty", "计费数量", "float", 12, 80, kFmtNumeric},
    {"uom", "计费单位", "string", 4, 80, kFmtCoded, "uom"},
};

// Whether a charge is checked, by whom and when, and when it was made.
constexpr ColumnSpec kChargeVerifiedColumns[] = {
    {"is_verified", "审核", "bool", 0, 40},
    {"verifier", "审核人", "string", 16, 60},
    {"verifier_name", "审核人", "string", 16, 60},
    {"verified_date", "审核日期", "datetime", 0, 140},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// id and line_id stay of kind int as the service's layouts have them; consumers read ids as
// 64-bit text and keep them out of totals.
constexpr auto kChargeListColumns = JoinColumns({
    {"charge_no", "费用编号", "string", 16, 80},
    {"update_count", "修改", "int", 12, 40, kFmtNumeric},
    {"is_reconciled", "对账", "bool", 0, 60},
    {"billing_date", "结算日期", "date", 0, 100},
    {"in_date", "入库日期", "date", 0, 100},
    {"start_date", "起始日期", "date", 0, 100},
    {"end_date", "终止日期", "date", 0, 100},
    {"cleared_date", "出清日期", "date", 0, 100},
    {"days", "计费天数", "int", 12, 80, kFmtNumeric},
    {"free_days", "免费天数", "float", 12, 80, kFmtNumeric},
}, kChargeFeeColumns, {
    {"s_rate", "附加费费率", "float", 12, 80, kFmtNumeric},
    {"s_qty", "附加费计费数量", "float", 12, 80, kFmtNumeric},
    {"s_uom", "附加费计费单位", "string", 4, 80, kFmtCoded, "uom"},
    {"stock", "计费库存", "float", 12, 80, kFmtNumeric},
    {"out_qty", "出库数量", "float", 12, 80, kFmtNumeric},
    {"init_stock", "期初库存", "float", 12, 80, kFmtNumeric},
    {"in_stock", "入库库存", "float", 12, 80, kFmtNumeric},
    {"out_stock", "出库库存", "float", 12, 80, kFmtNumeric},
    {"st_event", "事件类型", "string", 8, 80, kFmtCoded, "st_event"},
    {"base_charge", "基础费", "money", 12, 80, kFmtNumeric},
    {"surcharge", "附加费", "money", 12, 80, kFmtNumeric},
    {"total_fee", "费用合计", "money", 12, 80, kFmtNumeric},
    {"v_total_fee", "已核金额", "money", 12, 80, kFmtNumeric},
    {"payment_type", "付款方式", "string", 0, 80, kFmtCoded, "settlement_type"},
    {"cash", "现付金额", "money", 12, 80, kFmtNumeric},
    {"is_increase", "增款", "bool", 0, 80},
    {"is_cleared", "出清", "bool", 0, 80},
    {"settle_cond", "结算条件", "string", 0, 80, kFmtCoded, "s_cond"},
    {"currency", "币种", "string", 8, 80, kFmtCoded, "currency"},
    {"receipt_no", "收据单号", "string", 32, 80},
    {"is_manual", "记账类型", "bool", 0, 80},
    {"charge_adjust", "调整金额", "money", 12, 80, kFmtNumeric},
    {"adjust_remark", "调整原因", "string", 128, 140},
    {"adjust_name", "调整人", "string", 16, 80},
    {"adjust_time", "调整日期", "datetime", 0, 140},
    {"remark", "备注", "string", 128, 120},
    {"io_remark", "进出库备注", "string", 128, 120},
}, kMadeByColumns, kChargeVerifiedColumns, {
    {"id", "ID", "int", 12, 80, kFmtNumeric},
    {"line_id", "LineID", "int", 12, 80, kFmtNumeric},
});

constexpr auto kExpenseListColumns = JoinColumns({
    {"supplier_name", "供应商", "string", 64, 140, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"bill_no", "费用编号", "string", 16, 80},
    {"update_count", "修改", "int", 12, 40, kFmtNumeric},
    {"billing_date", "结算日期", "date", 0, 100},
}, kChargeFeeColumns, {
    {"payment_type", "付款方式", "string", 0, 80, kFmtCoded, "settlement_type"},
    {"cash", "现付金额", "money", 12, 80, kFmtNumeric},
    {"amount", "金额", "money", 12, 80, kFmtNumeric},
    {"v_amount", "已核金额", "money", 12, 80, kFmtNumeric},
    {"currency", "币种", "string", 8, 80, kFmtCoded, "currency"},
    {"receipt_no", "收据单号", "string", 32, 80},
    {"is_manual", "记账类型", "bool", 0, 80},
    {"adjust_remark", "调整原因", "string", 128, 140},
    {"remark", "备注", "string", 128, 120},
}, kMadeByColumns, kChargeVerifiedColumns);
// clang-format on

// charge_no leads, ahead of the warehouse order and goods columns.
// clang-format off
constexpr auto kChargeListSteps = JoinSteps({
    ColumnOf("CHARGE_LIST", "charge_no"),
}, kColumnsOf<"WMS_ORDER", "contract_number", "note_number", "customer_name", "warehouse_name",
    "order_type", "wms_type">, kColumnsOf<"WMS_GOODS", "number", "name", "classify_name">, {
    AllOf("CHARGE_LIST"),
}, kColumnsOf<"WMS_RATE", "rate_no", "t", "c_type", "q_type">, kColumnsOf<"WMS_ORDER_GOODS_LIST", "in_name",
    "number_1", "batch">);
// clang-format on

// clang-format off
constexpr auto kExpenseListSteps = JoinSteps(kColumnsOf<"WMS_ORDER", "note_number", "customer_name",
    "order_type", "wms_type">, {
    AllOf("EXPENSE_LIST"),
    ColumnOf("WMS_RATE", "rate_no"),
});
// clang-format on

} // namespace

// Shown in the layout manager to holders of the charge module key.
const TableSpec kChargeListTable = {"CHARGE_LIST",      "charge_mg", "应收费用表", "table", "",
                                    kChargeListColumns, 0x80000000};
const TableSpec kExpenseListTable = {"EXPENSE_LIST", "f", "应付费用表", "table", "", kExpenseListColumns};
const UITableRecipe kChargeListUITable = {"ui_charge_list", "", "应收费用表", "", "", kChargeListSteps};
const UITableRecipe kExpenseListUITable = {"ui_expense_list", "", "应付费用表", "", "", kExpenseListSteps};
