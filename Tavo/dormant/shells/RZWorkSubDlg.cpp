#include "Tavo/dormant/shells/RZWorkSubDlg.h"

CRZWorkSubDlg::CRZWorkSubDlg(UINT nIDTemplate, CWnd* pParentWnd) : CMyDialog(nIDTemplate, pParentWnd)
{
}

CRZWorkSubDlg::~CRZWorkSubDlg() = default;
