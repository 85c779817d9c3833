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

    // What the user typed, once OK closed the prompt (code page 936).
    [[nodiscard]] const CString& GetTypedText() const { return m_typedText; }

  private:
    CString m_typedText;
};
