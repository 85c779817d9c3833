/*
 * Constructs the collected-fee write-off page from the definition stored under its class name;
 * everything else is inherited.
 */
#include "Tavo/finance/writeofflists/RZFinanceVerificationCollectFeeSubDlg.h"

#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"

CRZFinanceVerificationCollectFeeSubDlg::CRZFinanceVerificationCollectFeeSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationCollectFeeSubDlg"))
{
}
