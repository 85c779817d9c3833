/*
 * Describes the list of a waybill's other expenses as constant data and leaves the behaviour to
 * CWaybillRecordListDlg. The definition names the service paths for querying and invalidating, the
 * right tied to invalidating, and the dialog that edits an expense. The list's name comes from the
 * class's own kExpenseList, so the two stay in step.
 */
#include "Tavo/tms/waybills/RZTMSShippingOrderOtherCostListDlg.h"

namespace
{

// The opening record is the waybill itself; the list takes the layout's columns.
constexpr WaybillRecordListKind kOtherCostListKind{.title = "运单其他支出",
                                                   .table = "RZ_SHIPPING_ORDER_EXPENSE",
                                                   .list = CRZTMSShippingOrderOtherCostListDlg::kExpenseList,
                                                   .listCaption = "运单其他支出:",
                                                   .uiTable = "ui_table_shipping_order_expense",
                                                   .queryPath = "/api/querySOrderExpense",
                                                   .invalidPath = "/api/invalidSOrderExpense",
                                                   .invalidRight = "s_order_expense_invalid",
                                                   .waybillField = "id",
                                                   .columns = {},
                                                   .editor = "CRZTMSShippingOrderExpenseDlg",
                                                   .editorWidth = 600,
                                                   .defaultWidth = 1000};

} // namespace

// The definition is a namespace-scope constant, so it outlives the dialogs built from it.
CRZTMSShippingOrderOtherCostListDlg::CRZTMSShippingOrderOtherCostListDlg(CWnd* pParentWnd)
    : CWaybillRecordListDlg(pParentWnd, kOtherCostListKind)
{
}
