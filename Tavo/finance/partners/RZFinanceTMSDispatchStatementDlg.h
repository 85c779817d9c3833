#pragma once
// CRZFinanceTMSDispatchStatementDlg: the carrier statement (承运商对账单) of one carrier over one
// period: its vehicle dispatch bills as lines with their "back", the payable and receivable
// summed over their payment split, the freight recalculated by the service, and its print
// layout.

#include "Tavo/finance/partners/RZFinancePartnerStatementDlg.h"

class CRZFinanceTMSDispatchStatementDlg : public CRZFinancePartnerStatementDlg
{
  public:
    explicit CRZFinanceTMSDispatchStatementDlg(CWnd* parent = nullptr);
    ~CRZFinanceTMSDispatchStatementDlg() override;

    void ComputeTotals() override;
    void QueryItems() override;
    void QueryParties() override;
    int OnCommandId(int code, int id) override;

    // 运费计算: the service works the freight of the statement's bills out again.
    void RecalculateDispatchFreight();

  protected:
    void BuildForm() override;
    [[nodiscard]] const char* PartyPath() const override;
    void PreparePickedLine(CRZTable& line) const override;
    [[nodiscard]] const char* PrintListName() const override { return "FINANCE_STATEMENT_TMS_DISPATCH_LIST"; }
};
