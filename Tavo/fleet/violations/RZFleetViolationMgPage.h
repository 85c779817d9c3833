#pragma once
// CRZFleetViolationMgPage: the tab page "违章管理", which hosts the violation list under page id 310.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZFleetViolationMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 310;

    CRZFleetViolationMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
