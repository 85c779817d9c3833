#pragma once
// CRZFleetExpenseSubDlg: the sub page "报销记录", every expense record as a write-off list: its
// amount written off, closed and reopened, verified, invalidated and deleted by ticked rows.
// It opens no editor.

#include "Tavo/framework/writeoff/RZFinanceVerificationSubDlg.h"

class CRZFleetExpenseSubDlg : public CRZFinanceVerificationSubDlg
{
  public:
    static constexpr const char* kList = "fleet_expense_list_mg_table";

    explicit CRZFleetExpenseSubDlg(CWnd* pParentWnd = nullptr);

    // Only the bar's values; the query-type words go only when the page has any (it has none).
    void AddQueryType(CAPPParamItem* params) override;
    int OnCommandId(int code, int id) override;
};
