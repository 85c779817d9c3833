#pragma once
// CRZFleetTyreMgPage: the tab page "轮胎管理" with its sheets 轮胎库存, 使用记录 and 入库记录, each
// for a holder of its right.

#include "Tavo/fleet/masterdata/FleetSheetPage.h"

struct DialogOpenArgs;

class CRZFleetTyreMgPage : public CFleetSheetPage
{
  public:
    static constexpr UINT kPageId = 309;

    CRZFleetTyreMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
