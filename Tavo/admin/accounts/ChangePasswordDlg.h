#pragma once
// CChangePasswordDlg "重置密码": a new password for one account, typed twice. The account page
// resets another account's password with it, 我的信息 changes one's own. Only the digest of the
// password travels; the typed text is wiped as soon as it is hashed.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>
#include <string>

struct DialogOpenArgs;

class CChangePasswordDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kResetPath = "/api/resetPassword";
    static constexpr const char* kChangePath = "/api/changePassword";

    explicit CChangePasswordDlg(CWnd* pParentWnd = nullptr);
    // The field "username" names the account; mode 1 resets it.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    // Checks the two texts and posts the digest; false when a check stopped it.
    bool SubmitPassword();
    // MD5 of the text's bytes as 32 lower-case hex digits.
    [[nodiscard]] static std::string PasswordDigest(const std::string& gbkText);

    // The item's text in the program's code page; the copy read from the item is wiped.
    [[nodiscard]] std::string TypedGbk(const char* itemName) const;

    // The account (UTF-8, as the service names it).
    CString m_userName;
    // 0 changes the account's password, 1 resets it.
    int m_reset = 0;
};
