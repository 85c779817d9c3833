#include "Tavo/finance/transport/RZFinanceTransportOrderStatementMgSubDlg.h"

CRZFinanceTransportOrderStatementMgSubDlg::CRZFinanceTransportOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, TruckStatementList())
{
}
