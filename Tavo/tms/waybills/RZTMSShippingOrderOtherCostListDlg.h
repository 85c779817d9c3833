#pragma once
// CRZTMSShippingOrderOtherCostListDlg "运单其他支出": one waybill's other expenses, each opened in
// its form, or invalidated.

#include "Tavo/tms/waybills/WaybillRecordListDlg.h"

class CRZTMSShippingOrderOtherCostListDlg : public CWaybillRecordListDlg
{
  public:
    static constexpr const char* kExpenseList = "ui_table_s_order_expense_list";

    explicit CRZTMSShippingOrderOtherCostListDlg(CWnd* pParentWnd = nullptr);
};
