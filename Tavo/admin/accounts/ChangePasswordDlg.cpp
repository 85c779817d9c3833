#include "Tavo/admin/accounts/ChangePasswordDlg.h"

#include "Tavo/admin/accounts/AccountForm.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/crypto/MD5.h"
#include "src/params/ParamItem.h"

#include <sodium.h>

#include <algorithm>

namespace
{

constexpr int kPasswordColumnWidth = 250;
constexpr size_t kShortestPassword = 6;

// Zeroes the text's bytes before it goes, so the clear password does not outlive its use.
class CWipedText
{
  public:
    explicit CWipedText(std::string text) : m_text(std::move(text)) {}
    ~CWipedText() { sodium_memzero(m_text.data(), m_text.size()); }
    CWipedText(const CWipedText&) = delete;
    CWipedText& operator=(const CWipedText&) = delete;
    std::string& Text() { return m_text; }

  private:
    std::string m_text;
};

void TrimPasswordText(std::string& text)
{
    const char* const blanks = " \t\r\n\v\f";
    const size_t last = text.find_last_not_of(blanks);
    if (last == std::string::npos) {
        sodium_memzero(text.data(), text.size());
        text.clear();
        return;
    }
    const size_t first = text.find_first_not_of(blanks);
    // Moving the kept part down leaves the cut bytes in the buffer's tail; they are zeroed.
    const size_t kept = last - first + 1;
    std::copy(text.begin() + static_cast<long>(first), text.begin() + static_cast<long>(last) + 1,
              text.begin());
    sodium_memzero(text.data() + kept, text.size() - kept);
    text.resize(kept);
}

} // namespace

CChangePasswordDlg::CChangePasswordDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "重置密码";
    m_tableName = "ACCOUNT";
    m_apiPaths[kPathUpdate] = kChangePath;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CChangePasswordDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeAccountDialog<CChangePasswordDlg>(args);
    dialog->m_reset = args.mode == 1 ? 1 : 0;
    return dialog;
}

BOOL CChangePasswordDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const AccountFormColumn column{(m_requestedWidth - kPasswordColumnWidth) / 2, m_buttonMargin[1] + 20, 30,
                                   90, 140};
    bool made = false;
    CControlItem* form = FindOrMakeAccountForm(*this, made);
    if (CControlItem* user =
            PlaceAccountRow(*form, column, 0, "username", "账号:", "edit", "string", kAccountReadOnly)) {
        user->value = m_userName;
    }
    (void)PlaceAccountRow(*form, column, 1, "password", "新密码:", "edit", "string", kAccountPassword);
    (void)PlaceAccountRow(*form, column, 2, "password_confirm", "新密码确认:", "edit", "string",
                          kAccountPassword);
    AttachAccountForm(*this, form, made);
    AddOkCancelButtons(false);
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* password = FindItemIn(m_tableName, "password"); password != nullptr && password->window)
        password->window->SetFocus();
    UpdateButtons();
    return FALSE;
}

void CChangePasswordDlg::UpdateButtons()
{
    const CString password = GetItemValue(m_tableName, "password");
    const CString confirmation = GetItemValue(m_tableName, "password_confirm");
    EnableItemById(kCmdOk, !password.IsEmpty() && password == confirmation ? TRUE : FALSE);
    EnableItemById(kCmdCancel, TRUE);
}

int CChangePasswordDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdCloseForm:
    case kCmdExit:
        EndDialog(IDOK);
        return 1;
    case kCmdCancel:
        EndDialog(IDCANCEL);
        return 1;
    case kCmdOk:
        (void)SubmitPassword();
        return 1;
    default:
        return CMyDialog::OnCommandId(code, id);
    }
}

bool CChangePasswordDlg::SubmitPassword()
{
    // The service counts the length in the program's code page, and hashes those bytes.
    CWipedText password(TypedGbk("password"));
    CWipedText confirmation(TypedGbk("password_confirm"));
    TrimPasswordText(password.Text());
    TrimPasswordText(confirmation.Text());
    if (password.Text() != confirmation.Text()) {
        (void)ShowWarning(confirmation.Text().empty() ? " 输入密码错误，密码不能为空"
                                                      : " 输入密码和密码确认不一致");
        return false;
    }
    if (password.Text().empty()) {
        (void)ShowWarning(" 输入密码错误，密码不能为空");
        return false;
    }
    if (password.Text().size() < kShortestPassword) {
        (void)ShowWarning("密码太短！不能小于6个字符！");
        return false;
    }
    if (GetItemValue(m_tableName, "username").IsEmpty() || m_userName.IsEmpty())
        return false;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddObject("item");
    item->AddChild("username", m_userName.str());
    item->AddChild("password", PasswordDigest(password.Text()));
    (void)PostSave(m_reset == 1 ? kResetPath : kChangePath, m_tableName, &params, 0);
    return true;
}

std::string CChangePasswordDlg::TypedGbk(const char* itemName) const
{
    CString typed = GetItemValue(m_tableName, itemName);
    std::string gbk = platform::Utf8ToGbkString(typed.str());
    if (!typed.IsEmpty())
        sodium_memzero(typed.GetBuffer(), static_cast<size_t>(typed.GetLength()));
    return gbk;
}

std::string CChangePasswordDlg::PasswordDigest(const std::string& gbkText)
{
    char hex[33] = {};
    (void)Md5Hex(reinterpret_cast<const unsigned char*>(gbkText.data()),
                 static_cast<unsigned int>(gbkText.size()), hex);
    return std::string(hex, 32);
}

void CChangePasswordDlg::OnSaveFinished(int code, const char* /*tag*/, const char* /*api*/)
{
    if (code == 0)
        PostMessage(WM_CLOSE, 0, 0);
}
