#pragma once
// CRZPSSInventoryMgSubDlg: the tab 库存管理 of the purchase-sales-stock ledger. A page host with a
// second-level sheet that holds, in a fixed order, one stock page per right the user holds, and
// shows the first one made.

#include "Tavo/framework/lists/RightsTabHost.h"

class CRZPSSInventoryMgSubDlg : public CRightsTabHost
{
  public:
    explicit CRZPSSInventoryMgSubDlg(CWnd* pParentWnd = nullptr);

    // The pages the user's rights allowed, in tab order.
    [[nodiscard]] int PageCount() const { return TabCount(); }

  protected:
    [[nodiscard]] int TabPageHeight(int height) const override;
};
