#include "Tavo/tms/RZOrderNoteMgDlg.h"

CRZOrderNoteMgDlg::CRZOrderNoteMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "看板信息";
}
