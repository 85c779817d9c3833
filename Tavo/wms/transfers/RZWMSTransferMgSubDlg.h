#pragma once
// CRZWMSTransferMgSubDlg: the workspace page 过户管理: the paged list of ownership transfer lines
// with its query bar and tool bar; a new transfer starts from the customer picker, a row opens its
// transfer read-only, and rows are verified, unverified, invalidated and deleted.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZWMSTransferMgSubDlg : public CRZMainClientSubDlg
{
  public:
    explicit CRZWMSTransferMgSubDlg(CWnd* pParentWnd);
    ~CRZWMSTransferMgSubDlg() override;

    void UpdateButtons() override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    // 6 px after the date range; the bar's windows made last, so that the page opens with the
    // list, first in the Tab order, holding the focus.
    void AdjustLayout(ListLayoutPlan& plan) override;
    void OnNew(int code, int id) override;

    // 审核 and 取消审核: the ticked lines in the state the command takes, or the current line
    // whatever its state, each with the login's department.
    void PostVerification(bool verify);
};
