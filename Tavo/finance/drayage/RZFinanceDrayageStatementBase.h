#pragma once
// CRZFinanceDrayageStatementBase: what the two drayage statements (by goods row and by order)
// share: the driver and vehicle lookups of the period, the lines asked for in the login
// branch, and the header totals of what the driver is paid and what he owes, each fee with its
// written-off twin "v_" + fee.

#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"

#include <span>

struct DrayageStatementFees {
    const char* partyQueryType;               // rz_query_type of the driver and vehicle lookups
    std::span<const char* const> payables;    // paid to the driver
    std::span<const char* const> receivables; // owed by him
};

class CRZFinanceDrayageStatementBase : public CRZFinanceFamilyStatementDlg
{
  public:
    CRZFinanceDrayageStatementBase(CWnd* parent, const StatementEditorType& type,
                                   const DrayageStatementFees& fees);

    void QueryParties() override;
    void QueryItems() override;
    void ComputeTotals() override;

  protected:
    [[nodiscard]] const char* PartyPath() const override;

  private:
    DrayageStatementFees m_fees;
};
