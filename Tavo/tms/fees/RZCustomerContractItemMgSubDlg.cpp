/*
 * Registers the customer contract item page through a namespace-scope object. Its entry has the
 * same keys value and icon as the customer contract header page, so the id, title and class name
 * tell the two apart.
 */
#include "Tavo/tms/fees/RZCustomerContractItemMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

template <>
const PageRegistration kPageRegistration<CRZCustomerContractItemMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 137,
                                       .keys = "customer_contract_mg",
                                       .title = "客户合同明细",
                                       .width = 120,
                                       .className = "CRZCustomerContractItemMgSubDlg",
                                       .tile = {.icon = 461, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZCustomerContractItemMgSubDlg>(kRow);
}};
