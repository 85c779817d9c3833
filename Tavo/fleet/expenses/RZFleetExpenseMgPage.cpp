#include "Tavo/fleet/expenses/RZFleetExpenseMgPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/expenses/RZFleetExpenseManageFeeSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseOperationFeeSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseSubDlg.h"
#include "Tavo/framework/dialog/PageRows.h"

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

template <>
const PageRegistration kPageRegistration<CRZFleetExpenseMgPage>{[] {
    // The page's tab in the tab area and its tile in the menu.
    // Shown beside 报销管理 too: its sheet is where a holder of both keys keeps the management fees.
    static constexpr PageEntry kRow = {.id = 365,
                                       .keys = "fleet_operating_cost_mg",
                                       .title = "报销记录",
                                       .className = "CRZFleetExpenseMgPage",
                                       .kind = PageKind::SelfHosted,
                                       .tile = {.icon = 397, .iconColor = kPaletteSandyBrownTile}};
    RegisterPage<CRZFleetExpenseMgPage>(kRow);
}};
