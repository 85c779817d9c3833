#include "Tavo/admin/layout/SetUITableToOtherDlg.h"

CSetUITableToOtherDlg::CSetUITableToOtherDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
}

BOOL CSetUITableToOtherDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    return TRUE;
}
