#include "Tavo/fleet/expenses/RZFleetExpenseMgPage.h"

#include "Tavo/fleet/expenses/RZFleetExpenseManageFeeSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseOperationFeeSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseSubDlg.h"

namespace
{

// The write-off list serves the holders of either fee right.
constexpr RightsTabDef kExpenseTabs[] = {
    {"fleet_operating_cost_mg", nullptr, "运营费", 80, "CRZFleetExpenseOperationFeeSubDlg",
     &MakeTabPage<CRZFleetExpenseOperationFeeSubDlg>},
    {"fleet_expense_mg", nullptr, "管理费", 80, "CRZFleetExpenseManageFeeSubDlg",
     &MakeTabPage<CRZFleetExpenseManageFeeSubDlg>},
    {"fleet_operating_cost_mg", "fleet_expense_mg", "报销记录", 80, "CRZFleetExpenseSubDlg",
     &MakeTabPage<CRZFleetExpenseSubDlg>},
};

} // namespace

CRZFleetExpenseMgPage::CRZFleetExpenseMgPage(CWnd* pParentWnd) : CRightsTabHost(pParentWnd, kExpenseTabs)
{
}
