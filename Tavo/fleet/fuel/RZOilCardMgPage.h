#pragma once
// CRZOilCardMgPage: the tab page "油卡管理": the cards, their operations and the fuel records, each sheet for a
// holder of its right.

#include "Tavo/fleet/masterdata/FleetSheetPage.h"

class CRZOilCardMgPage : public CFleetSheetPage
{
  public:
    explicit CRZOilCardMgPage(CWnd* pParentWnd = nullptr);
};
