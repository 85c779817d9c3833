/*
 * Constructs the drayage write-off page from its entry in the shared page definitions and
 * registers it under page id 263; its behaviour comes from CRZDrayageWriteOffListPage.
 */
#include "Tavo/finance/writeofflists/RZFinanceVerificationDrayageOrderSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/PageRows.h"

// The lookup result is dereferenced at once, so the definitions must hold an entry under exactly
// this class name before a page is built.
CRZFinanceVerificationDrayageOrderSubDlg::CRZFinanceVerificationDrayageOrderSubDlg(CWnd* pParentWnd)
    : CRZDrayageWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationDrayageOrderSubDlg"))
{
}

template <>
const PageRegistration kPageRegistration<CRZFinanceVerificationDrayageOrderSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 263,
                                       .keys = "rz_drayage_order_verification_mg",
                                       .title = "短驳核销",
                                       .className = "CRZFinanceVerificationDrayageOrderSubDlg",
                                       .tile = {.icon = 367, .iconColor = kPaletteLightSkyBlueTile}};
    RegisterPage<CRZFinanceVerificationDrayageOrderSubDlg>(kRow);
}};
