/*
 * Describes three kinds of statement in the same shape: a table for the statement itself, a layout
 * for the list of statements and a layout for the orders on one of them. JoinColumns and JoinSteps
 * string shared runs and columns written in place together in argument order, so a change to a
 * shared run reaches each table that uses it. Apart from DefineTOrderStatementUITable, which
 * completes the T-order list with fee columns of another table, all of it is constant data.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/orders/OrderTransportSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The statements that settle T orders with a customer, transfer orders with a carrier and
// transport orders with a truck over a period, and the layouts of their lists and items. The
// carrier and truck statements hold the party's bank details: records are never logged.

namespace
{

// clang-format off
constexpr auto kTOrderStatementColumns = JoinColumns({
    {"begin_end_date", "起止日期", "string", 0, 220},
}, kStatementPeriodColumns, {
    {"number", "对账单号", "string", 16, 80},
}, kCustomerStatementColumns, {
    {"adjust_fee", "费用调整", "money", 0, 80},
}, kStatementTaxDueColumns, kSettledColumns, {
    {"tax_rate", "税率", "string", 16, 80, kFmtCoded, "tax_rate"},
    {"tax_value", "含税费额", "money", 0, 80},
}, kTaxesSettledColumns, {
    {"remark", "备注", "string", 128, 100},
    {"op_name", "制单人", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// A v_ column holds the verified part of the amount named before it, as v_payable does for
// payable. sub_damage, sub_collection and add_tax are switches, not amounts: they tell whether
// damages and collections are taken off and tax is added, while the sums stand in columns such as
// damaged_fee and tax_amount. In carrier_name the run 0, nullptr, 0, 0, nullptr only fills the
// positions before the lookup's code and description items, "id" and "name"; dropping one of them
// would shift both into the wrong member.
constexpr auto kTransferOrderStatementColumns = JoinColumns({
    {"begin_end_date", "起止日期", "string", 0, 220},
}, kStatementPeriodColumns, kStatementNumberColumns, {
    {"carrier_name", "承运商", "string", 64, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"carrier_phone", "承运商电话", "string", 32, 120},
    {"total_orders", "总票数", "int", 12, 70},
    {"payable", "应付金额", "money", 0, 80},
    {"v_payable", "应付已核", "money", 0, 80},
    {"real_payable", "实际应付", "money", 0, 80},
    {"receivable", "应收金额", "money", 0, 80},
    {"v_receivable", "应收已核", "money", 0, 80},
    {"deposit", "定金", "money", 0, 80},
    {"v_deposit", "定金已核", "money", 0, 80},
}, kPaymentKindColumns, {
    {"owed", "欠付", "money", 0, 80},
    {"card", "打卡", "money", 0, 80},
    {"oil_card", "油卡", "money", 0, 80},
    {"adjust_fee", "费用调整", "money", 0, 80},
    {"damaged_fee", "赔款", "money", 0, 80},
    {"tax_amount", "税额", "money", 0, 80},
    {"increase_fee", "增款", "money", 0, 80},
    {"decrease_fee", "减款", "money", 0, 80},
}, kVerifiedFeeColumns<"c_collection_fee", "代收货款">,
    kVerifiedFeeColumns<"c_collect", "代收运费">, {
    {"back", "返款", "money", 0, 80},
    {"income", "收入", "money", 0, 80},
    {"sum_income", "汇总收入", "money", 0, 80},
    {"sub_damage", "减赔款", "bool", 0, 50},
    {"sub_collection", "减代收款", "bool", 0, 50},
    {"add_tax", "加税额", "bool", 0, 50},
}, kProfitColumns, {
    {"verifier", "审核人", "string", 16, 60},
}, kSettledColumns, {
    {"remark", "备注", "string", 128, 120},
}, kBankAccountColumns, kMadeByColumns, {
    {"out_type", "发包性质", "string", 16, 80, kFmtCoded | kFmtReadOnly, "out_type"},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// Ends in kMadeByAndWhenColumns, whereas the carrier statement splits that tail into
// kMadeByColumns, out_type and created_time to get out_type in between. begin_end_date is a text
// column beside the period columns, not a date.
constexpr auto kTransportOrderStatementColumns = JoinColumns({
    {"begin_end_date", "起止日期", "string", 0, 220},
}, kStatementPeriodColumns, kStatementNumberColumns, kCarrierStatementColumns, {
    {"is_closed", "结清", "bool", 0, 40},
}, kSettledByColumns, {
    {"remark", "备注", "string", 128, 120},
}, kBankAccountColumns, kMadeByAndWhenColumns);

// Takes the statement's own columns and nothing else. The fee columns join later in
// DefineTOrderStatementUITable, so a layout built from these steps alone would lack them.
const UIStep kTOrderStatementSteps[] = {AllOf("RZ_T_ORDER_STATEMENT")};

// The T orders on a statement: the order's own price_type and tax_amount, the cargo line's price.
const UIStep kTOrderStatementItemSteps[] = {
    AllOf("RZ_T_ORDER"),
    AllOf("RZ_T_ORDER_CARGO_LIST"),
    AllOf("RZ_T_ORDER_FEE"),
};

const UIStep kTransportOrderStatementSteps[] = {AllOf("RZ_TRANSPORT_ORDER_STATEMENT")};

// Own describes a column on the spot, so the captions and types of c_number and s_number are kept
// here and do not follow a table definition, unlike the columns that AllOf takes from
// RZ_TRANSPORT_ORDER.
const UIStep kTransportOrderStatementItemSteps[] = {
    AllOf("RZ_TRANSPORT_ORDER"),
    Own("c_number", "客户单号", "string", 180),
    Own("s_number", "运单单号", "string", 180),
};

// AllOf takes the table as a whole, the bank account run included, so a column added to
// kTransferOrderStatementColumns can turn up in this list without a change here.
const UIStep kTransferOrderStatementSteps[] = {AllOf("RZ_TRANSFER_ORDER_STATEMENT")};

// The transfer orders on a statement with the waybill's parties and its receipt; the transfer
// order's own accept_date, dest_warehouse and receipt columns hold their places.
constexpr auto kTransferOrderStatementItemSteps = JoinSteps({
    AllOf("RZ_TRANSFER_ORDER"),
}, kShipperSteps, {
    ColumnOf("RZ_SHIPPING_ORDER", "accept_date"),
    ColumnOf("RZ_SHIPPING_ORDER", "origin_station"),
    ColumnOf("RZ_SHIPPING_ORDER", "dest_station"),
    ColumnOf("RZ_SHIPPING_ORDER", "dest_warehouse"),
    ColumnOf("RZ_SHIPPING_ORDER", "customer_number"),
    AllOf("RZ_SHIPPING_ORDER_RECEIPT"),
});
// clang-format on

const UITableRecipe kTOrderStatementUITable = {
    "ui_table_rz_t_order_statement", "RZ_T_ORDER_STATEMENT", "客户对账", "ui_table",
    "rz_t_order_statement_mg",       kTOrderStatementSteps};

} // namespace

const TableSpec kTOrderStatementTable = {"RZ_T_ORDER_STATEMENT", "b", "客户对账单", "table", "",
                                         kTOrderStatementColumns};
const TableSpec kTransferOrderStatementTable = {
    "RZ_TRANSFER_ORDER_STATEMENT", "b", "承运商对账单", "table", "", kTransferOrderStatementColumns};
const TableSpec kTransportOrderStatementTable = {
    "RZ_TRANSPORT_ORDER_STATEMENT", "b", "大车对账单", "table", "", kTransportOrderStatementColumns};

const UITableRecipe kTOrderStatementItemUITable = {
    "ui_table_rz_t_order_statement_item", "", "客户对账运单列表", "", "", kTOrderStatementItemSteps};
const UITableRecipe kTransportOrderStatementUITable = {
    "ui_table_rz_transport_order_statement", "", "大车对账单", "", "", kTransportOrderStatementSteps};
const UITableRecipe kTransportOrderStatementItemUITable = {"ui_table_rz_transport_order_statement_item",
                                                           "",
                                                           "大车对账运输单列表",
                                                           "",
                                                           "",
                                                           kTransportOrderStatementItemSteps};
const UITableRecipe kTransferOrderStatementUITable = {
    "ui_table_rz_transfer_order_statement", "", "承运商对账单", "", "", kTransferOrderStatementSteps};
const UITableRecipe kTransferOrderStatementItemUITable = {"ui_table_rz_transfer_order_statement_item",
                                                          "",
                                                          "中转对账运单列表",
                                                          "",
                                                          "",
                                                          kTransferOrderStatementItemSteps};

// The recipe is built first and the layout it returns is then extended, which puts the fee columns
// after the statement's own. The recipe sits in the unnamed namespace, so code outside reaches
// this layout through this method and cannot build it without the fees. A money column added to
// RZ_T_ORDER_FEE needs no edit here.
void CTableContainer::DefineTOrderStatementUITable()
{
    // Every money column of the T-order fees, write-off columns included.
    AddMoneyColumns(BuildUITable(kTOrderStatementUITable), "RZ_T_ORDER_FEE");
}
