#include "Tavo/finance/partners/PartnerStatementTypes.h"

#include "Tavo/framework/dialog/Commands.h"

namespace
{

constexpr const char* kSupplierColumns[] = {
    "po_time",        "number",         "customer_name", "supplier",      "origin_station",
    "dest_station",   "goods_name",     "package_name",  "piece",         "weight",
    "volume",         "r_freight",      "r_agent_fee",   "r_customs_fee", "r_manage_fee",
    "r_ferry_fee",    "r_port_fee",     "r_labor_fee",   "r_storage_fee", "r_lift_fee",
    "r_point_fee",    "r_terminal_fee", "r_lighterage",  "r_check_fee",   "r_sign_fee",
    "r_forklift_fee", "r_delay_fee",    "r_fuel_fee",    "r_bridge_fee",  "r_driver_subsidy",
    "r_hotel_fee",    "r_fixed_fee",    "r_subsidy",     "r_total_fee",   "op",
    "op_name",
};

constexpr const char* kDispatchColumns[] = {
    "dispatch_time", "number",           "carrier_name", "carrier_phone", "total_piece", "total_weight",
    "total_volume",  "settlement_type",  "total_fee",    "freight",       "point_fee",   "forklift_fee",
    "loading_fee",   "warehouse_in_fee", "other_fee",    "v_amount",      "c_amount",    "r_amount",
    "prepay",        "collect",          "receipt_pay",  "monthly",       "oil_card",    "remark",
};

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

constexpr const char* kTOrderColumns[] = {
    "order_time", "order_number", "customer_name", "order_type",      "goods_name",
    "piece",      "weight",       "volume",        "settlement_type", "freight",
    "total_fee",  "collect",      "adjust_fee",    "adjust_remark",   "remark",
};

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

const StatementEditorType kSupplierType = {
    "CRZFinanceSupplierStatementDlg",
    "供应商对账单",
    "supplier_statement",
    "RZ_SUPPLIER_STATEMENT",
    "RZ_SUPPLIER_STATEMENT_ITEM",
    "/api/querySupplierStatement",
    "/api/insertSupplierStatement",
    "/api/updateSupplierStatement",
    "/api/invalidSupplierStatement",
    "/api/deleteSupplierStatementItem",
    "order_expense_id",
    "/api/querySupplierStatementItem",
    "order",
    "supplier_statement_id",
    kCmdPickOrderExpenses,
    // One event serves the statement and its expenses: its id is matched against both.
    "rz_supplier_statement",
    "rz_supplier_statement",
    "新建供应商对账单",
    "供应商对账单",
    "rz_supplier_statement_",
    "ui_table_supplier_statement",
    "ui_table_supplier_statement_item",
    kSupplierColumns,
    2800,
    2100,
    "供应商",
    "supplier_sign",
    "供应商签章:",
    "CRZTMSOrderExpensesDlg",
    800,
    800,
    600,
    false,
};

const StatementEditorType kDispatchType = {
    "CRZFinanceTMSDispatchStatementDlg",
    "承运商对账单",
    "tms_dispatch_statement",
    "RZ_TMS_DISPATCH_STATEMENT",
    "RZ_TMS_DISPATCH_STATEMENT_ITEM",
    "/api/v1/tms/dispatch/statement/query",
    "/api/v1/tms/dispatch/statement/insert",
    "/api/v1/tms/dispatch/statement/update",
    "/api/v1/tms/dispatch/statement/invalid",
    "/api/v1/tms/dispatch/statement/item/delete",
    "dispatch_id",
    "/api/v1/tms/dispatch/statement/item/query",
    "d_order|fee|finance",
    "dispatch_statement_id",
    272,
    "rz_tms_dispatch",
    "rz_tms_dispatch_statement",
    "新建承运商对账单",
    "承运商对账单",
    // The transfer-order statement's keys govern the carrier statement's buttons.
    "rz_transfer_order_statement_",
    "ui_table_rz_tms_dispatch_statement",
    "ui_table_rz_tms_dispatch",
    kDispatchColumns,
    2800,
    2100,
    "承运商",
    "carrier_sign",
    "承运商签章:",
    "CRZTMSDispatchDlg",
    1000,
    1000,
    720,
    false,
};

const StatementEditorType kTSupplierType = {
    "CRZFinanceTOrderExpenseStatementDlg",
    "供应商对账单",
    "t_supplier_statement",
    "RZ_T_SUPPLIER_STATEMENT",
    "RZ_T_SUPPLIER_STATEMENT_ITEM",
    "/api/queryTSupplierStatement",
    "/api/insertTSupplierStatement",
    "/api/updateTSupplierStatement",
    "/api/invalidTSupplierStatement",
    "/api/deleteTSupplierStatementItem",
    "order_expense_id",
    "/api/queryTSupplierStatementItem",
    "order",
    "statement_id",
    kCmdPickTOrderExpenses,
    "rz_t_order_expense",
    "rz_t_supplier_statement",
    "新建供应商对账单",
    "供应商对账单",
    "t_supplier_statement_",
    "ui_table_rz_t_supplier_statement",
    "ui_table_rz_t_supplier_statement_item",
    kTSupplierColumns,
    2800,
    2100,
    "供应商",
    "supplier_sign",
    "供应商签章:",
    "CRZTMSTOrderExpenseDlg",
    800,
    800,
    640,
    false,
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

constexpr StatementListVariant kTOrderPages[] = {
    {291, "t_order_statement_mg", "ui_table_t_order_statement_mg_table", "对账单列表:", nullptr},
};

constexpr StatementListVariant kTSupplierPages[] = {
    {290, "t_supplier_statement_mg", "ui_table_shipping_order_statement_mg_table", "对账单列表:", nullptr},
};

// The supplier list keeps its page size under the waybill statement list's grid name.
constexpr StatementListVariant kSupplierPages[] = {
    {259, "rz_supplier_statement_mg", "ui_table_shipping_order_statement_mg_table", "对账单列表:", nullptr},
};

constexpr StatementListVariant kDispatchPages[] = {
    {272, "tms_dispatch_statement_mg", "ui_table_transfer_order_statement_mg_table", "对账单列表:", nullptr},
};

// A list of supplier statements: its query bar looks suppliers up and offers their names.
constexpr StatementListType OfSuppliers(StatementListType list)
{
    list.supplierPath = kStatementSupplierPath;
    list.supplierNames = true;
    return list;
}

// A list of customer statements: its query bar offers the customers' names.
constexpr StatementListType OfCustomers(StatementListType list)
{
    list.customerNames = true;
    return list;
}

// A partner list: 结清 and 取消结清 go through the write-off dialog of the current row.
constexpr StatementListType ClosedInDialog(StatementListType list)
{
    list.closeInDialog = true;
    return list;
}

// A list whose statements are submitted for approval and approved on these paths.
constexpr StatementListType WithApprovals(StatementListType list, const char* submit, const char* unsubmit,
                                          const char* approve, const char* unapprove)
{
    list.submitPath = submit;
    list.unsubmitPath = unsubmit;
    list.approvePath = approve;
    list.unapprovePath = unapprove;
    return list;
}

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

constexpr StatementListType kSupplierList = ClosedInDialog(OfSuppliers(kSupplierListRow));
constexpr StatementListType kDispatchList = ClosedInDialog(kDispatchListRow);
constexpr StatementListType kTSupplierList = WithApprovals(
    ClosedInDialog(OfSuppliers(kTSupplierListRow)), "/api/submitTSupplierStatement",
    "/api/unsubmitTSupplierStatement", "/api/approveTSupplierStatement", "/api/unapproveTSupplierStatement");
constexpr StatementListType kTOrderList = WithApprovals(
    OfCustomers(kTOrderListRow), "/api/submitRZTOrderStatement", "/api/unsubmitRZTOrderStatement",
    "/api/approveRZTOrderStatement", "/api/unapproveRZTOrderStatement");

} // namespace

const StatementEditorType& TOrderStatementType()
{
    return kTOrderType;
}

const StatementListType& TOrderStatementList()
{
    return kTOrderList;
}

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

const StatementListType& SupplierStatementList()
{
    return kSupplierList;
}

const StatementListType& DispatchStatementList()
{
    return kDispatchList;
}
