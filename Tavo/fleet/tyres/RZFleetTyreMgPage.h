#pragma once
// CRZFleetTyreMgPage: the tab page "轮胎管理" with its sheets 轮胎库存, 使用记录 and 入库记录, each
// for a holder of its right.

#include "Tavo/framework/lists/RightsTabHost.h"

class CRZFleetTyreMgPage : public CRightsTabHost
{
  public:
    explicit CRZFleetTyreMgPage(CWnd* pParentWnd = nullptr);
};
