#pragma once
// CReceiptSignedDlg: one receipt step (签收, 收回, 返厂, 发出, 签发, 交回) for the current row of a
// receipt list: the document's number and receipt requirement, the date, the copies, the signer
// (for signing), a remark and the receipt number. The list reads them back and posts the step.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CReceiptSignedDlg : public CRZBaseDlg
{
  public:
    explicit CReceiptSignedDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;

    [[nodiscard]] const CString& GetRemark() const { return m_remark; }
    [[nodiscard]] const CString& GetOpDate() const { return m_opDate; }
    [[nodiscard]] const CString& GetCount() const { return m_count; }
    [[nodiscard]] const CString& GetSigner() const { return m_signer; }
    [[nodiscard]] const CString& GetSignerIdNumber() const { return m_signerIdNumber; }

    // The step: 1 sign, 2 take back, 3 return, 4 send, 5 issue, 7 hand back.
    int m_step = 0;
    // The opening list shows transfer orders.
    int m_transferOrder = 0;

  private:
    void BuildForm();

    CString m_signer;
    CString m_signerIdNumber;
    CString m_remark;
    CString m_opDate;
    CString m_count;
};
