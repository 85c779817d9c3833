#pragma once
// CRZOilCardIncomeDlg: "返款信息", the refund of a recharge: its date, amount, payment method and
// the account set that books it, handed back in the dialog's record. It posts nothing itself.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZOilCardIncomeDlg : public CRZBaseDlg
{
  public:
    explicit CRZOilCardIncomeDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // Copies the four values into the record; the opener checks the amount.
    BOOL ValidateForm() override;
    void BuildForm();
};
