#include "Tavo/tms/services/RZOrderNoteMgDlg.h"

CRZOrderNoteMgDlg::CRZOrderNoteMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "看板信息";
}
