#pragma once
// CRZFinanceDistributionStatementDlg: the distribution statement (分流对账单) between the
// user's department and one distribution station over one period. Its lines are waybills'
// distribution fees with the receivable (收) and payable (支) side of each fee kind; the totals
// are the service's. 核销 offers the write-off of each fee kind and side.

#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"

class CRZFinanceDistributionStatementDlg : public CRZFinanceFamilyStatementDlg
{
  public:
    explicit CRZFinanceDistributionStatementDlg(CWnd* parent = nullptr);
    ~CRZFinanceDistributionStatementDlg() override;

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void ReloadRecord(const CString& queryType) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void QueryItems() override;
    // The service keeps the totals of a distribution statement.
    void ComputeTotals() override {}
    void QueryParties() override;
    void OnListActivate(int code, int listId) override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;

    // 1501: the write-off menu below the 核销 button.
    void ShowVerificationMenu();

  protected:
    void BuildForm() override;
    [[nodiscard]] const char* PartyPath() const override;
    void PresetPicker(DialogOpenArgs& args) const override;
    void AddPrintHeading(CControlItem& root, int width) const override;

  private:
    // 核销 (the menu and its entries) needs a saved statement.
    [[nodiscard]] bool IsSaved() const;
};
