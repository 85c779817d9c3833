#pragma once
// CRZExpenseListMgSubDlg: the payables "应付管理": listed by booking date, supplier, fee and
// verification, verified and unverified, invalidated while unverified and entered by hand,
// deleted once invalid, and opened in the payable editor.

#include "Tavo/finance/charges/FeeListPage.h"

class CRZExpenseListMgSubDlg : public CFeeListPage
{
  public:
    static constexpr const char* kList = "ui_table_expense_list_mg";
    static constexpr const char* kLayout = "ui_expense_list";

    explicit CRZExpenseListMgSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
};
