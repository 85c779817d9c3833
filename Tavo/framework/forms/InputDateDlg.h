#pragma once
// Asks for one date, or date and time; the confirmed text is in m_result.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <string>

class CInputDateDlg : public CRZBaseDlg
{
  public:
    explicit CInputDateDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    BOOL ValidateForm() override;

    std::string m_result; // the date text the user confirmed
    std::string m_prompt; // the name of the value asked for
    bool m_withTime = false;
};
