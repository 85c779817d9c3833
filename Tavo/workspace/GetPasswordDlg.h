#pragma once
// CGetPasswordDlg: the prompt "请输入密码" with one password field. Given a check, OK closes it
// only on a password the check takes, and says so on one it refuses; the opener reads the text.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <functional>

class CGetPasswordDlg : public CRZBaseDlg
{
  public:
    using PasswordCheck = std::function<bool(const CString& typed)>;

    explicit CGetPasswordDlg(CWnd* pParentWnd = nullptr, PasswordCheck check = {});
    ~CGetPasswordDlg() override;

    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;
    // Enter in the one password box confirms it, as 确定 does: there is no next box to go to.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // What the user typed, once OK closed the prompt (code page 936).
    [[nodiscard]] const CString& GetTypedText() const { return m_typedText; }

  private:
    PasswordCheck m_check;
    CString m_typedText;
};
