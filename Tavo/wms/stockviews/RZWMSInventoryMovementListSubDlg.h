#pragma once
// CRZWMSInventoryMovementListSubDlg: the stock page's "移库记录" tab, the moves of stock from one
// storage location to another.

#include "Tavo/wms/stockviews/StockLineListPage.h"

class CRZWMSInventoryMovementListSubDlg : public CStockLineListPage
{
  public:
    static constexpr const char* kList = "WMS_MOVING_LIST";

    explicit CRZWMSInventoryMovementListSubDlg(CWnd* pParentWnd = nullptr);
};
