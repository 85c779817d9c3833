#pragma once
// CRZWMSInventoryMgPage: the workspace tab "库存管理". A frame with an inner sheet that holds, once
// and in a fixed order, one stock view per right the user holds, and opens on the first.

#include "Tavo/framework/lists/RightsTabHost.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSInventoryMgPage : public CRightsTabHost
{
  public:
    CRZWMSInventoryMgPage();
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // The location-view tab, when its view exists and the user may see it.
    CMyDialog* m_locationView = nullptr;

  protected:
    void PrepareTab(const RightsTabDef& tab, bool heldOrRight, DialogOpenArgs& args) override;
    void OnTabAdded(const RightsTabDef& tab, CMyDialog& view) override;
};
