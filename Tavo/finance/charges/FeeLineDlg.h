#pragma once
// CFeeLineDlg: what the receivable charge and the payable editors ("费用信息") share: the
// fee-line form of their kind, 选项设置, the fee's name following the chosen fee, the amount
// following quantity and rate, and a prepaid line's cash following its amount.

#include "Tavo/finance/charges/FeeLineForm.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

// One kind of fee line.
struct FeeLineKind {
    FeeLineFormSetup form;
    const char* queryPath;
    const char* insertPath;
    const char* updatePath;
    // Quantity times rate.
    const char* amountField;
    // Shown when the product does not fit.
    const char* amountRefused;
    // The parties are asked for on every opening, not only for a new line.
    bool partiesAlways;
};

class CFeeLineDlg : public CRZBaseDlg
{
  public:
    CFeeLineDlg(CWnd* pParentWnd, const FeeLineKind& kind);

    BOOL OnInitDialog() override;
    // The two-column form, 选项设置 and the bottom buttons.
    void BuildLayout();
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;

  protected:
    // The party combo's entries.
    virtual void QueryParties() = 0;
    [[nodiscard]] bool IsEditing() const { return m_editNew != 0 || m_editModify != 0; }

  private:
    // The amount from qty and rate; one too large to keep is refused with a warning.
    void UpdateAmount();
    void CashFollowsAmount();

    const FeeLineKind& m_kind;
};
