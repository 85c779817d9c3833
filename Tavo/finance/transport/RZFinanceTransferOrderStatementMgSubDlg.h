#pragma once
// CRZFinanceTransferOrderStatementMgSubDlg: 外包对账 (192), 自营对账 (193) and 中转对账 (253): transfer
// statements, with batch creation.

#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"

class CRZFinanceTransferOrderStatementMgSubDlg : public CRZFinanceFamilyStatementMgSubDlg
{
  public:
    explicit CRZFinanceTransferOrderStatementMgSubDlg(CWnd* pParentWnd = nullptr);
};
