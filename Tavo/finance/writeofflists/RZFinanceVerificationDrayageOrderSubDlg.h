#pragma once
// CRZFinanceVerificationDrayageOrderSubDlg: 短驳核销, the write-off list of the drayage orders.

#include "Tavo/finance/writeofflists/RZDrayageWriteOffListPage.h"

class CRZFinanceVerificationDrayageOrderSubDlg : public CRZDrayageWriteOffListPage
{
  public:
    // Registers the page's row (its tab and its menu tile) and its class with the factory.
    static void Register();
    explicit CRZFinanceVerificationDrayageOrderSubDlg(CWnd* pParentWnd = nullptr);
};
