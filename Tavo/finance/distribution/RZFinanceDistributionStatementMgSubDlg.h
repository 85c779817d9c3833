#pragma once
// CRZFinanceDistributionStatementMgSubDlg: 分流对账 (page 255) and 分流收对账 (page 283): the
// distribution statements by period, number, station, state and settlement, with the write-off
// menu of the current statement by whose it is: the owner writes off what it pays the station
// (分流支核销), the station what it is owed and the fees it collected.

#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"

class CRZFinanceDistributionStatementMgSubDlg : public CRZFinanceFamilyStatementMgSubDlg
{
  public:
    explicit CRZFinanceDistributionStatementMgSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    // 1501: the write-off menu below the 核销 button.
    void ShowVerificationMenu();

  protected:
    void FillPartyCombo() override;

  private:
    void OpenWriteOffOfRow(int mode);
};
