/*
 * Sets up the T-order supplier statement list on top of the supplier list, to which it passes its
 * own list type, and registers its page. Opening the editor for a new statement is the one
 * behaviour it replaces.
 */
#include "Tavo/finance/partners/RZFinanceTOrderExpenseStatementMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/partners/PartnerStatementOpening.h"
#include "Tavo/finance/partners/PartnerStatementTypes.h"
#include "Tavo/framework/dialog/PageRows.h"

CRZFinanceTOrderExpenseStatementMgSubDlg::CRZFinanceTOrderExpenseStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceSupplierStatementMgSubDlg(pParentWnd, TSupplierStatementList())
{
}

// Modes other than 1 open the editor as the supplier list does.
void CRZFinanceTOrderExpenseStatementMgSubDlg::OpenStatementEditor(int mode)
{
    if (mode == 1)
        OpenNewStatementUnderBranches(*this);
    else
        CRZFinanceSupplierStatementMgSubDlg::OpenStatementEditor(mode);
}

// The title is the same as that of page 259; the id and the keys tell them apart.
template <>
const PageRegistration kPageRegistration<CRZFinanceTOrderExpenseStatementMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 290,
                                       .keys = "t_supplier_statement_mg",
                                       .title = "供应商对账",
                                       .width = 110,
                                       .className = "CRZFinanceTOrderExpenseStatementMgSubDlg",
                                       .tile = {.icon = 363, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZFinanceTOrderExpenseStatementMgSubDlg>(kRow);
}};
