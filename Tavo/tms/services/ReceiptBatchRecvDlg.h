#pragma once
// CReceiptBatchRecvDlg: the batch dialog of a receipt step (签收, 收回, 返厂, 发出, 签发, 交回) for
// the ticked rows of a receipt list: a date and a remark that the list applies to every row.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CReceiptBatchRecvDlg : public CRZBaseDlg
{
  public:
    explicit CReceiptBatchRecvDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;

    [[nodiscard]] const CString& GetOpDate() const { return m_opDate; }
    [[nodiscard]] const CString& GetRemark() const { return m_remark; }

    // The step: 1 sign, 2 take back, 3 return, 4 send, 5 issue, 7 hand back.
    int m_step = 2;

  private:
    CString m_remark;
    CString m_opDate;
};
