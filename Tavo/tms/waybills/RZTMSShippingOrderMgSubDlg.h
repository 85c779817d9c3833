#pragma once
// CRZTMSShippingOrderMgSubDlg: the waybill management page (运单管理). It lists the branch's
// waybills with a query bar and a paged grid, announces newly arrived waybills, opens the
// waybill editor and carries the toolbar, the batch operations over the ticked waybills, the
// row context menu, the button states and the batch printing.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/framework/lists/captionrow/ButtonRowFit.h"
#include "Tavo/tms/waybills/WaybillRowMenu.h"

#include <memory>
#include <vector>

class CMenu;

class CRZTMSShippingOrderMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    // The blink timer of the new-waybill label: it runs only while there is a notice to blink.
    static constexpr UINT_PTR kNoticeTimer = 2022;
    static constexpr UINT kNoticePeriod = 500;
    // Menu resources: the row menu ("S_ORDER") and the batch drop-down ("batch_print").
    static constexpr UINT kRowMenu = kWaybillRowMenu;
    static constexpr UINT kBatchMenu = 496;
    // The main list: also the tag of the list query and of every batch post.
    static constexpr const char* kMainList = "shipping_order_mg_table";

    explicit CRZTMSShippingOrderMgSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZTMSShippingOrderMgSubDlg() override;

    BOOL OnInitDialog() override;
    // The def's layout, then the new-waybill notice, the toolbar and the Excel buttons.
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    void AddQueryType(CAPPParamItem* params) override;
    void OnDataEvent(const CString& eventName, int code, CAPPParamItem* params) override;
    void OnRecordChanged(const CString& eventName, CAPPParamItem* row) override;
    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;
    void OnRecordInvalidated(const CString& eventName, CAPPParamItem* row) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    // A row the service sent again (an event's re-read, a batch reply) found through the id
    // index of the main list; other rows as the dialog base takes them.
    void ApplyRowToList(CControlItem* list, CAPPParamItem* row) override;
    // Ticking every row only lays the ticked colours over the rows that are not marked.
    void OnListCheckAll(WPARAM listId, LPARAM lParam) override;
    int OnCommandId(int code, int id) override;
    void OnNew(int code, int id) override;
    void SetupEditableColumns(CControlItem* list) override;
    void ShowContextMenu(int x, int y) override;

    // The toolbar above the grid: the def's rows the user may use (rights, account, session and
    // business options), fitted to the list's width.
    void BuildToolbar(CControlItem* list);
    void PlaceToolbar(CControlItem* list, int x, int top, int height, int gap,
                      std::vector<RowButton>& buttons);
    // The row menu as it shows for the current row, user and page; false when it cannot be
    // loaded. The pop-up to track is the menu's first sub-menu.
    bool BuildContextMenu(CMenu& menu);
    // True for a row-menu command the menu would not offer now (gone or greyed): from a key or a
    // post it is refused as the menu refuses it.
    [[nodiscard]] bool RowMenuRefuses(int id) const;
    // The "批量操作" drop-down as it shows; false when it cannot be loaded.
    bool BuildBatchMenu(CMenu& menu);
    // The print commands (33190 to 33193, 33197, 33276); others do nothing.
    void PrintChecked(int command);

    // ---- batch operations over the ticked waybills (or the current one) ----
    void MarkCurrent(bool mark);
    void AssignFleet();
    void UnassignFleet();
    void ChangeConsignorName();
    // 1367 (state) and 1369 (warehouse): a constant picked, then the ticked rows.
    void SetCheckedConstant(int command);
    void ClearInterfaceErrors();
    void PrintBlankDocument();
    void ChooseEWaybillFolder();

    // The batch print window; null until the first print command.
    [[nodiscard]] CMyDialog* GetBatchPrintDlg() const { return m_batchPrint.get(); }

  protected:
    // A page on the waybills that lays itself out and makes its own toolbar (the distribution
    // centre's stock pages), described by StockPageDef().
    CRZTMSShippingOrderMgSubDlg(CWnd* pParentWnd, const ListPageDef& def);
    // The waybill page's def for such a page: its table, paths and events, nothing of its layout
    // or toolbar.
    [[nodiscard]] static const ListPageDef& StockPageDef();

    DECLARE_MESSAGE_MAP()
    void OnTimer(UINT_PTR nIDEvent);
    void OnAddIncrease();
    void OnAddDecrease();
    void OnShowFeeChanges();

  private:
    // The grid's current waybill record; null without one.
    [[nodiscard]] CRZTable* CurrentWaybill() const;
    // A modal dialog of the page at its size, for the current row's waybill.
    void OpenRowDialog(const char* className, int width, int height, bool fitted, bool newRecord, int mode,
                       std::initializer_list<std::pair<const char*, const char*>> rowFields);
    // A modal dialog of the page that needs no row, at its size fitted to the screen.
    void OpenFittedDialog(const char* className, int width, int height);
    // Forgets the rows the button counts hold (a new first page replaces the grid).
    void ResetRowCounts();
    // A test of a row's record for one of the button counts, given the page's state field.
    using RowTest = bool (*)(const CRZTable&, const CString&);
    static bool IsInvalidatableRecord(const CRZTable& record, const CString& stateField);
    static bool IsInvalidRecord(const CRZTable& record, const CString& stateField);
    // True while a noted row is still shown and its record still passes the test; rows that
    // no longer count leave the list as they are met.
    bool AnyShown(std::vector<int>& rows, RowTest passes) const;
    // A list grown well past the grid's rows (rows formatted again) keeps the rows that count,
    // once each.
    void ThinRows(std::vector<int>& rows, RowTest passes);
    [[nodiscard]] bool Counts(const CMyListCtrl& grid, int rowId, RowTest passes) const;

    // Starts the notice's blink where the page shows the notice and new waybills are noted.
    void ArmNoticeTimer();

    std::unique_ptr<CMyDialog> m_batchPrint;
    bool m_noticeTimerRunning = false;
    // Whether this page's notice label shows 新订单 now; the next tick turns it over.
    bool m_noticeShown = false;
    // The x after the toolbar's last button.
    int m_toolbarEnd = 0;
    // Rows that 作废 could take as stored, and invalidated rows: noted as the rows are formatted
    // and checked when counted, so neither a fill nor the button states walk the whole grid.
    std::vector<int> m_invalidatableRows;
    std::vector<int> m_invalidRows;
    // Below this length a list is not thinned (the grid's rows when last looked at, twice, and
    // some): each formatted row would otherwise look the grid up twice.
    size_t m_thinningBound = 0;
    // Where the fields FormatRow reads sat in the last record: the rows of a fill hold the same.
    size_t m_markedPlace = 0;
    size_t m_statePlace = 0;
    size_t m_pickupPlace = 0;
    size_t m_invalidPlace = 0;
};
