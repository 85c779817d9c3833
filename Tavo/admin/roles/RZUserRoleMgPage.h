#pragma once
// CRZUserRoleMgPage: the tab page "角色管理" (page id 329), hosting the role page.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZUserRoleMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 329;

    CRZUserRoleMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
