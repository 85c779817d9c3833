/*
 * Only forwards the parent window and an empty template to the base dialog.
 */
#include "Tavo/tms/threepl/RZTMSSettlementItemDlg.h"

CRZTMSSettlementItemDlg::CRZTMSSettlementItemDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
}
