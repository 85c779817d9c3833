#pragma once
// CRZProjectUserMgDlg: 项目人员管理, the accounts that handle a project: added from the employee
// picker (employees with an account only) and removed.

#include "Tavo/admin/master/projects/ProjectRelationDlg.h"

class CRZProjectUserMgDlg : public CProjectRelationDlg
{
  public:
    static constexpr const char* kList = "project_relate_username";

    explicit CRZProjectUserMgDlg(CWnd* pParentWnd = nullptr);

  private:
    void PickRelations(CAPPParamItem& request) override;
};
