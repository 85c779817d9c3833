#pragma once
// The account-set picker: the company's account sets; OK hands back the current one's id and
// name. The program carries it, but nothing opens it.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectAccountingSetDlg : public CRZBaseDlg
{
  public:
    explicit CSelectAccountingSetDlg(CWnd* pParentWnd);

    // Makes the list once in the client size, then only places it and its buttons.
    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;

    // "id" and "name" of the current row, taken at OK.
    CString account_set_id;
    CString account_set_name;
};
