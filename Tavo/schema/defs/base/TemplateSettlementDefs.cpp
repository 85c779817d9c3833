/*
 * Defines a mixed set of tables as constant data, and layouts for four of them: query templates,
 * their conditions, import templates and settlement items. Each column array is handed to one
 * TableSpec near the end, and each layout recipe gets its columns from a step array that names the
 * table by string. The string in the step, the one in the TableSpec and, where given, the one in
 * the recipe must therefore agree. The two destination reports share their station runs with the
 * origin station's reports, so editing such a run changes both sides.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Query and import templates, settlement items, the notice board, call records, cities,
// customer sites and quotations, unloading places and the destination station's monthly
// reports. The local store keeps SQLite tables named CITY, CUSTOM_SITE and DEST_ADDRESS with
// columns of its own; these definitions never create them.

namespace
{

// clang-format off
// op_type looks the constants up without a filter: each condition's kind picks its operators.
const ColumnSpec kQueryTempColumns[] = {
    {"query_name", "名称", "string", 64, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// One row is one condition: the item, the operation and two value columns of equal length, so an
// operation that needs two operands still fits in a single row.
const ColumnSpec kQueryTempItemColumns[] = {
    {"item_name", "名称", "string", 64, 80},
    {"item_code", "代码", "string", 64, 80},
    {"item_type", "类型", "string", 4, 80},
    {"op_type", "操作", "string", 4, 80, 0, nullptr, 0, 0, nullptr, "code", "descr", "RZ_CONSTANT"},
    {"item_value1", "数值1", "string", 128, 814},
    {"item_value2", "数值2", "string", 128, 814},
    {"created_time", "创建时间", "datetime", 0, 140},
};

const ColumnSpec kImportTempColumns[] = {
    {"name", "名称", "string", 32, 320},
};

// Each row pairs a name in the system (in_name) with the name used in the imported sheet
// (out_name). import_temp_id ties the row to its template in IMPORT_TEMP, and seq gives its place
// among the template's rows.
const ColumnSpec kImportTempItemColumns[] = {
    {"id", "", "id", 0, 0},
    {"import_temp_id", "", "id", 0, 0},
    {"name", "编码", "string", 64, 0},
    {"in_name", "系统名称", "string", 32, 0},
    {"out_name", "表格名称", "string", 0, 0},
    {"seq", "", "int", 12, 0, kFmtNumeric},
};

// One row carries both sides of the settlement. The r_ prefix marks the carrier's side: price and
// freight belong to the customer, r_price and r_freight to the carrier. The _value columns are not
// money but the condition or limit that goes with the fee after them, as pickup_value does for
// pickup_fee. Mixing up either pair would still build, since the columns are told apart by name
// alone.
constexpr auto kSettlementItemColumns = JoinColumns({
    {"bill_date", "提货日期", "date", 0, 100},
    {"order_number", "订单号", "string", 32, 80},
    {"project_name", "项目名称", "string", 64, 100},
    {"customer_name", "客户名称", "string", 64, 120},
    {"supplier", "供应商", "string", 64, 120},
    {"supplier_code", "供应商代码", "string", 32, 120},
    {"serial", "零件号", "string", 64, 100},
    {"goods_name", "名称", "string", 32, 100},
    {"origin_address", "起始地", "string", 64, 100},
    {"dest_address", "到货地", "string", 64, 100},
    {"package_name", "包装", "string", 64, 100},
    {"box_type", "箱型", "string", 16, 80},
    {"cases", "箱数", "int", 12, 80, kFmtNumeric},
}, kCarrierMeasureColumns, {
    {"carrier_name", "承运商", "string", 64, 120},
    {"price_type", "计价方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"price", "客户单价", "float", 12, 80, kFmtNumeric},
    {"r_price", "承运商单价", "price", 12, 80, kFmtNumeric},
    {"freight", "客户运费", "money", 12, 80, kFmtNumeric},
    {"r_freight", "承运商运费", "money", 12, 80, kFmtNumeric},
    {"pickup_value", "提货费条件", "float", 12, 80, kFmtNumeric},
    {"pickup_fee", "提货费", "float", 12, 80, kFmtNumeric},
    {"delivery_value", "送货费限定值", "float", 12, 80, kFmtNumeric},
    {"delivery_fee", "送货费", "float", 12, 80, kFmtNumeric},
    {"back_freight", "返程运费", "money", 12, 80, kFmtNumeric},
    {"is_verified", "审核", "bool", 0, 60},
    {"is_invalid", "作废", "bool", 0, 60},
    {"created_time", "创建时间", "datetime", 0, 140},
});

constexpr auto kBlackboardColumns = JoinColumns({
    {"id", "", "id", 0, 0},
    {"company_id", "", "id", 0, 0},
    {"department_id", "", "id", 0, 0},
    {"is_published", "", "bool", 0, 0},
}, kMadeByColumns, {
    {"content", "内容", "string", 255, 500},
    {"op_time", "发布日期", "datetime", 0, 120},
    {"expires", "有效日期", "datetime", 0, 120},
});

// call_state keeps no caption, so no layout takes it.
constexpr auto kCallRecordColumns = JoinColumns({
    {"id", "ID", "id", 0, 0, kFmtFilled},
    {"company_id", "", "id", 0, 0},
    {"department_id", "", "id", 0, 0},
    {"remote_number", "对方号码", "string", 0, 0},
    {"local_number", "本地号码", "string", 0, 0},
    {"record_file", "录音文件", "string", 0, 0},
    {"call_state", "", "string", 0, 0, kFmtCoded, "call_state", kAlignCenter},
    {"call_time", "来电时间", "datetime", 0, 0},
}, kMadeByAndWhenColumns);

// Each row is a county with its city and province repeated in it, codes and names side by side.
// city_county_name holds city and county merged, and its length of 64 equals the 32 of city_name
// plus the 32 of county_name; lengthening either name calls for a look at this one.
const ColumnSpec kCityColumns[] = {
    {"id", "", "id", 0, 0},
    {"province_code", "省代码", "string", 32, 0},
    {"province_name", "省", "string", 32, 0},
    {"city_code", "市代码", "string", 32, 0},
    {"city_name", "市", "string", 32, 0},
    {"county_code", "区县代码", "string", 32, 0},
    {"county_name", "区县", "string", 32, 0},
    {"city_county_name", "市区合并", "string", 64, 0},
};

const ColumnSpec kCustomCustomColumns[] = {
    {"id", "", "id", 0, 0},
    {"custom_id", "", "id", 0, 0},
    {"name", "客户名称", "string", 64, 0},
};

// Starts with the same three columns as kCustomCustomColumns and adds the phone and the address.
// Both tables refer to their customer through custom_id, while id is the row's own key.
const ColumnSpec kCustomSiteColumns[] = {
    {"id", "", "id", 0, 0},
    {"custom_id", "", "id", 0, 0},
    {"name", "客户名称", "string", 64, 0},
    {"phone", "联系电话", "string", 32, 0},
    {"address", "地址", "string", 128, 0},
};

// company_id and department_id are numeric int columns here and in kDestAddressColumns, but of
// type id in kBlackboardColumns and kCallRecordColumns. Moving them into one shared run would
// change the type for one of the two groups.
const ColumnSpec kCustomQuotationColumns[] = {
    {"id", "", "id", 0, 0},
    {"company_id", "", "int", 12, 0, kFmtNumeric},
    {"department_id", "", "int", 12, 0, kFmtNumeric},
    {"goods_name", "货物名称", "string", 0, 0},
    {"price_type", "计价方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"price", "单价", "float", 12, 0, kFmtNumeric},
    {"custom_name", "发货人", "string", 0, 0},
    {"destination", "到站", "string", 0, 0},
};

const ColumnSpec kDestAddressColumns[] = {
    {"id", "", "id", 0, 0},
    {"company_id", "", "int", 12, 0, kFmtNumeric},
    {"department_id", "", "int", 12, 0, kFmtNumeric},
    {"name", "卸货地点", "string", 128, 0},
    {"py", "", "string", 0, 0},
};

// sum_fee comes after the shared expense run so that the total closes the row. It is also the one
// column written out here with a width, 80 against 0 for the others.
constexpr auto kDestExpenseYearReportColumns = JoinColumns({
    {"months", "月份", "date", 0, 0},
    {"collection", "到站付运费", "float", 12, 0, kFmtNumeric | kFmtUniqueMember},
    {"transit_short_fee", "中转派送", "money", 12, 0, kFmtNumeric | kFmtUniqueMember},
}, kStationExpenseColumns, {
    {"sum_fee", "合计", "money", 12, 80, kFmtNumeric},
});

// Follows the origin station's summary, with freight_collect and transit_short_fee where that one
// has freight and rebate_fee. Two columns are captioned 小计: in_sum_fee for the income and
// out_sum_fee for the expenses, so code has to pick them by name.
constexpr auto kDestInOutSummaryReportColumns = JoinColumns(kStationIncomeColumns, {
    {"freight_collect", "大车到付运费", "money", 12, 0, kFmtNumeric | kFmtUniqueMember},
    {"other_out_fee", "其它费用", "money", 12, 0, kFmtNumeric | kFmtUniqueMember},
    {"transit_short_fee", "中转派送", "money", 12, 0, kFmtNumeric | kFmtUniqueMember},
    {"in_sum_fee", "小计", "money", 12, 0, kFmtNumeric | kFmtUniqueMember},
    {"out_sum_fee", "小计", "money", 12, 0, kFmtNumeric | kFmtUniqueMember},
    {"sum_fee", "余额", "money", 12, 0, kFmtNumeric | kFmtUniqueMember},
});
// clang-format on

const UIStep kQueryTempSteps[] = {AllOf("RZ_QUERY_TEMP")};
const UIStep kQueryTempItemSteps[] = {AllOf("RZ_QUERY_TEMP_ITEM")};
// The template's single column, its name, makes up the whole layout. The rows of IMPORT_TEMP_ITEM
// are defined as a table only and get no layout here.
const UIStep kImportTempSteps[] = {AllOf("IMPORT_TEMP")};

// The settlement's columns, then the upstream package figures of the waybill goods lines.
// clang-format off
constexpr auto kSettlementItemSteps = JoinSteps({
    AllOf("RZ_SETTLEMENT_ITEM"),
}, kColumnsOf<"RZ_SHIPPING_ORDER_GOODS", "package_piece", "package_weight", "package_volume">);
// clang-format on

} // namespace

// The first string is the name by which the steps and recipes refer to the table. Renaming
// RZ_QUERY_TEMP means changing kQueryTempSteps and kQueryTempUITable along with it.
const TableSpec kQueryTempTable = {"RZ_QUERY_TEMP", "", "查询模板", "table", "", kQueryTempColumns};
const TableSpec kQueryTempItemTable = {"RZ_QUERY_TEMP_ITEM", "", "查询条件", "table", "",
                                       kQueryTempItemColumns};
const TableSpec kImportTempTable = {"IMPORT_TEMP", "pt", "导入模版信息", "table", "", kImportTempColumns};
const TableSpec kImportTempItemTable = {"IMPORT_TEMP_ITEM",    "ii", "模版信息", "table", "",
                                        kImportTempItemColumns};
const TableSpec kSettlementItemTable = {"RZ_SETTLEMENT_ITEM",  "s", "结算明细", "table", "",
                                        kSettlementItemColumns};
const TableSpec kBlackboardTable = {"BLACKBOARD", "b", "", "table", "", kBlackboardColumns};
const TableSpec kCallRecordTable = {"CALL_RECORD", "cr", "", "table", "", kCallRecordColumns};
const TableSpec kCityTable = {"CITY", "c", "城市", "table", "", kCityColumns};
const TableSpec kCustomCustomTable = {"CUSTOM_CUSTOM", "", "", "table", "", kCustomCustomColumns};
const TableSpec kCustomSiteTable = {"CUSTOM_SITE", "", "", "table", "", kCustomSiteColumns};
const TableSpec kCustomQuotationTable = {"CUSTOM_QUOTATION",     "cq", "客户报价表", "table", "",
                                         kCustomQuotationColumns};
const TableSpec kDestAddressTable = {"DEST_ADDRESS", "ds", "卸货地点", "table", "", kDestAddressColumns};
// The table's name contains FIANCE while the constant's does not. The string is what identifies
// the table, so a search by the constant's name will not find the places that use the string.
const TableSpec kDestExpenseYearReportTable = {
    "DEST_FIANCE_EXPENSE_YEAR_REPORT", "j", "支出费用表", "table", "", kDestExpenseYearReportColumns};
const TableSpec kDestInOutSummaryReportTable = {
    "DEST_IN_OUT_SUMMARY_REPORT", "j", "收入支出汇总表", "table", "", kDestInOutSummaryReportColumns};
const UITableRecipe kQueryTempUITable = {"ui_query_temp", "RZ_QUERY_TEMP", "查询模板", "ui_table", "",
                                         kQueryTempSteps};
const UITableRecipe kQueryTempItemUITable = {
    "ui_query_temp_item", "RZ_QUERY_TEMP_ITEM", "查询条件", "ui_table", "", kQueryTempItemSteps};
// Captioned "采购订单" as the service's layouts have it.
const UITableRecipe kImportTempUITable = {"ui_table_import_temp", "", "采购订单", "", "", kImportTempSteps};
// Shows columns of two tables side by side: the settlement's own, then package_piece,
// package_weight and package_volume from RZ_SHIPPING_ORDER_GOODS. Those three are not part of
// kSettlementItemColumns, so a settlement record alone does not supply them.
const UITableRecipe kSettlementItemUITable = {"ui_table_settlement_item", "", "结算明细", "", "",
                                              kSettlementItemSteps};
