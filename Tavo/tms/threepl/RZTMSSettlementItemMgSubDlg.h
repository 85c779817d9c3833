#pragma once
// CRZTMSSettlementItemMgSubDlg (结算): the submitted 3PL orders, settled in the grid: verified
// and unverified, marked settled (已结) and unsettled, sent back to the submitter (驳回),
// exported and imported through Excel. It opens no editor.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSSettlementItemMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "settlement_item_list";

    explicit CRZTMSSettlementItemMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // The caption row is kept but its caption not shown: the tools start at the list's left edge.
    void AdjustLayout(ListLayoutPlan& plan) override;
    void OnListActivate(int code, int listId) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    void RejectFiltered();
    // 已结 and 取消已结 on the acting rows not yet in that state, without a question.
    void CloseSelected();
    void UncloseSelected();

  private:
    void PostClosing(bool close);
};
