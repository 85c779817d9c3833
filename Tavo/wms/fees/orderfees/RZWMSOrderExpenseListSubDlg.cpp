#include "Tavo/wms/fees/orderfees/RZWMSOrderExpenseListSubDlg.h"

namespace
{

constexpr WmsOrderFeeGridKind kExpenseGrid = {
    "EXPENSE_LIST",            "expense_status",          "/api/v2/queryExpense",      "/api/v2/verifyExpense",
    "/api/v2/unverifyExpense", "/api/v2/invalidExpense",  "wms_order_in_expense_list", "wms_sorting_expense_list",
    "wms_order_out_expense_list", "ui_expense_list",      "应付费用表：",               "expense_list",
    "v2_expense_verify",       "v2_expense_unverify",     "v2_expense_invalid",        false,
    true,
};

} // namespace

CRZWMSOrderExpenseListSubDlg::CRZWMSOrderExpenseListSubDlg(CWnd* pParentWnd)
    : CRZWMSOrderFeeListSubDlg(pParentWnd, kExpenseGrid)
{
}
