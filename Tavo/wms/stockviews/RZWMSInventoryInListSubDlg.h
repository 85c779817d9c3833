#pragma once
// CRZWMSInventoryInListSubDlg: the stock page's "入库明细" tab, the goods lines of finished
// stock-in orders; read from the order goods lines for holders of the query right.

#include "Tavo/wms/stockviews/StockLineListPage.h"

class CRZWMSInventoryInListSubDlg : public CStockLineListPage
{
  public:
    static constexpr const char* kList = "wms_in_op_list";

    explicit CRZWMSInventoryInListSubDlg(CWnd* pParentWnd = nullptr);
};
