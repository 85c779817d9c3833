#pragma once
// CRZFinanceWMSTransportFeeStatementDlg: the warehouse logistics-fee statement (物流对账单): the
// stock-in and stock-out orders one carrier delivered over one period, the logistics fee payable
// on them and how much of it is written off, and its print layout titled by the department or
// the carrier.

#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"

class CRZFinanceWMSTransportFeeStatementDlg : public CRZFinanceFamilyStatementDlg
{
  public:
    explicit CRZFinanceWMSTransportFeeStatementDlg(CWnd* parent = nullptr);
    ~CRZFinanceWMSTransportFeeStatementDlg() override;

    void QueryParties() override;
    void QueryItems() override;
    void ComputeTotals() override;
    void OnListActivate(int code, int listId) override;

  protected:
    void BuildForm() override;
    [[nodiscard]] const char* PartyPath() const override;
    void AddPrintHeading(CControlItem& root, int width) const override;
    [[nodiscard]] CString PrintTitleHead() const override;
};
