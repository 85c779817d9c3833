#pragma once
// CRZFinanceSupplierStatementMgSubDlg: 供应商对账 (259), the supplier statements with their
// query bar, state commands, deletion of invalid statements and the write-off dialog.

#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"

class CRZFinanceSupplierStatementMgSubDlg : public CRZFinanceFamilyStatementMgSubDlg
{
  public:
    explicit CRZFinanceSupplierStatementMgSubDlg(CWnd* pParentWnd = nullptr);

  protected:
    // A list of the supplier kind under another row (the T-order supplier statements).
    CRZFinanceSupplierStatementMgSubDlg(CWnd* pParentWnd, const StatementListType& type);
};
