#pragma once
// CImportSelectTempDlg: the column templates of one import kind (or of one list's exports),
// as the template manager ("模版管理": new, open, delete) or as the chooser ("模板选择") that
// hands the chosen template to the Excel import.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CImportSelectTempDlg : public CRZBaseDlg
{
  public:
    explicit CImportSelectTempDlg(CWnd* pParentWnd);

    void OnLayout() override;
    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnListSelChanged(int code, int listId) override;
    void OnNew(int code, int id) override;
    // The chosen template's "id", "type", "code" and "name" into the record; always TRUE.
    BOOL ValidateForm() override;
    void UpdateButtons() override;

    int m_exportFlag = 0;  // 1: export templates
    int m_chooserFlag = 0; // 1: the chooser
    CString m_importKind;
    CString m_uiTableName;

  private:
    void OpenEditor(bool edit);
};
