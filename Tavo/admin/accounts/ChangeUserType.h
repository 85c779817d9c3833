#pragma once
// CChangeUserType "修改账号APP类型": the kind of app one account signs in to, loaded with the
// account and saved to it.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CChangeUserType : public CRZBaseDlg
{
  public:
    explicit CChangeUserType(CWnd* pParentWnd = nullptr);
    // The field "username" names the account.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;

    CString m_userName;
};
