#pragma once
// CRZWMSOrderOutMgSubDlg: the management list of stock-out orders (tab "出库单"): the stock
// order list's row for stock-out, with stock-out and its undoing, hand-over to transfer
// waybills, one-step take-off, weight and volume recalculation and the storage-fee job; and of
// its own the release of the vehicle and the batch menu.

#include "Tavo/wms/orders/WmsStockOrderListPage.h"

class CRZWMSOrderOutMgSubDlg : public CRZWMSStockOrderListPage
{
  public:
    explicit CRZWMSOrderOutMgSubDlg(CWnd* pParentWnd);

    int OnCommandId(int code, int id) override;

    // The batch menu under button 1693.
    void ShowBatchMenu();
    // The batch menu as it shows for this user; false when it cannot be loaded. The pop-up to
    // track is the menu's first sub-menu.
    bool BuildBatchMenu(CMenu& menu) const;
    // Command 1382: the release of the current order's vehicle, after a question.
    void ApproveRelease();
};
