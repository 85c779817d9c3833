/*
 * Sets up the TMS dispatch bills' write-off page, registered as page 271, and narrows what its
 * base offers. A row menu needs the page's own right as well as the base's consent. The menu is
 * then built by the base and stripped of the handling-fee commands.
 */
#include "Tavo/finance/writeofflists/RZFinanceTMSDispatchVerificationMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "platform/windows/Menu.h"

namespace
{

// 装卸费: write-off, close and reopen, which no command serves on these bills.
constexpr UINT kTmsHandlingFeeItems[] = {kCmdMenuRowWriteOffHandlingFee, kCmdMenuSettleHandlingFee,
                                         kCmdMenuUnsettleHandlingFee};

} // namespace

CRZFinanceTMSDispatchVerificationMgSubDlg::CRZFinanceTMSDispatchVerificationMgSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceTMSDispatchVerificationMgSubDlg"))
{
}

bool CRZFinanceTMSDispatchVerificationMgSubDlg::MayOpenRowMenu() const
{
    // The right is an extra condition: the base's own check still has to pass, and it is not asked
    // when the right is missing.
    return HasPermission("dispatch_verification_new") && CRZWriteOffListPage::MayOpenRowMenu();
}

bool CRZFinanceTMSDispatchVerificationMgSubDlg::MakeDispatchVerifyMenu(CMenu& menu)
{
    // On false the popup is not touched and the caller learns that there is no menu to show.
    if (!MakeVerifyMenuByOwnCloseRights(menu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    // Items are removed by command id, so it does not matter that positions shift after each
    // removal.
    for (const UINT id : kTmsHandlingFeeItems)
        popup->RemoveMenu(id, MF_BYCOMMAND);
    // This has to follow the removals, which can leave two separators side by side.
    RemoveDoubleSeparators(popup);
    return true;
}

bool CRZFinanceTMSDispatchVerificationMgSubDlg::MakeRowMenu(CMenu& menu)
{
    return MakeDispatchVerifyMenu(menu);
}

// The empty body replaces the base's version, so no batch menu is built here.
void CRZFinanceTMSDispatchVerificationMgSubDlg::BuildBatchVerifyMenu()
{
}

template <>
const PageRegistration kPageRegistration<CRZFinanceTMSDispatchVerificationMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 271,
                                       .keys = "tms_dispatch_verification_mg",
                                       .title = "派车单核销",
                                       .className = "CRZFinanceTMSDispatchVerificationMgSubDlg",
                                       .tile = {.icon = 371, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZFinanceTMSDispatchVerificationMgSubDlg>(kRow);
}};
