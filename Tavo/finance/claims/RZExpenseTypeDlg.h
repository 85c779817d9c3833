#pragma once
// CRZExpenseTypeDlg: "新建报销类型", one expense type: its kind, its name and the accounting item
// (chosen from the chart of accounts) with the booking direction its claims take.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZExpenseTypeDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_EXPENSE_TYPE";

    explicit CRZExpenseTypeDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildLayout();
    int OnCommandId(int code, int id) override;
    // The accounting-item picker; its choice fills code, name and direction.
    void ChooseAccountingItem();
};
