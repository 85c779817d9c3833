#pragma once
// CRZFleetLoadingPointMgPage: the tab page "装货点管理", which hosts the loading-point list under
// page id 307.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZFleetLoadingPointMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 307;

    CRZFleetLoadingPointMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
