#pragma once
// The account picker: the company's login accounts with check boxes; OK hands back the user
// names of the checked rows, or of the current row when none is checked.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <vector>

class CSelectUsernameDlg : public CRZBaseDlg
{
  public:
    explicit CSelectUsernameDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // Collects the choice; always lets OK end the dialog.
    BOOL ValidateForm() override;
    // The account list with its one column, the user name, and the OK/Cancel pair.
    void BuildUI();

    // The current row's user name when no row was checked.
    CString m_chosenUserName;
    // Every chosen user name (UTF-8), in row order; earlier entries stay.
    std::vector<CString> m_chosenUserNames;
    // Where openers through the dialog factory find the chosen names as well: one "item" with
    // "username" per name. May be null.
    CAPPParamItem* m_resultTree = nullptr;
};
