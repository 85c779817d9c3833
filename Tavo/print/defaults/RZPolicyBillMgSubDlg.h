#pragma once
// CRZPolicyBillMgSubDlg "保单管理": the cargo insurance policies the company bought through the
// service, found by insurance date, policy number, transport number and state, with the balance
// of the company's insurance account ("余额查询"). Enter on a row opens the policy.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZPolicyBillMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "policy_bill_mg_table";

    explicit CRZPolicyBillMgSubDlg(CWnd* pParentWnd = nullptr);

    // The def's bar and list, then the balance row on the list's caption line.
    void OnLayout() override;
    // The current row's policy in its dialog, modal; nothing without a row or an id.
    void OnListActivate(int code, int listId) override;
    // The page has no commands that follow a row's state.
    void UpdateButtons() override {}
    // "保险余额:" with its field on the grid's caption row, and 余额查询 and 充值 beside it.
    void AddBalanceRow(const CRect& gridRect);
};
