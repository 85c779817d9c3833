/*
 * Fixes the opening order record editors share: the derived form is built, the base dialog
 * initialised, and the record shown last.
 */
#include "Tavo/admin/RecordEditorDlg.h"

#include "Tavo/framework/forms/RecordEditorSetUp.h"

CRecordEditorDlg::CRecordEditorDlg(CWnd* pParentWnd, const char* caption, const char* table,
                                   const char* queryPath, const char* insertPath, const char* updatePath)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpRecordEditor(*this, caption, table, queryPath, insertPath, updatePath);
    m_buttonMargin[3] = 50;
}

BOOL CRecordEditorDlg::OnInitDialog()
{
    // Pure virtual, so it cannot be called from the constructor.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    ShowRecord();
    return TRUE;
}

void CRecordEditorDlg::ShowRecord()
{
    ReloadRecord(CString());
}
