#include "Tavo/workspace/GetPasswordDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <sodium.h>

#include <utility>

namespace
{

constexpr int kPromptMargin = 40;
// The login's own words for a password that does not match.
constexpr const char* kWrongPasswordText = "输入密码错误!";

} // namespace

CGetPasswordDlg::CGetPasswordDlg(CWnd* pParentWnd, PasswordCheck check)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_check(std::move(check))
{
    m_captionText = "请输入密码";
    m_tableName = "ACCOUNT";
    m_buttonMargin[3] = 50;
}

CGetPasswordDlg::~CGetPasswordDlg()
{
    // The typed password lives no longer than the prompt's opener needs it.
    if (!m_typedText.IsEmpty())
        sodium_memzero(m_typedText.GetBuffer(), static_cast<size_t>(m_typedText.GetLength()));
}

BOOL CGetPasswordDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    m_buttonMargin[0] = kPromptMargin;
    m_buttonMargin[1] = kPromptMargin;
    auto* edit = new CControlItem;
    edit->name = "password";
    edit->type = "edit";
    edit->db_type = "string";
    edit->fmt |= kFmtPassword;
    edit->value_rc = CRect(kPromptMargin, kPromptMargin, m_requestedWidth - kPromptMargin, 72);
    AddItem(edit);
    AddOkCancelButtons(false);
    CRZBaseDlg::OnInitDialog();
    if (edit->window != nullptr)
        edit->window->SetFocus();
    return FALSE;
}

BOOL CGetPasswordDlg::ValidateForm()
{
    m_typedText = GetItemText("password");
    if (!m_check || m_check(m_typedText))
        return TRUE;
    // A refused password is not taken for an answer: the prompt stays, emptied for the next try.
    sodium_memzero(m_typedText.GetBuffer(), static_cast<size_t>(m_typedText.GetLength()));
    m_typedText.Empty();
    (void)ShowWarning(kWrongPasswordText);
    if (CControlItem* edit = FindItem("password"); edit != nullptr && edit->window != nullptr) {
        edit->window->SetWindowText("");
        edit->window->SetFocus();
    }
    return FALSE;
}

BOOL CGetPasswordDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, kCmdOk);
        return TRUE;
    }
    return CRZBaseDlg::PreTranslateMessage(pMsg);
}
