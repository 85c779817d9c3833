#pragma once
// CRZUserAccountSetMgDlg: "账套权限管理", the users granted one account set (the record's
// "account_set_id"); 删除 withdraws the chosen grants. Granting is the account-set list's.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZUserAccountSetMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "ui_table_user_account_set_list";

    explicit CRZUserAccountSetMgDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildLayout();
    // Every query of the list, a refresh too, names the account set.
    void AddQueryType(CAPPParamItem* params) override;
    void UpdateButtons() override;
};
