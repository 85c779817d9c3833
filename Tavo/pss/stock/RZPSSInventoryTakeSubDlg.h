#pragma once
// CRZPSSInventoryTakeSubDlg: the stock page's "盘点" tab of the purchase-sales-stock ledger. The
// location stock rows in the service's stock-taking view (with 查询全部, the emptied ones too),
// and 修改库存, which opens the stock count of the current row.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZPSSInventoryTakeSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "pss_take_stock_table";
    static constexpr const char* kLayout = "ui_table_pss_goods_stock_with_goods";

    explicit CRZPSSInventoryTakeSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    // rz_query_type "check", or "check|all" while 查询全部 is ticked.
    void AddQueryType(CAPPParamItem* params) override;

    void AddToolButtons(CControlItem* list);
    // 修改库存: the stock count of the current row.
    void OpenModifyStock();
};
