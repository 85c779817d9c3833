#include "Tavo/finance/writeofflists/RZFinanceDrayageV1VerificationMgSubDlg.h"

#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"

CRZFinanceDrayageV1VerificationMgSubDlg::CRZFinanceDrayageV1VerificationMgSubDlg(CWnd* pParentWnd)
    : CRZDrayageWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceDrayageV1VerificationMgSubDlg"))
{
}
