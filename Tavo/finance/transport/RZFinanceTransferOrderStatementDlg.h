#pragma once
// CRZFinanceTransferOrderStatementDlg: the transfer statement (shown as 供应商对账单) of one
// carrier over one period: its transfer orders as lines with their "back", the payable and
// receivable with the damage and tax options, the fee adjustment of single lines, and its
// print layout.

#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"

#include "Tavo/finance/transport/StatementExactSum.h"

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

inline constexpr const char* kTransferFeeAdjustPath = "/api/adjustRZTransferOrderFee";

class CRZFinanceTransferOrderStatementDlg : public CRZFinanceFamilyStatementDlg
{
  public:
    explicit CRZFinanceTransferOrderStatementDlg(CWnd* parent = nullptr);
    ~CRZFinanceTransferOrderStatementDlg() override;

    void ComputeTotals() override;
    // 保存调整: the edited adjustments of saved lines, all of the record list.
    int OnAdjustFee(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void UpdateButtons() override;
    // An edited adjustment recounts only its own line.
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;

    [[nodiscard]] bool IsAdjustmentInFlight() const { return m_adjustInFlight; }

  protected:
    void BuildForm() override;
    [[nodiscard]] const char* PartyPath() const override;
    void AddPartyFilters(CAPPParamItem& params) const override;
    void PresetPicker(DialogOpenArgs& args) const override;
    void PreparePickedLine(CRZTable& line) const override;
    [[nodiscard]] CString PrintTitleHead() const override;

  private:
    // What one line adds to each header amount under the form's options.
    [[nodiscard]] LineSums SharesOf(const CRZTable& line, int decimals, bool subDamage, bool addTax) const;

    bool m_adjustInFlight = false;
    // The sums and each line's share, kept for the lines of one generation and options.
    std::unordered_map<const CRZTable*, LineSums> m_shares;
    std::unique_ptr<LineSums> m_sums;
    unsigned m_sharesGeneration = ~0U;
    size_t m_sharesCount = 0;
    int m_sharesOptions = -1;
    const CRZTable* m_changedLine = nullptr;
    // The line ids of the adjustment on its way.
    std::set<std::string> m_adjustSent;
};
