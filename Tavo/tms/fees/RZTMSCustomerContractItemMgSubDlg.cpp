/*
 * Registers the page of TMS customer contract items through a namespace-scope object. Its title is
 * the same as that of the master-data item page, so the id, keys and class name are what set the
 * two apart.
 */
#include "Tavo/tms/fees/RZTMSCustomerContractItemMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

template <>
const PageRegistration kPageRegistration<CRZTMSCustomerContractItemMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 151,
                                       .keys = "tms_customer_contract_mg",
                                       .title = "客户合同明细",
                                       .width = 120,
                                       .className = "CRZTMSCustomerContractItemMgSubDlg",
                                       .tile = {.icon = 461, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZTMSCustomerContractItemMgSubDlg>(kRow);
}};
