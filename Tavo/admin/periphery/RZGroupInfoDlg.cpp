#include "Tavo/admin/periphery/RZGroupInfoDlg.h"

CRZGroupInfoDlg::CRZGroupInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
}
