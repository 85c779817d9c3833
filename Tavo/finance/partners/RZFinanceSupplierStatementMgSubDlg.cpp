/*
 * Sets up the supplier statement list by handing a list type to the family list class, which
 * supplies the behaviour, and registers the page for the tab area and the menu. The second
 * constructor lets a derived list pass its own type and keep the rest.
 */
#include "Tavo/finance/partners/RZFinanceSupplierStatementMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/partners/PartnerStatementTypes.h"
#include "Tavo/framework/dialog/PageRows.h"

CRZFinanceSupplierStatementMgSubDlg::CRZFinanceSupplierStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, SupplierStatementList())
{
}

CRZFinanceSupplierStatementMgSubDlg::CRZFinanceSupplierStatementMgSubDlg(CWnd* pParentWnd,
                                                                         const StatementListType& type)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, type)
{
}

// The id 259 is also kPageId of CRZFinanceSupplierStatementMgPage; change both together.
template <>
const PageRegistration kPageRegistration<CRZFinanceSupplierStatementMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 259,
                                       .keys = "rz_supplier_statement_mg",
                                       .title = "供应商对账",
                                       .className = "CRZFinanceSupplierStatementMgSubDlg",
                                       .tile = {.icon = 363, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZFinanceSupplierStatementMgSubDlg>(kRow);
}};
