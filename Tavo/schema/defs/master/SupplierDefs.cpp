/*
 * Declares suppliers, their statements and station names, and composes the layouts that show them.
 * Supplier columns are assembled from runs shared with other partner tables, so editing a run
 * reaches beyond suppliers. The two statement layouts bring in the order expenses as a second
 * table, which makes the order of their steps part of the result.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/waybill/WaybillSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Suppliers and their statements, and the remembered station names.

namespace
{

// clang-format off
// The type takes the carriers' constants ("carrier_type").
constexpr auto kSupplierColumns = JoinColumns({
    {"number", "编码", "string", 16, 80},
    {"name", "名称", "string", 64, 160},
    {"supplier_type", "类型", "string", 16, 60, kFmtCoded | kFmtReadOnly, "carrier_type"},
    {"level", "等级", "string", 8, 60, kFmtCoded | kFmtReadOnly, "level"},
    {"supplier_contact", "联系人", "string", 32, 80},
    {"supplier_phone", "联系电话", "string", 32, 100},
}, kPartnerContactColumns, {
    {"sex", "性别", "string", 16, 60, kFmtCoded | kFmtReadOnly, "sex"},
}, kPartnerIdentityBankColumns, {
    {"remark", "备注", "string", 128, 250},
    {"created_time", "创建时间", "datetime", 0, 120},
});

// supplier_name looks up "name" and has the same size, 64, as that column in kSupplierColumns;
// keep the two equal so that a chosen name fits. payable and v_payable are stored side by side:
// 500 payable with 200 verified leaves 300 to settle.
constexpr auto kSupplierStatementColumns = JoinColumns(kStatementPeriodColumns, {
    {"number", "对账单号", "string", 16, 80},
    {"statement_state", "状态", "string", 16, 80, kFmtCoded, "statement_state"},
    {"supplier_name", "供应商名称", "string", 64, 160, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"supplier_phone", "供应商电话", "string", 32, 140},
    {"total_orders", "总票数", "int", 12, 70},
    {"payable", "应付金额", "money", 12, 80},
    {"v_payable", "应付已核", "money", 12, 80},
    {"pay_limit_date", "付款期限", "date", 24, 80},
    {"verifier", "审核人", "string", 16, 60},
}, kSettledColumns, {
    {"tax_rate", "税率", "string", 16, 80, kFmtCoded, "tax_rate"},
    {"tax_value", "含税费额", "money", 12, 80},
    {"taxes", "税费", "money", 12, 80},
    {"remark", "备注", "string", 128, 120},
}, kMadeByAndWhenColumns);

const ColumnSpec kDestStationNameColumns[] = {
    {"name", "名称", "string", 64, 140},
};
// clang-format on

const UIStep kSupplierSteps[] = {AllOf("RZ_SUPPLIER")};

// The statement's own verifier and created_time stay; the order expenses add the rest.
const UIStep kSupplierStatementSteps[] = {
    AllOf("RZ_SUPPLIER_STATEMENT"),
    AllOf("RZ_ORDER_EXPENSE"),
};

// Order columns come before expense columns. Where both tables have a column of the same name, the
// earlier step's one stays, so swapping these lines would change which definition is used as well
// as the display order.
const UIStep kSupplierStatementItemSteps[] = {
    AllOf("RZ_ORDER"),
    AllOf("RZ_ORDER_EXPENSE"),
};

} // namespace

const TableSpec kSupplierTable = {"RZ_SUPPLIER", "cr", "供应商", "table", "", kSupplierColumns};
const TableSpec kSupplierStatementTable = {"RZ_SUPPLIER_STATEMENT",  "b", "供应商对账单", "table", "",
                                           kSupplierStatementColumns};
// One text column and no id, so a remembered station is known by its name alone.
const TableSpec kDestStationNameTable = {"RZ_DEST_STATION_NAME", "", "站点名称", "table", "ui_table",
                                         kDestStationNameColumns};
// Suppliers are guarded by the carriers' module key.
const UITableRecipe kSupplierUITable = {
    "ui_table_rz_supplier", "", "供应商信息表", "ui_table", "rz_carrier_mg", kSupplierSteps};
// Its second field stays empty since two tables supply the columns. The module key is the
// statements' own, so the suppliers' key does not cover this list.
const UITableRecipe kSupplierStatementUITable = {
    "ui_table_supplier_statement", "", "供应商对账", "ui_table", "rz_supplier_statement_mg",
    kSupplierStatementSteps};
// Names no module key, unlike the statement list above, so the layout itself does not say which
// right applies to it.
const UITableRecipe kSupplierStatementItemUITable = {
    "ui_table_supplier_statement_item", "", "供应商对账运单列表", "", "", kSupplierStatementItemSteps};
