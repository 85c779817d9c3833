#include "Tavo/finance/partners/RZFinanceTOrderExpenseStatementMgSubDlg.h"

#include "Tavo/finance/partners/PartnerStatementOpening.h"
#include "Tavo/finance/partners/PartnerStatementTypes.h"

CRZFinanceTOrderExpenseStatementMgSubDlg::CRZFinanceTOrderExpenseStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceSupplierStatementMgSubDlg(pParentWnd, TSupplierStatementList())
{
    for (int i = 0; i < 4; ++i)
        m_apiPaths[kPathSubmit + i] = kTSupplierApprovalPaths[i];
}

void CRZFinanceTOrderExpenseStatementMgSubDlg::OpenStatementEditor(int mode)
{
    if (mode == 1)
        OpenNewStatementUnderBranches(*this);
    else
        CRZFinanceSupplierStatementMgSubDlg::OpenStatementEditor(mode);
}
