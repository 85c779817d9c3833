/*
 * Describes tyres at two levels: single tyres, and articles with stock, linked to stock-in records
 * by the same article code in number. An individual tyre is told from others of its article by
 * tyre_number. The article and stock-in tables share one run for name, size, supplier, tread and
 * price, so that part changes in both at once. Each table has a matching layout that takes all of
 * its columns.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The fleet's tyres: each tyre, tyre articles with their stock, stock-in and use records.

namespace
{

// clang-format off
constexpr auto kTyreColumns = JoinColumns({
    {"number", "商品编码", "string", 16, 80},
    {"tyre_number", "轮胎编码", "string", 32, 120},
    {"department_name", "所属网点", "string", 32, 80},
    {"tyre_state", "状态", "string", 16, 60, kFmtCoded, "tyre_state"},
    {"supplier", "供应商", "string", 64, 120, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"tread", "胎纹", "string", 32, 80},
    {"amount", "金额", "money", 12, 80},
    {"mileage", "里程", "float", 12, 80},
    {"vehicle_number", "所在车辆", "string", 16, 80, kFmtUpperCase, nullptr, 0, 0, nullptr, nullptr, "vehicle_number"},
    {"buyer", "购买人", "string", 32, 120},
    {"purchase_date", "采购日期", "date", 0, 100},
    {"product_date", "生产日期", "date", 0, 100},
    {"on_vehicle_date", "装车日期", "date", 0, 100},
}, kMadeByColumns, {
    {"is_verified", "已审核", "bool", 0, 80},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// op_time is a plain date in spite of its name, while created_time keeps the time of day; use the
// latter to order records of one day. vehicle_number is upper-cased as in kTyreColumns but has no
// lookup, so it is typed in.
constexpr auto kTyreMaintListColumns = JoinColumns({
    {"amount", "金额", "money", 12, 80},
    {"mileage", "里程", "float", 12, 80},
    {"tyre_main_type", "类型", "string", 16, 80, kFmtCoded, "tyre_main_type"},
    {"vehicle_number", "车牌", "string", 16, 80, kFmtUpperCase},
    {"remark", "备注", "string", 128, 120},
}, kMadeByColumns, {
    {"op_time", "操作日期", "date", 0, 100},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// A tyre's name, size, supplier, tread and price.
constexpr ColumnSpec kTyreKindColumns[] = {
    {"name", "商品名称", "string", 32, 120},
    {"spec", "规格", "string", 32, 80},
    {"supplier", "供应商", "string", 64, 120, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"tread", "胎纹", "string", 32, 80},
    {"price", "单价", "float", 12, 80},
};

// kTyreKindColumns has to be constexpr because this join is evaluated at compile time; a plain
// const array of structs could not be read there. The stock, stock-in and stock-out counts are
// three separate columns, and the schema does not derive one from another.
constexpr auto kTyreInfoColumns = JoinColumns({
    {"number", "商品编码", "string", 16, 80},
    {"department_name", "所属网点", "string", 32, 80},
}, kTyreKindColumns, {
    {"quantity", "库存", "int", 12, 80},
    {"quantity_in", "入库数量", "int", 12, 80},
    {"quantity_out", "出库数量", "int", 12, 80},
    {"is_off_shelf", "下架", "bool", 32, 60, kFmtCoded},
}, kMadeByAndWhenColumns);

// amount is the batch's cost and v_amount what has been paid: 800 and 300 leave 500 owing. Both
// are money, while the shared price column is float, so compare them with rounding in mind.
constexpr auto kTyreInListColumns = JoinColumns({
    {"is_invalid", "作废", "bool", 0, 60},
    {"number", "商品编码", "string", 16, 80},
}, kTyreKindColumns, {
    {"quantity", "数量", "int", 12, 80},
    {"amount", "金额", "money", 12, 80},
    {"v_amount", "已付", "money", 12, 80},
    {"need_invoice", "开票", "bool", 0, 80},
    {"op_date", "入库日期", "datetime", 0, 100},
    {"is_verified", "审核", "bool", 0, 60},
}, kMadeByColumns, {
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
});

const UIStep kTyreMaintListSteps[] = {
    AllOf("TYRE_MAINT_LIST"),
};

const UIStep kTyreInListSteps[] = {
    AllOf("TYRE_IN_LIST"),
};
// clang-format on

} // namespace

// clang-format off
const TableSpec kTyreTable = {"TYRE", "tr", "车胎信息", "table", "", kTyreColumns};
const TableSpec kTyreMaintListTable = {"TYRE_MAINT_LIST", "tm", "车胎使用记录", "table", "", kTyreMaintListColumns};
// Shares its title with the TYRE table, and their layouts share one as well. Use the table or
// layout name in code, never the title.
const TableSpec kTyreInfoTable = {"TYRE_INFO", "ti", "车胎信息", "table", "", kTyreInfoColumns};
const TableSpec kTyreInListTable = {"TYRE_IN_LIST", "tl", "入库记录", "table", "", kTyreInListColumns};
// This layout and the article layout both name "tyre_mg", so one right governs both. The use and
// stock-in lists have keys of their own and can be granted separately.
const UITableRecipe kTyreUITable = {"ui_table_tyre", "TYRE", "轮胎信息", "ui_table", "tyre_mg",
    kAllOfItsTable};
const UITableRecipe kTyreMaintListUITable = {"ui_table_tyre_maint_list", "", "轮胎使用记录", "ui_table", "tyre_list_mg",
    kTyreMaintListSteps};
const UITableRecipe kTyreInfoUITable = {"ui_table_tyre_info", "TYRE_INFO", "轮胎信息", "ui_table", "tyre_mg",
    kAllOfItsTable};
const UITableRecipe kTyreInListUITable = {"ui_table_tyre_in_list", "", "轮胎入库记录", "ui_table", "tyre_in_list_mg",
    kTyreInListSteps};
// clang-format on
