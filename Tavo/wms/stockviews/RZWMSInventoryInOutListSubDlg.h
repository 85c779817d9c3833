#pragma once
// CRZWMSInventoryInOutListSubDlg: the stock page's "进出库明细" tab, the goods lines of finished
// orders of both directions, each row coloured by its direction.

#include "Tavo/wms/stockviews/StockLineListPage.h"

class CRZWMSInventoryInOutListSubDlg : public CStockLineListPage
{
  public:
    static constexpr const char* kList = "wms_in_out_op_list";

    explicit CRZWMSInventoryInOutListSubDlg(CWnd* pParentWnd = nullptr);

    // Pink rows in, green rows out, and the key columns in colours of their own.
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
};
