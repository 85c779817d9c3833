#pragma once
// CRZFleetFuelListMgPage: the tab page "加油记录", which hosts the fuel records under page id 312.

#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZFleetFuelListMgPage : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 312;

    CRZFleetFuelListMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
