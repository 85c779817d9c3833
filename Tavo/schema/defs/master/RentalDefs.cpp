/*
 * Declares role, rental, basic-data and carrier tables as constant data, with layouts for the
 * rental and basic-data ones. The two rental tables describe a site and its payments, repeat many
 * columns and share the constant group "rp_type". Their layouts take every column of the table
 * they name, so the column arrays alone decide what those lists contain.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Roles, rented warehouses and their payments, basic data, and a carrier table that only the
// walks over every table reach.

namespace
{

// clang-format off
const ColumnSpec kRoleColumns[] = {
    {"id", "", "id"},
    {"company_id", "", "id"},
    {"type", "", "string", 16},
    {"name", "", "string", 16},
    {"descr", "", "string", 32},
    {"version", "", "int", 12},
};

// price_type has size 1, so its codes must fit one character; the warehouse table sets the same
// limit. rent and v_rent are separate amounts, the rent due and the part already verified: 1000
// and 400 leave 600 open.
constexpr auto kRRenewColumns = JoinColumns({
    {"code", "编码", "string", 16, 60},
    {"name", "名称", "string", 32, 120},
    {"address", "地址", "string", 32, 120},
    {"contact", "联系人", "string", 16, 80},
    {"phone", "联系电话", "float", 12, 80},
    {"is_verified", "审核", "bool", 0, 80},
    {"lessee", "承租人", "string", 64, 200},
    {"begin_date", "起始日期", "date", 0, 100},
    {"end_date", "截止日期", "date", 0, 100},
    {"area", "面积", "float", 12, 80},
    {"days", "天数", "int", 12, 80},
    {"price_type", "计费方式", "string", 1, 80, kFmtCoded, "rp_type"},
    {"price", "单价", "money", 12, 80},
    {"rent", "租金", "money", 12, 80},
    {"v_rent", "租金已核", "money", 12, 80},
    {"remark", "备注", "string", 128, 80},
}, kMadeByColumns, {
    {"created_time", "创建时间", "datetime", 0, 160},
});

// renew_date is the one date here flagged kFmtDueDate; the contract's begin and end dates are
// plain. state joins three flags with |, which adds an empty entry to its coded choices.
constexpr auto kRWarehouseColumns = JoinColumns({
    {"code", "编码", "string", 16, 60},
    {"name", "名称", "string", 32, 60},
    {"state", "状态", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "rw_s"},
    {"address", "地址", "string", 32, 120},
    {"contact", "联系人", "string", 16, 80},
    {"phone", "联系电话", "float", 12, 80},
    {"l", "长", "float", 12, 80},
    {"w", "宽", "float", 12, 80},
    {"h", "高", "float", 12, 80},
    {"area", "面积(平米)", "float", 12, 80},
    {"lessee", "承租人", "string", 64, 200},
    {"begin_date", "合同起始日期", "date", 0, 100},
    {"end_date", "合同终止日期", "date", 0, 100},
    {"renew_date", "续费日期", "date", 0, 100, kFmtDueDate},
    {"deposit", "押金", "money", 12, 80},
    {"price_type", "计费方式", "string", 1, 80, kFmtCoded, "rp_type"},
    {"price", "单价", "money", 12, 80},
    {"rent", "租金", "money", 12, 80},
    {"remark", "备注", "string", 128, 80},
}, kMadeByColumns, {
    {"created_time", "创建时间", "datetime", 0, 160},
});

// The type's pair (sdt_name, sdt_descr) and the entry's pair (sd_name, descr) carry identical
// captions, so tell them apart by column name.
const ColumnSpec kSuperDataColumns[] = {
    {"sdt_name", "类型ID", "string", 32, 100},
    {"sdt_descr", "类型描述", "string", 32, 100},
    {"sd_name", "类型ID", "string", 32, 100},
    {"descr", "类型描述", "string", 32, 100},
    {"is_deactive", "状态", "bool", 16, 80},
    {"iseq", "序号", "int", 12, 80},
};

// The two kFmtUniqueMember columns form one key together: a department may have several cities and
// a city several departments, but a pair should occur once.
const ColumnSpec kCarrierSupplierColumns[] = {
    {"id", "", "id"},
    {"company_id", "", "id"},
    {"department_id", "", "id", 0, 0, kFmtUniqueMember},
    {"city_name", "", "string", 32, 0, kFmtUniqueMember},
};

const UIStep kSuperDataSteps[] = {
    AllOf("SUPER_DATA"),
};
// clang-format on

} // namespace

// clang-format off
const TableSpec kRoleTable = {"ROLE", "r", "", "table", "", kRoleColumns};
const TableSpec kRRenewTable = {"R_RENEW", "rent_renew_mg", "缴费信息", "table", "ui_table", kRRenewColumns};
const TableSpec kRWarehouseTable = {"R_WAREHOUSE", "rent_warehouse_mg", "仓库信息", "table", "ui_table", kRWarehouseColumns};
const TableSpec kSuperDataTable = {"SUPER_DATA", "s", "基础数据信息表", "table", "", kSuperDataColumns};
// The table's name is "SUPPLIER", distinct from the "RZ_SUPPLIER" table. A lookup by text must use
// the exact one.
const TableSpec kCarrierSupplierTable = {"SUPPLIER", "s", "承运商", "table", "", kCarrierSupplierColumns};
const UITableRecipe kRRenewUITable = {"ui_table_r_renew", "R_RENEW", "缴费信息", "", "",
    kAllOfItsTable};
const UITableRecipe kRWarehouseUITable = {"ui_table_r_warehouse", "R_WAREHOUSE", "仓库信息", "", "",
    kAllOfItsTable};
// The layout's name lacks the "ui_table_" prefix of the two above, so a name built from that
// prefix would miss it.
const UITableRecipe kSuperDataUITable = {"ui_super_data", "", "基础数据信息", "", "",
    kSuperDataSteps};
// clang-format on
