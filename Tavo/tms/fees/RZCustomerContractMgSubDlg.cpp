#include "Tavo/tms/fees/RZCustomerContractMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

template <>
const PageRegistration kPageRegistration<CRZCustomerContractMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 132,
                                       .keys = "customer_contract_mg",
                                       .title = "客户合同",
                                       .className = "CRZCustomerContractMgSubDlg",
                                       .tile = {.icon = 461, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZCustomerContractMgSubDlg>(kRow);
}};
