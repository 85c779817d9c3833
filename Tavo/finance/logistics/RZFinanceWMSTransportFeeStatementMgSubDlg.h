#pragma once
// CRZFinanceWMSTransportFeeStatementMgSubDlg: 物流费对账 (page 286): the logistics-fee statements
// by period, number, carrier, state and settlement, in the grid whose stored layout the
// transfer statement list shares.

#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"

class CRZFinanceWMSTransportFeeStatementMgSubDlg : public CRZFinanceFamilyStatementMgSubDlg
{
  public:
    explicit CRZFinanceWMSTransportFeeStatementMgSubDlg(CWnd* pParentWnd = nullptr);
};
