#pragma once
// CRZProjectUserMgDlg: 项目人员管理, the accounts that handle a project: added from the employee
// picker (employees with an account only) and removed.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZProjectUserMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "project_relate_username";

    explicit CRZProjectUserMgDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void BuildForm();

  private:
    void AddUsers();
};
