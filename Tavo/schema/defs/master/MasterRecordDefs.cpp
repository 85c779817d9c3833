/*
 * Describes master and finance records as constants in two halves, each with its tables followed
 * by its layouts. Most layouts copy one table through an AllOf step; the region layout merges two
 * tables and drops a column, and the approval list adds a column that its table lacks. Many
 * columns hold codes whose meaning comes from a named lookup, and that lookup name often differs
 * from the column name. Tables, columns, lookups and privileges are tied together by text, so
 * their spelling has to be kept even where it looks odd.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/master/MasterSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Damages, department privileges, delivery regions, remembered station addresses and
// dispatches; finance account sets, accounting items and approvals.

namespace
{

// clang-format off
// The order time is a date, as the service defines it.
constexpr auto kDamagedColumns = JoinColumns({
    {"number", "托运单号", "string", 32, 80},
    {"pic_count", "照片", "int", 12, 50},
    {"order_number", "运输单号", "string", 32, 80},
    {"accept_date", "受理日期", "date", 0, 120},
    {"order_time", "下单时间", "date", 0, 120},
    {"origin_station", "发站", "string", 16, 80},
    {"dest_station", "到站", "string", 16, 80},
    {"consignor_name", "发货单位", "string", 64, 120},
    {"consignee_name", "收货单位", "string", 64, 120},
    {"goods_name", "货物名称", "string", 64, 80},
    {"weight_or_volume", "重/泡", "string", 16, 50},
    {"package_name", "包装", "string", 255, 80},
    {"damaged_piece", "破损件数", "int", 12, 40},
    {"damaged_weight", "破损重量", "float", 12, 80},
    {"damaged_volume", "破损体积", "float", 12, 60},
    {"piece", "件数", "int", 12, 40},
    {"weight", "重量", "float", 12, 80},
    {"volume", "体积", "float", 12, 60},
    {"damaged_in_fee", "承运商赔款", "money", 12, 60},
    {"damaged_out_fee", "客户赔款", "money", 12, 60},
    {"damaged_state", "状态", "string", 16, 60, kFmtCoded | kFmtReadOnly, "damaged_state"},
    {"order_type", "运输类型", "string", 16, 60, kFmtCoded | kFmtReadOnly, "bill_type"},
    {"t_number", "运输单号", "string", 32, 80},
    {"carrier_number", "承运商单号", "string", 32, 80},
    {"dispatch_time", "发车时间", "datetime", 0, 100},
    {.name = "carrier_name", .caption = "承运商", .dbType = "string", .length = 64, .width = 120, .codeItem = "id", .descrItem = "name"},
    {"carrier_phone", "承运人电话", "string", 16, 120},
    {"damaged_type", "货损程度", "string", 16, 60, kFmtCoded | kFmtReadOnly, "damaged_type"},
    {"damaged_process", "货损处理", "string", 16, 60, kFmtCoded | kFmtReadOnly, "damaged_process"},
    {"resp_party", "责任方", "string", 16, 80, kFmtCoded | kFmtReadOnly, "resp_party"},
    {"consignor_phone", "发货人电话", "string", 32, 120},
    {"consignor_contact", "发货联系人", "string", 32, 80},
    {"consignee_phone", "收货人电话", "string", 32, 120},
    {"consignee_contact", "收货联系人", "string", 32, 80},
    {"delivery_type", "送货方式", "string", 16, 80, kFmtCoded, "delivery_type"},
    {"remark", "备注", "string", 128, 120},
}, kMadeByAndWhenColumns);

// A privilege is stored as a row and not as a column: the station, the kind of operation as a code
// from dp_privilege, and a bool that says whether it is granted. A new kind of operation therefore
// needs an entry in the lookup, not a change to this table.
const ColumnSpec kDepartmentPrivilegeColumns[] = {
    {"dest_name", "站点名称", "string", 64, 250},
    {"name", "操作类型", "string", 16, 200, kFmtCoded, "dp_privilege"},
    {"value", "权限", "bool", 0, 80},
};

// type takes its codes from rg_type, while province, city and county are free text with no lookup
// to check them against one another. The region layout takes this table whole together with
// RZ_LINE, so a column added here shows there too, unless it is named created_time, which that
// layout removes.
const ColumnSpec kDestRegionColumns[] = {
    {"type", "类型", "string", 16, 80, kFmtCoded, "rg_type"},
    {"province", "省", "string", 32, 80},
    {"city", "市", "string", 32, 80},
    {"county", "区", "string", 32, 80},
    {"dest_warehouse", "收货仓库", "string", 32, 80},
    {"address", "地址", "string", 80, 350},
};

const ColumnSpec kDestStationAddressColumns[] = {
    {"address", "地址", "string", 64, 80},
    {"contact", "联系人", "string", 64, 80},
    {"phone", "电话", "string", 32, 80},
};

// The settled mark is text, as the service defines it.
const ColumnSpec kRzDispatchColumns[] = {
    {"number", "派单单号", "string", 16, 80},
    {"dispatch_time", "派车时间", "datetime", 0, 120},
    {"dispatch_state", "状态", "string", 16, 60, kFmtCoded, "dispatch_state"},
    {"customer_name", "客户名称", "string", 64, 120},
    {"vehicle_number", "车牌", "string", 16, 80},
    {"driver_name", "司机", "string", 16, 80},
    {"driver_mobile", "司机手机", "string", 32, 140},
    {"freight", "应收运费", "money", 12, 80},
    {"r_freight", "应付运费", "money", 12, 80},
    {"v_freight", "应收已核", "money", 12, 80},
    {"v_r_freight", "应付已核", "money", 12, 80},
    {"is_verified", "审核", "bool", 0, 60},
    {"is_closed", "结清", "string", 0, 60},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// The server's account sets, apart from the local table of the same name.
constexpr auto kAccountSetColumns = JoinColumns({
    {"department_name", "所属网点", "string", 0, 80},
    {"number", "账簿编号", "string", 16, 80},
    {"name", "名称", "string", 64, 80},
    {"is_stoped", "状态", "bool", 0, 40, kFmtCoded},
    {"init_balance", "期初余额", "float", 12, 0},
    {"balance", "当前余额", "float", 12, 0},
    {"start_date", "启用日期", "date", 0, 0},
    {"remark", "备注", "string", 128, 120},
}, kMadeByAndWhenColumns);

// The parent code has no caption: no layout shows it.
const ColumnSpec kAccountingItemColumns[] = {
    {"parent_code", "", "string", 0, 0},
    {"name", "科目名称", "string", 128, 120},
    {"code", "科目代码", "string", 16, 100},
    {"dir", "记账方向", "string", 8, 80, kFmtCoded, "accounting_dir"},
};

// The type and state use the lookups approval_type and approval_state, which are not the
// approve_type and approve_state of the next two tables; a code from one family should not be
// looked up in the other. op_name and op share a caption, so only the column name tells them
// apart.
const ColumnSpec kApprovalColumns[] = {
    {"approval_type", "审批类型", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "approval_type"},
    {"approval_state", "审批状态", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "approval_state"},
    {"submit_time", "提交时间", "datetime", 0, 140},
    {"approved_time", "通过时间", "datetime", 0, 140},
    {"op_name", "申请人", "string", 16, 80},
    {"op", "申请人", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// Says who may approve what: a kind of approval with the approver's name and account. The type is
// 64 long here, against 16 for approval_type in the table above, so the two columns are not
// interchangeable.
const ColumnSpec kApproveAuthColumns[] = {
    {"approve_type", "审批类型", "string", 64, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "approve_type"},
    {"name", "审批人", "string", 16, 140},
    {"username", "审批人账号", "string", 16, 80},
};

// my_state shares the lookup approve_state with the state of the whole request, so both read the
// same codes but can hold different ones: the request may still be open when the user's own part
// is done. username is the approver's account, op_name the applicant's name.
const ColumnSpec kApproveListColumns[] = {
    {"approve_type", "审批类型", "string", 64, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "approve_type"},
    {"approve_state", "审批状态", "string", 64, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "approve_state"},
    {"my_state", "我的状态", "string", 64, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "approve_state"},
    {"submit_remark", "申请说明", "string", 128, 250},
    {"op_name", "申请人", "string", 16, 80},
    {"approve_remark", "审批意见", "string", 128, 250},
    {"submit_time", "提交时间", "datetime", 0, 140},
    {"approved_time", "审批时间", "datetime", 0, 140},
    {"username", "审批人账号", "string", 16, 80},
};
// clang-format on

const UIStep kDamagedSteps[] = {AllOf("RZ_DAMAGED")};
const UIStep kDepartmentPrivilegeSteps[] = {AllOf("RZ_DEPARTMENT_PRIVILEGE")};
// Lines with their regions; the line's creation time stays in its table only.
const UIStep kDestRegionSteps[] = {AllOf("RZ_LINE"), AllOf("RZ_DEST_REGION"), Remove("created_time")};
const UIStep kApprovalSteps[] = {AllOf("RZ_APPROVAL")};
const UIStep kApproveAuthSteps[] = {AllOf("RZ_APPROVE_AUTH")};
// RZ_APPROVE_LIST has the approver's account but not the name, so the layout declares the name
// column itself and whoever fills the list must supply it. kApproveAuthSteps needs no such step
// because its table already has name.
const UIStep kApproveListSteps[] = {AllOf("RZ_APPROVE_LIST"), Own("name", "审批人", "string", 80)};

} // namespace

// MasterSchema.h declares these objects extern, and that include has to stay: a const at namespace
// scope is otherwise local to its file, and users elsewhere would fail to link. Among the columns,
// piece, weight and volume describe the whole consignment and their damaged_ counterparts the
// damaged part. damaged_in_fee is the carrier's compensation, damaged_out_fee the customer's.
// order_type looks up its codes in bill_type, not in a list of its own name.
const TableSpec kDamagedTable = {"RZ_DAMAGED", "", "货损信息", "table", "table", kDamagedColumns};
const TableSpec kDepartmentPrivilegeTable = {"RZ_DEPARTMENT_PRIVILEGE",  "tl", "部门权限表", "table", "",
                                             kDepartmentPrivilegeColumns};
const TableSpec kDestRegionTable = {"RZ_DEST_REGION", "l", "区域", "table", "", kDestRegionColumns};
const TableSpec kDestStationAddressTable = {
    "RZ_DEST_STATION_ADDRESS", "", "收货地址信息", "table", "ui_table", kDestStationAddressColumns};
// The prefix r_ marks the payable side, not the receivable one: freight is what the customer owes,
// r_freight what is to be paid out. v_ marks the verified part, so v_freight belongs to freight
// and v_r_freight to r_freight. Swapping the pairs would turn income into cost.
const TableSpec kRzDispatchTable = {"RZ_DISPATCH", "c", "派车单信息表", "table", "", kRzDispatchColumns};
// Designated initializers must follow the order in which the fields are declared, so a new one
// cannot simply be appended after steps. The recipe leaves out its table, and the AllOf step alone
// says where the columns come from.
const UITableRecipe kDamagedUITable = {.name = "ui_table_rz_damaged",
                                       .caption = "货损信息表",
                                       .kind = "ui_table",
                                       .privilegeCode = "rz_damaged_mg",
                                       .steps = kDamagedSteps};
const UITableRecipe kDepartmentPrivilegeUITable = {.name = "ui_table_rz_department_privilege",
                                                   .caption = "部门权限表",
                                                   .kind = "ui_table",
                                                   .privilegeCode = "setup_rule",
                                                   .steps = kDepartmentPrivilegeSteps};
// This layout's name has no ui_table_ prefix, unlike the others in this file. Code that builds
// layout names from table names would miss it.
const UITableRecipe kDestRegionUITable = {
    .name = "ui_dest_region", .caption = "区域", .steps = kDestRegionSteps};

// is_stoped is spelled this way in the column name, and correcting it would break the match with
// the data. Both balances are float and not money, and together with the start date they have a
// caption but a width of 0.
const TableSpec kAccountSetTable = {"RZ_ACCOUNT_SET", "s", "财务帐套", "table", "", kAccountSetColumns};
const TableSpec kAccountingItemTable = {"RZ_ACCOUNTING_ITEM", "wms_finance_mg",      "会计科目", "table",
                                        "ui_table",           kAccountingItemColumns};
const TableSpec kApprovalTable = {"RZ_APPROVAL", "s", "审核表信息", "table", "", kApprovalColumns};
const TableSpec kApproveAuthTable = {"RZ_APPROVE_AUTH", "a", "审批权限表", "table", "", kApproveAuthColumns};
const TableSpec kApproveListTable = {"RZ_APPROVE_LIST", "a", "审批记录", "table", "", kApproveListColumns};
// The layout name says account_item while the table is RZ_ACCOUNTING_ITEM, so neither can be
// derived from the other. kAllOfItsTable takes the columns from the table named here; of the four,
// the name, the code and the direction are shown.
const UITableRecipe kAccountingItemUITable = {
    "ui_table_rz_account_item",      "RZ_ACCOUNTING_ITEM", "会计科目", "ui_table",
    "rz_finance_accounting_item_mg", kAllOfItsTable};
// The caption is the service's own.
const UITableRecipe kApprovalUITable = {
    .name = "ui_table_rz_approval", .caption = "结算明细", .steps = kApprovalSteps};
const UITableRecipe kApproveAuthUITable = {
    .name = "ui_table_rz_approve_auth", .caption = "审批权限表", .steps = kApproveAuthSteps};
// Sets neither a kind nor a privilege code, as the two approval layouts above; those fields keep
// whatever default UITableRecipe gives them.
const UITableRecipe kApproveListUITable = {
    .name = "ui_table_rz_approve_list", .caption = "审批记录", .steps = kApproveListSteps};
