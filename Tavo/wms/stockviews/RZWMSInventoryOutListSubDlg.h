#pragma once
// CRZWMSInventoryOutListSubDlg: the stock page's "出库明细" tab, the goods lines of finished
// stock-out orders; read from the order goods lines for holders of the query right.

#include "Tavo/wms/stockviews/StockLineListPage.h"

class CRZWMSInventoryOutListSubDlg : public CStockLineListPage
{
  public:
    static constexpr const char* kList = "wms_out_op_list";

    explicit CRZWMSInventoryOutListSubDlg(CWnd* pParentWnd = nullptr);
};
