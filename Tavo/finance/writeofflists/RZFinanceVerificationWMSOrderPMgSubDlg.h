#pragma once
// CRZFinanceVerificationWMSOrderPMgSubDlg: 进出库单核销, the write-off list of stock-in and
// stock-out orders. 核销 writes an order's whole fee off at once; the row menu closes whole
// orders only under the page's close rights.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

class CRZFinanceVerificationWMSOrderPMgSubDlg : public CRZWriteOffListPage
{
  public:
    explicit CRZFinanceVerificationWMSOrderPMgSubDlg(CWnd* pParentWnd = nullptr);

    // The row menu of the current order as shown, before it is drawn; false without a row.
    bool MakeWmsVerifyMenu(CMenu& menu);

  protected:
    bool MakeRowMenu(CMenu& menu) override;
};
