#pragma once
// CRZFinanceTransportOrderStatementMgSubDlg: 大车对账 (page 252): truck statements, made only in the editor.

#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"

class CRZFinanceTransportOrderStatementMgSubDlg : public CRZFinanceFamilyStatementMgSubDlg
{
  public:
    explicit CRZFinanceTransportOrderStatementMgSubDlg(CWnd* pParentWnd = nullptr);
};
