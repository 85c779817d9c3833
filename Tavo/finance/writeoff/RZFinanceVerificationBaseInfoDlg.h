#pragma once
// CRZFinanceVerificationBaseInfoDlg (核销信息): the small form in which the user gives what a batch
// write-off books with every document: date, account set, payment type, voucher, target,
// handler, remark and, with the close right, the closing of the fee and of the whole document.
// It checks nothing; after OK its record holds the eleven values for the opener to check.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZFinanceVerificationBaseInfoDlg : public CRZBaseDlg
{
  public:
    explicit CRZFinanceVerificationBaseInfoDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnItemModified(int code, int id) override;
    BOOL ValidateForm() override;

    void SetUITableName(const CString& name) { m_uiTableName = name; }
    void SetOrderKind(const CString& kind) { m_orderKind = kind; }
    void SetCloseRight(const CString& right) { m_closeRight = right; }
    void SetFeeKind(const CString& field) { m_feeKind = field; }

    // The rows of the form, each made once.
    void BuildLayout();

    // The local setting that remembers the account set; empty while the form has no account set.
    [[nodiscard]] const CString& AccountSetSetting() const { return m_accountSetSetting; }

    // The names of the results, in the order they are read.
    static constexpr const char* kResultNames[] = {
        "target",        "payment_type", "op_time",           "account_set_id", "receiver_name",     "remark",
        "closed_remark", "is_closed",    "fee_closed_remark", "is_fee_closed",  "accounting_voucher"};

  private:
    // The fee kind's column caption and "结清"; a plain "结清" when the column is not known.
    [[nodiscard]] CString FeeClosingCaption() const;

    CString m_uiTableName;
    CString m_orderKind;
    CString m_closeRight;
    CString m_feeKind;
    CString m_accountSetSetting;
};
