#pragma once
// CRZExpenseItemDlg: "费用信息", one payable: the supplier owed, its fee, unit, quantity and rate
// (the amount follows from them), how it is paid and why it was adjusted.

#include "Tavo/finance/charges/FeeLineDlg.h"

class CRZExpenseItemDlg : public CFeeLineDlg
{
  public:
    static constexpr const char* kTable = "EXPENSE_LIST";

    explicit CRZExpenseItemDlg(CWnd* pParentWnd);

  protected:
    // The suppliers, on every opening.
    void QueryParties() override;
};
