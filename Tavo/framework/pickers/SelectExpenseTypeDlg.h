#pragma once
// The expense-type picker: one column of expense types; the choice goes into the record.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectExpenseTypeDlg : public CRZBaseDlg
{
  public:
    explicit CSelectExpenseTypeDlg(CWnd* pParentWnd);

    // The list item with its caption, the OK/Cancel pair.
    void BuildList();
    // The one column "报销类型", made here instead of from the layout.
    void BuildListColumns(CControlItem* list) override;
    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    // Enter on a selected row takes it and closes at once.
    void OnListActivate(int code, int listId) override;
    void UpdateButtons() override;
    // The current row's expense fields into the record.
    void StoreChoice();
};
