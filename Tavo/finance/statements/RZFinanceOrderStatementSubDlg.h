#pragma once
// CRZFinanceOrderStatementSubDlg: the base of the statement list pages. It opens a page's
// statement editor, closes and reopens statements, hands one to the statement write-off, shows
// the statement menu, enables the commands by the states of the ticked (or current) statements,
// colours the rows by state, creates statements in batches and exports bills by template.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CMenu;

class CRZFinanceOrderStatementSubDlg : public CRZMainClientSubDlg
{
  public:
    // The statement menu's resource id.
    static constexpr UINT kStatementMenu = 449;

    explicit CRZFinanceOrderStatementSubDlg(CWnd* pParentWnd);
    // A statement list described by its def (ListPageDef.h).
    CRZFinanceOrderStatementSubDlg(CWnd* pParentWnd, const ListPageDef& def);
    ~CRZFinanceOrderStatementSubDlg() override;

    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void ShowContextMenu(int x, int y) override;
    void ExportFromServer(const char* kind) override;
    void ExportDetailFromServer() override;

    // 1 a new statement, 0 the main list's current one; the page's own editor.
    virtual void OpenStatementEditor(int /*mode*/) {}

    // The statement menu for the current row at the screen position; nothing without one.
    void ShowStatementMenu(int x, int y);
    // Fills the menu as ShowStatementMenu shows it; false without a current row.
    bool BuildStatementMenu(CMenu& menu);
    // One fee column of the current row closed (true) or reopened, after a question.
    void CloseCurrentRowFee(const char* fee, bool close);
    // Command 1545: one statement per counterpart chosen in the batch dialog.
    void CreateStatementsInBatch();

    // The paths of 结清 and 取消结清 over ticked rows for a statement table; empty when the
    // table has none.
    [[nodiscard]] static CString ClosePathOf(const CString& table, bool close);

    // The rights of closing and reopening on this page (the fee commands check them again).
    CString m_closeRights[2];
    // 结清 and 取消结清 always go through the write-off dialog of the current row, ticked rows or
    // not (the partner statement lists).
    bool m_closeInDialog = false;

  protected:
    // The page id of the tab page that hosts this list (0 when it is not hosted).
    [[nodiscard]] virtual int HostPageId() const;

  private:
    // 结清 (1455) and 取消结清 (1506): the ticked done statements, else (or on a page that closes
    // in the dialog) the write-off dialog for the current one.
    void CloseOrReopen(int command);
    // The statement write-off for the current row in that mode (500 x 450).
    void OpenWriteOff(int mode);
    void OpenApprovals();
    void OpenAccountSets();
    // 作废: only the acting statements that are still waiting.
    void InvalidateWaiting();
    [[nodiscard]] CRZTable* CurrentStatement() const;
};
