#pragma once
// CRZTMSFinanceShippingOrderBatchVerificationDlg (托运单核销): the batch write-off of waybills, with
// the acceptance period, the consignor and the department in its filter bar.

#include "Tavo/finance/writeoff/RZFinanceBatchVefificationDlg.h"

class CRZTMSFinanceShippingOrderBatchVerificationDlg : public CRZFinanceBatchVefificationDlg
{
  public:
    explicit CRZTMSFinanceShippingOrderBatchVerificationDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void BuildFilterBar(int labelWidth, int fieldWidth, int x, int y, int height) override;
};
