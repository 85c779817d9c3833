#pragma once
// CRZFinanceVerificationTOrderExpenseMgSubDlg: 订单支出核销, the write-off list of T-order expense
// lines; every money column of the expense table stands among its columns; read-only grid.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

class CRZFinanceVerificationTOrderExpenseMgSubDlg : public CRZWriteOffListPage
{
  public:
    explicit CRZFinanceVerificationTOrderExpenseMgSubDlg(CWnd* pParentWnd = nullptr);

    void BuildListColumns(CControlItem* list) override;
};
