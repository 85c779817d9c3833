#pragma once
// CRZMainClientSubDlg: the base of the module list pages. A page's constructor fills the list
// configuration of CMyDialog and its layout places the query bar and the main list; this class
// adds the page bar, the first query, the shared commands, the buttons enabled by the states of
// the ticked rows, row and fee-cell colours, the actions over ticked rows and the modeless
// editors opened from rows.

#include "Tavo/framework/MyDialog.h"
#include "Tavo/framework/RZPaginationSubDlg.h"

#include <array>
#include <initializer_list>
#include <list>
#include <memory>
#include <string>

class CMenu;

class CRZMainClientSubDlg : public CMyDialog
{
  public:
    static constexpr UINT kTemplate = 130;
    // The pop-up template the modeless editors of a page are made from.
    static constexpr UINT kEditorTemplate = 209;
    // A kind keeps at most this many editors open when the opener applies the close-oldest rule.
    static constexpr size_t kMaxOpenEditors = 3;

    // The kinds of modeless editors a page keeps, in the order OnEditorClosed searches them.
    enum EditorKind {
        kTOrderEditors,
        kWaybillEditors,
        kFleetDispatchEditors,
        kTransportOrderEditors,
        kTransferOrderEditors,
        kDrayageOrderEditors,
        kDispatchBillEditors,
        kTransportEditors,
        kLtlDirectEditors,
        kEditorKindCount
    };

    explicit CRZMainClientSubDlg(CWnd* pParentWnd);
    ~CRZMainClientSubDlg() override;

    BOOL OnInitDialog() override;
    // The page bar's rows per page while the bar exists, else the configured rows per request.
    int GetPageSize() override;
    void ShowPageOffset(int offset) override;
    void SetTotalRows(int total) override;
    void SetPageRowCount(int rows) override;
    // Places the page bar along the bottom edge; pages call it last from their own layout.
    void OnLayout() override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnRightClick(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    // WM_USER+4: the editor of that dialog id leaves whichever lists hold it and is deleted once
    // its own handlers have returned.
    void OnEditorClosed(WPARAM dialogId, LPARAM confirmed) override;

    // Pages with a context menu show it here (screen coordinates).
    virtual void ShowContextMenu(int /*x*/, int /*y*/) {}
    virtual int ColorRowByState(CMyListCtrl* grid, int rowId, CRZTable* record);
    // Stretches the item from (x, y) to the right margin and down to the page bar.
    virtual void PlaceQueryItem(CControlItem* item, int x, int y);

    // ---- cell colours by fee state ----
    void ColorFeeCell(const char* feeName, BOOL closed, int column, CRZTable* record, COLORREF background,
                      CMyListCtrl* grid, int rowId, BOOL keepDefault);
    // As ColorFeeCell without the keep-default step, the closed state from the flag alone.
    void ColorFeeCellByFlag(const char* feeName, BOOL closed, int column, CRZTable* record,
                            COLORREF background, CMyListCtrl* grid, int rowId);
    // The field as a fixed-point amount with the session's fee decimals.
    [[nodiscard]] INT64 GetMoneyValue(CRZTable* record, const char* fieldName) const;

    // ---- actions over the ticked rows (or the current row) ----
    // Posts the rows whose state field is exactly the required state, after the question.
    void RunBatchAction(const char* requiredState, const char* apiPath, const char* actionName);
    // Posts the rows that meet every condition (children: field name = value; type "id"
    // compares whole numbers, a child "op" ">" asks for greater) with the extra fields copied
    // into each item; a non-empty question (one %d) is asked first.
    void PostRowsMatching(const char* apiPath, const CAPPParamItem* conditions, const CAPPParamItem* extra,
                          const char* question);
    // Takes each non-zero command out of the menu.
    static void RemoveMenuItems(CMenu* menu, UINT id1, UINT id2, UINT id3);

    // ---- approval and completion workflow (no question; the server decides the states) ----
    virtual void DoneSelected(CString& text);
    virtual void UndoneSelected();
    // Submit, approve and reject ask for a remark first.
    virtual void SubmitSelected(CString& text);
    virtual void UnsubmitSelected(CString& text);
    virtual void ApproveSelected(CString& text);
    virtual void RejectSelected(CString& text);
    virtual void UnapproveSelected();
    // The SMS page's templates back to the service's defaults, after a question.
    virtual int ResetSmsTemplate(int code, int id);
    // The approver settings of the page's approval type, modal.
    void SetApprovers();
    // The current row to the reopen path, whatever its state.
    void UncloseCurrent();
    // Statements, warehouse and customer bills go by their state field, other tables by
    // "is_verified"; with nothing ticked the current row goes whatever its state.
    void VerifySelected(CString& text);
    void UnverifySelected();

    // ---- fee closing ----
    // One fee column closed (after a remark prompt) or reopened (after a question) on the
    // ticked rows not yet in that state, or on the current row.
    void CloseFeeColumn(const char* fee, bool close);
    // Whole documents closed or reopened after a question (commands 1455 and 1506).
    void CloseSelected();
    void UncloseSelected();
    // The current row closed with a date and a remark, without a question.
    void CloseCurrentWithDate(const CString& date, const CString& remark);
    [[nodiscard]] static bool IsFeeClosed(const CRZTable* record, const char* fee);
    // Not closed and not zero at the session's fee decimals.
    [[nodiscard]] bool IsFeeClosable(const CRZTable* record, const char* fee) const;
    // Names the write-off, close and reopen items of a row menu after the fee and enables,
    // greys or removes them by the fee's state (ids of 0: items the menu does not have).
    void SetupCloseMenu(const CString& table, CMenu* menu, UINT verifyId, UINT closeId, UINT uncloseId,
                        const CRZTable* record, const char* fee, bool locked);
    // The write-off dialog for one fee of the row, modal.
    void OpenVerificationDlg(const CRZTable* record, const char* fee);

    // ---- modeless editors opened from rows ----
    // Mode 1 a new fleet dispatch order, any other mode the main list's current row.
    void OpenFleetDispatchDlg(int mode);
    [[nodiscard]] const std::list<CMyDialog*>& GetEditors(EditorKind kind) const { return m_editors[kind]; }

    int m_queryCaptionSpacing = 6;
    int m_queryItemHeight = 40;
    int m_pageBarHeight = 32;
    BYTE m_autoQuery = 1;
    CRZPaginationSubDlg m_pageBar;

  protected:
    // The editor of the kind that shows the record of that positive id; null for other ids.
    [[nodiscard]] CMyDialog* FindEditorOfRecord(EditorKind kind, const CString& id) const;
    // Appends the editor to its list and shows its window beside the page; with closeOldest, a
    // fourth editor of the kind makes the oldest close through its own close path.
    void ShowModelessEditor(EditorKind kind, std::unique_ptr<CMyDialog> editor, bool closeOldest);
    // Takes the editor out of its list and deletes it once its own handlers have returned.
    void RetireEditor(EditorKind kind, CMyDialog* editor);
    // True when the editor holds input the user has not saved.
    [[nodiscard]] static bool HasUnsavedInput(CMyDialog* editor);
    // Brings an editor back to the front.
    static void RaiseEditor(CMyDialog* editor);

  private:
    void QueryServiceAccount();
    void OpenDataMigration();
    // True when the path is configured and the main list has a grid window.
    [[nodiscard]] bool HasActionTarget(int pathIndex) const;
    // The remark prompt of submit, approve and reject; false when it is not confirmed.
    bool AskRemark(const char* title, std::string& remark);
    // Ticked rows in an accepted state (the current row: in one, or in any with anyCurrent),
    // each item "id", the remark child when the remark is not empty, "department_id".
    void PostRowsInWorkflowStates(int pathIndex, std::initializer_list<const char*> accepted, bool anyCurrent,
                                  const char* remarkName, const std::string& remark);
    // The column of the main list's layout that names the fee; null without one.
    [[nodiscard]] const CControlItem* FindFeeColumn(const char* fee) const;
    void PostDocumentClosing(bool close);
    [[nodiscard]] bool VerifiesByState() const;
    void PostVerification(int pathIndex, bool verify);

    // The colour of each grid column, worked out once per set of columns (Colors.cpp).
    struct ColumnPaintPlan;
    struct PaintPlanDeleter {
        void operator()(ColumnPaintPlan* plan) const;
    };
    ColumnPaintPlan& PaintPlanFor(CMyListCtrl* grid);
    std::unique_ptr<ColumnPaintPlan, PaintPlanDeleter> m_paintPlan;

    std::array<std::list<CMyDialog*>, kEditorKindCount> m_editors;
};
