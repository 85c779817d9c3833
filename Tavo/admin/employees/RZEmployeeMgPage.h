#pragma once
// CRZEmployeeMgPage: the tab page "员工管理", page id 221, hosting the employee list inside its
// margins.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZEmployeeMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 221;

    CRZEmployeeMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
