#pragma once
// CRZFinanceTMSDispatchStatementMgSubDlg: 承运商对账 (272), the carrier statements; a new one
// is made under the user's branches.

#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"

class CRZFinanceTMSDispatchStatementMgSubDlg : public CRZFinanceFamilyStatementMgSubDlg
{
  public:
    explicit CRZFinanceTMSDispatchStatementMgSubDlg(CWnd* pParentWnd = nullptr);

    void OpenStatementEditor(int mode) override;
};
