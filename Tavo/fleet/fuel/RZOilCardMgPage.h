#pragma once
// CRZOilCardMgPage: the tab page "油卡管理": the cards, their operations and the fuel records, each sheet for
// a holder of its right.

#include "Tavo/framework/lists/RightsTabHost.h"

class CRZOilCardMgPage : public CRightsTabHost
{
  public:
    explicit CRZOilCardMgPage(CWnd* pParentWnd = nullptr);
};
