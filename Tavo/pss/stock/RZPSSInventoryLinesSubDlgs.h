#pragma once
// CRZPSSInventoryInListSubDlg (入库明细: the lines of purchase orders) and
// CRZPSSInventoryOutListSubDlg (出库明细: the lines of sales orders), the two detail lists of the
// stock page.

#include "Tavo/pss/stock/PssStockLinesPage.h"

class CRZPSSInventoryInListSubDlg : public CPssStockLinesPage
{
  public:
    explicit CRZPSSInventoryInListSubDlg(CWnd* pParentWnd = nullptr);
};

class CRZPSSInventoryOutListSubDlg : public CPssStockLinesPage
{
  public:
    explicit CRZPSSInventoryOutListSubDlg(CWnd* pParentWnd = nullptr);
};
