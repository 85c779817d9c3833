#include "Tavo/finance/partners/RZFinanceTOrderStatementMgSubDlg.h"

#include "Tavo/finance/partners/PartnerStatementTypes.h"

CRZFinanceTOrderStatementMgSubDlg::CRZFinanceTOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, TOrderStatementList())
{
}
