#pragma once
// CRZWMSInventoryModifyListSubDlg: the stock page's "修改记录" tab. The corrections of stock rows
// after counts, invalidated by ticked rows, and the service asked to turn one warehouse's
// corrections into stock-in and stock-out orders.

#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"

class CRZWMSInventoryModifyListSubDlg : public CRZWMSInventorySubDlg
{
  public:
    static constexpr const char* kList = "WMS_GOODS_STOCK_MODIFY_LIST";

    explicit CRZWMSInventoryModifyListSubDlg(CWnd* pParentWnd = nullptr);

    // 转换为进出库: the warehouse the bar shows, else the session's; never none.
    void ConvertToOrders();
};
