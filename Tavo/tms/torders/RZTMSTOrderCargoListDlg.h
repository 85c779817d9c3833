#pragma once
// CRZTMSTOrderCargoListDlg: "订单发货历史", the goods lines of one T order in a read-only grid,
// asked for once by the order's id.

#include "Tavo/tms/OrderLinesDlg.h"

class CRZTMSTOrderCargoListDlg : public CRZTMSOrderLinesDlg
{
  public:
    static constexpr const char* kTable = "RZ_T_ORDER_CARGO";
    static constexpr const char* kList = "t_order_cargo_list";
    static constexpr const char* kLayout = "ui_table_rz_t_order_cargo_list";

    explicit CRZTMSTOrderCargoListDlg(CWnd* pParentWnd = nullptr);

    void BuildListColumns(CControlItem* list) override;

  protected:
    // One query of 50 lines, sent only for a record with a positive order id.
    void QueryLines() override;
};
