#pragma once
// CSelectStartStopDateDlg: the period picker "选择起始终止日期": a begin and an end date, this
// year's by default; OK only with two dates in order, which the opener reads from the record.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectStartStopDateDlg : public CRZBaseDlg
{
  public:
    explicit CSelectStartStopDateDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;
    void BuildUI();

    // Date and time fields in place of dates.
    int withTime = 0;
};
