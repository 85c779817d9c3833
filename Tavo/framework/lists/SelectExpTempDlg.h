#pragma once
// The export-template picker: the templates of the record's layout "code"; the record gets the
// chosen template's "id". No template, or only one, closes it at once.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectExpTempDlg : public CRZBaseDlg
{
  public:
    explicit CSelectExpTempDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnQueryFinished(int code, const char* tag) override;
    BOOL ValidateForm() override;
};
