/*
 * Declares tables and screen layouts as constant data, with no logic that runs later. Column
 * arrays private to the file go into TableSpec objects, and lists of steps go into UITableRecipe
 * objects, where AllOf takes over the columns of a table and Own adds one that the layout declares
 * itself. Tables and steps meet through the table name as text, so a renamed table must be renamed
 * in the steps and recipes too. A column added to a table also reaches the layouts that take that
 * table whole.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/waybill/WaybillSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Customer statements of waybills with the waybills they hold, the waybill summary report and
// the report of unpaid freight per customer.

namespace
{

// clang-format off
constexpr auto kShippingOrderStatementColumns = JoinColumns({
    {"begin_end_date", "起止日期", "string", 0, 220},
}, kStatementPeriodColumns, {
    {"number", "对账单号", "string", 16, 80},
    {"rec_name", "对账名称", "string", 32, 80},
    {"department_name", "所属部门", "string", 0, 80},
    {"statement_state", "对账", "string", 16, 40, kFmtCoded, "statement_state"},
    {"customer_name", "客户名称", "string", 64, 160, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"customer_phone", "客户电话", "string", 32, 140},
    {"total_orders", "总票数", "int", 12, 70},
    {"receivable", "应收金额", "money", 12, 80},
    {"v_receivable", "应收已核", "money", 12, 80},
    {"c_v_receivable", "应收待核", "money", 12, 80},
    {"adjust_fee", "费用调整", "money", 12, 80},
    {"collect_fee", "代收款", "money", 12, 80},
    {"back", "返款", "money", 12, 80},
    {"taxes", "税费", "money", 12, 80},
    {"v_taxes", "税费已核", "money", 12, 80},
    {"deposit", "平台定金", "money", 12, 80},
    {"v_deposit", "定金已核", "money", 12, 80},
    {"prepay", "现付", "money", 12, 80},
    {"owed", "欠付", "money", 12, 80},
    {"receipt_pay", "回付", "money", 12, 80},
    {"collect", "到付", "money", 12, 80},
    {"monthly", "月结", "money", 12, 80},
    {"card", "打卡", "money", 12, 80},
    {"oil_card", "油卡", "money", 12, 80},
    {"increase_fee", "增款", "money", 12, 80},
    {"v_increase_fee", "增款已核", "money", 12, 80},
    {"v_collect_fee", "代收已收", "money", 12, 80},
}, kVerifiedFeeColumns<"rebate", "回扣">,
    kVerifiedFeeColumns<"collection_fee", "代收货款">,
    kVerifiedFeeColumns<"decrease_fee", "减款">, {
    {"pay_limit_date", "付款期限", "date", 0, 100},
    {"bad_debt", "坏账", "money", 12, 80},
    {"verifier", "审核人", "string", 16, 60},
}, kSettledColumns, {
    {"tax_rate", "税率", "string", 16, 80, kFmtCoded, "tax_rate"},
}, kTaxValueSettledColumns, {
    {"inv_cnt", "开票", "bool", 0, 50},
    {"sub_rebate", "回扣项", "bool", 0, 50},
    {"sub_damage", "减赔款", "bool", 0, 50},
    {"remark", "备注", "string", 128, 120},
    {"invoice_remark", "开票备注", "string", 256, 160},
}, kMadeByColumns, kBankAccountColumns, {
    {"created_time", "创建时间", "datetime", 0, 140},
});

// A statement line brings only its coded type; the readable data of the waybill come from the
// waybill tables that kShippingOrderStatementItemSteps takes in beside this one. kFmtCoded and the
// lookup name after it belong together: the flag marks the value as a code, the name says which
// list explains it.
const ColumnSpec kShippingOrderStatementItemColumns[] = {
    {"ssi_type", "类型", "string", 16, 50, kFmtCoded, "ssi_type"},
};

// The shipper and each way of payment with what is still unpaid of it.
constexpr ColumnSpec kCustomerUnpaidColumns[] = {
    {"consignor_name", "发货单位", "string", 64, 120},
    {"prepay", "现付", "money", 12, 80},
    {"n_prepay", "现付未付", "money", 12, 80},
    {"receipt_pay", "回付", "money", 12, 80},
    {"n_receipt_pay", "回付未付", "money", 12, 80},
    {"collect", "到付", "money", 12, 80},
    {"n_collect", "到付未付", "money", 12, 80},
    {"monthly", "月结", "money", 12, 80},
    {"n_monthly", "月结未付", "money", 12, 80},
    {"owed", "欠付", "money", 12, 80},
    {"n_owed", "欠付未付", "money", 12, 80},
    {"card", "打卡", "money", 12, 80},
    {"n_card", "打卡未付", "money", 12, 80},
};

// The shared run gives 13 columns, the shipper and six ways of payment with two columns each, so
// this report has 2 + 13 + 3 = 18. A new way of payment belongs in the shared run as a pair, the
// amount and its n_ column, and then appears in both reports. The paid and unpaid totals are
// columns of their own; nothing here derives one from the other.
constexpr auto kShippingOrderSummaryStatementColumns = JoinColumns({
    {"accept_date", "受理日期", "date", 0, 80},
    {"number", "单号", "string", 0, 80},
}, kCustomerUnpaidColumns, {
    {"total_fee", "费用合计", "money", 12, 80},
    {"v_total_fee", "已收合计", "money", 12, 80},
    {"n_total_fee", "未收合计", "money", 12, 80},
});

// Not the summary's set: here n_total_fee is "未付合计" and v_rebate "回扣已付".
constexpr auto kShippingOrderUnpayStatementColumns = JoinColumns(kCustomerUnpaidColumns, {
    {"deposit", "平台定金", "money", 12, 80},
    {"n_deposit", "定金未付", "money", 12, 80},
    {"rebate", "回扣", "money", 12, 80},
    {"v_rebate", "回扣已付", "money", 12, 80},
    {"info_fee", "信息费", "money", 12, 80},
    {"v_info_fee", "信息费已付", "money", 12, 80},
    {"increase_fee", "增款", "money", 12, 80},
    {"decrease_fee", "减款", "money", 12, 80},
    {"adjust_fee", "费用调整", "money", 12, 80},
    {"total_fee", "费用合计", "money", 12, 80},
    {"n_total_fee", "未付合计", "money", 12, 80},
});
// clang-format on

// The statement already has v_rebate, so the layout owns no column.
const UIStep kShippingOrderStatementSteps[] = {
    AllOf("RZ_SHIPPING_ORDER_STATEMENT"),
    AllOf("RZ_SHIPPING_ORDER_STATEMENT_ITEM"),
    Own("v_rebate", "回扣已核", "money", 80),
};

// Three tables feed this layout, so a column name that occurs in more than one of them needs care
// when any of them grows. The plate is declared by the layout itself: Own takes a name, a caption,
// a type and one number, where a ColumnSpec gives both a length and a width.
const UIStep kShippingOrderStatementItemSteps[] = {
    AllOf("RZ_SHIPPING_ORDER"),
    AllOf("RZ_SHIPPING_ORDER_RECEIPT"),
    AllOf("RZ_SHIPPING_ORDER_STATEMENT_ITEM"),
    Own("vehicle_number", "大车车牌", "string", 80),
};

const UIStep kShippingOrderSummaryStatementSteps[] = {AllOf("RZ_SHIPPING_ORDER_SUMMARY_STATEMENT")};
// Takes the report table whole: the 13 shared columns and the 11 added for this report, 24 in all.
// To hide one of them from the screen but keep it in the table, add a step here instead of
// deleting the column.
const UIStep kShippingOrderUnpayStatementSteps[] = {AllOf("RZ_SHIPPING_ORDER_UNPAY_STATEMENT")};

} // namespace

// Three similar names in these columns are different amounts: collect is freight paid on arrival,
// collect_fee is captioned "代收款" and collection_fee "代收货款". inv_cnt reads like a count but is a
// bool. The kVerifiedFeeColumns runs take the fee name and caption as template arguments, which
// needs C++20; the one for rebate also supplies v_rebate.
const TableSpec kShippingOrderStatementTable = {"RZ_SHIPPING_ORDER_STATEMENT", "b", "客户对账单", "table", "",
                                                kShippingOrderStatementColumns};
const TableSpec kShippingOrderStatementItemTable = {
    "RZ_SHIPPING_ORDER_STATEMENT_ITEM", "r", "客户对账单运单关联表", "table", "",
    kShippingOrderStatementItemColumns};
const TableSpec kShippingOrderSummaryStatementTable = {
    "RZ_SHIPPING_ORDER_SUMMARY_STATEMENT", "s", "运单汇总表", "table", "",
    kShippingOrderSummaryStatementColumns};
const TableSpec kShippingOrderUnpayStatementTable = {
    "RZ_SHIPPING_ORDER_UNPAY_STATEMENT", "s", "客户未付运费统计表", "table", "",
    kShippingOrderUnpayStatementColumns};
// Here the recipe's table and the first step agree on the statement table, unlike in the two
// reports below. The caption is shorter than that of the table, so the two texts are not
// interchangeable.
const UITableRecipe kShippingOrderStatementUITable = {"ui_table_rz_shipping_order_statement",
                                                      "RZ_SHIPPING_ORDER_STATEMENT",
                                                      "客户对账",
                                                      "ui_table",
                                                      "rz_s_order_statement_mg",
                                                      kShippingOrderStatementSteps};
const UITableRecipe kShippingOrderStatementItemUITable = {"ui_table_rz_shipping_order_statement_item",
                                                          "",
                                                          "客户对账运单列表",
                                                          "",
                                                          "",
                                                          kShippingOrderStatementItemSteps};
// Both reports name the waybill as their table.
const UITableRecipe kShippingOrderSummaryStatementUITable = {"ui_table_rz_shipping_order_summary_statement",
                                                             "RZ_SHIPPING_ORDER",
                                                             "运单汇总表",
                                                             "",
                                                             "",
                                                             kShippingOrderSummaryStatementSteps};
// Since the second text is the waybill table, the steps have to name the report table themselves.
// kAllOfItsTable, which goes by the recipe's own table, would not bring in the unpaid amounts
// declared for this report.
const UITableRecipe kShippingOrderUnpayStatementUITable = {"ui_table_rz_shipping_order_unpay_statement",
                                                           "RZ_SHIPPING_ORDER",
                                                           "客户未付运费统计表",
                                                           "",
                                                           "",
                                                           kShippingOrderUnpayStatementSteps};
