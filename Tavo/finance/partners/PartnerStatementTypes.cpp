/*
 * Holds the constant tables that turn the shared statement editor and statement list into four
 * kinds of partner statement: supplier, carrier, T-order supplier and T-order customer. Each kind
 * has an editor row, with its service paths, events, columns and print texts, and a list row, with
 * its paths, rights, buttons and pages. The list rows start as plain tables and pass through small
 * constexpr functions that switch on supplier or customer names, closing by dialog and approvals.
 * The accessors at the end hand out the finished rows by reference, and nothing here changes at
 * run time.
 */
#include "Tavo/finance/partners/PartnerStatementTypes.h"

#include "Tavo/finance/partners/OrderExpenseColumns.h"
#include "Tavo/framework/dialog/Commands.h"

namespace
{

// The keys of the carrier statement's lines, used by kDispatchType alone. They are field names of
// the line records, so each must be spelled as the service returns it.
constexpr const char* kDispatchColumns[] = {
    "dispatch_time", "number",           "carrier_name", "carrier_phone", "total_piece", "total_weight",
    "total_volume",  "settlement_type",  "total_fee",    "freight",       "point_fee",   "forklift_fee",
    "loading_fee",   "warehouse_in_fee", "other_fee",    "v_amount",      "c_amount",    "r_amount",
    "prepay",        "collect",          "receipt_pay",  "monthly",       "oil_card",    "remark",
};

// Kept apart from kOrderExpenseStatementColumns because the keys differ: order_time and
// order_number replace po_time and number, and addresses replace stations. The totals r_total_fee
// and v_r_total_fee also stand before the single fees here, not after them.
constexpr const char* kTSupplierColumns[] = {
    "order_time",     "order_number", "customer_name", "supplier",
    "origin_address", "dest_address", "goods_name",    "package_name",
    "piece",          "weight",       "volume",        "r_total_fee",
    "v_r_total_fee",  "r_freight",    "r_agent_fee",   "r_customs_fee",
    "r_manage_fee",   "r_ferry_fee",  "r_port_fee",    "r_labor_fee",
    "r_storage_fee",  "r_lift_fee",   "r_point_fee",   "r_terminal_fee",
    "r_lighterage",   "r_check_fee",  "r_sign_fee",    "r_forklift_fee",
    "r_delay_fee",    "r_fuel_fee",   "r_bridge_fee",  "r_driver_subsidy",
    "r_hotel_fee",    "r_fixed_fee",  "r_subsidy",     "op",
    "op_name",
};

// Unlike the supplier columns this set carries adjust_fee and adjust_remark, which show the fee
// adjustment of a single line beside its total_fee.
constexpr const char* kTOrderColumns[] = {
    "order_time", "order_number", "customer_name", "order_type",      "goods_name",
    "piece",      "weight",       "volume",        "settlement_type", "freight",
    "total_fee",  "collect",      "adjust_fee",    "adjust_remark",   "remark",
};

// This row is filled by position, while the other three editor rows name their fields. A value
// added or left out in the middle shifts all that follow, and neighbouring strings would still
// compile. Read against the named rows, the numbers near the end are a document width of 1100, the
// same for large fonts, and a height of 780. It gives no heading cells of its own.
const StatementEditorType kTOrderType = {
    "CRZFinanceTOrderStatementDlg",
    "客户对账单",
    "t_order_statement",
    "RZ_T_ORDER_STATEMENT",
    "RZ_T_ORDER_STATEMENT_ITEM",
    "/api/queryRZTOrderStatement",
    "/api/insertRZTOrderStatement",
    "/api/updateRZTOrderStatement",
    "/api/invalidRZTOrderStatement",
    "/api/deleteRZTOrderStatementItem",
    "order_id",
    "/api/queryRZTOrderStatementItem",
    "order|fee",
    "statement_id",
    kCmdPickTOrders,
    "rz_t_order",
    "rz_t_order_statement",
    "新建客户对账单",
    "客户对账单",
    "t_order_statement_",
    "ui_table_rz_t_order_statement",
    "ui_table_rz_t_order_statement_item",
    kTOrderColumns,
    2800,
    2100,
    "客户",
    "customer_sign",
    "客户签章:",
    "CRZTMSTOrderDlg",
    1100,
    1100,
    780,
    false,
    true,
};

// The heading row under the print title.
const StatementHeadingCell kSupplierHeading[] = {
    {"statement_start_date", "账单周期:", "string", 192, 0, kAlignLeft},
    {"statement_date", "至", "string", 192, 0, kAlignCenter},
    {"payable", "应付:", "money", 120, 0x200, kAlignLeft},
    {"supplier_name", "供应商名称:", "string", 0, 0, kAlignCenter},
    {"supplier_phone", "供应商电话:", "string", 240, 0x200, kAlignLeft},
    {"number", "单号:", "string", 240, 0x200, kAlignLeft}};

// With documentEvent equal to statementEvent, CRZFinancePartnerStatementDlg::RefreshEventRow
// passes every such event straight to its base and compares no ids itself. Giving the two
// different names would switch it to the separate handling of statement and document.
const StatementEditorType kSupplierType = {
    .className = "CRZFinanceSupplierStatementDlg",
    .title = "供应商对账单",
    .printType = "supplier_statement",
    .headerTable = "RZ_SUPPLIER_STATEMENT",
    .itemTable = "RZ_SUPPLIER_STATEMENT_ITEM",
    .queryPath = "/api/querySupplierStatement",
    .insertPath = "/api/insertSupplierStatement",
    .updatePath = "/api/updateSupplierStatement",
    .invalidPath = "/api/invalidSupplierStatement",
    .deleteItemPath = "/api/deleteSupplierStatementItem",
    .sourceKey = "order_expense_id",
    .itemQueryPath = "/api/querySupplierStatementItem",
    .itemQueryType = "order",
    .statementIdKey = "supplier_statement_id",
    .pickerKind = kCmdPickOrderExpenses,
    // One event serves the statement and its expenses: its id is matched against both.
    .documentEvent = "rz_supplier_statement",
    .statementEvent = "rz_supplier_statement",
    .newCaption = "新建供应商对账单",
    .captionPrefix = "供应商对账单",
    .buttonRights = "rz_supplier_statement_",
    .headerUiTable = "ui_table_supplier_statement",
    .gridUiTable = "ui_table_supplier_statement_item",
    .gridColumns = kOrderExpenseStatementColumns,
    .pageWidth = 2800,
    .pageHeight = 2100,
    .printWord = "供应商",
    .printSignName = "supplier_sign",
    .printSignCaption = "供应商签章:",
    .documentEditor = "CRZTMSOrderExpensesDlg",
    .documentWidth = 800,
    .documentWidthLargeFont = 800,
    .documentHeight = 600,
    .documentDepartment = false,
    .printHeading = kSupplierHeading,
};

// The heading row under the print title.
const StatementHeadingCell kDispatchHeading[] = {
    {"start_date", "账单周期:", "string", 192, 0x280, kAlignLeft},
    {"stop_date", "至", "string", 192, 0x280, kAlignCenter},
    {"amount", "应收:", "money", 120, 0x280, kAlignLeft},
    {"carrier_name", "承运商名称:", "string", 0, 0x280, kAlignLeft},
    {"carrier_phone", "承运商电话:", "string", 240, 0x280, kAlignLeft},
    {"number", "对账单号:", "string", 240, 0x280, kAlignLeft}};

// The two events differ here, so ids of two kinds can collide. Take statement 57 open when an
// rz_tms_dispatch event arrives for id 57: RefreshEventRow in CRZFinancePartnerStatementDlg sees
// the equal ids, then looks for a line whose dispatch_id is 57. It reloads only if there is one
// and no input is unsaved. That makes sourceKey part of the event handling, so it must name the
// field that holds the document's id.
const StatementEditorType kDispatchType = {
    .className = "CRZFinanceTMSDispatchStatementDlg",
    .title = "承运商对账单",
    .printType = "tms_dispatch_statement",
    .headerTable = "RZ_TMS_DISPATCH_STATEMENT",
    .itemTable = "RZ_TMS_DISPATCH_STATEMENT_ITEM",
    .queryPath = "/api/v1/tms/dispatch/statement/query",
    .insertPath = "/api/v1/tms/dispatch/statement/insert",
    .updatePath = "/api/v1/tms/dispatch/statement/update",
    .invalidPath = "/api/v1/tms/dispatch/statement/invalid",
    .deleteItemPath = "/api/v1/tms/dispatch/statement/item/delete",
    .sourceKey = "dispatch_id",
    .itemQueryPath = "/api/v1/tms/dispatch/statement/item/query",
    .itemQueryType = "d_order|fee|finance",
    .statementIdKey = "dispatch_statement_id",
    .pickerKind = 272,
    .documentEvent = "rz_tms_dispatch",
    .statementEvent = "rz_tms_dispatch_statement",
    .newCaption = "新建承运商对账单",
    .captionPrefix = "承运商对账单",
    // The transfer-order statement's keys govern the carrier statement's buttons.
    .buttonRights = "rz_transfer_order_statement_",
    .headerUiTable = "ui_table_rz_tms_dispatch_statement",
    .gridUiTable = "ui_table_rz_tms_dispatch",
    .gridColumns = kDispatchColumns,
    .pageWidth = 2800,
    .pageHeight = 2100,
    .printWord = "承运商",
    .printSignName = "carrier_sign",
    .printSignCaption = "承运商签章:",
    .documentEditor = "CRZTMSDispatchDlg",
    .documentWidth = 1000,
    .documentWidthLargeFont = 1000,
    .documentHeight = 720,
    .documentDepartment = false,
    .printHeading = kDispatchHeading,
};

// The button rights start with t_supplier_statement_, without the rz_ that the events and layout
// names carry. The lines refer to their statement by statement_id, where the supplier statement
// uses supplier_statement_id, so a row copied from kSupplierType needs both changed.
const StatementEditorType kTSupplierType = {
    .className = "CRZFinanceTOrderExpenseStatementDlg",
    .title = "供应商对账单",
    .printType = "t_supplier_statement",
    .headerTable = "RZ_T_SUPPLIER_STATEMENT",
    .itemTable = "RZ_T_SUPPLIER_STATEMENT_ITEM",
    .queryPath = "/api/queryTSupplierStatement",
    .insertPath = "/api/insertTSupplierStatement",
    .updatePath = "/api/updateTSupplierStatement",
    .invalidPath = "/api/invalidTSupplierStatement",
    .deleteItemPath = "/api/deleteTSupplierStatementItem",
    .sourceKey = "order_expense_id",
    .itemQueryPath = "/api/queryTSupplierStatementItem",
    .itemQueryType = "order",
    .statementIdKey = "statement_id",
    .pickerKind = kCmdPickTOrderExpenses,
    .documentEvent = "rz_t_order_expense",
    .statementEvent = "rz_t_supplier_statement",
    .newCaption = "新建供应商对账单",
    .captionPrefix = "供应商对账单",
    .buttonRights = "t_supplier_statement_",
    .headerUiTable = "ui_table_rz_t_supplier_statement",
    .gridUiTable = "ui_table_rz_t_supplier_statement_item",
    .gridColumns = kTSupplierColumns,
    .pageWidth = 2800,
    .pageHeight = 2100,
    .printWord = "供应商",
    .printSignName = "supplier_sign",
    .printSignCaption = "供应商签章:",
    .documentEditor = "CRZTMSTOrderExpenseDlg",
    .documentWidth = 800,
    .documentWidthLargeFont = 800,
    .documentHeight = 640,
    .documentDepartment = false,
    // It prints the supplier statement's heading.
    .printHeading = kSupplierHeading,
};

// The lists whose statements are also put up for approval.
constexpr StatementListButton kApprovalRoundButtons[] = {
    {kCmdNew, "新建", "_new"},
    {kCmdBatchCreate, "批创建", "_new"},
    {kCmdInvalidate, "作废", "_invalid"},
    {kCmdDelete, "删除", "_delete"},
    {kCmdVerify, "审核", "_verify"},
    {kCmdUnverify, "取消审核", "_unverify"},
    {kCmdDone, "已对", "_done"},
    {kCmdUndone, "取消已对", "_undone"},
    {kCmdSubmitForApproval, "提交审批", "_submit"},
    {kCmdCancelSubmission, "取消提交", "_unsubmit"},
    {kCmdWriteOff, "核销", "_verification"},
    {kCmdClose, "结清", "_close"},
    {kCmdUnclose, "取消结清", "_unclose"},
    {kCmdApprovalSettings, "审批设置", nullptr, "approve_auth_set"},
};

// The third entry is a grid name of this list's own, which it shares with none of the three other
// lists here.
constexpr StatementListVariant kTOrderPages[] = {
    {291, "t_order_statement_mg", "ui_table_t_order_statement_mg_table", "对账单列表:", nullptr},
};

// The grid name is the one kSupplierPages uses as well, so what is stored under it serves both
// lists, and changing it in one row parts them.
constexpr StatementListVariant kTSupplierPages[] = {
    {290, "t_supplier_statement_mg", "ui_table_shipping_order_statement_mg_table", "对账单列表:", nullptr},
};

// The supplier list keeps its page size under the waybill statement list's grid name.
constexpr StatementListVariant kSupplierPages[] = {
    {259, "rz_supplier_statement_mg", "ui_table_shipping_order_statement_mg_table", "对账单列表:", nullptr},
};

// The carrier list goes by the transfer-order statement list's grid name, as its rights go by that
// list's keys.
constexpr StatementListVariant kDispatchPages[] = {
    {272, "tms_dispatch_statement_mg", "ui_table_transfer_order_statement_mg_table", "对账单列表:", nullptr},
};

// A list of supplier statements: its query bar looks suppliers up and offers their names.
constexpr StatementListType OfSuppliers(StatementListType list)
{
    // The list comes in by value, so this edits a copy and the plain row it was made from stays as
    // written. The path and the names flag are set together because the query bar needs both to
    // look suppliers up and offer them.
    list.supplierPath = kStatementSupplierPath;
    list.supplierNames = true;
    return list;
}

// A list of customer statements: its query bar offers the customers' names.
constexpr StatementListType OfCustomers(StatementListType list)
{
    // No lookup path is set along with the flag, unlike in OfSuppliers.
    list.customerNames = true;
    return list;
}

// A partner list: 结清 and 取消结清 go through the write-off dialog of the current row.
constexpr StatementListType ClosedInDialog(StatementListType list)
{
    // The flag alone decides this. A list that is not passed through here can still have the 结清
    // and 取消结清 buttons in its button table, as the T-order customer list does.
    list.closeInDialog = true;
    return list;
}

// A list whose statements are submitted for approval and approved on these paths.
constexpr StatementListType WithApprovals(StatementListType list, const char* submit, const char* unsubmit,
                                          const char* approve, const char* unapprove)
{
    // All four arguments are of one type, so a swapped pair compiles without a warning and would
    // send a submission to the wrong address. The order is submit, unsubmit, approve, unapprove.
    list.submitPath = submit;
    list.unsubmitPath = unsubmit;
    list.approvePath = approve;
    list.unapprovePath = unapprove;
    return list;
}

// Filled by position. The null after the query path is the place where the two T-order lists give
// their insert path. The editor's class name further down must be one that
// RegisterPartnerStatementCreators registers, because a new statement is created by that name and
// nothing opens if the factory returns none.
constexpr StatementListType kSupplierListRow = {
    "CRZFinanceSupplierStatementMgSubDlg",
    "RZ_SUPPLIER_STATEMENT",
    "ui_table_supplier_statement",
    "/api/querySupplierStatement",
    nullptr,
    "/api/invalidSupplierStatement",
    "/api/deleteSupplierStatement",
    "/api/verifySupplierStatement",
    "/api/unverifySupplierStatement",
    "/api/doneSupplierStatement",
    "/api/undoneSupplierStatement",
    nullptr, // the supplier lookup is the list's own (path 29)
    "rz_supplier_statement",
    true,
    "rz_supplier_statement",
    true,
    false,
    "CRZFinanceSupplierStatementDlg",
    1200,
    700,
    kDeletableStatementRoundButtons,
    kSupplierPages,
    "supplier_name",
    0,
};

// The rights stem and the event name differ here: rights are built on rz_transfer_order_statement,
// changes are announced as rz_tms_dispatch_statement. OpenNewStatementUnderBranches, for one,
// appends "_new" to the stem and so asks for rz_transfer_order_statement_new. Making the two names
// equal would ask for other rights.
constexpr StatementListType kDispatchListRow = {
    "CRZFinanceTMSDispatchStatementMgSubDlg",
    "RZ_TMS_DISPATCH_STATEMENT",
    "ui_table_rz_tms_dispatch_statement",
    "/api/v1/tms/dispatch/statement/query",
    nullptr,
    "/api/v1/tms/dispatch/statement/invalid",
    "/api/v1/tms/dispatch/statement/delete",
    "/api/v1/tms/dispatch/statement/verify",
    "/api/v1/tms/dispatch/statement/unverify",
    "/api/v1/tms/dispatch/statement/done",
    "/api/v1/tms/dispatch/statement/undone",
    "/api/v1/tms/dispatch/statement/carrier/query",
    "rz_transfer_order_statement",
    true,
    "rz_tms_dispatch_statement",
    true,
    false,
    "CRZFinanceTMSDispatchStatementDlg",
    1200,
    700,
    kStatementRoundButtons,
    kDispatchPages,
    "carrier_name",
};

// The stem t_supplier_statement has no closing underscore, because the suffixes in
// kApprovalRoundButtons bring their own: with "_submit" it gives t_supplier_statement_submit. The
// editor row's buttonRights does end in one, so the two strings cannot be exchanged. The insert
// path is filled in, as this list also has the 批创建 button.
constexpr StatementListType kTSupplierListRow = {
    "CRZFinanceTOrderExpenseStatementMgSubDlg",
    "RZ_T_SUPPLIER_STATEMENT",
    "ui_table_rz_t_supplier_statement",
    "/api/queryTSupplierStatement",
    "/api/insertTSupplierStatement",
    "/api/invalidTSupplierStatement",
    "/api/deleteTSupplierStatement",
    "/api/verifyTSupplierStatement",
    "/api/unverifyTSupplierStatement",
    "/api/doneTSupplierStatement",
    "/api/undoneTSupplierStatement",
    nullptr, // the supplier lookup is the list's own (path 29)
    "t_supplier_statement",
    true,
    "rz_t_supplier_statement",
    true,
    false,
    "CRZFinanceTOrderExpenseStatementDlg",
    1200,
    700,
    kApprovalRoundButtons,
    kTSupplierPages,
    "supplier_name",
    0,
};

// The paths for query, invalidation and the like repeat those of kTOrderType, since list and
// editor work on the same statements. A changed address has to be entered in both rows.
constexpr StatementListType kTOrderListRow = {
    "CRZFinanceTOrderStatementMgSubDlg",
    "RZ_T_ORDER_STATEMENT",
    "ui_table_rz_t_order_statement",
    "/api/queryRZTOrderStatement",
    "/api/insertRZTOrderStatement",
    "/api/invalidRZTOrderStatement",
    "/api/deleteRZTOrderStatement",
    "/api/verifyRZTOrderStatement",
    "/api/unverifyRZTOrderStatement",
    "/api/doneRZTOrderStatement",
    "/api/undoneRZTOrderStatement",
    nullptr, // the customer lookup is the list's own
    "t_order_statement",
    true,
    "rz_t_order_statement",
    true,
    false,
    "CRZFinanceTOrderStatementDlg",
    1200,
    700,
    kApprovalRoundButtons,
    kTOrderPages,
    "customer_name",
    0,
};

// The functions set different fields, so the order in which they are nested makes no difference.
// Being constexpr, the result is ready before any code runs, and a page created early finds it
// complete.
constexpr StatementListType kSupplierList = ClosedInDialog(OfSuppliers(kSupplierListRow));
// Not passed through OfSuppliers: the partners here are carriers, and the row already names its
// own carrier lookup path.
constexpr StatementListType kDispatchList = ClosedInDialog(kDispatchListRow);
// Approval takes two things that must agree: these four paths, and kApprovalRoundButtons in the
// row for the submit, cancel and settings buttons. A list given only one of them would have
// buttons without addresses or addresses without buttons.
constexpr StatementListType kTSupplierList = WithApprovals(
    ClosedInDialog(OfSuppliers(kTSupplierListRow)), "/api/submitTSupplierStatement",
    "/api/unsubmitTSupplierStatement", "/api/approveTSupplierStatement", "/api/unapproveTSupplierStatement");
// ClosedInDialog is left out on purpose of the table: this is the one list of the four whose
// closeInDialog keeps the row's own value.
constexpr StatementListType kTOrderList = WithApprovals(
    OfCustomers(kTOrderListRow), "/api/submitRZTOrderStatement", "/api/unsubmitRZTOrderStatement",
    "/api/approveRZTOrderStatement", "/api/unapproveRZTOrderStatement");

} // namespace

// The reference is to a constant with static storage, so an editor or page may keep it for as long
// as it lives. The same holds for the accessors below.
const StatementEditorType& TOrderStatementType()
{
    return kTOrderType;
}

const StatementListType& TOrderStatementList()
{
    return kTOrderList;
}

// Editor and list rows come from separate accessors and are not linked by a pointer; what joins
// them is the editor class name written in both.
const StatementEditorType& TSupplierStatementType()
{
    return kTSupplierType;
}

const StatementListType& TSupplierStatementList()
{
    return kTSupplierList;
}

const StatementEditorType& SupplierStatementType()
{
    return kSupplierType;
}

const StatementEditorType& DispatchStatementType()
{
    return kDispatchType;
}

// This hands out the finished list and not kSupplierListRow, which lacks the supplier lookup and
// closing by dialog.
const StatementListType& SupplierStatementList()
{
    return kSupplierList;
}

// Likewise the finished list: kDispatchListRow by itself would not close statements through the
// write-off dialog.
const StatementListType& DispatchStatementList()
{
    return kDispatchList;
}
