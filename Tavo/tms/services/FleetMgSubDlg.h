#pragma once
// CFleetMgSubDlg: the page "车队管理" that lists the department's fleets, opens the fleet
// editor for a new fleet or the current one, and deletes fleets.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CFleetMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kFleetList = "ui_table_fee_name_mg";

    explicit CFleetMgSubDlg(CWnd* pParentWnd = nullptr);

    // Enter or a double click: the current fleet in its editor.
    void OnListActivate(int code, int listId) override;
    // Command 1900 and F5: a new fleet.
    void OnNew(int code, int id) override;
    // 删除 follows the ticked rows, else the current row.
    // Mode 1 a new fleet, 3 the current row's fleet; modal.
    void OpenFleetDlg(int mode);
};
