#pragma once
// CRZTMSOfflineShippingOrderMgSubDlg: the list of the waybills entered offline on this machine,
// shown by an offline session in place of the waybill management page. The framework answers
// its queries, invalidations and deletions from the local store; no local waybill id goes to the
// service, so every command that would send one is greyed while the session is offline.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CMenu;

class CRZTMSOfflineShippingOrderMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    explicit CRZTMSOfflineShippingOrderMgSubDlg(CWnd* pParentWnd = nullptr);

    // Counter marks, then marked over ticked over the state's colours.
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnRightClick(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    // The tools an eighth of a caption-row button apart, at least 4 px.
    void AdjustLayout(ListLayoutPlan& plan) override;
    // 开单 and F5: a new waybill in the waybill editor.
    void OnNew(int code, int id) override;

    // Marks (false) or unmarks (true) the current waybill after a question.
    void MarkCurrentOrder(bool unmark);
    // The marked-row colours on a marked record; false when the record is not marked.
    bool ColorMarkedRow(CMyListCtrl* grid, int rowId, const CRZTable* record);
    // The row menu as it shows for the current row; false without one or without the menu.
    bool BuildRowMenu(CMenu& menu);
};
