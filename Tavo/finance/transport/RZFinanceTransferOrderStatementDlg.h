#pragma once
// CRZFinanceTransferOrderStatementDlg: the transfer statement (shown as 供应商对账单) of one
// carrier over one period: its transfer orders as lines with their "back", the payable and
// receivable with the damage and tax options, the fee adjustment of single lines, and its
// print layout.

#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"

#include <set>
#include <string>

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

    [[nodiscard]] bool IsAdjustmentInFlight() const { return m_adjustInFlight; }

  protected:
    void BuildForm() override;
    [[nodiscard]] const char* PartyPath() const override;
    void AddPartyFilters(CAPPParamItem& params) const override;
    void PresetPicker(DialogOpenArgs& args) const override;
    void PreparePickedLine(CRZTable& line) const override;
    void AddPrintHeading(CControlItem& root, int width) const override;
    [[nodiscard]] CString PrintTitleHead() const override;

  private:
    bool m_adjustInFlight = false;
    // The line ids of the adjustment on its way.
    std::set<std::string> m_adjustSent;
};
