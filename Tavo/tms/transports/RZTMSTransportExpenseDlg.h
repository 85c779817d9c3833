#pragma once
// CRZTMSTransportExpenseDlg: "运营费用", an operating-expense sheet. One expense header with its
// expense lines and the dispatch records it covers, saved together in one request: inserted
// when new, updated once stored. Its expense grid is the claim form's (one set of routines).

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

class CAPPParamItem;

class CRZTMSTransportExpenseDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT_EXPENSE";
    // The expense grid is the main list; the dispatch grid has a name of its own.
    static constexpr const char* kExpenseList = "DISPATCH_EXPENSE";
    static constexpr const char* kDispatchList = "DISPATCH";

    explicit CRZTMSTransportExpenseDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The header in two rows, the expense and dispatch grids with their buttons, the edit row.
    void BuildLayout();
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnQueryFinished(int /*code*/, const char* /*tag*/) override { UpdateButtons(); }
    void OnAdd(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override { OnListRowChanged(listId, lParam); }
    void SaveForm(int code, int id) override;
    // The header as the framework shows it, then the sheet's own lines and dispatch records
    // from the lists the row carries (a stored sheet read again, or the reply to its save).
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    void UpdateButtons() override;

    // The one item a save posts: the header with its qualifying lines and dispatch records.
    [[nodiscard]] std::unique_ptr<CAPPParamItem> CollectSheet() const;

  private:
    // The sheet's header fields into the form, two rows of them.
    void PlaceSheetHeader(CControlItem& form);
    [[nodiscard]] CMyListCtrl* ExpenseGrid() const;
    [[nodiscard]] CMyListCtrl* DispatchGrid() const;
    [[nodiscard]] bool IsClosed() const;
    void RemoveExpenseLine();
    void ShowSheetTotal();
};
