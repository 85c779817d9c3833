#pragma once
// CRZFinanceVerificationDispatchSubDlg: 派车单核销, the write-off list of dispatch bills with their
// receivable fees and the driver's payable ones, on the write-off base's dispatch menus.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

class CRZFinanceVerificationDispatchSubDlg : public CRZWriteOffListPage
{
  public:
    explicit CRZFinanceVerificationDispatchSubDlg(CWnd* pParentWnd = nullptr);
};
