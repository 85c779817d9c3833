#pragma once
// CRZFinanceTMSOrderVerificationMgSubDlg: the write-off list of the older customer orders: 查看
// opens the read-only order view, Enter the order editor; the consignor combo lists the names
// that occur in the period.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

class CRZFinanceTMSOrderVerificationMgSubDlg : public CRZWriteOffListPage
{
  public:
    explicit CRZFinanceTMSOrderVerificationMgSubDlg(CWnd* pParentWnd = nullptr);

    // The fee menu opens only for a holder of the orders' write-off right.
    [[nodiscard]] bool MayOpenRowMenu() const override;
};
