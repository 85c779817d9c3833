#pragma once
// CRZFinanceStatementInfoSubDlg: the base of a statement's main page inside a sheet of pages: the
// statement record, its lines and totals. It counts the lines per counterpart (and for waybill
// statements shows the top one as the customer), keeps the formula text of three toggles,
// filters the lines by settlement, colours them, measures an edited current amount against the
// stored one, enables the commands by the statement's state, and opens the statement's
// write-off, also line by line. A subclass supplies the form, the grid, the loading of the lines,
// saving and printing.

#include "Tavo/finance/statements/StatementPartyTally.h"
#include "Tavo/framework/orders/MyOrderDlg.h"

class CRZFinanceStatementInfoSubDlg : public CMyOrderDlg
{
  public:
    static constexpr UINT kTemplate = 130;

    explicit CRZFinanceStatementInfoSubDlg(CWnd* parent);
    ~CRZFinanceStatementInfoSubDlg() override;

    BOOL OnInitDialog() override;
    void ExportFromServer(const char* kind) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnItemModified(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnDeleteFinished(int code, const char* tag) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;

    // ---- what a subclass supplies ----
    virtual void ComputeTotals() {}
    virtual void QueryParties() {}

    // One picked line into the grid and the record list (which owns it from now on), counted
    // under its party; a waybill statement shows a new top party as its customer.
    void AddItemRow(CControlItem* list, CRZTable* record);
    // Shows every line ("s_all"), the settled ones ("s_closed") or the others.
    void FilterItemsByClosed(CControlItem* radioItem);
    // The formula of the receivable as the three toggles make it.
    [[nodiscard]] CString BuildFormulaText() const;
    [[nodiscard]] const CStatementPartyTally& Parties() const { return m_parties; }

    CString m_itemTable; // the lines' grid item, record list and query tag

  protected:
    // The statement's write-off in the mode (1533: line by line, with the grid and the total of
    // its current amounts).
    void OpenStatementWriteOff(int mode);
    [[nodiscard]] CMyListCtrl* ItemGrid() const;

    CStatementPartyTally m_parties;
};
