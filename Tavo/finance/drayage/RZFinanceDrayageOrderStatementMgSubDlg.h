#pragma once
// CRZFinanceDrayageOrderStatementMgSubDlg: 短驳对账 (page 254): the drayage statements by order
// by period, number, driver, state, settlement and department; the editor opens with the
// statement's own department.

#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"

class CRZFinanceDrayageOrderStatementMgSubDlg : public CRZFinanceFamilyStatementMgSubDlg
{
  public:
    explicit CRZFinanceDrayageOrderStatementMgSubDlg(CWnd* pParentWnd = nullptr);
};
