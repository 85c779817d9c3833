#include "Tavo/finance/partners/RZFinanceSupplierStatementMgSubDlg.h"

#include "Tavo/finance/partners/PartnerStatementTypes.h"

CRZFinanceSupplierStatementMgSubDlg::CRZFinanceSupplierStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, SupplierStatementList())
{
}

CRZFinanceSupplierStatementMgSubDlg::CRZFinanceSupplierStatementMgSubDlg(CWnd* pParentWnd,
                                                                         const StatementListType& type)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, type)
{
}
