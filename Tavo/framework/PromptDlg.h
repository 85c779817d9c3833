#pragma once
// The base of the small value prompts: an empty template (209) filled with control items, with
// the validation slot that OK (1911) runs before the modal run ends with IDOK.

#include "Tavo/framework/MyDialog.h"

class CPromptDlg : public CMyDialog
{
  public:
    enum { IDD = 209 };

    explicit CPromptDlg(CWnd* pParentWnd);

    // Called when OK is pressed; TRUE lets the dialog close with IDOK.
    virtual BOOL ValidateForm() { return TRUE; }

    void ConfirmForm(int code, int id) override;
    void CancelForm(int code, int id) override;
};
