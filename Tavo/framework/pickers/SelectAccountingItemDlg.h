#pragma once
// The accounting-item picker: the company's chart of accounts as a tree, each item hung under
// the item its "parent_code" names. OK or Enter hands back the chosen item's code, name and
// direction and closes at once.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>
#include <vector>

class CSelectAccountingItemDlg : public CRZBaseDlg
{
  public:
    explicit CSelectAccountingItemDlg(CWnd* pParentWnd);
    ~CSelectAccountingItemDlg() override;

    BOOL OnInitDialog() override;
    // The one request: the items of the record's department, both directions.
    void QueryItems();
    // The tree fill: items whose parent is not placed yet wait for it, across passes and
    // across the chunks of one load.
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    // "code", "name" and "dir" of the record into the three members; none empties them.
    void SetChoice(const CRZTable* record);
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void UpdateButtons() override;

    // The chosen item; empty until a choice is taken.
    CString item_code;
    CString item_name;
    CString item_dir;

  private:
    // Takes the selected row's record (if any) and ends the dialog with IDOK.
    void TakeChoiceAndClose();

    // Items of this load whose parent has not arrived yet.
    std::vector<std::unique_ptr<CRZTable>> m_waitingItems;
};
