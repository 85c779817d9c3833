#pragma once
// CRZPSSInventoryMgSubDlg: the tab 库存管理 of the purchase-sales-stock ledger. A page host with a
// second-level sheet that holds, in a fixed order, one stock page per right the user holds, and
// shows the first one made.

#include "Tavo/framework/forms/RZSubSheet.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

class CRZPSSInventoryMgSubDlg : public CRZManageSubDlg
{
  public:
    explicit CRZPSSInventoryMgSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZPSSInventoryMgSubDlg() override;

    BOOL OnInitDialog() override;
    // The sheet fills the host inside its margins.
    void OnLayout() override;

    // The pages the user's rights allowed, in tab order.
    [[nodiscard]] int PageCount() const { return m_added; }

    CRZSubSheet m_sheet;

  private:
    int m_added = 0;
};
