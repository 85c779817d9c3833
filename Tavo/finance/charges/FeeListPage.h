#pragma once
// CFeeListPage: what the money lists of charges (应收管理), expense claims (报销申请) and payables
// (应付管理) share, each driven by its row: the def, the editor 新建 and a row open, the buttons
// that go by the acting rows (the ticked rows, else the current one) and 作废 of only the rows
// that may still be invalidated. The page classes keep only what is theirs alone.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZTable;

// The look the fee lists share, set on the list's own def: the query row after a date range with
// the branch combo, the charge form's caption band, the framed grid in the grid's own lines and
// the Excel export.
[[nodiscard]] ListPageDef FeeListDef(ListPageDef def);

struct FeeListType {
    const ListPageDef& page;
    // The right 新建 and F5 need; null: the list makes no rows of its own.
    const char* insertRight;
    // Opens the editor of a new row (mode 1) or of the current row (mode 3).
    void (*openEditor)(CRZMainClientSubDlg& page, int mode);
    // Enables the buttons that go by the acting rows of the main list.
    void (*enableByRows)(CRZMainClientSubDlg& page, CControlItem* list);
    // What 作废 may take.
    bool (*invalidatable)(const CRZTable& row);
};

class CFeeListPage : public CRZMainClientSubDlg
{
  public:
    CFeeListPage(CWnd* pParentWnd, const FeeListType& type);

    void OnNew(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void UpdateButtons() override;

    // The acting rows 作废 may take, after the question with their number.
    void InvalidateActing();
    // The current row, when 作废 may take it, after the question.
    void InvalidateCurrentRow();

  private:
    const FeeListType& m_type;
};
