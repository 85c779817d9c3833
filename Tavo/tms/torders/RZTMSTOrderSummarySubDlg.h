#pragma once
// CRZTMSTOrderSummarySubDlg: "订单汇总", one row per T order with its goods, its income and
// expense fees under their group columns, and its profit, as the service sums them.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSTOrderSummarySubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "rz_t_order_summary_table";
    static constexpr const char* kLayout = "ui_table_rz_t_order_summary";

    explicit CRZTMSTOrderSummarySubDlg(CWnd* pParentWnd = nullptr);

    // The order's columns, the income and expense groups with the fee columns the table
    // definitions hold at this moment, then profit; names the layout lacks are left out.
    void BuildListColumns(CControlItem* list) override;
    int OnCommandId(int code, int id) override;

  protected:
    DECLARE_MESSAGE_MAP()
};
