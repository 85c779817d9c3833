#pragma once
// CRZWMSOrderListSubDlg: the base of the grid pages a warehouse order editor shows in its sheet
// (goods list, goods items, related T orders, and the fee grids). It holds one list of the
// order's lines and gives every such page: the link to the editor and its order, switching
// editing, the order totals written back into the editor's form, the button rule, the row
// display, the recomputation of a line after an edit, the row commands, and the delayed
// location and stock-in searches of a typed line.

#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/wms/orders/WmsEditChain.h"

#include <map>
#include <memory>
#include <string>

class CRZWMSOrderDlg;
class CRZTableContainer;

class CRZWMSOrderListSubDlg : public CMyOrderDlg
{
  public:
    // The template grid pages are made from.
    static constexpr UINT kTemplate = 130;
    // A grid holds at most this many rows; an unpaged reply beyond it is cut there.
    static constexpr int kRowCap = 4000;

    explicit CRZWMSOrderListSubDlg(CWnd* pParentWnd);
    ~CRZWMSOrderListSubDlg() override;

    BOOL OnInitDialog() override;

    // ---- binding to the editor's order ----
    // Keeps the editor's order as the page's parent record (and its fields in the page's own).
    void SetParentRecord(const CRZTable& record) override;
    // No order: the page's own record loses its values.
    void ClearParentRecord();
    // The order into the page's copy of the order form and its own record; then the buttons.
    void LoadParentRecord() override;
    // The page's own list query done: its rows are in, and the editor hears of it.
    void OnQueryFinished(int code, const char* tag) override;
    // The lines went to the service with the order: none is the user's work in hand any more, so
    // the re-read that follows shows them as stored, each once.
    void ForgetSavedLines();
    // A full chunk of the page's own list that reaches the framework's row cap ends the load
    // there as a short chunk would; the page says so once and its editor hears of it.
    void OnQueryReply(CAPPParamItem* reply) override;
    // The last load of the page's own list stopped at the row cap: rows may be missing.
    [[nodiscard]] bool IsAtRowCap() const { return rowCapReached; }
    // A delete in the page's list done: the column totals again, and the editor's goods items.
    void OnDeleteFinished(int code, const char* tag) override;
    // Buttons by the order's state, the editing flags, the selection and the charge rights;
    // then the editor's own buttons.
    void UpdateButtons() override;
    // The list's column totals into the editor's form fields of the same names.
    virtual void UpdateListTotals();
    // Pieces, weight, gross weight and volume of the rows into the editor's order totals,
    // exactly, in the order's units.
    void UpdateOrderTotals();
    // Switches the main list's editing; a done order's columns are set up again first.
    virtual void SetEditable(BOOL editable);
    // 1 when the rows may be saved; otherwise text names the rows that may not.
    virtual int ValidateRows(CString& text);
    // The print preview of the print type with the template.
    virtual void PrintOrder(const CString& printType, const CString& templateId);
    // Without a template the page prints its editor's built-in note of the type.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    // The order form of a temporary editor of the order's kind becomes the page's own, window-
    // less, under the form's name as the page's table name, filled from the order. Nothing
    // without an order, for a sorting order, or when the editor builds no form.
    void AdoptOrderForm();
    // A subclass rebuilds its columns for a finished order made editable; nothing here.
    virtual void SetupColumns(CControlItem* /*list*/) {}
    // ---- end of binding ----

    // ---- rows ----
    [[nodiscard]] CRZTableContainer* GetRowsContainer();
    // The first row record whose "id" is the text; null without one.
    [[nodiscard]] CRZTable* FindRowById(const CString& id);
    // A copy of the record as a new row of the main list.
    void AddRowFromRecord(const CRZTable& record);
    // Rows without a record or whose "id" reads as 0 (an empty one counts).
    [[nodiscard]] static int CountUnsavedRows(CMyListCtrl* grid);
    // Rows whose "wms_sales_order_goods_list_id" reads as the id.
    [[nodiscard]] int CountRowsForSalesLine(INT64 id);
    // The editable flag or the edit-mode flag is set.
    [[nodiscard]] bool IsGridEditable() const { return m_editNew != 0 || m_editModify != 0; }
    // The order's state as the buttons see it: "invalid", "verified" or the state field.
    [[nodiscard]] CString GetOrderState() const;
    // ---- end of rows ----

    // ---- row display ----
    // Derived texts of a reply row: the quantity description, the number from the trace code,
    // the input weight, the units of the order (when the settings say so) and the number-with-
    // unit texts.
    void FormatRecord(CAPPParamItem* row) override;
    // Fixed colours of the cells by their column.
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // The row's "descr" cell from the quantity (scaled by 10^6).
    void SetRowDescr(CMyListCtrl* grid, int rowId, INT64 quantity, const CRZTable* record);
    // ---- end of row display ----

    // ---- edits and their reactions ----
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    // The generations of the recomputation chains the main list's edits set off.
    [[nodiscard]] const CWmsEditChain& EditChain() const { return editChain; }
    // The rest of the line, the order's totals and the fee lines after a committed cell edit.
    virtual void OnQuantityEdited(int rowId, int column, CControlItem* list);
    // The grid's own lookups by tag; every other reply goes to the base.
    void OnQueryData(CAPPParamItem* reply) override;
    void OnLookupData(CAPPParamItem* reply) override;
    // The stock-in orders found for the row the search was sent for, in its two combos.
    void FillInOrderCombos(CAPPParamItem* items);
    // The locations found for the row the search was sent for, in its open location combo.
    void FillLocationCombo(CAPPParamItem* items);
    // Empties the list's location combo editor.
    void ClearLocationCombo(CControlItem* list);
    // ---- end of edits ----

    // ---- commands ----
    int OnCommandId(int code, int id) override;
    // A new last row copying the current one (its unsaved cells too) without its identity,
    // quantities, location, weights, volumes and trace code.
    void CopyCurrentRow();
    // Stock lines picked in the stock picker become the first rows.
    void PickStockForOut(bool fromCurrentRow);
    // One blank line for a purchase or sales order; the new row's record or null.
    CRZTable* AddBlankRow(CControlItem* list, const CRZTable* templateRecord);
    // ---- end of commands ----

    // The editor that shows the page; not owned.
    CRZWMSOrderDlg* parentDialog = nullptr;
    // The editor's order; not owned.
    const CRZTable* parentRecord = nullptr;
    // The page's own rows have arrived.
    int rowsLoaded = 0;
    // Per grid row: the stock-in orders the last stock-in search found for it.
    std::map<int, std::unique_ptr<CRZTableContainer>> rowInOrderLists;
    // Searches due on the next tick of timer 10.
    int locationSearchPending = 0;
    int inOrderSearchPending = 0;
    // A search waits while a print reads another list, and the second goes a tick after the first.
    [[nodiscard]] bool LookupDue() const override
    {
        return CMyOrderDlg::LookupDue() || locationSearchPending != 0 || inOrderSearchPending != 0;
    }
    // The rows the searches in flight were sent for: a reply is dropped when the selection has
    // moved since.
    int locationSearchRow = 0;
    int inOrderSearchRow = 0;

  protected:
    // The goods list's own name while a print reads another list under the main list's name;
    // empty otherwise.
    CString printedListRealName;
    // The name of the page's own list, also while a print has swapped it.
    [[nodiscard]] const CString& OwnListName() const
    {
        return printedListRealName.IsEmpty() ? m_mainListName : printedListRealName;
    }
    // The main list item and its grid; null when either is missing.
    [[nodiscard]] CControlItem* MainList() const;
    // The main list's rows, collected under their table's name, moved into the request and
    // numbered "iseq" from 1. The line (from 1) of the first row whose quantity field is not
    // above 0 stops the numbering and is returned; 0 when every row has a quantity (or nothing
    // was collected).
    int CollectNumberedRows(CAPPParamItem& request, const char* rowsName, const char* quantityField);
    [[nodiscard]] CMyListCtrl* MainGrid() const;
    // The current record of the main list; null without one.
    [[nodiscard]] CRZTable* CurrentRecord() const;
    // Delete of the current row: on the server when saved, else at once.
    void DeleteCurrentRow();
    // Pick (1546) and unpick (1538) of the current saved row.
    void PickCurrentRow(bool pick);
    // The empty location cells of the rows from one entered location.
    void FillEmptyLocations();
    // Removes the row from the grid, then unlinks and frees its record.
    void RemoveRow(CMyListCtrl* grid, int rowId, CRZTable* record);
    // The line refresh after an edit: the order's totals, the row's colours.
    void RefreshLine(CMyListCtrl* grid, int rowId, CRZTable* record);
    // The order's totals once per turn of the message loop, however many lines changed in it.
    void ScheduleOrderTotals();
    LRESULT OnOrderTotalsDue(WPARAM wParam, LPARAM lParam);
    // Posted to the page itself behind one generation of chained edits.
    static constexpr UINT kEditChainMarkerMessage = WM_USER + 144;
    LRESULT OnEditChainMarker(WPARAM wParam, LPARAM lParam);
    // "数量超出范围！" once for the action.
    void ReportOutOfRange();

    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    // The display settings and unit names are read again for each reply.
    void ResetDisplayCache();
    [[nodiscard]] CString UnitText(const char* optionType, const CString& code);
    void SendLocationSearch();
    void SendInOrderSearch();
    // The column step, the tail step and the money step of OnQuantityEdited.
    void RecalcByColumn(CMyListCtrl* grid, int rowId, CRZTable* record, const CString& name,
                        CControlItem* list);
    void RecalcTail(CMyListCtrl* grid, int rowId, CRZTable* record, const CString& name);
    void RecalcVolumeFromDimensions(CMyListCtrl* grid, int rowId, CRZTable* record, const char* const dims[3],
                                    const char* target, bool lineVolume);
    void RecalcExpiryDate(CMyListCtrl* grid, int rowId, CRZTable* record);
    void RecalcQuantityFromPieces(CMyListCtrl* grid, int rowId, CRZTable* record);
    void RecalcTareOrGross(CMyListCtrl* grid, int rowId, const CString& name);
    // The stock-out location combo's choice, the warehouse choice and the two stock-in combos.
    void OnLocationChosen(CMyListCtrl* grid, int rowId, CRZTable* record, ColumnInfo* column,
                          CControlItem* list);
    void OnInOrderChosen(CMyListCtrl* grid, int rowId, ColumnInfo* column, const char* mirror);

    CWmsEditChain editChain;
    bool orderTotalsDue = false;
    bool rowCapReached = false;
    bool rowCapNoticeShown = false;
    bool displaySettingsRead = false;
    bool inUnitsAsOrder = false;
    bool outUnitsAsOrder = false;
    CString weightUnitType;
    CString volumeUnitType;
    std::map<std::string, CString> unitTexts;
};
