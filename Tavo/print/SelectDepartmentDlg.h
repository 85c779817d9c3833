#pragma once
// CSelectDepartmentDlg "选择部门": one department of the company, from the service's department
// list. After OK department_id and department_name (as shown) hold the choice; the record holds
// them too, for openers that go through the dialog seam.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectDepartmentDlg : public CRZBaseDlg
{
  public:
    explicit CSelectDepartmentDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;

    // 1: outlets only ("网点名称:", enabled departments); 0: every department.
    int outlet_mode = 0;
    CString department_id;
    CString department_name;
};
