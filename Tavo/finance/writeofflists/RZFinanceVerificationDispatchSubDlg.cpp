/*
 * Constructs the dispatch write-off page from the definition stored under its class name and
 * registers it as page 268. It overrides nothing, so its behaviour is that of the base and the
 * definition.
 */
#include "Tavo/finance/writeofflists/RZFinanceVerificationDispatchSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/PageRows.h"

// The definition is dereferenced without a test, so an entry with exactly this name must exist
// before the page is constructed.
CRZFinanceVerificationDispatchSubDlg::CRZFinanceVerificationDispatchSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationDispatchSubDlg"))
{
}

template <>
const PageRegistration kPageRegistration<CRZFinanceVerificationDispatchSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 268,
                                       .keys = "dispatch_verification_mg",
                                       .title = "派车单核销",
                                       .width = 110,
                                       .className = "CRZFinanceVerificationDispatchSubDlg",
                                       .tile = {.icon = 371, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZFinanceVerificationDispatchSubDlg>(kRow);
}};
