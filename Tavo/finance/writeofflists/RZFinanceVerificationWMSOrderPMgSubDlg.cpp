/*
 * Puts the stock order write-off list on the shared list-page base: the constructor hands over the
 * table row found under the class name, the row menu takes the base's route by close rights, and a
 * static initializer registers the page before any of it is opened.
 */
#include "Tavo/finance/writeofflists/RZFinanceVerificationWMSOrderPMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/PageRows.h"

// The lookup result is dereferenced at once, so this string and the class name in the page table
// have to stay identical.
CRZFinanceVerificationWMSOrderPMgSubDlg::CRZFinanceVerificationWMSOrderPMgSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationWMSOrderPMgSubDlg"))
{
}

bool CRZFinanceVerificationWMSOrderPMgSubDlg::MakeWmsVerifyMenu(CMenu& menu)
{
    return MakeVerifyMenuByOwnCloseRights(menu);
}

bool CRZFinanceVerificationWMSOrderPMgSubDlg::MakeRowMenu(CMenu& menu)
{
    return MakeWmsVerifyMenu(menu);
}

template <>
const PageRegistration kPageRegistration<CRZFinanceVerificationWMSOrderPMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 287,
                                       .keys = "wms_order_verification_mg",
                                       .title = "进出库单核销",
                                       .width = 120,
                                       .className = "CRZFinanceVerificationWMSOrderPMgSubDlg",
                                       .tile = {.icon = 368, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage<CRZFinanceVerificationWMSOrderPMgSubDlg>(kRow);
}};
