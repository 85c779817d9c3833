#include "Tavo/finance/partners/RZFinanceTOrderExpenseStatementMgSubDlg.h"

#include "Tavo/finance/partners/PartnerStatementOpening.h"
#include "Tavo/finance/partners/PartnerStatementTypes.h"

CRZFinanceTOrderExpenseStatementMgSubDlg::CRZFinanceTOrderExpenseStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceSupplierStatementMgSubDlg(pParentWnd, TSupplierStatementList())
{
}

void CRZFinanceTOrderExpenseStatementMgSubDlg::OpenStatementEditor(int mode)
{
    if (mode == 1)
        OpenNewStatementUnderBranches(*this);
    else
        CRZFinanceSupplierStatementMgSubDlg::OpenStatementEditor(mode);
}
