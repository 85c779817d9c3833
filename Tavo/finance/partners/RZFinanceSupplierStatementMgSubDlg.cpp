#include "Tavo/finance/partners/RZFinanceSupplierStatementMgSubDlg.h"

#include "Tavo/finance/partners/PartnerStatementTypes.h"

CRZFinanceSupplierStatementMgSubDlg::CRZFinanceSupplierStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, SupplierStatementList())
{
    m_apiPaths[29] = kStatementSupplierPath;
}

CRZFinanceSupplierStatementMgSubDlg::CRZFinanceSupplierStatementMgSubDlg(CWnd* pParentWnd,
                                                                         const StatementListType& type)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, type)
{
    m_apiPaths[29] = kStatementSupplierPath;
}

BOOL CRZFinanceSupplierStatementMgSubDlg::OnInitDialog()
{
    CRZFinanceFamilyStatementMgSubDlg::OnInitDialog();
    QuerySupplierNameCondition();
    return TRUE;
}
