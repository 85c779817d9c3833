#pragma once
// CRZFinanceVerificationTOrderMgSubDlg: 订单核销, the write-off list of T orders. Its columns
// follow the session's region option; the grid stays read-only.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

class CRZFinanceVerificationTOrderMgSubDlg : public CRZWriteOffListPage
{
  public:
    explicit CRZFinanceVerificationTOrderMgSubDlg(CWnd* pParentWnd = nullptr);
};
