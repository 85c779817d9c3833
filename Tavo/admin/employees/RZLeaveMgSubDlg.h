#pragma once
// CRZLeaveMgSubDlg: 请假管理, the staff's leave requests by application date, applicant, state
// and type. A waiting request can be voided; a row opens nothing.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZLeaveMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "leave_mg_table";
    static constexpr const char* kUITable = "ui_table_rz_leave";

    explicit CRZLeaveMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int listId) override;
    // The grid's columns from the leave layout, which the registry keeps as a table of its name.
    void BuildListColumns(CControlItem* list) override;
};
