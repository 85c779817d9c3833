#pragma once
// CRZTMSDistributionCenterPage (配送中心): the tab of a branch that finishes the waybills other
// branches send it. A strip of sub-tabs, built once from the user's rights: the stock pages
// (history, door delivery, self pickup), transfers, delivery runs, receipts and the
// collect-on-delivery write-off, each in its distribution-centre form.

#include "Tavo/framework/lists/RightsTabHost.h"

class CRZTMSDistributionCenterPage : public CRightsTabHost
{
  public:
    explicit CRZTMSDistributionCenterPage(CWnd* pParentWnd = nullptr);

    CMyDialog* m_history = nullptr;

  protected:
    void OnTabAdded(const RightsTabDef& tab, CMyDialog& page) override;
    // The history page opens first when the user may see it; otherwise no tab is chosen.
    [[nodiscard]] bool OpensOnFirstTab() const override { return m_history != nullptr; }
};
