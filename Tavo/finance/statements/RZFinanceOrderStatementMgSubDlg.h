#pragma once
// CRZFinanceOrderStatementMgSubDlg: the page 客户对账 of the customer statements of customer
// orders.

#include "Tavo/finance/statements/CustomerStatementPageDesign.h"

class CRZFinanceOrderStatementMgSubDlg : public CCustomerStatementPage
{
  public:
    static constexpr const char* kMainList = "ui_table_order_statement_mg_table";

    explicit CRZFinanceOrderStatementMgSubDlg(CWnd* pParentWnd = nullptr);

    void OpenStatementEditor(int mode) override;
};
