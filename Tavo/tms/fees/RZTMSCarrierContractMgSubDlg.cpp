/*
 * Registers the page of TMS carrier contract headers through a namespace-scope object. The entry
 * is static, so it outlives the lambda that passes it on, whether the registry copies it or keeps
 * a reference.
 */
#include "Tavo/tms/fees/RZTMSCarrierContractMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

template <>
const PageRegistration kPageRegistration<CRZTMSCarrierContractMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 150,
                                       .keys = "tms_carrier_contract_mg",
                                       .title = "供应商合同",
                                       .width = 100,
                                       .className = "CRZTMSCarrierContractMgSubDlg",
                                       .tile = {.icon = 461, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZTMSCarrierContractMgSubDlg>(kRow);
}};
