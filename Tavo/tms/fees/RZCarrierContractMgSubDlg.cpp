/*
 * Registers the carrier contract header page under id 133 with its tab and menu tile. The
 * className text must match the class exactly, since the compiler does not check the string
 * against the template argument.
 */
#include "Tavo/tms/fees/RZCarrierContractMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

template <>
const PageRegistration kPageRegistration<CRZCarrierContractMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 133,
                                       .keys = "carrier_contract_mg",
                                       .title = "承运商合同",
                                       .width = 100,
                                       .className = "CRZCarrierContractMgSubDlg",
                                       .tile = {.icon = 461, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZCarrierContractMgSubDlg>(kRow);
}};
