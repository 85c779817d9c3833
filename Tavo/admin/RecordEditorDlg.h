#pragma once
// CRecordEditorDlg: what the administration's record editors share: set up with their caption,
// table and paths and a button band 50 high; opened by building the form, making the dialog,
// then showing the record as the editor shows it.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRecordEditorDlg : public CRZBaseDlg
{
  public:
    // A null path: the editor has none of that kind.
    CRecordEditorDlg(CWnd* pParentWnd, const char* caption, const char* table, const char* queryPath,
                     const char* insertPath, const char* updatePath);

    BOOL OnInitDialog() override;
    // The editor's form, made once.
    virtual void BuildForm() = 0;

  protected:
    // What the editor does with its record once it is made: by default the stored record is read
    // again (nothing is asked without one).
    virtual void ShowRecord();
};
