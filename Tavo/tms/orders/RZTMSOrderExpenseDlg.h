#pragma once
// CRZTMSOrderExpenseDlg: "订单支持明细", the read-only grid of every expense of one customer
// order, loaded in chunks as the framework loads unpaged lists.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSOrderExpenseDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_ORDER_EXPENSE";
    static constexpr const char* kList = "rz_order_expense_list";
    static constexpr int kListTop = 40;

    explicit CRZTMSOrderExpenseDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
};
