#pragma once
// CRZFinanceVerificationDrayageOrderSubDlg: 短驳核销, the write-off list of the drayage orders.

#include "Tavo/finance/writeofflists/RZDrayageWriteOffListPage.h"

class CRZFinanceVerificationDrayageOrderSubDlg : public CRZDrayageWriteOffListPage
{
  public:
    explicit CRZFinanceVerificationDrayageOrderSubDlg(CWnd* pParentWnd = nullptr);
};
