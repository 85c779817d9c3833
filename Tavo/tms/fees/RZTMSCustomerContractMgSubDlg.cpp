#include "Tavo/tms/fees/RZTMSCustomerContractMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

template <>
const PageRegistration kPageRegistration<CRZTMSCustomerContractMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 149,
                                       .keys = "tms_customer_contract_mg",
                                       .title = "客户合同",
                                       .className = "CRZTMSCustomerContractMgSubDlg",
                                       .tile = {.icon = 461, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZTMSCustomerContractMgSubDlg>(kRow);
}};
