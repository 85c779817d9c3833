/*
 * Sets out the columns of a 3PL order and builds the layout of its per-day money summary. The
 * order's table and list are plain constants, and the list takes its columns from RZ_3PL_ORDER by
 * name. The summary has no table behind it: DefineThirdPartyOrderDaySummaryUI builds the head
 * columns from a recipe, adds the day columns in a loop and runs the tail steps last. That call
 * order is also the column order, which is why head and tail are two lists.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/master/MasterSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"

// 3PL project orders, their list and the monthly summary of their amounts per day.

namespace
{

// clang-format off
// The return pricing method of the carrier is an amount, as the service defines it. The project
// type is the code the order takes from its contract, shown by its word as on projects and
// contracts.
constexpr auto kThirdPartyOrderColumns = JoinColumns({
    {"order_time", "下单日期", "datetime", 0, 100},
    {"pickup_date", "提货日期", "date", 0, 100},
    {"bill_date", "结算日期", "date", 0, 100},
    {"project_name", "项目名称", "string", 64, 80},
    {"project_code", "项目代码", "string", 32, 80},
    {"project_type", "项目类型", "string", 32, 80, kFmtCoded, "project_type"},
    {"line", "线路号", "string", 32, 80},
    {.name = "customer_name", .caption = "客户名称", .dbType = "string", .length = 64, .width = 80, .descrItem = "name"},
    {"customer_code", "客户代码", "string", 64, 80},
    {.name = "supplier", .caption = "供应商", .dbType = "string", .length = 64, .width = 80, .descrItem = "name"},
    {"supplier_code", "供应商代码", "string", 64, 80},
    {"factory", "厂区", "string", 32, 80},
    {"order_number", "订单号", "string", 32, 80},
    {"update_count", "修改", "int", 12, 40},
    {"is_submit", "提交", "bool", 0, 40},
    {"is_verified", "审核", "bool", 0, 40},
    {"is_closed", "已结", "bool", 0, 40},
    {"serial", "零件号", "string", 64, 80},
    {"od_state", "状态", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "od_state"},
    {"od_type", "业务形态", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "od_type"},
    {"goods_name", "名称", "string", 32, 80},
    {"origin_address", "发货地", "string", 64, 80},
    {"dest_address", "到达地", "string", 64, 80},
    {"package_name", "包装", "string", 64, 80},
    {"specification", "规格", "string", 32, 80},
    {"model", "型号", "string", 32, 80},
    {"box_type", "箱型", "string", 16, 80},
    {"cases", "箱数", "int", 12, 60},
}, kCarrierMeasureColumns, {
    {.name = "carrier_name", .caption = "承运商", .dbType = "string", .length = 64, .width = 80, .descrItem = "name"},
    {.name = "vehicle_type", .caption = "车型", .dbType = "string", .length = 32, .width = 80, .codeItem = "vehicle_type", .descrItem = "name"},
    {"vehicle_batch", "发车批次", "string", 32, 120},
    {"price_type", "计费方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"r_price_type", "承运商计费方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"price", "客户单价", "money", 12, 80},
    {"freight", "收客户运费", "money", 12, 80},
    {"oil_freight", "客户油价联动", "money", 12, 80},
    {"back_freight", "收返程运费", "money", 12, 80},
    {"back_price", "返程单价", "float", 12, 80},
    {"mileage", "公里数", "float", 12, 80},
    {"r_price", "承运商单价", "price", 12, 80},
    {"r_freight", "支干线运费", "money", 12, 80},
    {"r_oil_freight", "承运商油价联动", "money", 12, 80},
    {"r_pickup_value", "提货费限定值", "float", 12, 80},
    {"r_delivery_value", "送货费限定值", "float", 12, 80},
    {"r_pickup_fee", "提货费", "money", 12, 80},
    {"r_delivery_fee", "送货费", "money", 12, 80},
    {"r_other_fee", "支其它费用", "money", 12, 80},
    {"r_other_fee_remark", "其他费备注", "string", 128, 120},
    {"r_back_freight", "支返程运费", "money", 12, 80},
    {"r_back_price", "承运商返程单价", "money", 12, 80},
    {"r_back_price_type", "承运商返程计费方式", "money", 12, 80},
    {"r_back_pickup_fee", "返程提货费", "money", 12, 80},
    {"r_back_delivery_fee", "返程送货费", "money", 12, 80},
    {"total_fee", "收入", "money", 12, 80},
    {"r_total_fee", "支出", "money", 12, 80},
    {"submit_time", "提交时间", "datetime", 0, 0},
    {"error_msg", "提交错误信息", "string", 128, 160},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 160},
});
// clang-format on

const UIStep kThirdPartyOrderSteps[] = {AllOf("RZ_3PL_ORDER")};

// The summary rows are not orders: every column is the layout's own. The day columns come
// between these two runs.
const UIStep kDaySummaryHeadSteps[] = {
    Own("project_name", "项目名称", "string", 120),
    Own("project_type", "项目类型", "string", 120),
    Own("line", "线路", "string", 80),
    Own("supplier", "供应商", "string", 120),
    Own("dir", "收支明细", "string", 80),
};
// Kept out of the recipe, since joined to the head steps these two would stand before the first
// day column.
const UIStep kDaySummaryTailSteps[] = {
    Own("subtotal", "合计", "money", 80),
    Own("profit", "毛利", "money", 80),
};
// Carries the five head columns only, so BuildUITable on this recipe alone gives a layout without
// days and totals. The members not named here keep their defaults.
const UITableRecipe kDaySummaryUITable = {
    .name = "ui_table_3pl_order_day_summary", .caption = "订单月费用统计", .steps = kDaySummaryHeadSteps};

// Every month shows 31 day columns.
constexpr int kSummaryDays = 31;

} // namespace

// The list layout finds this table by the name RZ_3PL_ORDER in kThirdPartyOrderSteps, so the two
// strings have to change together.
const TableSpec kThirdPartyOrderTable = {"RZ_3PL_ORDER",          "3pl_order_mg", "三方订单信息", "table", "",
                                         kThirdPartyOrderColumns, 0x80000000};
const UITableRecipe kThirdPartyOrderUITable = {
    .name = "ui_table_3pl_order", .caption = "三方订单信息", .steps = kThirdPartyOrderSteps};

// The finished layout has 5 + 31 + 2 = 38 columns, the same for every month. In a 30-day month the
// last day column is still there and has no date to stand for.
void CTableContainer::DefineThirdPartyOrderDaySummaryUI()
{
    UITableDef* uiTable = BuildUITable(kDaySummaryUITable);
    for (int day = 0; day < kSummaryDays; ++day) {
        CString name, caption;
        // Names count from 0 and captions from 1: the first pass gives day0 with 1日, the last
        // day30 with 31日. Code that fills a row has to subtract one from the day of the month, so
        // the 15th goes to day14.
        name.Format("day%d", day);
        caption.Format("%d日", day + 1);
        // Type and width match the subtotal and profit columns, so the amounts of a row are laid
        // out alike.
        uiTable->AddColumn(name, caption, "money", 80);
    }
    // Runs on the layout the loop has just extended, which puts subtotal and profit behind day30.
    RunUISteps(uiTable, kDaySummaryTailSteps);
}
