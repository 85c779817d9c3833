/*
 * Constructs the version-1 drayage write-off page from the definition stored under its class name
 * and registers it as page 304. Its behaviour comes from the drayage base class and that
 * definition.
 */
#include "Tavo/finance/writeofflists/RZFinanceDrayageV1VerificationMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/PageRows.h"

// The lookup result is dereferenced at once, so the definitions must hold an entry under exactly
// this name; renaming the class means changing both.
CRZFinanceDrayageV1VerificationMgSubDlg::CRZFinanceDrayageV1VerificationMgSubDlg(CWnd* pParentWnd)
    : CRZDrayageWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceDrayageV1VerificationMgSubDlg"))
{
}

template <>
const PageRegistration kPageRegistration<CRZFinanceDrayageV1VerificationMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 304,
                                       .keys = "v1_drayage_verification_mg",
                                       .title = "短驳核销",
                                       .className = "CRZFinanceDrayageV1VerificationMgSubDlg",
                                       .tile = {.icon = 367, .iconColor = kPaletteLightSkyBlueTile}};
    RegisterPage<CRZFinanceDrayageV1VerificationMgSubDlg>(kRow);
}};
