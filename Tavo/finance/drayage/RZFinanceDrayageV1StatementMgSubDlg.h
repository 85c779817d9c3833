#pragma once
// CRZFinanceDrayageV1StatementMgSubDlg: 短驳对账 (page 303): the v1 drayage statements, opened
// through the list framework's drayage statement opener, with the statement menu's eight
// drayage fee write-offs under 核销.

#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"

class CRZFinanceDrayageV1StatementMgSubDlg : public CRZFinanceFamilyStatementMgSubDlg
{
  public:
    explicit CRZFinanceDrayageV1StatementMgSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    void OpenStatementEditor(int mode) override;
};
