#include "Tavo/finance/logistics/RZFinanceWMSTransportFeeStatementMgSubDlg.h"

#include "Tavo/finance/logistics/LogisticsStatementFamily.h"

CRZFinanceWMSTransportFeeStatementMgSubDlg::CRZFinanceWMSTransportFeeStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, LogisticsStatementList())
{
}
