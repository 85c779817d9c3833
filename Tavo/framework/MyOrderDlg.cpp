/*
 * Forwards template and parent to CMyDialog and adds no further setup.
 */
#include "Tavo/framework/MyOrderDlg.h"

CMyOrderDlg::CMyOrderDlg(UINT nIDTemplate, CWnd* pParentWnd) : CMyDialog(nIDTemplate, pParentWnd) {}

CMyOrderDlg::~CMyOrderDlg() = default;
