#include "Tavo/finance/transport/RZFinanceTransferOrderStatementMgSubDlg.h"

CRZFinanceTransferOrderStatementMgSubDlg::CRZFinanceTransferOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, TransferStatementList())
{
}
