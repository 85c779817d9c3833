/*
 * Registers the truck statement list as page 252 and gives the base class the truck list type,
 * which is all that sets this dialog apart from its base.
 */
#include "Tavo/finance/transport/RZFinanceTransportOrderStatementMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

CRZFinanceTransportOrderStatementMgSubDlg::CRZFinanceTransportOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, TruckStatementList())
{
}

template <>
const PageRegistration kPageRegistration<CRZFinanceTransportOrderStatementMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 252,
                                       .keys = "rz_transport_order_statement_mg",
                                       .title = "大车对账",
                                       .className = "CRZFinanceTransportOrderStatementMgSubDlg",
                                       .tile = {.icon = 364, .iconColor = kPaletteDodgerBlue2Tile}};
    // A single row is enough, as this class serves one page; it is static and so outlives the
    // lambda.
    RegisterPage<CRZFinanceTransportOrderStatementMgSubDlg>(kRow);
}};
