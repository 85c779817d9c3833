#pragma once
// CRZTMSOrderExpensesMgSubDlg: 订单支出, the page of the expenses of customer orders: a query bar,
// a paged grid coloured by state, 作废, 删除, 审核 and 取消审核 by right, Excel export and import.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSOrderExpensesMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "order_expenses_mg_table";
    static constexpr const char* kUITable = "ui_table_rz_order_expense";

    explicit CRZTMSOrderExpensesMgSubDlg(CWnd* pParentWnd = nullptr);

    void BuildListColumns(CControlItem* list) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
};
