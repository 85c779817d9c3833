#pragma once
// CRZExpenseMgSubDlg: "报销申请", the expense claims listed by date, claimant, approval state and
// closing; claims are created (after their type is chosen) and opened in the claim editor,
// submitted for approval and withdrawn, invalidated while still the claimant's and deleted once
// invalid; the approvers, the expense types and their fee items are reached from here.

#include "Tavo/finance/charges/FeeListPage.h"

class CRZExpenseMgSubDlg : public CFeeListPage
{
  public:
    static constexpr const char* kList = "ui_table_rz_expense_mg";
    static constexpr const char* kLayout = "ui_table_rz_expense";

    explicit CRZExpenseMgSubDlg(CWnd* pParentWnd = nullptr);

    // The expense types, modal.
    void OpenExpenseTypes();
    // The fee items of one expense type, chosen first.
    void OpenFeeItems();
};
