#pragma once
// CRZPSSSalesOrderMgSubDlg: 销售订单, the list of the sales orders: the order list's row for
// sales, with 出库 as its stock move.

#include "Tavo/pss/common/PssOrderListPage.h"

class CRZPSSSalesOrderMgSubDlg : public CRZPSSOrderListPage
{
  public:
    static constexpr const char* kList = "pss_s_order_mg_table";

    explicit CRZPSSSalesOrderMgSubDlg(CWnd* pParentWnd = nullptr);
};
