#pragma once
// CRZDepartmentMgSubDlg: 部门管理, the company's departments (branches and outlets): made and
// changed in the department editor, deleted, marked as the system's receiving point or
// unmarked, their branch privileges, and the menu of the company's official account.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <string>

class CAPPParamItem;

class CRZDepartmentMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "department_mg_table";
    static constexpr const char* kUITable = "ui_table_department";

    explicit CRZDepartmentMgSubDlg(CWnd* pParentWnd = nullptr);

    // 删除 by the ticks and the current branch's state; the other buttons by their rows.
    void UpdateButtons() override;
    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
    int OnCommandId(int code, int id) override;

    // Mode 1 a new department; any other mode the current row's.
    void OpenDepartmentDlg(int mode);
    // The official account's menu for the department (JSON text, UTF-8); empty without a web
    // host for its pages.
    [[nodiscard]] static std::string BuildOfficialMenu(const std::string& departmentId,
                                                       const std::string& host);

    // 网点权限 of the current row's branch.
    void OpenPrivileges();
    // 设置收货点 and 取消收货点 of the current branch, after the question.
    void SetAsReceiver();
    void UnsetAsReceiver();

  private:
    void SetReceiver(bool receiver);
    void PostOfficialMenu();
};
