/*
 * Describes the payable side of the shared order fee page as one constant, which the constructor
 * passes to the base class; the supplier column and the v2 service paths set it apart from the
 * receivable one.
 */
#include "Tavo/wms/fees/orderfees/RZWMSOrderExpenseListSubDlg.h"

namespace
{

// BuildListColumns adds the columns in this order and passes over a name that the UI table does
// not define.
constexpr const char* kExpenseColumns[] = {
    "bill_no", "billing_date", "supplier_name", "fee_code",     "fee_name",   "is_verified", "qty", "rate",
    "amount",  "v_amount",     "cash",          "payment_type", "receipt_no", "currency",    "uom", "remark"};

constexpr WmsOrderFeeGridKind kExpenseGrid = {
    "EXPENSE_LIST",
    "expense_status",
    "/api/v2/queryExpense",
    "/api/v2/verifyExpense",
    "/api/v2/unverifyExpense",
    "/api/v2/invalidExpense",
    "wms_order_in_expense_list",
    "wms_sorting_expense_list",
    "wms_order_out_expense_list",
    "ui_expense_list",
    "应付费用表：",
    "expense_list",
    "v2_expense_verify",
    "v2_expense_unverify",
    "v2_expense_invalid",
    false,
    true,
    kExpenseColumns,
};

} // namespace

CRZWMSOrderExpenseListSubDlg::CRZWMSOrderExpenseListSubDlg(CWnd* pParentWnd)
    : CRZWMSOrderFeeListSubDlg(pParentWnd, kExpenseGrid)
{
}
