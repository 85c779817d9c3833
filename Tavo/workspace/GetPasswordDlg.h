#pragma once
// CGetPasswordDlg: the prompt "请输入密码" with one password field. It checks nothing itself:
// OK always closes it, and the opener reads the typed text.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CGetPasswordDlg : public CRZBaseDlg
{
  public:
    explicit CGetPasswordDlg(CWnd* pParentWnd = nullptr);
    ~CGetPasswordDlg() override;

    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;
    // Enter in the one password box confirms it, as 确定 does: there is no next box to go to.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // What the user typed, once OK closed the prompt (code page 936).
    [[nodiscard]] const CString& GetTypedText() const { return m_typedText; }

  private:
    CString m_typedText;
};
