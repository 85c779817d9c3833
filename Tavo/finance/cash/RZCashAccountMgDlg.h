#pragma once
// CRZCashAccountMgDlg: "收款账户管理", the receiving accounts cash receipts are paid into: listed,
// one added by name and one deleted after a question. Opened from the cash receipt editor.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZCashAccountMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "ui_table_cash_account_list";

    explicit CRZCashAccountMgDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    // Enter and double click open nothing.
    void OnListActivate(int /*code*/, int /*listId*/) override {}
    // The new account's name, asked in a one-line prompt; sent unless empty.
    void InputAccount();
    void DeleteCurrentAccount();
};
