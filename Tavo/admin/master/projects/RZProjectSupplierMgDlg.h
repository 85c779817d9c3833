#pragma once
// CRZProjectSupplierMgDlg: 服务商管理, the service providers of a project: added from the
// supplier picker (those already related are not offered) and removed.

#include "Tavo/admin/master/projects/ProjectRelationDlg.h"

class CRZProjectSupplierMgDlg : public CProjectRelationDlg
{
  public:
    static constexpr const char* kList = "project_relate_suppliername";

    explicit CRZProjectSupplierMgDlg(CWnd* pParentWnd = nullptr);

    void OnSaveFinished(int code, const char* tag, const char* api) override;

  private:
    void PickRelations(CAPPParamItem& request) override;
};
