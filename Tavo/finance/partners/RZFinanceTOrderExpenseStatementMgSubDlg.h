#pragma once
// CRZFinanceTOrderExpenseStatementMgSubDlg: 供应商对账 (290), the T-order supplier statements
// with batch creation, submission for approval and the approvers' settings; a new statement
// is made under the user's branches.

#include "Tavo/finance/partners/RZFinanceSupplierStatementMgSubDlg.h"

class CRZFinanceTOrderExpenseStatementMgSubDlg : public CRZFinanceSupplierStatementMgSubDlg
{
  public:
    explicit CRZFinanceTOrderExpenseStatementMgSubDlg(CWnd* pParentWnd = nullptr);

    void OpenStatementEditor(int mode) override;
};
