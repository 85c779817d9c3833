#pragma once
// CRZTMSFinanceShippingOrderProfitDlg: "运单利润表", the waybills behind one row of a customer
// profit analysis with their profit figures as the service works them out, for the customer's
// period or one month of it. Enter opens a waybill.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSFinanceShippingOrderProfitDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "ui_table_s_order_profit";

    explicit CRZTMSFinanceShippingOrderProfitDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnListActivate(int code, int listId) override;
    // The list under the caption band, made with its window.
    void CreateProfitList();
};
