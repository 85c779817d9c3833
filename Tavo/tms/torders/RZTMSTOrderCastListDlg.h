#pragma once
// CRZTMSTOrderCastListDlg: "订单费用支出列表", the expenses of one T order in a read-only grid,
// opened from the T-order editor's 查看支出 with the order's id.

#include "Tavo/tms/OrderLinesDlg.h"

class CRZTMSTOrderCastListDlg : public CRZTMSOrderLinesDlg
{
  public:
    static constexpr const char* kTable = "RZ_T_ORDER_EXPENSE";
    static constexpr const char* kList = "t_order_expense_list";

    explicit CRZTMSTOrderCastListDlg(CWnd* pParentWnd = nullptr);

    // Dates, numbers, parties and price first, the money columns of the expense, then the
    // collection and order columns; names the layout lacks are left out.
    void BuildListColumns(CControlItem* list) override;
    // The framework stops asking for more at its row cap: the log says when an order reaches it.
    void OnQueryReply(CAPPParamItem* reply) override;

  protected:
    // The order's expenses, 50 at a time.
    void QueryLines() override;

  private:
    bool m_capLogged = false;
};
