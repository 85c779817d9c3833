#include "Tavo/admin/partners/RZGroupInfoDlg.h"

CRZGroupInfoDlg::CRZGroupInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
}
