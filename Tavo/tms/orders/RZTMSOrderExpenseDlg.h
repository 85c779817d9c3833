#pragma once
// CRZTMSOrderExpenseDlg: "订单支持明细", the read-only grid of every expense of one customer
// order, loaded in chunks as the framework loads unpaged lists.

#include "Tavo/tms/OrderLinesDlg.h"

class CRZTMSOrderExpenseDlg : public CRZTMSOrderLinesDlg
{
  public:
    static constexpr const char* kTable = "RZ_ORDER_EXPENSE";
    static constexpr const char* kList = "rz_order_expense_list";

    explicit CRZTMSOrderExpenseDlg(CWnd* pParentWnd = nullptr);

  protected:
    // The order's expenses in the login department, 50 at a time.
    void QueryLines() override;
};
