/*
 * Registers the carrier contract item page with its tab and menu tile; the list itself comes from
 * the base class. It has the same key and icon as the contract header page, but its own id, title
 * and class name.
 */
#include "Tavo/tms/fees/RZCarrierContractItemMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

template <>
const PageRegistration kPageRegistration<CRZCarrierContractItemMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 138,
                                       .keys = "carrier_contract_mg",
                                       .title = "承运商合同明细",
                                       .width = 140,
                                       .className = "CRZCarrierContractItemMgSubDlg",
                                       .tile = {.icon = 461, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZCarrierContractItemMgSubDlg>(kRow);
}};
