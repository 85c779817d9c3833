/*
 * Supplies the T-order definition, TOrderStatementList, to the shared family statement page, which
 * does the work, and registers the result as page 291.
 */
#include "Tavo/finance/partners/RZFinanceTOrderStatementMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/partners/PartnerStatementTypes.h"
#include "Tavo/framework/dialog/PageRows.h"

CRZFinanceTOrderStatementMgSubDlg::CRZFinanceTOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, TOrderStatementList())
{
}

// kRow is static, so it outlives the lambda's call and may be referred to afterwards. The
// className text repeats the class name and has to follow a rename.
template <>
const PageRegistration kPageRegistration<CRZFinanceTOrderStatementMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 291,
                                       .keys = "t_order_statement_mg",
                                       .title = "客户对账",
                                       .className = "CRZFinanceTOrderStatementMgSubDlg",
                                       .tile = {.icon = 363, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZFinanceTOrderStatementMgSubDlg>(kRow);
}};
