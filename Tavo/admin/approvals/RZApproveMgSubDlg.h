#pragma once
// CRZApproveMgSubDlg: 审批管理, the approval requests the signed-in user takes part in:
// approved or rejected with a remark, or retracted, in batches; Enter opens a request's view.
// The service sets every new state; the page only sends the decisions.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZApproveMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_rz_approve_mg_table";
    static constexpr const char* kUITable = "ui_table_rz_approve_list";

    explicit CRZApproveMgSubDlg(CWnd* pParentWnd = nullptr);

    // The query bar carries the signed-in user's name.
    void OnLayout() override;
    void OnListActivate(int code, int listId) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    void OpenApprovalInfo();
};
