#pragma once
// CRZMainClientSubDlg: the base of the module list pages. A page's constructor fills the list
// configuration of CMyDialog and its layout places the query bar and the main list; this class
// adds the page bar, the first query, the shared commands, the buttons enabled by the states of
// the ticked rows, row and fee-cell colours, the actions over ticked rows and the modeless
// editors opened from rows.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/RZPaginationSubDlg.h"

#include <array>
#include <initializer_list>
#include <list>
#include <memory>
#include <string>

class CMenu;
struct DialogOpenArgs;
struct ListLayoutPlan;
struct ListPageDef;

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
    // A page described by its def (ListPageDef.h), which the page keeps for its lifetime.
    CRZMainClientSubDlg(CWnd* pParentWnd, const ListPageDef& def);
    ~CRZMainClientSubDlg() override;

    // The page's def; null for a page that configures itself.
    [[nodiscard]] const ListPageDef* Def() const { return m_def; }

    BOOL OnInitDialog() override;
    // The page bar's rows per page while the bar exists, else the configured rows per request.
    int GetPageSize() override;
    void ShowPageOffset(int offset) override;
    void SetTotalRows(int total) override;
    void ChangeTotalRows(int delta) override;
    void SetPageRowCount(int rows) override;
    // Places the page bar along the bottom edge; pages call it last from their own layout.
    void OnLayout() override;
    void OnQueryRowLaid() override;
    void UpdateButtons() override;
    // The def's columns of its layout, in the def's order.
    void BuildListColumns(CControlItem* list) override;
    // The def's copyable columns, and its text columns on the main list, once the columns are made.
    void SetupEditableColumns(CControlItem* list) override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void OnRightClick(int code, int listId) override;
    // A click on a greyed row tool of the def says why it cannot run now.
    void OnClickOnFace(POINT screen) override;
    int OnCommandId(int code, int id) override;
    // WM_USER+4: the editor of that dialog id leaves whichever lists hold it and is deleted once
    // its own handlers have returned.
    void OnEditorClosed(WPARAM dialogId, LPARAM confirmed) override;

    // Pages with a context menu show it here (screen coordinates).
    virtual void ShowContextMenu(int /*x*/, int /*y*/) {}
    virtual int ColorRowByState(CMyListCtrl* grid, int rowId, CRZTable* record);
    // A measure of the def's layout only this page takes, changed before anything is placed.
    virtual void AdjustLayout(ListLayoutPlan& /*plan*/) {}
    // What only this page moves once its def's layout stands.
    virtual void AdjustPlacedLayout(const ListLayoutPlan& /*plan*/) {}
    // Flags only this page's main list takes, set as the list is made, before its window reads them.
    virtual void MarkMainList(CControlItem& /*list*/) {}
    // Stretches the item from (x, y) to the right margin and down to the page bar.
    virtual void PlaceQueryItem(CControlItem* item, int x, int y);
    // The page's grid item of that name, made on first use (columns of the layout uiTable, rows of
    // tableName, the caption, the flags added, its window and row store) and placed at (x, y) as
    // a query item is; its columns take the page's alignment, or with layoutAlignment their
    // layout's.
    CControlItem* PlaceListItem(const CString& name, const CString& uiTable, const CString& tableName,
                                const CString& caption, UINT flags, int x, int y,
                                bool layoutAlignment = false);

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
    // Rows are opened and sent by positive ids only (decimal digits, at least 1).
    [[nodiscard]] static bool IsPositiveId(const CString& id);
    [[nodiscard]] const std::list<CMyDialog*>& GetEditors(EditorKind kind) const { return m_editors[kind]; }
    // Mode 1 a new waybill, 20 a supplement waybill, any other mode the waybill of that id or,
    // without a positive id, of the current row. Ids and the site that are not positive are
    // left out.
    void OpenShippingOrderDlg(int mode, const CString& waybillId, const CString& departmentId,
                              const CString& siteId);
    // The other editors of a document by its transport type and id; an open editor of the same
    // saved document is replaced (or brought back while it holds unsaved input).
    void OpenDrayageOrderDlg(const CString& transportType, const CString& orderId);
    void OpenTransferOrderDlg(const CString& transportType, const CString& orderId);
    void OpenTransportOrderDlg(const CString& transportType, const CString& orderId);

    // ---- documents opened from a double-clicked cell (modal) ----
    // The column's own document; everything else goes to the framework's hook.
    void OpenRow(WPARAM cell, LPARAM listId) override;
    // The statement editors: mode 1 a new statement, else the statement of that id.
    void OpenDistributionStatementDlg(int mode, const CString& statementId);
    void OpenDrayageStatementDlg(int mode, const CString& statementId);
    void OpenDrayageV1StatementDlg(int mode, const CString& statementId);
    void OpenShippingOrderStatementDlg(int mode, const CString& statementId);
    void OpenTransferStatementDlg(int mode, const CString& statementId);
    void OpenTransportStatementDlg(int mode, const CString& statementId);
    // The other costs of the current row's waybill.
    void OpenOtherCostList();
    // A new note (command 1446) and the notes (1447) of the current waybill or dispatch row.
    void AddOrderNote(int mode);
    void ShowOrderNotes();

    // ---- record editors of the pages (modal): mode 1 new, any other mode the current row ----
    void OpenDriverCertifyDlg(int mode);
    void OpenHandoverDlg(int mode);
    void OpenRouteLineDlg(int mode);
    void OpenVehicleInfoDlg(int mode);
    void OpenChargeDlg(int mode);
    void OpenGoodsInfoDlg(int mode);
    void OpenQuotationDlg(int mode);
    void OpenRateDlg(int mode);
    void OpenRentRenewDlg(int mode);
    void OpenRentWarehouseDlg(int mode, int rent = 0);
    void OpenUnpackDlg(int mode);
    void OpenApprovalRequestDlg(int mode, const CString& kind);
    // The expense editor; a new expense asks for its type first.
    void NewExpense(int mode);

    // ---- orders for a customer, supplier and warehouse chosen first (modal) ----
    // Order type "in", "out" or "sort"; the WMS and bill types go only with a new order.
    void OpenWmsOrderDlg(int mode, const CString& orderType, const CString& wmsType, const CString& billType);
    // Order type "purchase" or "sales".
    void OpenPssOrderDlg(int mode, const CString& orderType);

    // ---- query-bar items of the pages ----
    // The "warehouse_id" combo of the query bar, made once and placed; the next free x. The
    // last flag is not read.
    int AddWarehouseCombo(int x, int y, int captionWidth, int valueWidth, int height, BOOL required,
                          BOOL unused = FALSE);
    // The "show_select_only" box, as wide as its caption needs; the next free x.
    int AddShowSelectedOnlyCheck(int x, int y);
    // The freight of the ticked waybills (else the current one) worked out again by the service.
    void RecalcFreight();
    // Mode 1 a new transport (leg kind "m", "p", "d", "pbox" or "dbox"), any other mode the
    // transport of the current row.
    void OpenTransportDlg(int mode, const char* legKind);

    int m_queryCaptionSpacing = 6;
    int m_queryItemHeight = 40;
    int m_pageBarHeight = 32;
    BYTE m_autoQuery = 1;
    CRZPaginationSubDlg m_pageBar;

  protected:
    // A page opened in another form of its def (the same table, paths and lists) takes that
    // def before its window is made.
    void UseDefForm(const ListPageDef& def) { m_def = &def; }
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
    // Before an open editor is replaced: true (and the editor is brought back) when it holds
    // unsaved input and the user chose to keep it; false when it may go.
    bool KeepsUnsavedEditor(CMyDialog* editor);
    // A record editor opened modally by class name at the size given: for mode 1 a new record,
    // else the main list's current row by its positive id (nothing opens without one).
    void OpenPlainEditor(const char* className, int mode, CSize size);

  private:
    const ListPageDef* m_def = nullptr;

    // The base's rules over the acting rows' states.
    void UpdateButtonsByRowStates();
    // The editor of the kind that shows the waybill or document of that positive id, read
    // from its form (waybills) or its record.
    [[nodiscard]] CMyDialog* FindEditorByFormId(EditorKind kind, const CString& id) const;
    // What every modeless document editor gets from the page before it is shown.
    void PrepareDocumentEditor(CMyDialog& editor) const;
    // Replaces the editor of the same saved document (one with unsaved input the user keeps is
    // brought back instead: false, and nothing opens).
    bool MakeRoomForDocument(EditorKind kind, const CString& id, bool byFormId);
    void OpenDocumentEditor(EditorKind kind, const char* className, CSize size, const CString& transportType,
                            const CString& orderId, bool closeOldest);
    // The by-number path of the journal, WMS order and verification pages.
    void OpenDocumentByNumber(const CRZTable& row, bool waybillNumber, WPARAM cell, LPARAM listId);
    void OpenStatementDlg(const char* className, int mode, const CString& statementId, int width, int height);
    // Row-activation column cases of OpenRow; false when the hook is to run.
    bool OpenOrderOfDamage(const CRZTable& row);
    bool OpenStatementOfRow(const CRZTable& row);
    // The note table and the document a note of the row belongs to; false on other pages.
    bool SetNoteTarget(const CRZTable& row, DialogOpenArgs& args) const;
    // A picker run modally at its size; true when it closed with OK, its record in chosen.
    bool PickRecord(const char* className, int width, int height, CRZTable& chosen);
    // The current row of the main list; null without a list name, list item or current row.
    [[nodiscard]] CRZTable* CurrentListRow() const;
    // The customer of a new order: the login's own, else one picked; false when none is.
    bool ChooseCustomer(CString& name, CString& id, CString* palletLimit, CString* palletStock);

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
