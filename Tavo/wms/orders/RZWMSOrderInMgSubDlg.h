#pragma once
// CRZWMSOrderInMgSubDlg: the management list of stock-in orders (tab "入库单"): the stock order
// list's row for stock-in, with stock-in and its undoing, weight and volume recalculation and
// the warehouse-wide completion, conversion and storage-fee jobs.

#include "Tavo/wms/orders/WmsStockOrderListPage.h"

class CRZWMSOrderInMgSubDlg : public CRZWMSStockOrderListPage
{
  public:
    explicit CRZWMSOrderInMgSubDlg(CWnd* pParentWnd);
};
