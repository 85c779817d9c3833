#pragma once
// CRZFinanceVerificationCollectFeeSubDlg: the write-off list of the freight and goods payments
// the distribution centre collects on waybills (到付 and 代收货款), on the write-off base's
// waybill menus. It lists and writes off only: it has no close or reopen path of its own.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

class CRZFinanceVerificationCollectFeeSubDlg : public CRZWriteOffListPage
{
  public:
    explicit CRZFinanceVerificationCollectFeeSubDlg(CWnd* pParentWnd = nullptr);
};
