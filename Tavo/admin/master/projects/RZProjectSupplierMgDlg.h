#pragma once
// CRZProjectSupplierMgDlg: 服务商管理, the service providers of a project: added from the
// supplier picker (those already related are not offered) and removed.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZProjectSupplierMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "project_relate_suppliername";

    explicit CRZProjectSupplierMgDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void BuildForm();

  private:
    void AddSuppliers();
};
