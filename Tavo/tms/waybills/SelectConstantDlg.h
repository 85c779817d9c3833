#pragma once
// CSelectConstantDlg: picks one constant of a type (the record's "type") from the session's
// constants; after OK the record's "code" holds the choice, empty when none was made.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectConstantDlg : public CRZBaseDlg
{
  public:
    explicit CSelectConstantDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;

    // The word after "选择" in the title and, with ":", the combo's caption.
    CString label;
};
