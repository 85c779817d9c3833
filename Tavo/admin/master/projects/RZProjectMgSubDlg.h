#pragma once
// CRZProjectMgSubDlg: 项目管理, a customer's recurring business under a name: projects created
// and opened in the project editor, voided, deleted, stopped and started, and the accounts,
// service providers and tariffs of the current project.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZProjectMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "project_mg_table";
    static constexpr const char* kUITable = "ui_table_rz_project";

    explicit CRZProjectMgSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;

    // Modes 2 and 3 the current row's project, or none without one; any other mode a new one.
    void OpenProjectDlg(int mode);

  private:
    // 人员管理, 服务商管理 and 设置费率 for the current row; nothing without one.
    void OpenProjectRelation(int id);
};
