#pragma once
// CRZFinanceVerificationExpenseSubDlg: "报销核销", the approved expense claims paid out (written
// off in the write-off form), closed and reopened; a claim opens in the claim editor.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

class CRZFinanceVerificationExpenseSubDlg : public CRZWriteOffListPage
{
  public:
    explicit CRZFinanceVerificationExpenseSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // Every captioned column of the claims' layout, in its order.
    void BuildListColumns(CControlItem* list) override;
    int CollectQueryParams(CAPPParamItem* params) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
};
