#pragma once
// The print-template picker "选择打印模板": a combo of the local templates in use of one print
// type for the company and the working department. OK keeps the chosen template's id, name and
// type (also in the record as "id", "name" and "type") and remembers the name, so that the next
// picker of that type opens on it.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "src/params/ParamItem.h"

class CSelectPrintTempDlg : public CRZBaseDlg
{
  public:
    explicit CSelectPrintTempDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // No button rule runs in the picker.
    void UpdateButtons() override {}
    // Keeps the choice; always lets OK end the picker.
    BOOL ValidateForm() override;
    // The template combo with its entries, and the OK/Cancel pair.
    void BuildUI();

    // The print type whose templates are offered; after OK the chosen template's type.
    CString m_printType;
    CString m_chosenTemplateName;
    CString m_chosenTemplateId;

  private:
    CAPPParamItem m_templates;
};
