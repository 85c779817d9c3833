#pragma once
// CRZFinanceDrayageV1StatementDlg: the drayage statement (短驳对账单) of the v1 interface: the
// goods rows one drayage driver carried over one period, what is payable to the driver (the
// eight drayage fees) and receivable from him (damage, goods payment and freight he collected),
// and its print layout, titled by the department or the vehicle.

#include "Tavo/finance/drayage/RZFinanceDrayageStatementBase.h"

class CRZFinanceDrayageV1StatementDlg : public CRZFinanceDrayageStatementBase
{
  public:
    explicit CRZFinanceDrayageV1StatementDlg(CWnd* parent = nullptr);
    ~CRZFinanceDrayageV1StatementDlg() override;

  protected:
    void BuildForm() override;
    [[nodiscard]] CString PrintTitleHead() const override;
};
