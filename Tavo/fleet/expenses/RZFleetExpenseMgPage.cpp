#include "Tavo/fleet/expenses/RZFleetExpenseMgPage.h"

#include "Tavo/fleet/expenses/RZFleetExpenseManageFeeSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseOperationFeeSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseSubDlg.h"

CRZFleetExpenseMgPage::CRZFleetExpenseMgPage(CWnd* pParentWnd)
    : CFleetSheetPage(pParentWnd, {
                                      {"运营费", "fleet_operating_cost_mg",
                                       [] { return std::make_unique<CRZFleetExpenseOperationFeeSubDlg>(); }},
                                      {"管理费", "fleet_expense_mg",
                                       [] { return std::make_unique<CRZFleetExpenseManageFeeSubDlg>(); }},
                                      {"报销记录", "fleet_operating_cost_mg|fleet_expense_mg",
                                       [] { return std::make_unique<CRZFleetExpenseSubDlg>(); }},
                                  })
{
}
