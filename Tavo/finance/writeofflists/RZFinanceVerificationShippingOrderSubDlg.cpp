/*
 * Sets up the waybill write-off list from its page definition, lets one permission entry take the
 * export button away, and registers the page under id 260.
 */
#include "Tavo/finance/writeofflists/RZFinanceVerificationShippingOrderSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

CRZFinanceVerificationShippingOrderSubDlg::CRZFinanceVerificationShippingOrderSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationShippingOrderSubDlg"))
{
}

bool CRZFinanceVerificationShippingOrderSubDlg::WantsExportButton() const
{
    // The entry works as a ban, so having none leaves the button in place. A missing entry gives
    // true, an entry whose is_used is "0" or empty also gives true, and only "1" gives false.
    const CAPPParamItem* entry = FindPermission("so_no_exp");
    return entry == nullptr || entry->GetChildValue("is_used") != "1";
}

template <>
const PageRegistration kPageRegistration<CRZFinanceVerificationShippingOrderSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 260,
                                       .keys = "rz_shipping_order_verification_mg",
                                       .title = "运单核销",
                                       .className = "CRZFinanceVerificationShippingOrderSubDlg",
                                       .tile = {.icon = 370, .iconColor = kPaletteCoral2Tile}};
    RegisterPage<CRZFinanceVerificationShippingOrderSubDlg>(kRow);
}};
