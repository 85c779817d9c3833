#pragma once
// CSelectAccountSetAndVerificationInfoDlg: "输入核销信息", asked before a hand-over is closed:
// voucher, write-off date, account set (only while write-offs post to the journal), remark,
// whether the prepayment is settled and its remark. After OK the members hold the live values
// of the items of the same names, and so does the record an opener gets back through the seam
// ("accounting_voucher", "op_time", "account_set_id", "remark", "is_closed", "closed_remark").

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectAccountSetAndVerificationInfoDlg : public CRZBaseDlg
{
  public:
    explicit CSelectAccountSetAndVerificationInfoDlg(CWnd* pParentWnd);

    void BuildForm();
    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;
    // The form asks nothing of the record: OK and Cancel stay enabled.
    void UpdateButtons() override {}

    CString account_set_id;
    CString closed_remark;
    CString is_closed;
    CString op_time;
    CString remark;
    CString accounting_voucher;
};
