#pragma once
// CRZFinanceTOrderStatementDlg: the customer statement of T orders (客户对账单) of one customer
// over one period: its T orders as lines, the receivable with their adjustments, the tax on
// it, the fee adjustment of saved lines (费用调整, 保存调整), and its print layout, which the
// print designer also takes without a window.

#include "Tavo/finance/partners/RZFinancePartnerStatementDlg.h"

class CRZFinanceTOrderStatementDlg : public CRZFinancePartnerStatementDlg
{
  public:
    explicit CRZFinanceTOrderStatementDlg(CWnd* parent = nullptr);
    ~CRZFinanceTOrderStatementDlg() override;

    void ComputeTotals() override;
    void DeleteRecord(int code, int id) override;
    void QueryItems() override;
    void QueryParties() override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void UpdateButtons() override;
    int OnAdjust(int code, int id) override;
    int OnAdjustFee(int code, int id) override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    [[nodiscard]] bool IsAdjustmentInFlight() const { return m_adjustInFlight; }

  protected:
    void BuildForm() override;
    [[nodiscard]] const char* PartyPath() const override;
    void AddPrintHeading(CControlItem& root, int width) const override;
    [[nodiscard]] CString PrintTitleHead() const override;
    [[nodiscard]] const char* PrintListName() const override { return "RZ_T_ORDER_STATEMENT_ITEM"; }
    [[nodiscard]] const char* PrintListCaption() const override { return "对账单明细"; }

  private:
    [[nodiscard]] bool Editable() const { return m_editNew || m_editModify; }
    void ShowTotals();

    // The sums of the lines of one generation, and the line whose adjustment was just typed.
    INT64 m_receivable = 0;
    INT64 m_received = 0;
    bool m_sumsKept = false;
    unsigned m_sumsGeneration = ~0U;
    size_t m_sumsCount = 0;
    int m_sumsDecimals = -1;
    const CRZTable* m_editedLine = nullptr;
    INT64 m_editedOldAdjust = 0;
    // A line about to be taken off: its amounts leave the kept sums of its generation.
    struct Removal {
        bool pending = false;
        unsigned generation = 0;
        INT64 receivable = 0;
        INT64 received = 0;
    } m_removal;
    bool m_adjustInFlight = false;
};
