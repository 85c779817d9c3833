#pragma once
// The oil-card picker: the fleet's single cards taken back or on hold, the cards the opener
// names already ticked. OK hands back copies of the ticked cards and their numbers joined.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"

class CSelectOilCardDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "select_oil_card_list";
    // Card balances are money at two decimals.
    static constexpr int kBalanceDecimals = 2;

    explicit CSelectOilCardDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    // Ticks the listed cards that the preset numbers name, each number once.
    void OnQueryFinished(int code, const char* tag) override;
    BOOL ValidateForm() override;
    void UpdateButtons() override {}

    // "," at first; once the list came, "," when the preset holds one, else "/".
    CString separator = ",";
    CString department_id;
    // In: the preset numbers; out: the ticked cards' numbers joined by the separator (UTF-8).
    CString card_numbers;
    CRZTableContainer chosen_cards;

    // The ticked cards' balances added exactly at two decimals; false when one does not parse
    // or the sum passes 64 bits.
    [[nodiscard]] bool ChosenBalanceSum(INT64& sum) const;
    // Opens the picker over the form's "oil_card_number" of `table`; OK writes the chosen numbers
    // there and their balances' sum into "advance_oil" (left as it was, with a warning, past 64
    // bits; untouched when no card was ticked).
    static void ChooseForForm(CMyDialog& form, const char* table, const CString& presetNumbers);

  private:
    void BuildList();
};
