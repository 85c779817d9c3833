#include "Tavo/finance/partners/RZFinanceSupplierStatementMgSubDlg.h"

#include "Tavo/finance/partners/PartnerStatementTypes.h"

CRZFinanceSupplierStatementMgSubDlg::CRZFinanceSupplierStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, SupplierStatementList())
{
    m_apiPaths[kPathSupplierLookup] = kStatementSupplierPath;
    m_closeInDialog = true;
}

CRZFinanceSupplierStatementMgSubDlg::CRZFinanceSupplierStatementMgSubDlg(CWnd* pParentWnd,
                                                                         const StatementListType& type)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, type)
{
    m_apiPaths[kPathSupplierLookup] = kStatementSupplierPath;
    m_closeInDialog = true;
}

BOOL CRZFinanceSupplierStatementMgSubDlg::OnInitDialog()
{
    CRZFinanceFamilyStatementMgSubDlg::OnInitDialog();
    QuerySupplierNameCondition();
    return TRUE;
}
