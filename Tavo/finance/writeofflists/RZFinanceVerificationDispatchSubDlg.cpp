#include "Tavo/finance/writeofflists/RZFinanceVerificationDispatchSubDlg.h"

#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"

CRZFinanceVerificationDispatchSubDlg::CRZFinanceVerificationDispatchSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationDispatchSubDlg"))
{
}
