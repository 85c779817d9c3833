#pragma once
// CRZFinanceWMSPurchaseStatementMgSubDlg (供应商对账, page 289) and
// CRZFinanceWMSSalesStatementMgSubDlg (客户对账, page 288): the warehouse purchase and sales
// statements by period, number, counterpart, state and settlement, with 删除 for invalidated
// statements and the counterparts the service knows for statements in the query bar.

#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"

class CRZFinanceWMSStatementMgSubDlg : public CRZFinanceFamilyStatementMgSubDlg
{
  public:
    CRZFinanceWMSStatementMgSubDlg(CWnd* pParentWnd, const StatementListType& type,
                                   const char* counterpartPath);

  protected:
    void FillPartyCombo() override;

  private:
    const char* m_counterpartPath;
};

class CRZFinanceWMSPurchaseStatementMgSubDlg : public CRZFinanceWMSStatementMgSubDlg
{
  public:
    explicit CRZFinanceWMSPurchaseStatementMgSubDlg(CWnd* pParentWnd = nullptr);
};

class CRZFinanceWMSSalesStatementMgSubDlg : public CRZFinanceWMSStatementMgSubDlg
{
  public:
    explicit CRZFinanceWMSSalesStatementMgSubDlg(CWnd* pParentWnd = nullptr);
};
