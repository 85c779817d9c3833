/*
 * Holds the fleet's record descriptions as constants: column arrays make up the tables, and the
 * layouts take those tables whole. Three layouts do so through an AllOf step that names the table,
 * the fourth through the shared kAllOfItsTable, which relies on the table named in the recipe.
 * Equipment and fleets are paired with no layout recipe here. Amounts, differences and consumption
 * figures are plain columns, so whoever fills the records has to supply consistent values.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The fleet's expense claims, accidents, equipment, fleets, operation costs and refuelling
// records.

namespace
{

// clang-format off
// No id, company_id or department_id: the service keys the claims itself.
constexpr auto kDispatchExpenseColumns = JoinColumns({
    {"is_closed", "结清", "bool", 0, 40},
    {"dispatch_time", "派车时间", "datetime", 0, 100},
    {"op_date", "报销日期", "date", 0, 100},
    {"department_name", "所属网点", "string", 32, 80},
    {"is_manage_fee", "分类", "bool", 0, 40},
    {"o_number", "报销单号", "string", 32, 80},
    {"number", "派车单号", "string", 32, 80},
    {"vehicle_number", "车牌", "string", 16, 80, kFmtUpperCase, nullptr, 0, 0, nullptr, nullptr, "vehicle_number"},
    {"driver_name", "司机", "string", 16, 80, 0, nullptr, 0, 0, nullptr, nullptr, "driver_name"},
    {"fee_name", "费用类型", "string", 32, 80, 0, nullptr, 0, 0, nullptr, nullptr, "fee_name"},
}, kFeeLineAmountColumns, {
    {"is_verified", "审核", "bool", 0, 40},
    {"claimant", "报销人", "string", 16, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
}, kMadeByColumns, {
    {"accounting_voucher", "会计凭证", "string", 64, 80},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// is_insurance is a code without a lookup table; is_verified and is_done have no width.
constexpr auto kAccidentColumns = JoinColumns({
    {"accident_time", "发生时间", "datetime", 0, 140},
    {"accident_address", "事故地点", "string", 64, 200},
    {"driver_name", "司机", "string", 16, 60},
    {"vehicle_number", "车牌", "string", 16, 80, kFmtUpperCase},
    {"responsible_person", "责任人", "string", 16, 80},
    {"responsible", "责任划分", "string", 16, 80, kFmtCoded | kFmtReadOnly, "responsible"},
    {"is_insurance", "进保", "bool", 0, 40, kFmtCoded},
    {"assess_value", "定损金额", "money", 12, 80, kFmtNumeric},
    {"actual_value", "实际理赔", "money", 12, 80, kFmtNumeric},
    {"difference_value", "差额", "money", 12, 80, kFmtNumeric},
    {"report_person", "报案人", "string", 16, 80},
    {"report_number", "报案编号", "string", 32, 80},
    {"insurer", "保险公司", "string", 64, 120},
    {"third_1", "第三者1", "string", 32, 80},
    {"third_1_phone", "第三者1电话", "string", 32, 120},
    {"third_2", "第三者2", "string", 32, 80},
    {"third_2_phone", "第三者2电话", "string", 32, 120},
    {"is_verified", "审核", "bool", 0, 0},
    {"is_done", "完毕", "bool", 0, 0},
}, kMadeByColumns, {
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// Three plain text columns without lookup or format flags; eq_type is therefore free text and not
// a code, although its caption is "类型".
const ColumnSpec kEquipmentColumns[] = {
    {"eq_name", "名称", "string", 32, 140},
    {"eq_model", "型号", "string", 32, 140},
    {"eq_type", "类型", "string", 32, 140},
};

const ColumnSpec kFleetColumns[] = {
    {"fleet_name", "名称", "string", 32, 250},
};

// is_invalid has no caption and stays out of the list; is_closed is captioned "审核" as the
// service's layouts have it.
constexpr auto kFleetOperationColumns = JoinColumns({
    {"number", "单号", "string", 0, 80},
    {"department_name", "所属网点", "string", 16, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"is_invalid", "", "bool", 0, 0},
    {"is_closed", "审核", "bool", 0, 40},
    {"op_date", "报销日期", "date", 0, 100},
    {"claimant", "报销人", "string", 16, 60, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"vehicle_number", "车牌", "string", 0, 80, kFmtUpperCase},
    {"amount", "合计金额", "money", 12, 80, kFmtNumeric},
    {"v_amount", "已核金额", "money", 12, 80, kFmtNumeric},
    {"litre", "升数", "float", 12, 80, kFmtNumeric},
    {"mileage", "公里", "float", 12, 80, kFmtNumeric},
    {"oil_wear", "油耗", "float", 12, 80, kFmtNumeric},
    {"wages", "工资", "money", 12, 80, kFmtNumeric},
}, kMadeByColumns, {
    {"remark", "备注", "string", 128, 120},
});

// Entries are positional, so card_number has to spell out 0, nullptr, 0, 0, nullptr, nullptr to
// reach its twelfth value, "number". With one nullptr dropped, the text would land in the eleventh
// place, where department_name of the operation costs has "id", and the code would still compile.
// Only amount is money; quantity, price and both mileage figures are float. Nothing ties amount to
// quantity times price.
constexpr auto kFuelListColumns = JoinColumns({
    {"card_number", "油卡卡号", "string", 0, 120, 0, nullptr, 0, 0, nullptr, nullptr, "number"},
    {"fuel_time", "加油时间", "datetime", 0, 140},
    {"quantity", "油量(升)", "float", 12, 80, kFmtNumeric},
    {"price", "单价", "float", 12, 60, kFmtNumeric},
    {"amount", "金额(元)", "money", 12, 80, kFmtNumeric},
    {"mileage", "里程(公里)", "float", 12, 80, kFmtNumeric},
    {"oil_consumption", "油耗", "float", 12, 80, kFmtNumeric},
    {"driver_name", "司机", "string", 0, 80, 0, nullptr, 0, 0, nullptr, nullptr, "driver_name"},
    {"vehicle_number", "车牌", "string", 0, 80, kFmtUpperCase, nullptr, 0, 0, nullptr, nullptr, "vehicle_number"},
    {"gas_station", "加油站", "string", 32, 80},
    {"address", "地址", "string", 64, 250},
    {"is_verified", "审核", "bool", 0, 60},
}, kMadeByColumns, {
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
});
// clang-format on

// Registering under the name frees a layout left from an earlier run.
const UIStep kDispatchExpenseSteps[] = {AllOf("DISPATCH_EXPENSE")};
const UIStep kAccidentSteps[] = {AllOf("ACCIDENT")};
// The table name stands here and again in the recipe below; when it changes, both have to follow,
// along with the TableSpec.
const UIStep kFuelListSteps[] = {AllOf("FUEL_LIST")};

} // namespace

// Two document numbers sit side by side: o_number is the number of the claim, number that of the
// dispatch it belongs to. Settled and verified are separate marks as well, is_closed and
// is_verified, so setting one says nothing about the other.
const TableSpec kDispatchExpenseTable = {"DISPATCH_EXPENSE",     "de", "报销费用", "table", "",
                                         kDispatchExpenseColumns};
// responsible is a read-only code for the division of liability, while responsible_person is free
// text for a person. The assessed, paid and difference amounts are three independent columns; a
// change to the first two does not update the third by anything declared here.
const TableSpec kAccidentTable = {"ACCIDENT", "ac", "事故信息表", "table", "", kAccidentColumns};
const TableSpec kEquipmentTable = {"EQUIPMENT", "l", "设备管理", "table", "", kEquipmentColumns};
const TableSpec kFleetTable = {"FLEET", "l", "车队管理", "table", "", kFleetColumns};
// is_closed is the verified mark here, whereas in the expense claims it means settled and
// is_verified has that role; code shared by the two tables must not treat the columns alike.
// Consumption is oil_wear in this table and oil_consumption in the refuelling records, under the
// same caption.
const TableSpec kFleetOperationTable = {"FLEET_OPERATION", "fo", "运营费用",
                                        "table",           "",   kFleetOperationColumns};
const TableSpec kFuelListTable = {"FUEL_LIST", "fl", "加油记录", "table", "", kFuelListColumns};
const UITableRecipe kDispatchExpenseUITable = {
    "ui_table_dispatch_expense", "DISPATCH_EXPENSE",   "报销费用", "ui_table",
    "fleet_expense_mg",          kDispatchExpenseSteps};
const UITableRecipe kAccidentUITable = {
    "ui_table_accident", "", "事故信息表", "ui_table", "fleet_accident_mg", kAccidentSteps};
// With kAllOfItsTable the table text in this recipe decides which columns the layout gets, so it
// must match the name in kFleetOperationTable exactly.
const UITableRecipe kFleetOperationUITable = {
    "ui_table_fleet_operation", "FLEET_OPERATION", "运营费用", "ui_table",
    "fleet_operating_cost_mg",  kAllOfItsTable};
// The privilege code has no fleet_ prefix, unlike those of the other three layouts in this file.
// It is an identifier, so do not align it with them for looks.
const UITableRecipe kFuelListUITable = {"ui_table_fuel_list", "FUEL_LIST",    "加油记录",
                                        "ui_table",           "fuel_list_mg", kFuelListSteps};
