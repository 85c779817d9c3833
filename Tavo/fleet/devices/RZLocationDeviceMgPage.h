#pragma once
// CRZLocationDeviceMgPage: the tab page "定位设备", which hosts the device register under page id 242.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZLocationDeviceMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 242;

    CRZLocationDeviceMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
