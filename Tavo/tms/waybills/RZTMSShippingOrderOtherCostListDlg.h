#pragma once
// CRZTMSShippingOrderOtherCostListDlg "运单其他支出": one waybill's other expenses, each opened in
// its form, or invalidated.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSShippingOrderOtherCostListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kExpenseList = "ui_table_s_order_expense_list";

    explicit CRZTMSShippingOrderOtherCostListDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnListActivate(int code, int listId) override;
    void BuildList();

  private:
    void AddToolButtons(CControlItem* list);
};
