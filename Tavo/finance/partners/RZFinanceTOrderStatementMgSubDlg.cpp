#include "Tavo/finance/partners/RZFinanceTOrderStatementMgSubDlg.h"

#include "Tavo/finance/partners/PartnerStatementTypes.h"

CRZFinanceTOrderStatementMgSubDlg::CRZFinanceTOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, TOrderStatementList())
{
    for (int i = 0; i < 4; ++i)
        m_apiPaths[kPathSubmit + i] = kTOrderApprovalPaths[i];
}

BOOL CRZFinanceTOrderStatementMgSubDlg::OnInitDialog()
{
    CRZFinanceFamilyStatementMgSubDlg::OnInitDialog();
    QueryCustomerNameCondition();
    return TRUE;
}
