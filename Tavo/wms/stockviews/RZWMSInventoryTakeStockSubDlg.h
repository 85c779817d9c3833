#pragma once
// CRZWMSInventoryTakeStockSubDlg: the stock page's "动态盘点" tab. Stock rows that changed in a
// period, listed for counting; "修改库存" records the counted quantities of the current row.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"

class CRZWMSInventoryTakeStockSubDlg : public CRZWMSInventorySubDlg
{
  public:
    static constexpr const char* kList = "wms_take_stock_table";

    explicit CRZWMSInventoryTakeStockSubDlg(CWnd* pParentWnd = nullptr);

    // "check", or "check|all" while 查询全部 is ticked.
    void AddQueryType(CAPPParamItem* params) override;
    // 修改库存: the counted quantities of the current row.
    void OpenModifyStock();
};
