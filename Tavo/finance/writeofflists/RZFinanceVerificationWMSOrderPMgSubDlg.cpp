#include "Tavo/finance/writeofflists/RZFinanceVerificationWMSOrderPMgSubDlg.h"

#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"

CRZFinanceVerificationWMSOrderPMgSubDlg::CRZFinanceVerificationWMSOrderPMgSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationWMSOrderPMgSubDlg"))
{
}

bool CRZFinanceVerificationWMSOrderPMgSubDlg::MakeWmsVerifyMenu(CMenu& menu)
{
    return MakeVerifyMenuByOwnCloseRights(menu);
}

bool CRZFinanceVerificationWMSOrderPMgSubDlg::MakeRowMenu(CMenu& menu)
{
    return MakeWmsVerifyMenu(menu);
}
