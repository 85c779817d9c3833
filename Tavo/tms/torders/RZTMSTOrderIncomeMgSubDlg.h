#pragma once
// CRZTMSTOrderIncomeMgSubDlg: the T-order income list (订单收入). One row per T order with its
// goods, parties and charged fees; its rows open the T-order editor beside the page.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSTOrderIncomeMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "rz_t_order_income_mg_table";
    static constexpr const char* kLayout = "ui_table_rz_t_order";

    explicit CRZTMSTOrderIncomeMgSubDlg(CWnd* pParentWnd = nullptr);

  protected:
    DECLARE_MESSAGE_MAP()
};
