#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/orders/OrderTransportSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

#include <cstdio>
#include <utility>

// The layouts that show whole T orders: the order with its cargo lines and income first, then
// what each list adds. The first source of a name wins, so price_type, tax_amount and the units
// are the order's own columns and price is the cargo line's.

namespace
{

// clang-format off
// The province, city and county of a T order's shipper and receiver.
constexpr auto kTOrderRegionSteps = OwnEach(kConsignorConsigneeRegionColumns);

constexpr auto kTOrderSteps = JoinSteps({
    AllOf("RZ_T_ORDER"),
    AllOf("RZ_T_ORDER_CARGO_LIST"),
    AllOf("RZ_T_ORDER_FEE"),
    AllOf("RZ_T_ORDER_RECEIPT"),
    Own("p_total_fee", "支出合计", "money", 80),
    Own("v_p_total_fee", "支出已付", "money", 80),
    Own("collect_sum", "代收合计", "money", 80),
    Own("wio_number", "进出库单号", "string", 80),
    Own("piece_unit", "件数单位", "string", 80),
    // The transport's supplier columns stay the order's: only its two numbers come in.
    ColumnOf("RZ_TRANSPORT", "t_number"),
    ColumnOf("RZ_TRANSPORT", "supplier_number"),
    ColumnOf("RZ_TRANSPORT", "supplier"),
    ColumnOf("RZ_TRANSPORT", "supplier_phone"),
    Own({"weight_unit", "重量单位", "string", 0, 80, kFmtCoded, "weight", 0, kAlignLeft | kAlignSuperscripts}),
    Own({"volume_unit", "体积单位", "string", 0, 80, kFmtCoded, "volume", 0, kAlignLeft | kAlignSuperscripts}),
    // The order's region columns, which its lists name; the consignor history and the cargo page
    // show them in place of the stations when the company enters provinces, cities and counties.
}, kRowsOf<kTOrderRegionSteps>);

const UIStep kTOrderImportSteps[] = {
    AllOf("RZ_T_ORDER"),
    AllOf("RZ_T_ORDER_CARGO_LIST"),
    AllOf("RZ_T_ORDER_FEE"),
    Own("key", "商品键值", "string", 80),
};

constexpr auto kTOrderSummarySteps = JoinSteps({
    AllOf("RZ_T_ORDER"),
    AllOf("RZ_T_ORDER_CARGO_LIST"),
    AllOf("RZ_T_ORDER_FEE"),
    AllOf("RZ_T_ORDER_EXPENSE"),
    Own("profit", "毛利", "money", 80),
    Own("income", "应收", "money", 80),
    Own("expense", "应付", "money", 80),
    Own({"profit_rate", "毛利率", "float", 0, 80, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, "percent", &kPercentBarColors}),
    Own("statement_number", "对账单号", "string", 120),
    Own("statement_start_date", "对账日期", "date", 100),
    // The order's places, which the summary shows in place of the stations when the company
    // enters provinces, cities and counties.
}, kRowsOf<kTOrderRegionSteps>);

constexpr auto kTOrderExpenseSteps = JoinSteps({
    AllOf("RZ_T_ORDER"),
    AllOf("RZ_T_ORDER_EXPENSE"),
    Own({"statement_state", "对账状态", "string", 0, 80, kFmtCoded, "statement_state"}),
    Own("statement_number", "对账单号", "string", 80),
    Own("t_number", "运输单号", "string", 80),
}, kTOrderCollectSteps);

constexpr auto kTOrderTaskSteps = JoinSteps({
    AllOf("RZ_T_ORDER_TASK"),
    AllOf("RZ_T_ORDER"),
    AllOf("RZ_T_ORDER_EXPENSE"),
}, kTOrderCollectSteps);
// clang-format on

const UITableRecipe kTOrderImportUITable = {
    "ui_table_rz_t_order_import", "RZ_T_ORDER", "订单信息", "ui_table", "rz_t_order_mg", kTOrderImportSteps};

} // namespace

const UITableRecipe kTOrderUITable = {"ui_table_rz_t_order", "RZ_T_ORDER", "订单信息", "ui_table",
                                      "rz_t_order_mg",       kTOrderSteps};
const UITableRecipe kTOrderSummaryUITable = {"ui_table_rz_t_order_summary",
                                             "RZ_T_ORDER",
                                             "订单汇总",
                                             "ui_table",
                                             "rz_t_order_mg",
                                             kTOrderSummarySteps};
const UITableRecipe kTOrderExpenseUITable = {"ui_table_rz_t_order_expense",
                                             "RZ_T_ORDER_EXPENSE",
                                             "订单支出费用信息",
                                             "ui_table",
                                             "rz_t_order_mg",
                                             kTOrderExpenseSteps};
const UITableRecipe kTOrderTaskUITable = {
    "ui_table_rz_t_order_task", "", "运输货物信息", "", "", kTOrderTaskSteps};

void CTableContainer::DefineTOrderImportUITable()
{
    UITableDef* uiTable = BuildUITable(kTOrderImportUITable);
    // Sixteen goods names, then sixteen goods codes, as the import sheet's columns run.
    for (const auto& [nameFormat, captionFormat] :
         {std::pair{"goods_name_%d", "商品名称%d"}, std::pair{"goods_code_%d", "商品编码%d"}}) {
        for (int n = 1; n <= 16; ++n) {
            char columnName[32];
            char caption[32];
            std::snprintf(columnName, sizeof columnName, nameFormat, n);
            std::snprintf(caption, sizeof caption, captionFormat, n);
            uiTable->AddColumn(columnName, caption, "string", 100);
        }
    }
}
