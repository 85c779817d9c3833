#pragma once
// CRZTMSTOrderCargoMgSubDlg: 订单明细, one row per goods line of the T orders with the order's
// date, number, type, state, customer, places and parties beside the line's goods, quantities
// and price. Read-only; everything but its bar and columns is the list base's.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSTOrderCargoMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "t_order_cargo_mg_table";
    static constexpr const char* kLayout = "ui_table_rz_t_order";

    // Its columns: the order's, its stations or its regions by the company's choice, then the
    // line's goods and the parties; names the layout lacks are left out.
    explicit CRZTMSTOrderCargoMgSubDlg(CWnd* pParentWnd = nullptr);

  protected:
    DECLARE_MESSAGE_MAP()
};
