#pragma once
// CRZOilCardMgPage: the tab page "油卡管理": the cards, their operations and the fuel records, each sheet for a
// holder of its right.

#include "Tavo/fleet/masterdata/FleetSheetPage.h"

struct DialogOpenArgs;

class CRZOilCardMgPage : public CFleetSheetPage
{
  public:
    static constexpr UINT kPageId = 237;

    CRZOilCardMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
