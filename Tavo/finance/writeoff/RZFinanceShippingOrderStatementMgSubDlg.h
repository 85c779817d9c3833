#pragma once
// CRZFinanceShippingOrderStatementMgSubDlg: the page 客户对账 of the customer statements of
// waybills, with batch creation, invoices and the bill-template export.

#include "Tavo/finance/statements/CustomerStatementPageDesign.h"

class CRZFinanceShippingOrderStatementMgSubDlg : public CCustomerStatementPage
{
  public:
    static constexpr const char* kMainList = "ui_table_shipping_order_statement_mg_table";

    explicit CRZFinanceShippingOrderStatementMgSubDlg(CWnd* pParentWnd = nullptr);

    // The 48 columns of the list when the user saved no layout of it.
    void BuildListColumns(CControlItem* list) override;
    void OpenStatementEditor(int mode) override;
};
