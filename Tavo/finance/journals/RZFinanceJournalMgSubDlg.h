#pragma once
// CRZFinanceJournalMgSubDlg: "日记账", the vouchers of the branch's account sets with the
// balances of the queried period; vouchers are entered and opened in the voucher editor,
// verified, unverified and invalidated, money is moved between account sets, and the account
// sets are kept from here.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZFinanceJournalMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_table_journal_mg_table";
    static constexpr const char* kLayout = "ui_table_rz_journal";
    static constexpr const char* kBalance = "BALANCE_INFO";

    explicit CRZFinanceJournalMgSubDlg(CWnd* pParentWnd = nullptr)
        : CRZFinanceJournalMgSubDlg(pParentWnd, false)
    {
    }

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void OnQueryData(CAPPParamItem* reply) override;
    // The working department's change keeps the page as it is.
    void Reload() override {}
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void FormatRecord(CAPPParamItem* row) override;
    void OnItemChanged(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    // The bar's second row 40 px under the first; 6 px between 只显选中 and the tools.
    void AdjustLayout(ListLayoutPlan& plan) override;
    // The list's print layout on A4 (upright for 0): the title, the list with its totals and the
    // lister's bar; also the designer's default of "journal_list".
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    // The printed list's fixed columns for a page without a window, at widths in 31sts of the
    // printed width less the margins.
    void BuildPrintColumns(CControlItem* list, int width);

    // The four balances in the page bar's panel.
    void BuildBalancePanel();
    void QueryBalance();
    // A new voucher (true) or the current row's.
    void OpenVoucher(bool isNew);
    // Vouchers among the acting rows that are neither verified nor invalid, after the question.
    void InvalidateOpenVouchers();
    // Rows coloured since the page opened: a changed voucher costs its own row, however long the list.
    [[nodiscard]] long long RowsFormatted() const { return m_rowsFormatted; }

  protected:
    // The monthly twin of the page: the same list, bar and rules without the balance panel, the
    // voucher editor, the transfer, the photos and printing.
    CRZFinanceJournalMgSubDlg(CWnd* pParentWnd, bool monthly);
    const bool m_monthly = false;

  private:
    int OnMonthlyCommand(int code, int id);
    void OpenAccountSets();
    void QueryPageAccountSets();

    long long m_rowsFormatted = 0;
};
