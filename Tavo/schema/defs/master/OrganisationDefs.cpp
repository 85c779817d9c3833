/*
 * Describes the organisation's tables as constant data, with no logic of its own. A column row is
 * filled by position: name, caption, value kind, size, width, format flags, constant group, then
 * alignment and lookup fields, so a late field is reached by writing out those before it. A table
 * spec binds a table name to a column array, and a layout recipe picks tables up again by that
 * same text. Rename a table in its spec and the recipe and step that quote it must follow.
 * Departments, employees and accounts get a layout here as well as a table.
 */
#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The company's organisation as the service keeps it: departments, employees, accounts, the
// company record and its service bills. The local store keeps SQLite tables of some of these
// names with columns of its own; these definitions never create them.

namespace
{

// clang-format off
// The key column id comes last.
const ColumnSpec kDepartmentColumns[] = {
    {"title", "全称", "string", 64, 250},
    {"short_name", "简称", "string", 32, 100},
    {"name", "网点名称", "string", 64, 80},
    {"query_title", "查询抬头", "string", 32, 100},
    {"code", "代码", "string", 16, 80},
    {"department_type", "类型", "string", 16, 80, kFmtCoded, "department_type"},
    {"department_state", "状态", "string", 16, 80, kFmtCoded, "department_state"},
    {"d_business_type", "业务类型", "string", 16, 80, kFmtCoded | kFmtReadOnly, "d_business_type"},
    {"is_receiver", "系统收货点", "bool", 0, 80},
    {"is_project", "启用项目管理", "bool", 0, 80},
    {"address", "地址", "string", 64, 200},
    {"query_phone", "查货电话", "string", 32, 100},
    {"hotline", "服务热线", "string", 32, 100},
    {"hotperson", "热线负责人", "string", 16, 80},
    {"phone", "电话", "string", 32, 100},
    {"mobile", "手机", "string", 32, 100},
    {"fax", "传真", "string", 32, 80},
    {"email", "邮箱", "string", 64, 160},
    {"contact", "联系人", "string", 32, 60},
    {"bank", "开户银行", "string", 64, 120},
    {"bank_account", "银行卡号", "string", 32, 160},
    {"account_title", "银行账户", "string", 32, 80},
    {"province", "省", "string", 32, 80},
    {"city", "市", "string", 32, 80},
    {"county", "区县", "string", 32, 80},
    {"lng", "经度", "string", 16, 80},
    {"lat", "纬度", "string", 16, 80},
    {"weixin_appid", "微信APPID", "string", 64, 120},
    {"id", "ID", "id", 12, 80},
};

// No id, company_id or department_id: the service keys employees itself.
const ColumnSpec kEmployeeColumns[] = {
    {"job_number", "工号", "string", 16, 80},
    {"name", "员工姓名", "string", 64, 80},
    {"username", "云账号", "string", 16, 80},
    {"employee_type", "类型", "string", 16, 80, kFmtCoded, "employee_type"},
    {"department_name", "所属部门", "string", 32, 120, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"fleet_name", "所属车队", "string", 32, 120, 0, nullptr, 0, 0, nullptr, nullptr, "fleet_name"},
    {"sex", "性别", "string", 16, 80, kFmtCoded, "sex"},
    {"job", "职位", "string", 16, 80, kFmtCoded, "job"},
    {"position", "岗位", "string", 16, 80, kFmtCoded, "position_type"},
    {"address", "家庭住址", "string", 64, 250},
    {"work_phone", "工作电话", "string", 32, 120},
    {"mobile", "手机", "string", 32, 120},
    {"qq", "QQ", "string", 16, 80},
    {"contact_address", "联系地址", "string", 64, 250},
    {"birthdate", "出生日期", "date", 0, 100},
    {"idnumber", "身份证号", "string", 32, 80},
    {"nationality", "民族", "string", 16, 80},
    {"origin", "籍贯", "string", 16, 80},
    {"married", "婚否", "bool", 0, 60},
    {"political_affiliation", "政治面貌", "string", 16, 80, kFmtCoded, "political_affiliation"},
    {"education", "学历", "string", 16, 80, kFmtCoded, "education"},
    {"degree", "学位", "string", 16, 80, kFmtCoded, "degree"},
    {"entry_time", "入职时间", "date", 0, 100},
    {"wage_card", "工资卡号", "string", 32, 120},
    {"contract_number", "合同号", "string", 16, 140},
    {"contract_start", "合同开始", "date", 0, 100},
    {"contract_end", "合同到期", "date", 0, 100},
    {"state", "员工状态", "string", 16, 80, kFmtCoded, "employee_state"},
    {"expa_company", "所属公司", "string", 64, 160},
    {"quit_time", "离职日期", "date", 0, 100},
    {"driving_licence", "驾驶证", "string", 32, 100},
    {"vehicle_permit", "准驾车型", "string", 8, 80},
    {"vehicle_number", "驾驶车牌", "string", 16, 80},
    {"vehicle_type", "车型", "string", 64, 120, 0, nullptr, 0, 0, nullptr, "vehicle_type", "name", "VEHICLE_TYPE"},
    {"driving_licence_first_date", "初次领证时间", "date", 0, 100},
    {"driving_licence_available_date", "有效期", "date", 0, 100},
    {"remark", "备注", "string", 128, 100},
    {"pic", "照片", "string", 255, 100},
};

// Eight columns carry no value kind, as the service's layouts have them.
const ColumnSpec kAccountColumns[] = {
    {"username", "用户帐号", "", 0, 80, 0, nullptr, 0, kAlignCenter},
    {"account_state", "帐号状态", "", 0, 80, kFmtCoded, "account_state", 0, kAlignCenter},
    {"account_type", "类型", "string", 0, 80, kFmtCoded, "account_type"},
    {"user_role_name", "角色", "", 0, 80, 0, nullptr, 0, kAlignCenter},
    {"date_lt", "日期限制类型", "string", 1, 80, kFmtCoded, "date_lt"},
    {"date_limit", "限制日期", "date", 0, 100},
    {"user_type", "APP类型", "string", 0, 0, kFmtCoded, "user_type", kAlignCenter},
    {"employee_name", "员工姓名", "", 0, 80, 0, nullptr, 0, kAlignCenter},
    {"employee_job_number", "工号", "", 0, 80, 0, nullptr, 0, kAlignCenter},
    {"employee_state", "在职状态", "", 0, 80, kFmtCoded, "employee_state", 0, kAlignCenter},
    {"department_name", "所属部门", "string", 0, 80, 0, nullptr, 0, kAlignCenter},
    {"employee_position", "岗位", "string", 0, 80, kFmtCoded, "position_type", 0, kAlignCenter},
    {"employee_job", "职称", "string", 0, 80, kFmtCoded, "job", 0, kAlignCenter},
    {"employee_sex", "性别", "", 0, 40, kFmtCoded, "sex", 0, kAlignCenter},
    {"employee_idnumber", "身份证号", "", 0, 160, 0, nullptr, 0, kAlignCenter},
    {"scanner_name", "扫码枪ID", "string", 8, 80},
    {"scanner_descr", "扫码枪描述", "string", 64, 120},
    {"customer_name", "客户名称", "string", 64, 220},
    {"carrier_name", "承运商名称", "string", 64, 220},
};

// No column has a width; end_date is text while begin_date is a date.
const ColumnSpec kCompanyColumns[] = {
    {"id", "ID", "id", 0, 0},
    {"name", "全称名称", "string", 64, 0},
    {"short_name", "简称", "string", 32, 0},
    {"code", "代码", "string", 0, 0},
    {"org_code", "营业执照", "string", 32, 0},
    {"type", "类型", "string", 0, 0, kFmtCoded | kFmtReadOnly, "company_type"},
    {"app_type", "应用类型", "string", 0, 0, kFmtCoded | kFmtReadOnly, "app_type"},
    {"edition_type", "版本类型", "string", 0, 0, kFmtCoded | kFmtReadOnly, "edition_type"},
    {"state", "状态", "string", 0, 0, kFmtCoded | kFmtReadOnly, "company_state_type"},
    {"service_type", "业务类型", "string", 0, 0, kFmtCoded | kFmtReadOnly, "service_type"},
    {"contract_number", "合同编号", "string", 16, 0},
    {"begin_date", "起始日期", "date", 0, 0},
    {"end_date", "终止日期", "string", 0, 0},
    {"max_accounts", "最多帐号数", "int", 12, 0, kFmtNumeric},
    {"contact", "联系人", "string", 32, 0},
    {"phone", "公司电话", "string", 32, 0},
    {"fax", "传真", "string", 32, 0},
    {"email", "电子邮箱", "string", 128, 0},
    {"address", "公司地址", "string", 128, 0},
    {"install_fee", "初装费", "float", 12, 0, kFmtNumeric},
    {"service_fee", "服务费", "float", 12, 0, kFmtNumeric},
    {"salesman", "首签销售", "string", 32, 0},
    {"service_mg", "销售", "string", 32, 0},
    {"service_mg_phone", "手机", "string", 32, 0},
    {"is_collected", "服务费已收", "bool", 0, 0},
    {"collect_date", "收款日期", "date", 0, 0},
    {"collect_op", "收款制单人", "string", 32, 0},
    {"collect_op_name", "收款人", "string", 32, 0},
    {"domain_id", "所属域", "id", 0, 0, kFmtCoded | kFmtReadOnly},
    {"host_id", "服务器", "id", 0, 0, kFmtCoded | kFmtReadOnly},
    {"disabled_reason", "停用原因", "string", 0, 0},
};

// price is an int, as the service sends it.
const ColumnSpec kBillColumns[] = {
    {"company_id", "", "id", 0, 0},
    {"number", "单号", "string", 16, 0},
    {"service_type", "费用类型", "string", 0, 0, kFmtCoded, "service_type", kAlignCenter},
    {"total_fee", "总金额", "money", 12, 0, kFmtNumeric},
    {"discount", "折扣", "money", 12, 0, kFmtNumeric},
    {"price", "单价", "int", 12, 0, kFmtNumeric},
    {"num", "数量", "int", 12, 0, kFmtNumeric},
    {"service_begin_date", "起始时间", "date", 0, 0},
    {"service_end_date", "终止时间", "date", 0, 0},
    {"appid", "", "string", 0, 0},
    {"mch_id", "", "string", 0, 0},
    {"bill_state", "", "string", 0, 0},
};
// clang-format on

const UIStep kEmployeeSteps[] = {AllOf("EMPLOYEE")};
// The step quotes the table by name and takes its whole column set, so a column added to
// kAccountColumns reaches the account layout with no edit here. A change that should touch the
// layout alone belongs in the steps, not in the column array.
const UIStep kAccountSteps[] = {AllOf("ACCOUNT")};

} // namespace

// A const at namespace scope has internal linkage in C++ unless an earlier declaration makes it
// extern. A spec that other units refer to therefore needs its extern declaration visible above
// this point, or the linker will not find it.
const TableSpec kDepartmentTable = {"DEPARTMENT", "department_mg", "", "table", "", kDepartmentColumns};
// A coded column's constant group need not share the column's name: state reads its labels from
// "employee_state" and position from "position_type". When adding a coded column, give the group's
// own name in the seventh field, because the column name does not stand in for it.
const TableSpec kEmployeeTable = {"EMPLOYEE", "employee_mg", "员工信息表",
                                  "table",    "ui_table",    kEmployeeColumns};
// The employee_ columns repeat facts of the employee table under a prefix and use the same
// constant groups. For example, employee_position here and position in EMPLOYEE both take
// "position_type", so one code reads the same in both lists. Change the group in one array and the
// two lists can show different labels for the same person.
const TableSpec kAccountTable = {"ACCOUNT", "a", "", "table", "", kAccountColumns};
// The type, edition, state and service columns combine kFmtCoded with kFmtReadOnly, so they show a
// label for a code without being offered for editing. Plain fields such as name and phone carry
// neither flag.
const TableSpec kCompanyTable = {"COMPANY", "c", "", "table", "", kCompanyColumns};
// service_type takes the same constant group as the company record's service_type, so a new code
// in that group appears in both. Here the column is not read-only, unlike in COMPANY. Amounts mix
// kinds within one row: total_fee and discount are money while price and num are int, so code that
// handles a bill must go by each column's kind.
const TableSpec kBillTable = {"BILL", "b", "账单表", "table", "", kBillColumns};
// kAllOfItsTable stands for all columns of the table named in the second field, here "DEPARTMENT".
// That field must not be left empty with this step list, since nothing else in the recipe says
// which table is meant.
const UITableRecipe kDepartmentUITable = {"ui_table_department", "DEPARTMENT",  "部门信息", "ui_table",
                                          "department_mg",       kAllOfItsTable};
// The steps are spelled out instead of using kAllOfItsTable, so "EMPLOYEE" is quoted twice, here
// and in kEmployeeSteps. Keep both in agreement if either changes. The empty fifth field means
// this layout names no module key, where the department and account layouts each name one.
const UITableRecipe kEmployeeUITable = {"ui_table_employee", "EMPLOYEE", "员工信息",
                                        "ui_table",          "",         kEmployeeSteps};
// The module key "account_mg" belongs to the layout and does not appear in the ACCOUNT table spec.
// Code holding just the table spec cannot learn from it which key goes with the account list.
const UITableRecipe kAccountUITable = {"ui_table_account", "ACCOUNT",    "账号信息",
                                       "ui_table",         "account_mg", kAccountSteps};
