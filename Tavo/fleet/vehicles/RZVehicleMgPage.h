#pragma once
// CRZVehicleMgPage: the tab page "车辆管理", which hosts the vehicle list under page id 226.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZVehicleMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 226;

    CRZVehicleMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
