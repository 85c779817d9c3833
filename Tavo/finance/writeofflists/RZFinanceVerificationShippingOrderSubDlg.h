#pragma once
// CRZFinanceVerificationShippingOrderSubDlg: 运单核销, the write-off list of waybills, on the
// write-off base's fee menus; the consignor combo lists the names that occur in the period.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

class CRZFinanceVerificationShippingOrderSubDlg : public CRZWriteOffListPage
{
  public:
    explicit CRZFinanceVerificationShippingOrderSubDlg(CWnd* pParentWnd = nullptr);

  protected:
    // A user whose rights hold "so_no_exp" in use gets no export button.
    bool WantsExportButton() const override;
};
