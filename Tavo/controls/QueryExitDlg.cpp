#include "Tavo/controls/QueryExitDlg.h"

#include "Tavo/controls/BoxText.h"

CQueryExitDlg::CQueryExitDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

INT_PTR CQueryExitDlg::DoModal()
{
    RegisterBoxTemplates();
    return CDialog::DoModal();
}
