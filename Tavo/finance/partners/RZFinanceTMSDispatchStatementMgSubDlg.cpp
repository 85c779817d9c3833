#include "Tavo/finance/partners/RZFinanceTMSDispatchStatementMgSubDlg.h"

#include "Tavo/finance/partners/PartnerStatementOpening.h"
#include "Tavo/finance/partners/PartnerStatementTypes.h"

CRZFinanceTMSDispatchStatementMgSubDlg::CRZFinanceTMSDispatchStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, DispatchStatementList())
{
}

void CRZFinanceTMSDispatchStatementMgSubDlg::OpenStatementEditor(int mode)
{
    if (mode == 1)
        OpenNewStatementUnderBranches(*this);
    else
        CRZFinanceFamilyStatementMgSubDlg::OpenStatementEditor(mode);
}
