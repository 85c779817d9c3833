#pragma once
// CRZFinanceDrayageV1VerificationMgSubDlg: 短驳核销, the write-off list of the goods lines of
// drayage runs, read and changed through the version-1 drayage paths.

#include "Tavo/finance/writeofflists/RZDrayageWriteOffListPage.h"

class CRZFinanceDrayageV1VerificationMgSubDlg : public CRZDrayageWriteOffListPage
{
  public:
    explicit CRZFinanceDrayageV1VerificationMgSubDlg(CWnd* pParentWnd = nullptr);
};
