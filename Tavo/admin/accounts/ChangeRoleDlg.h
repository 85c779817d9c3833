#pragma once
// CChangeRoleDlg "用户角色": one account's role, chosen from the company's roles. The account's
// present role is not shown: the choice starts empty.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CChangeRoleDlg : public CRZBaseDlg
{
  public:
    explicit CChangeRoleDlg(CWnd* pParentWnd = nullptr);
    // The field "username" names the account.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void OnItemChanged(int code, int id) override;
    void OnItemModified(int code, int id) override;
    // The roles' reply leaves the caption as it is.
    void OnQueryFinished(int /*code*/, const char* /*tag*/) override {}

    CString m_userName;

  private:
    // A role picked by the user is the form's change (a refill of the choices is none).
    void NoteRoleChange(int id);
};
