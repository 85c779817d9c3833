/*
 * Shows the expenses of one order in the shared order-lines dialog, which gets its titles, table,
 * list and query path from one constant shape. When the lines are queried, the shown order's id
 * and the login department narrow the result.
 */
#include "Tavo/tms/orders/RZTMSOrderExpenseDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

namespace
{

// Both the shape and the query take their size from here, so they cannot drift apart.
constexpr int kExpenseDetailChunk = 50;

const OrderLinesShape kExpenseDetails{.caption = "订单支持明细",
                                      .table = CRZTMSOrderExpenseDlg::kTable,
                                      .list = CRZTMSOrderExpenseDlg::kList,
                                      .uiTable = "ui_table_rz_order_expense_s",
                                      .listCaption = "订单支出列表:",
                                      .queryPath = "/api/queryRZOrderExpense",
                                      .pageSize = kExpenseDetailChunk,
                                      .ownColumns = false};

} // namespace

CRZTMSOrderExpenseDlg::CRZTMSOrderExpenseDlg(CWnd* pParentWnd)
    : CRZTMSOrderLinesDlg(pParentWnd, kExpenseDetails)
{
}

void CRZTMSOrderExpenseDlg::QueryLines()
{
    CAPPParamItem params;
    params.AddChild("order_id", m_record.GetValue("id").str());
    params.AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, kExpenseDetailChunk, 1);
}
