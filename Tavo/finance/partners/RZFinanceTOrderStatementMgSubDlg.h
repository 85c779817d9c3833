#pragma once
// CRZFinanceTOrderStatementMgSubDlg: 客户对账 (291), the T-order customer statements with batch
// creation, submission for approval and the approvers' settings.

#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"

class CRZFinanceTOrderStatementMgSubDlg : public CRZFinanceFamilyStatementMgSubDlg
{
  public:
    explicit CRZFinanceTOrderStatementMgSubDlg(CWnd* pParentWnd = nullptr);
};
