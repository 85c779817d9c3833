#pragma once
// CRZTMSOrderIncomeMgSubDlg: 订单收入, customer orders listed with every fee column, queried by day,
// number and customer, exported and imported from Excel (the import posts order fees).

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSOrderIncomeMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "rz_order_income_mg_table";
    static constexpr const char* kUITable = "ui_table_rz_order";

    explicit CRZTMSOrderIncomeMgSubDlg(CWnd* pParentWnd = nullptr);
};
