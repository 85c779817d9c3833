#pragma once
// CRZMainSubDlg: the small list-page base of the fleet expense lists, the fuel-card lists and the
// fleet master-data lists. It opens the dispatch-expense editor from "DISPATCH_EXPENSE" lists and
// the fuel-record editor for the fuel-card lists.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZMainSubDlg : public CRZMainClientSubDlg
{
  public:
    explicit CRZMainSubDlg(CWnd* pParentWnd);
    CRZMainSubDlg(CWnd* pParentWnd, const ListPageDef& def);

    // 新建 and F5: a new expense on a dispatch-expense list.
    void OnNew(int code, int id) override;
    // Enter on a row: that expense on a dispatch-expense list; other lists open nothing here.
    void OnListActivate(int code, int listId) override;

    // Mode 1 a new expense, 2 and 3 the expense of the current row; modal.
    void OpenExpenseEditor(int mode);
    // Mode 1 a new fuel record for the current card, 2 and 3 the record of the current row; modal.
    void OpenFuelEditor(int mode);
};
