#pragma once
// The employee picker: the employees of the session's departments with check boxes. OK hands
// back a copy of the current row and copies of the ticked rows.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

class CSelectEmployeeDlg : public CRZBaseDlg
{
  public:
    explicit CSelectEmployeeDlg(CWnd* pParentWnd);

    // Makes the list once, then only places it and its buttons in the requested size.
    void OnLayout() override;
    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    // No button rule: OK and Cancel stay enabled.
    void UpdateButtons() override {}

    // Copy of the current row, taken at OK.
    CRZTable selected_record;
    // Copies of the ticked rows in display order, taken at OK.
    CRZTableContainer ticked_records;
    // Set by the opener: 1 lists only employees with a login account.
    int accounts_only = 0;
};
