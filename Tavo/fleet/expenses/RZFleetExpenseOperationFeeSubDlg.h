#pragma once
// CRZFleetExpenseOperationFeeSubDlg: the sub page "运营费", the fleet's operating-cost records,
// entered and opened in the operating-expense editor.

#include "Tavo/framework/lists/RZMainSubDlg.h"

class CRZFleetExpenseOperationFeeSubDlg : public CRZMainSubDlg
{
  public:
    static constexpr const char* kList = "fleet_operating_cost_mg_table";

    explicit CRZFleetExpenseOperationFeeSubDlg(CWnd* pParentWnd = nullptr);

    // Enter in the grid: the current record in the editor.
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    // 新建 and F5: a new record in the editor.
    void OnNew(int code, int id) override;

    // Mode 1 a new record; any other the current row's record, when its id is a positive integer.
    void OpenExpenseDlg(int mode);
};
