#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementMgSubDlg.h"

#include "Tavo/finance/drayage/DrayageOrderStatementFamily.h"

CRZFinanceDrayageOrderStatementMgSubDlg::CRZFinanceDrayageOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, DrayageOrderStatementList())
{
}
