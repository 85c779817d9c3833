#pragma once
// CRZFinanceTOrderExpenseStatementDlg: the T-order supplier statement (供应商对账单) of one
// supplier over one period: its T-order expenses as lines, totalled as the supplier
// statement's; the stored 合计金额, collections and 返款金额 shown; an editable tax.

#include "Tavo/finance/partners/RZFinanceSupplierStatementDlg.h"

class CRZFinanceTOrderExpenseStatementDlg : public CRZFinanceSupplierStatementDlg
{
  public:
    explicit CRZFinanceTOrderExpenseStatementDlg(CWnd* parent = nullptr);
    ~CRZFinanceTOrderExpenseStatementDlg() override;

    void QueryParties() override;
    void QueryItems() override;

  protected:
    void BuildForm() override;
};
