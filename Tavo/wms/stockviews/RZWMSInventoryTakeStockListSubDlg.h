#pragma once
// CRZWMSInventoryTakeStockListSubDlg: the stock page's "盘点记录" tab, the stock modifications
// recorded by counts, read-only.

#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"

class CRZWMSInventoryTakeStockListSubDlg : public CRZWMSInventorySubDlg
{
  public:
    static constexpr const char* kList = "wms_goods_stock_modify_list";

    explicit CRZWMSInventoryTakeStockListSubDlg(CWnd* pParentWnd = nullptr);
};
