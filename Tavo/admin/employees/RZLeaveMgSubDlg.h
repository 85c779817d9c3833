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

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // 作废 for a current request that is still waiting; ticked rows play no part.
    void UpdateButtons() override;
    void OnListActivate(int code, int listId) override;
    // The grid's columns from the leave layout, which the registry keeps as a table of its name.
    void BuildListColumns(CControlItem* list) override;

    // The page's buttons the user holds, on the list's caption row from x.
    void AddToolbar(int x, int y);

  private:
    void BuildQueryBar(int captionWidth, int valueWidth);
};
