#pragma once
// CRZEmployeeMgSubDlg: 员工管理, the company's staff records: filtered by name, job number,
// state and branch, made and changed in the employee editor, deleted in any state, exported
// and imported through Excel.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZEmployeeMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "employee_mg_table";
    static constexpr const char* kUITable = "ui_table_employee";

    explicit CRZEmployeeMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;

    // Mode 1 a new employee; any other mode the current row's.
    void OpenEmployeeDlg(int mode);
};
