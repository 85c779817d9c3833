#pragma once
// CRZFinanceDispatchExpenseBatchVerificationDlg (费用报销核销): the batch write-off of the claimed
// amounts of expense claims, with the period and the claimant in its filter bar.

#include "Tavo/finance/writeoff/RZFinanceBatchVefificationDlg.h"

class CRZFinanceDispatchExpenseBatchVerificationDlg : public CRZFinanceBatchVefificationDlg
{
  public:
    explicit CRZFinanceDispatchExpenseBatchVerificationDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void BuildFilterBar(int labelWidth, int fieldWidth, int x, int y, int height) override;
};
