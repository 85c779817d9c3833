#include "Tavo/finance/writeofflists/RZFinanceVerificationDrayageOrderSubDlg.h"

#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"

CRZFinanceVerificationDrayageOrderSubDlg::CRZFinanceVerificationDrayageOrderSubDlg(CWnd* pParentWnd)
    : CRZDrayageWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationDrayageOrderSubDlg"))
{
}
