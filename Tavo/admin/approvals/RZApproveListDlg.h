#pragma once
// CRZApproveListDlg "审批记录": every approval request of one document (its table and id), read
// only, opened from a statement list page.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZApproveListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "ui_approve_list";

    explicit CRZApproveListDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void CreateList();
    void QueryHistory();
};
