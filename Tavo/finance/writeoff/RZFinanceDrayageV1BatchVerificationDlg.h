#pragma once
// CRZFinanceDrayageV1BatchVerificationDlg (短驳核销): the batch write-off of the goods lines of
// drayage orders, with driver, vehicle and branch in its filter bar; its lists keep only the
// money columns that name the fee kind.

#include "Tavo/finance/writeoff/RZFinanceBatchVefificationDlg.h"

class CRZFinanceDrayageV1BatchVerificationDlg : public CRZFinanceBatchVefificationDlg
{
  public:
    explicit CRZFinanceDrayageV1BatchVerificationDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void PruneFeeKindColumns(CControlItem* list) override;
    void BuildFilterBar(int labelWidth, int fieldWidth, int x, int y, int height) override;

    // The name fragment that the money columns kept for a code must hold; null keeps them all.
    [[nodiscard]] static const char* KeptFeeName(int code);
};
