#pragma once
// CRZFleetDispatchMgSubDlg: the page "派车记录", one row per fleet dispatch order, with the
// order's commands: new, invalidate, delete, verify and unverify, the record view, expense entry,
// notes and remark maintenance. The editor opens beside the page, at most three at a time.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CMenu;

class CRZFleetDispatchMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "fleet_dispatch_mg_table";
    static constexpr UINT kContextMenu = 438;

    explicit CRZFleetDispatchMgSubDlg(CWnd* pParentWnd = nullptr);

    void BuildListColumns(CControlItem* list) override;
    void AddQueryType(CAPPParamItem* params) override;
    void OnRightClick(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    // 新建 and F5: the editor on a new order.
    void OnNew(int code, int id) override;
    void ShowContextMenu(int x, int y) override;

    // The row menu as it shows, trimmed by the current row's state and the user's rights; false
    // when it cannot be loaded. Its first sub-menu is tracked.
    bool BuildContextMenu(CMenu& menu);
    // 费用录入: the expense dialog on the current order; nothing without one with a positive id.
    void EnterExpenses();
    // Each row the grid formats is counted: a changed order costs its own row only.
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    [[nodiscard]] long long RowsFormatted() const { return m_rowsFormatted; }

  private:
    long long m_rowsFormatted = 0;
};
