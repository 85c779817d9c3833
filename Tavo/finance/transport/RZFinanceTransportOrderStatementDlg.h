#pragma once
// CRZFinanceTransportOrderStatementDlg: the truck statement (大车对账单) of one driver, or of
// one vehicle company when the user settles by carrier, over one period: its transport orders
// as lines, what the branch owes for them (回付 + 月结 + 欠付), adjustment lines without
// document fees, and its print layout.

#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"

class CRZFinanceTransportOrderStatementDlg : public CRZFinanceFamilyStatementDlg
{
  public:
    explicit CRZFinanceTransportOrderStatementDlg(CWnd* parent = nullptr);
    ~CRZFinanceTransportOrderStatementDlg() override;

    void ComputeTotals() override;
    void FormatRecord(CAPPParamItem* row) override;

  protected:
    void BuildForm() override;
    [[nodiscard]] const char* PartyPath() const override;
};

// Empties the document fees of an adjustment line (增款 or 减款) and zeroes its other kind.
void ClearFeeValues(CAPPParamItem* row);
