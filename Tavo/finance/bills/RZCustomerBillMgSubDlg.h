#pragma once
// CRZCustomerBillMgSubDlg: 客户账单 (page 176), the customer bills by period, name, number,
// customer, state and settlement; bills created in batches, opened in the bill editor, verified,
// reconciled, closed, invalidated while waiting, deleted once invalid and written off.

#include "Tavo/finance/statements/CustomerStatementPageDesign.h"

class CRZCustomerBillMgSubDlg : public CCustomerStatementPage
{
  public:
    static constexpr const char* kMainList = "ui_customer_bill_mg";
    static constexpr const char* kLayout = "ui_customer_bill";

    explicit CRZCustomerBillMgSubDlg(CWnd* pParentWnd = nullptr);

    void SetupEditableColumns(CControlItem* list) override;
    void OpenStatementEditor(int mode) override;
    // 筛选器 shows the filter menu; its 新建 opens the filter editor on the charges.
    int OnCommandId(int code, int id) override;
    void ShowFilterMenu();
};
