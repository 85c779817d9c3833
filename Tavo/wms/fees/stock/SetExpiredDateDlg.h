#pragma once
// CSetExpiredDateDlg: "过期设置", the production and expiry dates of one stock row, loaded by the
// row's id and saved back by it.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSetExpiredDateDlg : public CRZBaseDlg
{
  public:
    explicit CSetExpiredDateDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // A reply without the row keeps the id the opener gave.
    void OnQueryFinished(int code, const char* tag) override;
    // 保存 only for a saved row's id.
    void UpdateButtons() override;
    void BuildLayout();

  private:
    CString m_openerId;
};
