#pragma once
// CMyListCtrl: the program's data grid. The storage lives in CGridModel; this class paints it
// into back buffers, edits cells in place and reports to its parent with WM_USER messages.

#include "Tavo/controls/MyScrollBar.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WaitingSign.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/GridModel.h"
#include "Tavo/controls/grid/ScrollBarCorner.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiImageList.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CColumnTexts;
class CAPPParamItem;
class CMenu;

inline constexpr UINT ID_COPY_TOTAL = 33173;
inline constexpr UINT ID_VALUE_MENU_FIRST = 5000;
inline constexpr UINT IDR_COPY_MENU = 489;
inline constexpr UINT IDR_VALUE_MENU = 1303;

// A cell in a notification: the row id in the low 32 bits, the column index above them, so
// ids past 65535 stay exact.
inline LPARAM MakeGridCellParam(int columnIndex, int rowId)
{
    return static_cast<LPARAM>((static_cast<UINT64>(static_cast<UINT>(columnIndex)) << 32) |
                               static_cast<UINT>(rowId));
}
inline int GridParamRowId(LPARAM lParam)
{
    return static_cast<int>(static_cast<UINT64>(lParam) & 0xFFFFFFFFu);
}
inline int GridParamColumn(LPARAM lParam)
{
    return static_cast<int>(static_cast<UINT64>(lParam) >> 32);
}

class CMyListCtrl : public CWnd
{
  public:
    CMyListCtrl();
    ~CMyListCtrl() override;

    // Creates the grid as a child window (double clicks on).
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // While the list's query is out: the waiting sign over the rows, in the grid's own paints,
    // and the busy pointer over the grid (MyListCtrlWaitSign.cpp).
    void ShowWaitingSign(CFont* face);
    void EndWaitingSign();

    // The session's font-size setting (0, 1, 2), which enlarges rows; set at login.
    static void SetFontSizeSetting(int setting);
    static int GetFontSizeSetting();
    // How much wider than its design a column is built under the setting.
    [[nodiscard]] static double ColumnScaleForSetting(int setting);
    // The column widths were scaled by the setting when the grid was built, so they scale
    // again when the setting changes (not so for a grid fitted to its window).
    void SetColumnsFollowFontSize(bool follow) { m_columnsFollowFontSize = follow; }

    CGridModel& Model() { return m_model; }
    const CGridModel& Model() const { return m_model; }

    // ---- model ----
    RowInfo* CreateRow(int pos);
    void AddColumnGroup(ColumnGroup* group);
    void LoadConstantValues();

    // ---- insertion ----
    int InsertColumn(int pos, const char* caption, int kindFlags, int headerFlags, int cellFlags);
    int InsertItem(int pos, const char* text);
    // Empty rows put before the visible row at pos (-1: at the end) in one insert, as many
    // InsertItem calls at pos, pos + 1, ... would put them; their ids in their order.
    std::vector<int> InsertItems(int pos, int count);
    void SetEditable(bool on);
    [[nodiscard]] bool IsEditable() const { return m_editable != 0; }

    // ---- row and column operations ----
    void LinkRow(RowInfo* row, int pos);
    int InsertChildItem(int parentId, int = 0, int = 0, int = 0);
    int DeleteItem(int rowId);
    // DeleteItem for many rows at once, in one pass over the list (unknown ids are skipped).
    void DeleteItems(const std::vector<int>& rowIds);
    void DeleteAllItems(int clearServerTotals = 0);
    void DeleteColumn(int index);
    void ClearFilters();
    void UncheckAll();
    void UncheckColumn(int index);
    void ClearCellStates();
    void RefreshValueMaps(int reloadValues);
    BOOL RowPassesFilters(RowInfo* row);
    void SubtractFromTotal(ColumnInfo& column, const RowItem& cell);

    // ---- reading ----
    int GetItemCount() const { return m_model.VisibleCount(); }
    int GetColumnCount() const { return m_model.ColumnCount(); }
    int GetCheckedCount() const;
    int GetSelectedItem() const { return m_selectedRow != nullptr ? m_selectedRow->m_id : 0; }
    int GetRowId(int pos) const;
    int GetRowIndex(int rowId) const;
    CRZTable* GetItemData(int rowId) const;
    CRZTable* GetRowRecord(int pos) const;
    CRZTable* GetItemDataAt(int index) const;
    std::string GetItemKey(int rowId) const;
    // The row holding the record with this positive "id" (shown or not), or 0; no pass over
    // the rows.
    int FindItemByRecordId(long long id);
    // The row holding a record without an id and with this "iseq", or 0.
    int FindUnsavedItemBySeq(int seq);
    RowInfo* FindRow(int rowId) const { return m_model.FindRow(rowId); }
    RowInfo* GetRowAt(int pos) const { return m_model.VisibleRow(pos); }
    CString GetItemText(int rowId, int column);
    CString GetItemTextByName(int rowId, const char* name);
    CString GetItemValue(int rowId, int column) const;
    CString GetItemValueByName(int rowId, const char* name) const;
    int GetCheck(int rowId, int column) const;
    int GetHeaderCheck(int column) const;
    ColumnInfo* GetColumn(int index) const { return m_model.Column(index); }
    ColumnInfo* GetFirstColumn() const;
    ColumnInfo* FindColumnByName(const char* name) const { return m_model.FindColumnByName(name); }
    CString GetColumnName(int index) const;
    std::string GetColumnTotal(const char* name) const;
    int GetSeqColumnIndex() const { return HasSequenceColumn() ? 0 : -1; }
    CFont* GetCellFont() const { return m_cellFont; }
    RowItem* FindCellByName(RowInfo* row, const char* name) const;
    bool IsItemVisible(int pos) const;
    void EnsureVisible(int pos);
    void EditFirstCell();
    // Opens the editor of the row's cell under the column; nothing when that cell has none.
    void EditCellByName(int rowId, const char* name);
    void BuildFilterParams(CAPPParamItem* params) const;

    // ---- writing ----
    void SetBkColor(COLORREF color) { m_bkColor = color; }
    void SetGridColor(COLORREF color) { m_gridColor = color; }
    void SetHeaderTextColor(COLORREF color);
    void SetTotalBkColor(COLORREF color);
    void SetSelBkColor(COLORREF color);
    void SetSelBkColorNoFocus(COLORREF color);
    void SetSelTextColor(COLORREF color);
    void SetSelTextColorNoFocus(COLORREF color);
    void SetHeaderFont(CFont* font);
    void SetCellFont(CFont* font);
    void SetCheckFirstColumn(int flag) { m_checkFirstColumn = flag; }
    void SetResizeCursor(HCURSOR cursor) { m_resizeCursor = cursor; }
    void SetRowHeight(int height);
    void SetHeaderHeight(int height);

    // ---- paging settings of the owner ----
    // The owner dialog's page size, and whether the owner pages this grid (its main list).
    void SetPageSize(int rows) { m_pageSize = rows; }
    [[nodiscard]] int GetPageSize() const { return m_pageSize; }
    void SetPaged(BOOL paged) { m_paged = paged; }
    [[nodiscard]] BOOL IsPaged() const { return m_paged; }
    // ---- end of paging settings ----

    int SetColumnWidth(int column, int width);
    // Widens a shown column that is narrower than its whole caption in the header font.
    void FitColumnToCaption(int column);
    void SetColumnCaption(const CString& name, const CString& caption);
    void SetHeaderCaption(const CString& name, const char* caption);
    void SetColumnFilterText(const CString& name, const CString& text);
    void SetItemText(int rowId, int column, const CString& text, int notify = 0, int deadlineOffset = 0,
                     int cellFlags = 0);
    int SetItemTextByName(int rowId, const char* name, const CString& text, int notify = 0,
                          int deadlineOffset = 0, int cellFlags = 0);
    // A cell the user entered keeps what was entered through a write made while replies are
    // handed out (Tavo/controls/LateFill.h); the page's own write sets it again.
    void SetItemValue(int rowId, int column, const CString& value, int notify = 0);
    void SetItemValueByName(int rowId, const char* name, const CString& value, int notify = 0);
    // No cell holds an entry any more: the rows went to the service, or show another record.
    void ForgetEntries();
    // A write into the cell now would leave it as it is: it holds what the user entered, and
    // replies are being handed out.
    [[nodiscard]] bool KeepsEntryAgainstFill(int rowId, const char* name) const;
    // A reply's refill of the rows is complete: the new lines and the open editor it set aside
    // come back now, below its rows, so that what runs next in the same turn (a save the reply
    // lets go) finds them; otherwise they come once the turn's replies are handled.
    void EndRefill();
    // The row is a line the user added: until the next save a reply's refill keeps it below the
    // rows it brings, as it keeps a line the user typed into.
    void MarkUsersLine(int rowId);
    // The record of a new line a reply's refill took away and the grid made again once the
    // replies were handled (WM_GRID_LINE_KEPT): the row shows it, the caller owns it from now
    // on. Null for another row, or once taken.
    [[nodiscard]] std::unique_ptr<CRZTable> TakeKeptRecord(int rowId);
    void SetCheck(int rowId, int column, int state, int notify = 0);
    int SetChildChecks(RowInfo* row, int column, int state);
    void CheckColumn(int column, int state);
    void SetItemCheckBox(int rowId, int column, int flag);
    void SetItemImage(int rowId, int column, int image);
    void SetItemBkColor(int rowId, int column, COLORREF color);
    void SetItemTextColor(int rowId, int column, COLORREF color);
    void SetRowBkColor(int rowId, COLORREF color);
    void SetRowTextColor(int rowId, COLORREF color);
    bool SetItemData(int rowId, CRZTable* record);
    // After a row's record was loaded anew: the row is found by the record's id as it is now.
    void RefileItemData(int rowId);
    int SetRowRecord(int rowId, CRZTable* record);
    void SetItemKey(int rowId, const std::string& key);
    void SetCellModified(int rowId, int column, int flag);
    int SetCurSel(int pos);

    // ---- batching, numbering and totals ----
    void BeginUpdate();
    void EndUpdate();
    // Room for this many more rows, taken once before a fill of a known length (a reply's rows).
    void ReserveRows(size_t rows) { m_model.ReserveRows(rows); }
    // As EndUpdate, for a batch that only put rows after the last one: when the rows the batch
    // found already filled the screen from its top row, the screen's rows are as they were, so
    // only the header, the scroll bars and the totals are drawn again.
    void EndUpdateOfRowsAdded();
    void SetTotalRows(int count);
    // The server-side total row count of the list's query; 0 until a first page told it.
    [[nodiscard]] int GetTotalRows() const { return m_totalRows; }
    void SetServerTotals(const CAPPParamItem* sum);
    void SetColumnTotal(int column, const char* text);
    void SetColumnServerTotal(int column, const char* text);
    void AdjustColumnTotal(ColumnInfo& column, const CString& newText, const CString& oldText, BOOL repaint);
    void ShowAllRows();
    void RenumberSequence();
    // Rows put in at pos (-1: at the end; and the rows under it) that bring no number of their own show their
    // place in the "seq" column: one more than the row above shows, or, put on top, the number
    // the top row had. An appended row costs one row's work; while updates are batched the rows
    // are numbered once, when the batch ends.
    void NumberPutRows(int pos);
    void RenumberAllRows();
    CString SumColumn(ColumnInfo* column) const;
    void ShowCopyMenu(CPoint screen);
    void OnCopyTotal();

    // ---- sorting, filtering and the value menu ----
    void SortByColumn(ColumnInfo* column);
    void ApplyFilter(UINT editorId);
    void SetRowFilter(COLORREF color);
    void ApplyRowFilter();
    void ShowCheckedOnly(int mode);
    void ShowValueMenu(ColumnInfo* column, CPoint screen);

    // ---- layout and buffers ----
    // Which back buffers a layout copies to the window: all of them, or only those it made anew
    // (what is already on the window stays; the caller copies what it painted itself).
    enum class BuffersShown { All, New };
    void LayoutScrollBars(BuffersShown shown = BuffersShown::All);
    void RebuildBuffers(BuffersShown shown = BuffersShown::All);
    // After the shown rows changed: lays out the scroll bars, then paints the body and totals
    // (the whole view with wholeView) unless new back buffers came out freshly painted.
    void LayoutAndRepaint(bool wholeView);
    // The same at a batch's end: the body's rows are painted by the window's next paint, so
    // however many changes the batch made they are drawn once, when the screen shows them.
    void LayoutAndRepaintLater();
    void OweBody();
    // The body owed to the screen (see LayoutAndRepaintLater) painted now, before its buffer is
    // copied or painted in part.
    void PayOwedBody();
    void PlaceFilterEditor(ColumnInfo* column);
    void PlaceFilterEditors();
    void RepaintRow(RowInfo* row);
    // Paints the body, its columns first widened for the texts in view.
    void BlitToScreen();
    void PaintAndBlitBody();
    // Widens the columns whose painted texts did not fit (up to kFitWidthLimit) and paints
    // again; false when every column kept its width.
    bool FitColumns();
    // Widens the columns whose texts asked for more room (m_fitWidth), without painting; false
    // when every column kept its width.
    bool ApplyFitWidths();
    // Measures the texts of the rows in view as PaintCell would draw them and widens their
    // columns before anything is painted at the old widths; false when none grew.
    bool WidenColumnsForRowsInView();
    // Notes in the cell's column the width a single-line text wider than its box asks for;
    // true when it is wider (it is then drawn ending in an ellipsis).
    bool NoteTextWiderThanBox(CDC* dc, const RowItem& cell, const CString& text, int boxWidth);
    CString CellText(const RowItem& cell, int visiblePos) const;
    // How far a cell's text starts from its cell's left edge: past its tick box or image.
    int TextInset(const RowItem& cell) const;
    void RepaintHeader();
    // Paints the header again unless what it shows is what was last painted.
    void RepaintHeaderIfChanged();
    void RefreshView();
    void ScrollSelectionToTop();
    void ResetHorzScroll();
    RowInfo* CollapseRow(RowInfo* row);
    void DestroyContents();

    // ---- painting ----
    void Redraw();
    void RefreshBody();
    void ScrollUpOneRow() { ScrollOneRow(-1); }
    void ScrollDownOneRow() { ScrollOneRow(1); }
    void MeasureTextHeight();
    // The header as tall as the owner asked, and never lower than a line of its font below the
    // group band: a caption's foot and a group's sub-captions show whole at every font setting.
    void FitHeaderToFont();
    // The height of a line of the font as the grid's DC draws it; 0 without a window or a font.
    int LineHeightOf(CFont* font);
    void FollowFontSizeSetting(int previous);

    // ---- in-place editors ----
    void EndEdit(RowItem* cell);
    RowItem* FindNextEditableCell(RowItem* cell) const;

    // ---- state the owner and the tests read ----
    RowInfo* GetSelectedRow() const { return m_selectedRow; }
    RowInfo* GetTopRow() const { return m_topRow; }
    RowItem* GetEditCell() const { return m_editCell; }
    // The cell param of the cell the open editor changed, 0 while none.
    LPARAM GetTypedCell() const { return m_typedCell; }
    int GetRowHeight() const { return m_rowHeight; }
    int GetHeaderHeight() const { return m_headerHeight; }
    int GetGroupBandHeight() const { return m_groupBandHeight; }
    CFont* GetHeaderFont() const { return m_headerFont; }
    // The column the header shows sorted (its arrow at the caption's right), null before a sort.
    const ColumnInfo* GetSortColumn() const { return m_sortColumn; }
    int GetBodyTop() const;
    int GetBodyHeight() const { return m_bodyHeight; }
    int GetRowsPerPage() const { return m_rowsPerPage; }
    int GetScrollX() const { return m_scrollX; }
    BOOL IsVScrollShown() const { return m_vScrollShown; }
    BOOL IsHScrollShown() const { return m_hScrollShown; }
    // A grid inside a scrolling page hands the wheel turns it cannot scroll by to the page,
    // instead of scrolling sideways.
    void SetWheelToParent(bool on) { m_wheelToParent = on; }
    int GetLoadedRows() const { return m_loadedRows; }
    CRect GetTotalsRect() const { return m_totalsBuffer.rect; }

    // Modes and flags; the form model sets them from the list item.
    int m_style = 0;
    int m_noSelHighlight = 0;
    int m_gridLines = 1;
    int m_flat = 0;
    int m_collectValues = 1;
    int m_keepChecked = 0;
    int m_treeMode = 0;
    int m_showTotals = 0;
    int m_useServerTotals = 0;
    int m_showServerTotals = 0;
    int m_showRowHeader = 0;
    int m_scanCheck = 0;
    int m_zebra = 1;

    // Colours.
    COLORREF m_gridColor = kPaletteSteelBlueGridLine;
    COLORREF m_bkColor = kPaletteGrey247Back;
    COLORREF m_headerBkColor = kPalettePowderBlueHeaderBack;
    COLORREF m_headerTextColor = kPaletteBlackHeaderText;
    COLORREF m_totalBkColor = kPalettePowderBlueTotalBack;
    COLORREF m_totalTextColor = kPaletteListTotalText;
    COLORREF m_serverTotalBkColor = kPaletteListServerTotalBack;
    COLORREF m_serverTotalTextColor = kPaletteListServerTotalText;
    COLORREF m_evenRowColor = kPaletteGrey250ListEvenRow;
    COLORREF m_oddRowColor = kPaletteAliceBlueListOddRow;
    COLORREF m_selBkColor = kPaletteDarkSlateBlueSelectionBack;
    COLORREF m_selBkColorNoFocus = kPaletteDarkSlateBlueUnfocusedSelectionBack;
    COLORREF m_selTextColor = kPaletteSelectionText;
    COLORREF m_selTextColorNoFocus = kPaletteWhiteUnfocusedSelectionText;
    COLORREF m_checkedBkColor = kPaletteDarkSeaGreenListCheckedBack;
    COLORREF m_checkedTextColor = kPaletteText;
    COLORREF m_editTextColor = kPaletteListEditText;
    COLORREF m_alertColor = kPaletteAlertText;
    COLORREF m_filterBoxColor = kPaletteListFilterBox;
    COLORREF m_treeBkColor = kPaletteListTreeBack;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnGridInternal(WPARAM wParam, LPARAM lParam);
    LRESULT OnScrollBarNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnGridCode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

  private:
    struct Buffer {
        CRect rect;
        CDC dc;
        CBitmap bitmap;
        CBitmap* old = nullptr;
        bool Exists() const { return dc.GetSafeHdc() != nullptr; }
        void Release();
        bool Make(CDC* windowDc, const CRect& where);
    };

    // The timer that applies the typed filter a moment after the last key.
    static constexpr UINT_PTR kFilterTimer = 101;
    static constexpr UINT kFilterTickMs = 200;

    bool HasSequenceColumn() const { return (m_style & kFmtNoSequence) == 0; }
    bool HasFilterRow() const { return (m_style & kFmtListFilterRow) != 0; }
    bool Suspended() const { return m_updating > 0; }
    // The end of EndUpdate before anything is drawn: the batch's numbers and row-count totals.
    void FinishBatch();
    // Everything the header's paint draws from, as bytes: two equal keys paint the same header.
    void WriteHeaderKey(std::string& key) const;
    int TopIndex() const;
    int ColumnLeft(const ColumnInfo* column) const { return column->m_rect.left + m_scrollX; }
    int ColumnRight(const ColumnInfo* column) const { return column->m_rect.right + m_scrollX; }
    bool GroupBreakAfter(const ColumnInfo* column) const;
    RowItem* CellOf(int rowId, int column) const;
    // The cell and its row at once: a setter that repaints the row need not find it again from the cell.
    RowItem* CellOf(int rowId, int column, RowInfo*& row) const;
    RowItem* CellOfName(int rowId, const char* name) const;
    void PostParent(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT SendParent(UINT message, WPARAM wParam, LPARAM lParam);
    void PostCode(int code);
    void SetNumberTotals();
    void RenumberSeqColumn(int start);
    void NumberSeqRowsFrom(int pos, int number);
    void RebuildVisibleState(bool byFilter, bool byRowColour);
    void SetTopRowByIndex(int pos);
    void ChangeSelection(RowInfo* row);
    void ToggleExpand(RowInfo* row);
    RowInfo* RowAtPoint(CPoint point) const;
    ColumnInfo* TotalsColumnAt(CPoint point) const;
    void ReleaseCheck(CPoint point);

    // Painting.
    void PaintHeader(CDC* dc);
    // Fills a column's cell in the header or a totals band, from top to bottom, and draws its right
    // border; the cell is shifted past the row header and clipped at its edge. False, with nothing
    // painted, where no part of the column shows.
    bool PaintBandCell(CDC* dc, const ColumnInfo* column, int top, int bottom, COLORREF back, CRect* cell);
    void PaintHeaderCell(CDC* dc, ColumnInfo* column);
    void PaintFilterRow(CDC* dc);
    void PaintBody(CDC* dc);
    // Repaints the rows whose bands meet [y0, y1) of the body, and the area below the last row.
    void PaintBodyBand(CDC* dc, int y0, int y1);
    // Moves the body by whole rows with one block transfer and paints only what came into view.
    void ScrollBody(int rows);
    // Moves the drawn boxes of the rows shown from firstShown on by dy (their copy moved so).
    void MoveDrawnBoxes(int firstShown, int dy);
    // Moves the top row to the previous (-1) or next (1) shown row, when there is one.
    void ScrollOneRow(int direction);
    // Opens the copy menu for the totals column under the point, when there is one.
    void CopyMenuAt(CPoint point);
    // The pop-up of a menu resource, or an empty pop-up made in its place.
    CMenu* LoadPopup(CMenu& menu, UINT resourceId);
    void PaintEmptyArea(CDC* dc);
    void PaintRow(CDC* dc, RowInfo* row);
    void PaintCell(CDC* dc, BOOL selected, BOOL focus, RowItem* cell);
    // Where one body cell stands, shared by the parts that paint it.
    struct CellPlace;
    // The tree's indent before the first cell of a row, with its expand mark; narrows the cell.
    void PaintTreeIndent(CDC* dc, RowInfo* row, CellPlace& place);
    void PaintCellBack(CDC* dc, const CellPlace& place, RowItem* cell, BOOL selected, BOOL focus);
    // The check box or image at the cell's start; returns the box left for the text.
    CRect PaintCellLead(CDC* dc, const CellPlace& place, RowItem* cell, bool hasText);
    // The white box of an editable cell or the red frame of an overdue one; true for the box.
    bool PaintCellBand(CDC* dc, const CellPlace& place, RowItem* cell);
    void PaintCellText(CDC* dc, RowItem* cell, const CString& text, CRect box, COLORREF color);
    void PaintPercentBar(CDC* dc, const CRect& box, const CRect& cellRect, RowItem* cell);
    void PaintTotals(CDC* dc, bool server);
    void PaintTotalsCell(CDC* dc, ColumnInfo* column, bool server, int height);
    void DrawImage(CDC* dc, int index, int x, int y);
    void DrawLine(CDC* dc, int x, int y, int cx, int cy, COLORREF color);
    COLORREF ZebraColor(int visiblePos) const;
    void Blit(Buffer& buffer, int y = 0, int height = -1);
    // Draws the waiting sign, while it shows, over the body as it stands on the window.
    void PaintWaitingSign(CDC* dc);
    [[nodiscard]] CRect WaitingSignArea() const;
    void BlitTotals();
    void RepaintTotalsCell(ColumnInfo* column);
    const std::string& ShownTotal(const ColumnInfo* column) const;

    // Editors.
    void PlaceEditor(BOOL fill);
    // Loads the cell into its column's editor by the editor's kind.
    void FillEditor(RowItem* cell);
    // The text of the cell's editor by its kind, when the editor is open on a cell; false
    // (text untouched) when it is closed.
    bool ReadOpenEditor(const RowItem* cell, CString& text) const;
    void HideEditor();
    // A cell is being edited in an editor window that exists.
    bool IsEditorOpen() const;
    RowItem* FirstEditableCell(RowInfo* row) const;
    void MoveEditorTo(RowItem* cell);
    void CommitEditor(UINT code, UINT editorId);
    BOOL HandleEditorKey(MSG* pMsg);
    BOOL HandleFilterKey(MSG* pMsg, ColumnInfo* column);
    void OnFilterChange(ColumnInfo* column);
    ColumnInfo* FilterColumnOfId(UINT id) const;
    ColumnInfo* FilterColumnOfWindow(HWND hwnd) const;
    CString FilterEditorText(const ColumnInfo* column) const;
    // ---- cell writes shared by the per-cell setters and CGridRowAppender ----
    friend class CGridRowAppender;
    // The column's filter editor hides rows whose text lacks its text.
    bool FiltersByText(const ColumnInfo* column) const;
    // The column's texts feed its value menu.
    bool CollectsValues(const ColumnInfo* column) const;
    // Hides a row its filter text rejects, taking its amounts out of the totals.
    void HideFilteredRow(RowInfo* row);
    // A write that would replace the user's entry in the cell while replies are handed out is
    // left out (true); the page's own write that changes the cell clears the entry.
    static bool KeepsEntry(RowItem& cell, bool changes);
    // A cell the user entered in a keyed row that a reply's refill took away: it goes back into
    // the row of that key the fill brings (Tavo/controls/LateFill.h).
    struct KeptEntry {
        std::string rowKey;
        int column = 0;
        CString text;
        CString value;
    };
    // While replies are handled: keeps the entered cells of the keyed rows about to go.
    void KeepEntries(const std::vector<RowInfo*>& rows);
    // While replies are handled: the kept cells go back into the rows of their keys, as entered.
    void RestoreKeptEntries();
    // A row the user is making that the service does not know yet: no key, not made by a reply,
    // and added by the user or holding a cell the user entered since the last save. A reply's
    // refill keeps it as it stands.
    bool IsNewLineInWork(const RowInfo* row) const;
    // While replies are handled: the new line about to go is kept to be made again.
    void KeepNewLine(RowInfo& row);
    // While replies are handled: what the open editor shows goes into its cell, and the editor
    // waits, open, for the row it was in to come back (by its key, or kept as a new line).
    void KeepOpenEditor();
    // Once the turn's replies are handled: the kept new lines go below the rows the fill
    // brought, and the waiting editor opens again over its row, as typed, or closes.
    void SettleKeptWork();
    // SettleKeptWork's editor half.
    void ReopenKeptEditor();
    // SetItemValue's change of one cell without repainting; false when the value was there already.
    // A fill hands in what it worked out for the cell's column (texts), else it is worked out here.
    bool StoreCellValue(RowInfo* row, ColumnInfo& column, RowItem* cell, const CString& value,
                        CColumnTexts* texts = nullptr);
    // ---- end of shared cell writes ----
    void SetFilterEditorText(ColumnInfo* column, const CString& text);
    void NavigateEditor(int code);
    void MoveSelection(int delta);
    void ScrollColumnIntoView(ColumnInfo* column);
    void ScanCheck(int columnIndex);
    void FocusFilter(int code, int columnIndex);
    void FilterDebounce();
    void CreateClearButton(ColumnInfo* column);

    CGridModel m_model;
    RowInfo* m_selectedRow = nullptr;
    RowInfo* m_topRow = nullptr;
    RowItem* m_editCell = nullptr;
    // The cell (as its cell param) whose text the open editor changed, 0 while none: leaving
    // it tells the parent the edit is committed.
    LPARAM m_typedCell = 0;
    std::vector<KeptEntry> m_keptEntries;
    // A value written into a check box cell ticked it since UncheckAll last ran (see StoreCellValue).
    bool m_valueTicks = false;
    // A new line a reply's refill took away, as it stood, until SettleKeptWork makes it again:
    // its cells and a copy of its record, which the parent takes over (WM_GRID_LINE_KEPT).
    struct KeptNewLine {
        struct Cell {
            CString text;
            CString value;
            bool entered = false;
            signed char checked = 0;
            COLORREF bkColor = 0;
            COLORREF textColor = 0;
        };
        std::vector<Cell> cells;
        std::unique_ptr<CRZTable> record;
        bool usersLine = false;
    };
    std::vector<KeptNewLine> m_keptNewLines;
    // The records of the lines made again that the parent has not taken over yet, by row id.
    std::vector<std::pair<int, std::unique_ptr<CRZTable>>> m_keptRecords;
    // The editor a reply's refill found open: the row it was in (its key, or the place of the
    // kept new line) and its column, until SettleKeptWork.
    struct KeptEditor {
        std::string rowKey;
        int newLine = -1;
        int newLineId = 0; // the row the kept new line was made again as
        int column = -1;
        bool typed = false;
    };
    KeptEditor m_keptEditor;
    int m_loadedRows = 0;
    int m_totalRows = 0;
    int m_nextEditorId = 2500;
    std::vector<ColumnGroup*> m_groups;
    int m_numberTotalCount = 0;

    int m_headerHeight = 26;
    int m_requestedHeaderHeight = 26;
    int m_groupBandHeight = 26;
    int m_rowHeight = 24;
    int m_requestedRowHeight = 24;
    bool m_rowHeightBySetting = true; // until the owner sets a height of its own
    bool m_columnsFollowFontSize = false;
    int m_filterRowHeight = 26;
    int m_textHeight = 18;
    int m_rowHeaderWidth = 20;
    int m_treeIndent = 24;
    int m_checkBoxWidth = 24;
    int m_gridLineWidth = 1;
    int m_scrollX = 0;
    int m_rowsPerPage = 0;
    int m_pageSize = 0;
    BOOL m_paged = FALSE;
    int m_clientWidth = 0;
    int m_bodyHeight = 0;
    CRect m_filterRect;

    int m_updating = 0;
    // The visible rows and the top row when the batch began (see EndUpdateOfRowsAdded).
    int m_rowsAtBatch = 0;
    const RowInfo* m_topAtBatch = nullptr;
    // The key of the header as last painted into its buffer, and the scratch a batch's end
    // compares it with.
    std::string m_headerKeyPainted;
    std::string m_headerKeyNow;
    // The first row put in during a batch that still needs its number (-1: none), and that number.
    int m_numberFrom = -1;
    int m_numberStart = 1;
    int m_hasFocus = 0;
    int m_editable = 1;
    int m_checkFirstColumn = 0;
    int m_newRowsHidden = 0;
    int m_suppressEditNotify = 0;
    COLORREF m_rowFilter = 0;

    ColumnInfo* m_sortColumn = nullptr;
    HCURSOR m_resizeCursor = nullptr;
    std::string m_filterKey;
    int m_filterPending = 0;
    DWORD m_filterDeadline = 0;
    DWORD m_timerClock = 0; // milliseconds counted by timer 101's ticks
    std::vector<std::string> m_valueMenuTexts;
    int m_filterColumn = -1;
    CPoint m_pressPoint;
    HWND m_prevCapture = nullptr;
    ColumnInfo* m_resizeColumn = nullptr;
    int m_resizing = 0;
    ColumnInfo* m_pressedColumn = nullptr;
    RowItem* m_pressedCheckCell = nullptr;
    ColumnInfo* m_valueMenuColumn = nullptr;
    int m_copyColumn = -1;
    BOOL m_hScrollShown = FALSE;
    BOOL m_vScrollShown = FALSE;
    bool m_wheelToParent = false;
    CWaitingSign m_waitingSign;

    CImageList m_imageList;
    CFont* m_headerFont = nullptr;
    BOOL m_headerFontOwned = FALSE;
    CFont* m_cellFont = nullptr;
    BOOL m_cellFontOwned = FALSE;
    // The widest a byte of cell text draws in the cell font (0 until measured): a text narrower
    // than its bytes at this width fits its cell without being measured.
    int m_cellByteWidth = 0;
    CMyScrollBar m_hScroll;
    CMyScrollBar m_vScroll;
    CScrollBarCorner m_corner;
    Buffer m_headerBuffer;
    Buffer m_bodyBuffer;
    Buffer m_totalsBuffer;
    Buffer m_serverTotalsBuffer;
    // While a batch's end lays the grid out: the body is left for the window's paint.
    bool m_bodyLater = false;
    // The body buffer's rows are stale and its area is invalid: the next paint paints them.
    bool m_bodyOwed = false;
};

// Puts GBK text on the clipboard as CF_TEXT; nothing when the clipboard cannot be opened.
void CopyTextToClipboard(const CString& text);
