#pragma once
// The month picker: a year of the last ten and a month; the record gets "year" and "month".

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectMonthDlg : public CRZBaseDlg
{
  public:
    explicit CSelectMonthDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;
    // The two combos and the OK/Cancel pair, in the requested width.
    void BuildForm();
};
