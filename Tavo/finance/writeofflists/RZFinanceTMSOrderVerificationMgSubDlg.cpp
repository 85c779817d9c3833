/*
 * Constructs the older customer orders' write-off page from its named definition and lets the row
 * menu open only if both the orders' right and the base agree.
 */
#include "Tavo/finance/writeofflists/RZFinanceTMSOrderVerificationMgSubDlg.h"

#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/Permissions.h"

CRZFinanceTMSOrderVerificationMgSubDlg::CRZFinanceTMSOrderVerificationMgSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceTMSOrderVerificationMgSubDlg"))
{
}

bool CRZFinanceTMSOrderVerificationMgSubDlg::MayOpenRowMenu() const
{
    return HasPermission("rz_order_verification_new") && CRZWriteOffListPage::MayOpenRowMenu();
}
