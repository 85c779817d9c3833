// The grid's life cycle, insertion, row and column operations, batching and totals.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/controls/LateFill.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/GridHeaderTick.h"

#include "Tavo/controls/SharedImages.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/controls/Button.h"
#include "platform/system/Clipboard.h"
#include "platform/windows/Menu.h"
#include "platform/windows/WholeClientPaint.h"
#include "platform/windows/WinApp.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{

// Shared by the grids of the process. Settings 1 and 2 have row heights and column scales of their
// own; other values give height 24 and scale 1.0.
int g_fontSizeSetting = 0;

// Every grid alive, so that a changed font-size setting reaches the pages already open.
std::vector<CMyListCtrl*>& LiveGrids()
{
    // A function-local static is built at its first use, so a grid constructed during static
    // initialisation still finds a usable list.
    static std::vector<CMyListCtrl*> grids;
    return grids;
}

int RowHeightForSetting(int setting)
{
    return setting == 1 ? 28 : setting == 2 ? 30 : 24;
}
const CString kNoText;

// An int column goes through atoi, which gives 0 for text without leading digits; other columns
// are parsed as fixed point with 8 places. The scale of a stored total therefore depends on the
// column's ValueKind, and values of two kinds cannot be added together.
INT64 TotalValueOf(const ColumnInfo& column, const std::string& text)
{
    return column.ValueKind() == "int" ? std::atoi(text.c_str()) : ParseFixedPoint(text.c_str(), 8);
}

// A ticked cell leaves with its row; the header's box is set again once the rows are gone.
void UntickRemovedCell(ColumnInfo& column)
{
    --column.m_checkedCount;
}

} // namespace

void CopyTextToClipboard(const CString& text)
{
    CWnd* main = AfxGetMainWnd();
    if (!OpenClipboard(main != nullptr ? main->m_hWnd : nullptr))
        return;
    EmptyClipboard();
    // The extra byte holds the terminating zero that CF_TEXT data must end with.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(text.GetLength()) + 1);
    if (block != nullptr) {
        void* bytes = GlobalLock(block);
        std::memcpy(bytes, text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
        GlobalUnlock(block);
        // Once SetClipboardData succeeds the system owns the block, so it is freed here only after
        // a failure.
        if (SetClipboardData(CF_TEXT, block) == nullptr)
            GlobalFree(block);
    }
    CloseClipboard();
}

BEGIN_MESSAGE_MAP(CMyListCtrl, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONDBLCLK()
ON_WM_MOUSEWHEEL()
ON_WM_TIMER()
ON_MESSAGE(WM_GRID_INTERNAL, OnGridInternal)
ON_MESSAGE(WM_SCROLLBAR_NOTIFY, OnScrollBarNotify)
ON_MESSAGE(WM_MY_NOTIFY, OnGridCode)
END_MESSAGE_MAP()

void CMyListCtrl::SetFontSizeSetting(int setting)
{
    if (setting == g_fontSizeSetting)
        return;
    // The old setting is kept because the grids scale their present widths by the ratio of new to
    // old. The global is changed before the loop since FollowFontSizeSetting reads the new setting
    // from it.
    const int previous = g_fontSizeSetting;
    g_fontSizeSetting = setting;
    for (CMyListCtrl* grid : LiveGrids())
        grid->FollowFontSizeSetting(previous);
}

double CMyListCtrl::ColumnScaleForSetting(int setting)
{
    static constexpr double kScales[] = {1.0, 1.1, 1.2};
    return setting >= 0 && setting <= 2 ? kScales[setting] : 1.0;
}

void CMyListCtrl::FollowFontSizeSetting(int previous)
{
    // A height the owner asked for stays; the setting's own default follows the setting.
    if (m_rowHeightBySetting)
        m_requestedRowHeight = RowHeightForSetting(g_fontSizeSetting);
    m_rowHeight = m_requestedRowHeight;
    MeasureTextHeight();
    FitHeaderToFont();
    m_cellByteWidth = 0;
    if (m_columnsFollowFontSize) {
        // As wide as the grid would have built them under the new setting; a width the user
        // dragged scales with the rest.
        const double ratio = ColumnScaleForSetting(g_fontSizeSetting) / ColumnScaleForSetting(previous);
        // Widths are multiplied by the ratio and rounded to the nearest pixel: from setting 0 to 2
        // the ratio is 1.2, and a column 100 wide becomes 120. The batch leaves layout and
        // repainting to EndUpdate, after the last column has its width.
        BeginUpdate();
        for (ColumnInfo* column : m_model.Columns()) {
            (void)SetColumnWidth(column->m_index, static_cast<int>(column->Width() * ratio + 0.5));
            FitColumnToCaption(column->m_index);
        }
        EndUpdate();
    }
    if (m_hWnd == nullptr)
        return;
    // The body buffer was drawn with the old row height, so it is dropped before the new layout.
    m_bodyBuffer.Release();
    LayoutScrollBars();
    Redraw();
}

int CMyListCtrl::GetFontSizeSetting()
{
    return g_fontSizeSetting;
}

CMyListCtrl::CMyListCtrl()
{
    m_rowHeight = RowHeightForSetting(g_fontSizeSetting);
    m_requestedRowHeight = m_rowHeight;
    LiveGrids().push_back(this);
}

CMyListCtrl::~CMyListCtrl()
{
    // The work queued by DeleteAllItems captures this grid's pointer, so it is cancelled before
    // anything is torn down. Leaving the live list comes next, so that a later font-size change
    // does not reach a destroyed grid.
    late_fill::Forget(this);
    std::erase(LiveGrids(), this);
    DestroyContents();
    m_headerBuffer.Release();
    m_bodyBuffer.Release();
    m_totalsBuffer.Release();
    m_serverTotalsBuffer.Release();
}

void CMyListCtrl::Buffer::Release()
{
    if (!Exists())
        return;
    // GDI does not delete a bitmap that is still selected into a device context, so the original
    // bitmap goes back in first. Deleting in another order would leak it.
    dc.SelectObject(old);
    old = nullptr;
    bitmap.DeleteObject();
    dc.DeleteDC();
    rect.SetRectEmpty();
}

bool CMyListCtrl::Buffer::Make(CDC* windowDc, const CRect& where)
{
    // An existing buffer is released first, so Make can be called again for a new size. On an
    // empty rectangle or a failed creation it returns false and the buffer holds no bitmap to draw
    // on.
    Release();
    if (where.Width() <= 0 || where.Height() <= 0)
        return false;
    if (!dc.CreateCompatibleDC(windowDc) ||
        !bitmap.CreateCompatibleBitmap(windowDc, where.Width(), where.Height())) {
        // This also covers a context that was created but whose bitmap could not be.
        dc.DeleteDC();
        return false;
    }
    // The context's original bitmap is remembered because Release has to select it back.
    old = dc.SelectObject(&bitmap);
    rect = where;
    return true;
}

int CMyListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Every paint covers the client, so a refill repaints the grid alone, not the page under it.
    platform::SetPaintsWholeClient(m_hWnd);
    LoadSharedImages(m_imageList);
    // A font set before the window existed is used as it is. Otherwise the grid makes its own, 100
    // being tenths of a point and so 10 points, and marks it as owned so that DestroyContents
    // deletes it.
    if (m_headerFont == nullptr) {
        m_headerFont = new CFont;
        m_headerFont->CreatePointFont(100, "微软雅黑");
        m_headerFontOwned = TRUE;
    }
    m_hScroll.m_nBarType = 1;
    m_vScroll.m_nBarType = 2;
    m_hScroll.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 16, 16), this, 5000);
    m_vScroll.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 16, 16), this, 5001);
    m_corner.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 16, 16), this, 5002);
    // The bars and their corner fill their whole client too: a bar redrawn repaints no rows.
    for (HWND bar : {m_hScroll.m_hWnd, m_vScroll.m_hWnd, m_corner.m_hWnd})
        platform::SetPaintsWholeClient(bar);
    MeasureTextHeight();
    m_rowHeaderWidth = 20;
    LayoutScrollBars();
    return 0;
}

void CMyListCtrl::OnDestroy()
{
    // The timer is stopped while the window handle is still valid.
    KillTimer(kFilterTimer);
    CWnd::OnDestroy();
    DestroyContents();
}

// Runs from OnDestroy and once more from the destructor, so it has to leave the grid empty: lists
// are cleared and pointers nulled, and the second run finds nothing to delete. A grid that never
// had a window is cleaned up by the destructor's call alone.
void CMyListCtrl::DestroyContents()
{
    // Rows are freed while the columns their cells refer to still exist.
    for (RowInfo* row : m_model.TakeAllRows())
        m_model.FreeRow(row);
    // Deleting from the end spares the remaining columns a shift at each step.
    while (m_model.ColumnCount() > 0)
        m_model.DeleteColumn(m_model.ColumnCount() - 1);
    for (ColumnGroup* group : m_groups)
        delete group;
    m_groups.clear();
    m_selectedRow = nullptr;
    m_topRow = nullptr;
    m_editCell = nullptr;
    m_pressedCheckCell = nullptr;
    m_pressedColumn = nullptr;
    m_resizeColumn = nullptr;
    m_valueMenuColumn = nullptr;
    m_sortColumn = nullptr;
    m_imageList.DeleteImageList();
    // The pairs hold addresses, so the loop resets the members themselves. A font that was lent to
    // the grid is let go without being deleted; its owner still has it.
    for (auto [font, owned] :
         {std::pair{&m_headerFont, &m_headerFontOwned}, std::pair{&m_cellFont, &m_cellFontOwned}}) {
        if (*font != nullptr && *owned)
            delete *font;
        *font = nullptr;
        *owned = FALSE;
    }
    m_cellByteWidth = 0;
}

// ---- model ----

RowInfo* CMyListCtrl::CreateRow(int pos)
{
    // Builds a row with its look, number and default texts but does not put it in the list; the
    // caller links it afterwards. Until then the row has an id but no place among the shown rows.
    CGridModel::NewCells look;
    look.bkColor = m_bkColor;
    look.firstIsCheckBox = m_checkFirstColumn != 0;
    RowInfo* row = m_model.AllocateRow(look);
    row->m_visible = m_newRowsHidden ? 0 : 1;
    if (late_fill::Now())
        row->m_flags |= GRID_ROW_FROM_REPLY;
    // A negative pos means the end. With five rows shown, pos -1 gives place 5 and the number text
    // 6.
    const int shownPos = pos < 0 ? m_model.VisibleCount() : pos;
    row->m_visibleIndex = shownPos;
    if (HasSequenceColumn() && !row->m_cells.empty()) {
        // Sixteen characters hold any 32-bit int with its sign. to_chars writes no terminating
        // zero, so the length is passed along.
        char number[16];
        const char* end = std::to_chars(number, number + sizeof number, shownPos + 1).ptr;
        row->m_cells[0].SetText(CString(number, static_cast<int>(end - number)));
    }
    for (size_t i = 0; i < row->m_cells.size(); ++i) {
        CControlItem* item = m_model.Column(static_cast<int>(i))->m_item;
        if (item == nullptr || item->default_value.IsEmpty())
            continue;
        RowItem& cell = row->m_cells[i];
        // Item defaults are UTF-8 like every item value; cells hold GBK.
        if (item->type == ControlKind::Combo && (item->fmt & kFmtCoded) != 0) {
            // For a coded combo the value and its shown text are set together or not at all: a
            // default code without a text leaves the cell blank instead of holding a value nobody
            // can see.
            const CString shown = item->GetDisplayText(item->default_value);
            if (!shown.IsEmpty()) {
                cell.SetValue(item->default_value);
                cell.SetText(shown);
            }
        } else {
            cell.SetText(CString(ItemTextToGbk(item->default_value.str())));
            if (item->type == ControlKind::Combo)
                cell.SetValue(item->default_value);
        }
    }
    return row;
}

// The grid owns the group from here on: DeleteColumn deletes it with its last column,
// DestroyContents otherwise. Null is ignored.
void CMyListCtrl::AddColumnGroup(ColumnGroup* group)
{
    if (group == nullptr)
        return;
    m_groups.push_back(group);
    FitHeaderToFont();
}

void CMyListCtrl::LoadConstantValues()
{
    for (ColumnInfo* column : m_model.Columns())
        column->LoadConstantValues();
}

// ---- insertion ----

void CMyListCtrl::CreateClearButton(ColumnInfo* column)
{
    auto* item = new CControlItem;
    item->name = "seq";
    item->type = "button";
    item->displayname = "清除";
    item->value_font_name = "微软雅黑";
    item->value_font_size = 10;
    // Taking the next number from the counter gives the button an id different from those handed
    // out before it.
    item->id = m_nextEditorId++;
    item->bk_color = m_headerBkColor;
    item->focus_bk_color = kPaletteSteelBlueItemFocusBack;
    item->pressed_bk_color = kPaletteItemPressedBack;
    item->alt_bk_color = kPaletteDarkSlateBlueItemAltBack;
    item->focus_text_color = kPaletteItemFocusText;
    item->pressed_text_color = kPaletteItemPressedText;
    item->alt_text_color = kPaletteItemAltText;
    // The item is attached before the window check, so the column has its filter item even when
    // the grid has no window yet; only the button itself depends on one.
    column->m_filterItem = item;
    if (m_hWnd == nullptr)
        return;
    // The layer's push button stands in until the owner-drawn button can be made from items.
    auto* button = new CButton;
    if (button->Create("清除", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 40, 18), this,
                       static_cast<UINT>(item->id)))
        item->window = button;
    else
        delete button;
}

// Returns the index the column really got, which may differ from pos. The new column has no width
// yet and starts at the right edge of the one before it.
int CMyListCtrl::InsertColumn(int pos, const char* caption, int kindFlags, int headerFlags, int cellFlags)
{
    // Inserting a column changes the cells of the rows, so the edited and the pressed cell are
    // remembered as row id and column index and looked up again afterwards. Row id 0 stands for no
    // such cell.
    const int editRow = m_editCell != nullptr ? m_editCell->Row()->m_id : 0;
    int editColumn = m_editCell != nullptr ? m_editCell->Column()->m_index : -1;
    const int pressedRow = m_pressedCheckCell != nullptr ? m_pressedCheckCell->Row()->m_id : 0;
    int pressedColumn = m_pressedCheckCell != nullptr ? m_pressedCheckCell->Column()->m_index : -1;

    ColumnInfo* column = nullptr;
    // The first column of an empty grid goes to index 0 whatever pos says, and with a sequence
    // column it gets preset flags and a caption. A caption passed in replaces the preset one,
    // while header and cell flags are added to the presets.
    if (m_model.ColumnCount() == 0) {
        column = m_model.InsertColumn(0);
        if (HasSequenceColumn()) {
            column->m_cellFlags = 0x10000000;
            column->m_headerFlags = GRID_HEADER_CENTER;
            column->m_caption = "序号";
            column->m_kindFlags = GRID_KIND_SEQUENCE;
            if ((m_style & kFmtListCheckBoxes) != 0)
                column->m_headerFlags |= GRID_HEADER_CHECK;
            if (HasFilterRow())
                CreateClearButton(column);
        }
    } else {
        const int count = m_model.ColumnCount();
        // Later columns cannot go before column 0. With three columns, pos 0 or -1 is taken as 1,
        // and pos 9 as 3, the end.
        column = m_model.InsertColumn(pos >= count ? count : std::max(pos, 1));
    }
    if (caption != nullptr)
        column->m_caption = caption;
    column->m_kindFlags = kindFlags;
    column->m_headerFlags |= headerFlags;
    column->m_cellFlags |= cellFlags;
    const ColumnInfo* before = m_model.Column(column->m_index - 1);
    column->m_rect = CRect(before != nullptr ? before->m_rect.right : 0, 0, 0, 0);
    column->m_rect.right = column->m_rect.left;

    const int index = column->m_index;
    // A remembered column at or after the new one has moved right by one: an editor in column 2 is
    // in column 3 after an insertion at 1.
    if (editColumn >= index)
        ++editColumn;
    if (pressedColumn >= index)
        ++pressedColumn;
    m_editCell = editRow != 0 ? CellOf(editRow, editColumn) : nullptr;
    m_pressedCheckCell = pressedRow != 0 ? CellOf(pressedRow, pressedColumn) : nullptr;
    // Rows can exist before the first column does; their new first cells then get the check box
    // look and the sequence number that CreateRow would have given them.
    if (index == 0) {
        for (RowInfo* row : m_model.Chain()) {
            RowItem& cell = row->m_cells[0];
            cell.m_isCheckBox = m_checkFirstColumn ? 1 : 0;
            if (HasSequenceColumn())
                cell.SetText(CString(std::to_string(m_model.VisibleIndex(row) + 1)));
            if (row->m_checkedCount > 0)
                cell.m_checked = 1;
        }
    }
    if (!Suspended())
        Redraw();
    return index;
}

int CMyListCtrl::InsertItem(int pos, const char* text)
{
    RowInfo* row = CreateRow(pos);
    // A text replaces the number or default that CreateRow put in the first cell. Null keeps it,
    // whereas an empty string is a text and blanks it.
    if (!row->m_cells.empty() && text != nullptr)
        row->m_cells[0].SetText(text);
    LinkRow(row, pos);
    return row->m_id;
}

// Creates the whole block first and links it in one step, so header ticks, top row and painting
// are dealt with once instead of once per row. The ids come back in row order; a count of zero or
// less gives an empty list.
std::vector<int> CMyListCtrl::InsertItems(int pos, int count)
{
    std::vector<int> ids;
    if (count <= 0)
        return ids;
    const int shownPos = pos < 0 ? m_model.VisibleCount() : pos;
    std::vector<RowInfo*> rows;
    rows.reserve(static_cast<size_t>(count));
    ids.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Counting on from the first place numbers the block in sequence: three rows put at place
        // 4 show 5, 6 and 7.
        rows.push_back(CreateRow(shownPos + i));
        ids.push_back(rows.back()->m_id);
    }
    const bool wasFirst = m_topRow != nullptr && m_model.ChainSize() > 0 && m_model.ChainAt(0) == m_topRow;
    m_model.LinkRowsAt(rows, pos);
    m_loadedRows += count;
    (void)UpdateHeaderTicks(m_model);
    // A view standing at the head of the list stays there and shows the new rows. A view scrolled
    // further down keeps its top row, so what the user is reading does not change to another row.
    if (wasFirst && m_model.ChainAt(0) == rows.front() && rows.front()->m_visible)
        m_topRow = rows.front();
    else if (m_topRow == nullptr)
        m_topRow = m_model.VisibleRow(0);
    if (Suspended() || m_hWnd == nullptr)
        return ids;
    BlitToScreen();
    PlaceEditor(FALSE);
    LayoutScrollBars();
    return ids;
}

void CMyListCtrl::SetEditable(bool on)
{
    const int value = on ? 1 : 0;
    if (value == m_editable)
        return;
    // The open editor is dealt with while m_editable still has its old value; switching editing
    // off ends the edit before the flag changes.
    if (m_editCell != nullptr) {
        PlaceEditor(TRUE);
        if (!on)
            EndEdit(m_editCell);
    }
    m_editable = value;
    // Only the cells show whether they can be edited: the header stays as it is.
    if (m_hWnd != nullptr) {
        BlitToScreen();
        Invalidate(FALSE);
    }
}

// ---- row and column operations ----

void CMyListCtrl::LinkRow(RowInfo* row, int pos)
{
    // The head is read off the chain directly: rows put on top one after another need no
    // positions until the list is shown.
    const bool wasFirst = m_topRow != nullptr && m_model.ChainSize() > 0 && m_model.ChainAt(0) == m_topRow;
    // Linking comes before the tick update and the choice of a top row, since both have to take
    // the new row into account.
    m_model.LinkRow(row, pos);
    ++m_loadedRows;
    // A new unticked row means no longer every row is ticked.
    (void)UpdateHeaderTicks(m_model);
    if (wasFirst && m_model.ChainAt(0) == row && row->m_visible)
        m_topRow = row;
    else if (m_topRow == nullptr)
        m_topRow = m_model.VisibleRow(0);
    if (Suspended() || m_hWnd == nullptr)
        return;
    // A row more than a page below the top cannot change the picture. With top index 10 and 20
    // rows per page, a row at 30 is drawn and one at 31 is not; a row above the top passes the
    // test too.
    const int at = m_model.VisibleIndex(row);
    if (at >= 0 && at - TopIndex() <= m_rowsPerPage)
        BlitToScreen();
    PlaceEditor(FALSE);
    LayoutScrollBars();
}

// Returns the new row's id, or 0 when the parent id is 0 or unknown. The three unnamed arguments
// are ignored.
int CMyListCtrl::InsertChildItem(int parentId, int, int, int)
{
    if (parentId == 0)
        return 0;
    RowInfo* parent = m_model.FindRow(parentId);
    if (parent == nullptr)
        return 0;
    RowInfo* row = CreateRow(-1);
    row->m_parent = parent;
    // The chain holds the rows currently laid out in the list, so a parent inside a collapsed
    // branch is not in it. Its new child is then recorded under the parent without being linked.
    const bool parentShown = m_model.ChainIndex(parent) >= 0;
    if (parent->m_children.empty()) {
        parent->m_children.push_back(row);
        if (!parentShown) {
            parent->m_expanded = 0;
        } else {
            // The first child opens a parent that is in the chain. Later children leave its state
            // alone, so a parent the user collapsed stays collapsed.
            parent->m_expanded = 1;
            m_model.LinkAfter(row, parent);
        }
    } else {
        parent->m_children.push_back(row);
        if (parentShown && parent->m_expanded) {
            // After the whole subtree of the parent.
            int end = m_model.ChainIndex(parent) + 1;
            // Steps over rows as long as the parent is among their ancestors. With the parent at
            // 2, a child at 3, a grandchild at 4 and an unrelated row at 5, end stops at 5 and the
            // new row is linked after 4.
            for (RowInfo* r = m_model.ChainAt(end); r != nullptr; r = m_model.ChainAt(end)) {
                const RowInfo* a = r->m_parent;
                while (a != nullptr && a != parent)
                    a = a->m_parent;
                if (a == nullptr)
                    break;
                ++end;
            }
            m_model.LinkAfter(row, m_model.ChainAt(end - 1));
        }
    }
    if (m_topRow == nullptr)
        m_topRow = m_model.VisibleRow(0);
    if (!Suspended() && parent->m_expanded && m_hWnd != nullptr)
        BlitToScreen();
    if (!Suspended())
        LayoutScrollBars();
    ++m_loadedRows;
    return row->m_id;
}

int CMyListCtrl::DeleteItem(int rowId)
{
    RowInfo* row = m_model.FindRow(rowId);
    // A row inside a collapsed branch is not in the chain and is left alone. The result is 0 in
    // either case, so it does not tell the caller whether a row was deleted.
    if (row == nullptr || m_model.ChainIndex(row) < 0)
        return 0;
    RowInfo* const before = m_selectedRow;
    // The branch is folded first, and the row's place is read after that. Neighbours found from
    // this place then lie outside the row's own subtree.
    CollapseRow(row);
    const int at = m_model.ChainIndex(row);
    const bool wasVisible = row->m_visible != 0;
    // Near the end of the list the view moves up so that the page stays filled. With 12 rows, top
    // index 5 and 10 rows per page, 7 remain, so the row before becomes the top; with a full page
    // remaining it is the row after.
    if (row == m_topRow) {
        const int remaining = m_model.VisibleCount() - TopIndex();
        RowInfo* prev = m_model.VisibleBefore(at);
        RowInfo* next = m_model.VisibleAfter(at);
        if (remaining < m_rowsPerPage)
            m_topRow = prev != nullptr ? prev : next;
        else
            m_topRow = next != nullptr ? next : prev;
    }
    RowInfo* newSelection = m_selectedRow;
    // The notice is sent rather than posted, so the parent handles it while the row still exists.
    // The selection then goes to the next visible row, or to the previous one at the end of the
    // list.
    if (row == m_selectedRow) {
        if (!Suspended())
            SendParent(WM_MY_NOTIFY, NOTIFY_LIST_SEL_CHANGED, GetDlgCtrlID());
        RowInfo* next = m_model.VisibleAfter(at);
        newSelection = next != nullptr ? next : m_model.VisibleBefore(at);
    }
    // Pointers into the row's cells have to be dropped before the row is freed below.
    if (m_editCell != nullptr && m_editCell->Row() == row) {
        HideEditor();
        m_editCell = nullptr;
    }
    if (m_pressedCheckCell != nullptr && m_pressedCheckCell->Row() == row)
        m_pressedCheckCell = nullptr;
    // Totals describe the rows shown, so only a shown row takes its amounts away.
    for (size_t i = 0; i < row->m_cells.size(); ++i) {
        const RowItem& cell = row->m_cells[i];
        ColumnInfo& column = row->m_cells.ColumnAt(i);
        if (wasVisible)
            SubtractFromTotal(column, cell);
        column.RemoveValue(cell.Text());
        if (cell.m_checked)
            UntickRemovedCell(column);
    }
    // The row's amounts, values and ticks were taken off above because its cells are gone after
    // this. Header ticks and the row count are worked out after it, from the rows that remain.
    m_model.UnlinkRow(row);
    m_model.FreeRow(row);
    const bool headerChanged = UpdateHeaderTicks(m_model);
    // Within a batch the selection is cleared instead of moved, and the parent gets no notice.
    m_selectedRow = Suspended() ? nullptr : newSelection;
    if (m_topRow == nullptr)
        m_topRow = m_model.VisibleRow(0);
    SetNumberTotals();
    if (!Suspended()) {
        BlitToScreen();
        BlitTotals();
        if (headerChanged)
            RepaintHeader();
        if (m_selectedRow != before && m_selectedRow != nullptr)
            PostCode(NOTIFY_ITEM_CHANGED);
        LayoutScrollBars();
    }
    --m_loadedRows;
    return 0;
}

// Does for a set of rows what DeleteItem does for one, but unlinks them together and brings ticks,
// totals and the screen up to date once at the end.
void CMyListCtrl::DeleteItems(const std::vector<int>& rowIds)
{
    std::vector<RowInfo*> rows;
    std::unordered_set<const RowInfo*> doomed;
    rows.reserve(rowIds.size());
    for (const int rowId : rowIds) {
        RowInfo* row = m_model.FindRow(rowId);
        // Unknown ids are skipped and a repeated id is taken once; a row listed twice would
        // otherwise be freed twice.
        if (row != nullptr && doomed.insert(row).second)
            rows.push_back(row);
    }
    for (RowInfo* row : rows)
        CollapseRow(row);
    // A row found outside the chain after the folding is not deleted here. It leaves doomed as
    // well, so that both collections name the same rows for the searches below.
    std::erase_if(rows, [this, &doomed](RowInfo* row) {
        const bool chained = m_model.ChainIndex(row) >= 0;
        if (!chained)
            doomed.erase(row);
        return !chained;
    });
    if (rows.empty())
        return;
    RowInfo* const before = m_selectedRow;
    // The selection and the top row move to the first row left after them, else before them,
    // as one delete after another would have moved them.
    const auto survivorNear = [this, &doomed](RowInfo* row) -> RowInfo* {
        // Looks downwards first, then upwards, and passes over hidden and doomed rows. With rows 0
        // to 5, deleting 2 and 3 moves a selection on 2 to row 4; deleting 4 and 5 moves one on 4
        // to row 3.
        const int at = m_model.ChainIndex(row);
        for (int i = at + 1; i < m_model.ChainSize(); ++i) {
            RowInfo* next = m_model.ChainAt(i);
            if (next->m_visible && doomed.count(next) == 0)
                return next;
        }
        for (int i = at - 1; i >= 0; --i) {
            RowInfo* prev = m_model.ChainAt(i);
            if (prev->m_visible && doomed.count(prev) == 0)
                return prev;
        }
        return nullptr;
    };
    RowInfo* newSelection = m_selectedRow;
    if (m_selectedRow != nullptr && doomed.count(m_selectedRow) != 0) {
        if (!Suspended())
            SendParent(WM_MY_NOTIFY, NOTIFY_LIST_SEL_CHANGED, GetDlgCtrlID());
        newSelection = survivorNear(m_selectedRow);
    }
    // The new top has to be found while the doomed rows are still in the chain, since the search
    // starts from the old top's place there.
    if (m_topRow != nullptr && doomed.count(m_topRow) != 0)
        m_topRow = survivorNear(m_topRow);
    if (m_editCell != nullptr && doomed.count(m_editCell->Row()) != 0) {
        HideEditor();
        m_editCell = nullptr;
    }
    if (m_pressedCheckCell != nullptr && doomed.count(m_pressedCheckCell->Row()) != 0)
        m_pressedCheckCell = nullptr;
    for (RowInfo* row : rows) {
        for (size_t i = 0; i < row->m_cells.size(); ++i) {
            const RowItem& cell = row->m_cells[i];
            ColumnInfo& column = row->m_cells.ColumnAt(i);
            if (row->m_visible)
                SubtractFromTotal(column, cell);
            column.RemoveValue(cell.Text());
            if (cell.m_checked)
                UntickRemovedCell(column);
        }
    }
    m_model.UnlinkRows(rows);
    for (RowInfo* row : rows)
        m_model.FreeRow(row);
    const bool headerChanged = UpdateHeaderTicks(m_model);
    m_selectedRow = Suspended() ? nullptr : newSelection;
    if (m_topRow == nullptr)
        m_topRow = m_model.VisibleRow(0);
    SetNumberTotals();
    if (!Suspended()) {
        BlitToScreen();
        BlitTotals();
        if (headerChanged)
            RepaintHeader();
        if (m_selectedRow != before && m_selectedRow != nullptr)
            PostCode(NOTIFY_ITEM_CHANGED);
        LayoutScrollBars();
    }
    m_loadedRows -= static_cast<int>(rows.size());
}

void CMyListCtrl::DeleteAllItems(int clearServerTotals)
{
    // Starts from zero because LinkRow counts the kept rows again as it puts them back.
    m_loadedRows = 0;
    m_numberFrom = -1;
    // A reply's refill keeps the user's work: the typed cells of keyed rows go back into the
    // rows of their keys, new lines are made again below the rows it brings, and an open editor
    // waits for its row. The page's own clearing forgets it all.
    const bool fill = late_fill::Now();
    if (fill) {
        // The open editor is recorded before the rows are taken, while its cell can still be
        // reached.
        KeepOpenEditor();
    } else {
        m_keptEntries.clear();
        m_keptNewLines.clear();
        m_keptEditor = KeptEditor();
        late_fill::Forget(this);
    }
    const std::vector<RowInfo*> rows = m_model.TakeAllRows();
    // The rows have left the model but are not freed yet, so their cells can still be read here.
    if (fill) {
        KeepEntries(rows);
        for (RowInfo* row : rows)
            if (IsNewLineInWork(row))
                KeepNewLine(*row);
    }
    // With m_keepChecked set, a row whose first cell is a ticked check box survives the clearing.
    const auto keeps = [this](RowInfo* row) {
        const RowItem* first = row->Cell(0);
        return m_keepChecked && first != nullptr && first->m_isCheckBox && first->m_checked;
    };
    std::vector<RowInfo*> kept;
    if (std::none_of(rows.begin(), rows.end(), keeps)) {
        m_model.FreeEveryRow(rows);
    } else {
        for (RowInfo* row : rows) {
            if (keeps(row)) {
                for (RowInfo* child : row->m_children)
                    m_model.FreeRow(child);
                row->m_children.clear();
                row->m_expanded = 0;
                kept.push_back(row);
            } else {
                m_model.FreeRow(row);
            }
        }
    }
    // Work is queued only when there is a new line or an editor to bring back; it runs after the
    // fill, when the reply's rows are in place.
    if (!m_keptNewLines.empty() || m_keptEditor.column >= 0)
        late_fill::AfterFill(this, [this] { SettleKeptWork(); });
    m_selectedRow = nullptr;
    m_topRow = nullptr;
    m_editCell = nullptr;
    m_pressedCheckCell = nullptr;
    m_resizeColumn = nullptr;
    for (ColumnInfo* column : m_model.Columns()) {
        // The editor waiting for its row stays as it is, focus and caret included.
        if (column->m_item != nullptr && column->m_item->window != nullptr &&
            column->m_item->window->m_hWnd != nullptr && column->m_index != m_keptEditor.column)
            column->m_item->window->ShowWindow(SW_HIDE);
        // Column 0 is skipped because its cells hold the number or the check box. The server's
        // totals go only on request, as they may still describe the query when the rows are
        // replaced.
        if (column->m_index > 0) {
            column->m_total.clear();
            column->m_totalValue = 0;
            if (clearServerTotals == 1) {
                column->m_serverTotal.clear();
                column->m_serverTotalValue = 0;
            }
        }
        column->m_checkedCount = 0;
        column->m_headerChecked = 0;
    }
    // Kept rows carry their ticks, so the column counts are rebuilt from them.
    int pos = 0;
    for (RowInfo* row : kept) {
        // Shown is the starting state because RowPassesFilters can hide a row but does not show
        // one.
        row->m_visible = 1;
        RowPassesFilters(row);
        m_model.IndexRow(row);
        // The columns' counts were set to zero above and are rebuilt before LinkRow, which updates
        // the header ticks from them.
        for (size_t i = 0; i < row->m_cells.size(); ++i) {
            if (row->m_cells[i].m_checked)
                ++row->m_cells.ColumnAt(i).m_checkedCount;
        }
        // Rising positions from 0 put the kept rows at the head of the list in their former order.
        LinkRow(row, pos++);
    }
    (void)UpdateHeaderTicks(m_model);
    PostMessage(WM_GRID_INTERNAL, 10, 0);
    if (Suspended()) {
        // The batch's end lays the grid out and paints it once, with the rows it ends with: laid
        // out now, an emptied list dropped its scroll bar, and its header and back buffers were
        // made and painted again at the wider size, to be made again when the rows came back.
        // None of the rows the batch began with is on the screen any more.
        m_topAtBatch = nullptr;
        m_rowsAtBatch = 0;
        return;
    }
    LayoutScrollBars();
    if (m_hWnd != nullptr) {
        Redraw();
        Invalidate(TRUE);
    }
}

bool CMyListCtrl::IsNewLineInWork(const RowInfo* row) const
{
    // A row with a key, a row under a parent or a row a reply brought is not a new line. What is
    // left counts when the user's mark is set, even with nothing typed, or when at least one cell
    // was entered by hand.
    if (!row->m_key.empty() || row->m_parent != nullptr || (row->m_flags & GRID_ROW_FROM_REPLY) != 0)
        return false;
    if ((row->m_flags & GRID_ROW_USERS_LINE) != 0)
        return true;
    for (const RowItem& cell : row->m_cells)
        if (cell.Entered())
            return true;
    return false;
}

// Copies what is needed to make the line again, since the row itself is freed with the others:
// text, value, tick, colours and the entered mark of its cells.
void CMyListCtrl::KeepNewLine(RowInfo& row)
{
    KeptNewLine line;
    line.cells.reserve(row.m_cells.size());
    for (const RowItem& cell : row.m_cells)
        line.cells.push_back(
            {cell.Text(), cell.Value(), cell.Entered(), cell.m_checked, cell.m_bkColor, cell.m_textColor});
    // The page may free the record with the rows it clears: the line takes a copy along.
    if (row.m_data != nullptr) {
        line.record = std::make_unique<CRZTable>();
        line.record->CopyFrom(*row.m_data);
    }
    line.usersLine = (row.m_flags & GRID_ROW_USERS_LINE) != 0;
    if (m_editCell != nullptr && m_editCell->Row() == &row)
        m_keptEditor.newLine = static_cast<int>(m_keptNewLines.size());
    m_keptNewLines.push_back(std::move(line));
}

// Runs after the fill, or at once from EndRefill. Rows are made first, then numbered, then
// announced to the parent, and the editor is opened last, when the row it waits for has its id.
void CMyListCtrl::SettleKeptWork()
{
    if (m_hWnd == nullptr)
        return;
    // The new lines were the user's last: they come below what the service sent, as they stood.
    std::vector<int> made;
    // The list is emptied before the loop starts, so a call arriving while rows are being inserted
    // finds nothing to make twice.
    for (KeptNewLine& line : std::exchange(m_keptNewLines, {})) {
        const int rowId = InsertItem(-1, "");
        // The id is stored even if the row cannot be found afterwards, which keeps this list in
        // step with the kept lines for the editor's index.
        made.push_back(rowId);
        RowInfo* row = m_model.FindRow(rowId);
        if (row == nullptr)
            continue;
        // The user's line still, whenever it is made again: never one a reply brought.
        row->m_flags &= ~GRID_ROW_FROM_REPLY;
        if (line.usersLine)
            row->m_flags |= GRID_ROW_USERS_LINE;
        // The column count may have changed since the line was kept; the smaller count keeps both
        // lists within bounds.
        const size_t count = std::min(line.cells.size(), static_cast<size_t>(row->m_cells.size()));
        for (size_t i = 0; i < count; ++i) {
            const KeptNewLine::Cell& kept = line.cells[i];
            // A sequence number is not copied back, as the line may now stand in another place.
            if (i > 0 || !HasSequenceColumn())
                SetItemText(rowId, static_cast<int>(i), kept.text);
            RowItem& cell = row->m_cells[i];
            if (kept.value != kept.text)
                cell.SetValue(kept.value);
            if (kept.checked != 0)
                SetCheck(rowId, static_cast<int>(i), kept.checked);
            cell.m_bkColor = kept.bkColor;
            cell.m_textColor = kept.textColor;
            // Set after the text, value and tick, so that the cell ends with the mark it was kept
            // with whatever those setters do to it.
            cell.SetEntered(kept.entered);
        }
        // The row points at the copy while m_keptRecords owns it. The copy has to live until the
        // parent has answered the message sent below.
        if (line.record != nullptr) {
            (void)SetItemData(rowId, line.record.get());
            m_keptRecords.emplace_back(rowId, std::move(line.record));
        }
    }
    if (m_keptEditor.newLine >= 0 && m_keptEditor.newLine < static_cast<int>(made.size()))
        m_keptEditor.newLineId = made[static_cast<size_t>(m_keptEditor.newLine)];
    // Under 序号 they go on from the rows above them.
    if (!made.empty())
        NumberPutRows(GetItemCount() - static_cast<int>(made.size()));
    // The parent takes each line's record into its own records; what it leaves goes.
    for (const int rowId : made)
        (void)SendParent(WM_GRID_LINE_KEPT, reinterpret_cast<WPARAM>(m_hWnd), rowId);
    // A record handed over by TakeKeptRecord has left a null here. For the others the row's
    // pointer is cleared first, because the record is destroyed when this loop ends.
    for (const auto& [rowId, record] : std::exchange(m_keptRecords, {}))
        if (record != nullptr)
            (void)SetItemData(rowId, nullptr);
    ReopenKeptEditor();
    if (!Suspended()) {
        LayoutAndRepaint(true);
        PlaceEditor(FALSE);
    }
}

void CMyListCtrl::EndRefill()
{
    if (m_keptNewLines.empty() && m_keptEditor.column < 0)
        return;
    // The queued callback is cancelled before the same work is done now; otherwise it would run a
    // second time later.
    late_fill::Forget(this);
    SettleKeptWork();
}

void CMyListCtrl::MarkUsersLine(int rowId)
{
    if (RowInfo* row = m_model.FindRow(rowId))
        row->m_flags |= GRID_ROW_USERS_LINE;
}

// Hands the record to the caller, who owns it from then on. The entry stays behind as null, so
// asking again for the same row returns null.
std::unique_ptr<CRZTable> CMyListCtrl::TakeKeptRecord(int rowId)
{
    for (auto& [kept, record] : m_keptRecords)
        if (kept == rowId && record != nullptr)
            return std::move(record);
    return nullptr;
}

void CMyListCtrl::DeleteColumn(int index)
{
    ColumnInfo* gone = m_model.Column(index);
    if (gone == nullptr)
        return;
    // Removing a column changes the rows' cells, so the editor and the pressed cell are given up
    // whichever column they were in.
    if (m_editCell != nullptr) {
        HideEditor();
        m_editCell = nullptr;
    }
    m_pressedCheckCell = nullptr;
    // These members point at columns, and those that hold the deleted one have to be cleared
    // before it goes.
    for (ColumnInfo** held : {&m_sortColumn, &m_resizeColumn, &m_pressedColumn, &m_valueMenuColumn}) {
        if (*held == gone)
            *held = nullptr;
    }
    // The column's group keeps the columns after it; with its last column the group goes too.
    if (ColumnGroup* group = gone->m_group) {
        if (--group->m_count <= 0) {
            m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), group), m_groups.end());
            delete group;
        } else if (group->m_firstColumn == gone) {
            // This runs before the deletion, so the next column is still at index + 1.
            group->m_firstColumn = m_model.Column(index + 1);
        }
    }
    m_model.DeleteColumn(index);
    // Lays the columns side by side again from the left. The width is read before the edges move:
    // widths 40 and 60 give 0 to 40 and 40 to 100.
    int x = 0;
    for (ColumnInfo* column : m_model.Columns()) {
        const int width = column->Width();
        column->m_rect.left = x;
        column->m_rect.right = x + width;
        x += width;
    }
    m_scrollX = 0;
    if (!Suspended())
        Redraw();
}

void CMyListCtrl::ClearFilters()
{
    // Held while the editors are emptied, so that the changes made here are not taken for the
    // user's typing.
    m_suppressEditNotify = 1;
    m_filterKey.clear();
    bool filtered = false;
    int cleared = 0;
    for (ColumnInfo* column : m_model.Columns()) {
        if (column->m_index == 0)
            continue;
        CControlItem* item = column->m_filterItem;
        if (item != nullptr && item->window != nullptr && item->window->m_hWnd != nullptr) {
            if (!column->m_filterValue.empty()) {
                column->m_filterValue.clear();
                filtered = true;
            }
            if (!FilterEditorText(column).IsEmpty()) {
                SetFilterEditorText(column, kNoText);
                ++cleared;
            }
        }
        column->m_total.clear();
        column->m_totalValue = 0;
    }
    // Rows are shown again only if a filter was in force; a text typed but not yet applied has
    // hidden nothing.
    if (filtered) {
        m_editCell = nullptr;
        m_selectedRow = nullptr;
        for (RowInfo* row : m_model.Chain())
            row->m_visible = 1;
        // m_visible was written directly, so the cached positions are out of date. They have to be
        // discarded before VisibleRow and the renumbering use them.
        m_model.InvalidatePositions();
        m_topRow = m_model.VisibleRow(0);
        RenumberSeqColumn(1);
        m_model.RebuildTotals();
        SetNumberTotals();
        BlitToScreen();
        LayoutScrollBars();
    }
    m_suppressEditNotify = 0;
    // If the list holds just part of the result, clearing a filter text can bring in rows that
    // were not loaded, so the parent is asked to query again.
    if (cleared > 0 && m_loadedRows < m_totalRows)
        PostParent(WM_MY_NOTIFY, NOTIFY_QUERY_LIST, 0);
}

void CMyListCtrl::UncheckAll()
{
    // Each query asks for this: with nothing ticked it neither walks the rows nor repaints, and
    // it looks only at rows the user ticked unless a value ticked some.
    const std::vector<ColumnInfo*>& columns = m_model.Columns();
    if (!m_valueTicks && std::none_of(columns.begin(), columns.end(), [](const ColumnInfo* column) {
            return column->m_checkedCount > 0 || column->m_headerChecked;
        }))
        return;
    const bool everyRow = m_valueTicks;
    m_valueTicks = false;
    // An internal pass: it restores the caller's suspension instead of ending it.
    const int wasUpdating = m_updating;
    m_updating = 1;
    for (RowInfo* row : m_model.Chain()) {
        if (!everyRow && row->m_checkedCount <= 0)
            continue;
        for (size_t i = 0; i < row->m_cells.size(); ++i) {
            RowItem& cell = row->m_cells[i];
            if (!cell.m_checked)
                continue;
            // The tick is cleared directly in the cell, so the column's and the row's counts have
            // to be lowered along with it.
            cell.m_checked = 0;
            --row->m_cells.ColumnAt(i).m_checkedCount;
            --row->m_checkedCount;
        }
    }
    // Reported once after the walk rather than for each cell.
    m_model.NoteTickChange();
    for (ColumnInfo* column : m_model.Columns()) {
        if (column->m_checkedCount <= 0)
            column->m_headerChecked = 0;
    }
    m_updating = wasUpdating;
    SetNumberTotals();
    if (m_hWnd != nullptr && !Suspended()) {
        Redraw();
        PlaceEditor(FALSE);
        LayoutScrollBars();
    }
}

void CMyListCtrl::UncheckColumn(int index)
{
    ColumnInfo* column = m_model.Column(index);
    if (column == nullptr)
        return;
    for (RowInfo* row : m_model.Chain()) {
        RowItem* cell = row->Cell(index);
        if (cell == nullptr || !cell->m_checked)
            continue;
        cell->m_checked = 0;
        --column->m_checkedCount;
        --row->m_checkedCount;
        RepaintRow(row);
    }
    m_model.NoteTickChange();
}

void CMyListCtrl::ClearCellStates()
{
    for (RowInfo* row : m_model.Chain()) {
        for (RowItem& cell : row->m_cells)
            cell.m_editState = 0;
    }
}

// Empties the local totals and, when reloadValues is 1, loads the columns' constant values again.
// It does not work the totals out anew: ShowAllRows passes 0 and rebuilds them right after.
void CMyListCtrl::RefreshValueMaps(int reloadValues)
{
    for (ColumnInfo* column : m_model.Columns()) {
        if (column->m_index == 0 && column->m_item == nullptr)
            continue;
        column->m_total.clear();
        column->m_totalValue = 0;
        if (reloadValues == 1)
            column->LoadConstantValues();
    }
}

// The row has to satisfy each column with a filter text; blank filters and column 0 do not count.
// The first mismatch hides the row and ends the search. A row that passes keeps the visibility it
// had, so a caller wanting it shown sets that first.
BOOL CMyListCtrl::RowPassesFilters(RowInfo* row)
{
    if (!HasFilterRow())
        return TRUE;
    for (size_t i = 0; i < row->m_cells.size(); ++i) {
        const RowItem& cell = row->m_cells[i];
        ColumnInfo* column = &row->m_cells.ColumnAt(i);
        if (column->m_filterItem == nullptr || column->m_index == 0)
            continue;
        const CString value = FilterEditorText(column);
        if (value.IsEmpty())
            continue;
        if (!CGridModel::ContainsFolded(cell.Text().str(), CGridModel::FoldCase(value.str()))) {
            row->m_visible = 0;
            m_model.InvalidatePositions();
            return FALSE;
        }
    }
    return TRUE;
}

void CMyListCtrl::SubtractFromTotal(ColumnInfo& column, const RowItem& cell)
{
    if (cell.Text().IsEmpty())
        return;
    // Leaving counts as a change from the cell's amount to no text, so the same routine serves
    // both edits and deletions. Within a batch the repaint is left out.
    AdjustColumnTotal(column, kNoText, cell.Text(), !Suspended());
}

RowInfo* CMyListCtrl::CollapseRow(RowInfo* row)
{
    if (m_selectedRow != nullptr && m_selectedRow != row) {
        // Climbs from the selected row through its parents. If the row being folded is among them,
        // the selection would end up inside a closed branch, so it is dropped; a selection on the
        // folded row itself stays.
        for (const RowInfo* a = m_selectedRow->m_parent; a != nullptr; a = a->m_parent) {
            if (a == row && row->m_expanded) {
                m_selectedRow = nullptr;
                break;
            }
        }
    }
    return m_model.CollapseRow(row);
}

// ---- batching, numbering and totals ----

void CMyListCtrl::BeginUpdate()
{
    // The count and top row are noted when a batch starts, and a second call inside it keeps them.
    // m_updating is a flag and not a depth, so the first EndUpdate ends the batch however many
    // calls began it.
    if (m_updating == 0) {
        m_rowsAtBatch = m_model.VisibleCount();
        m_topAtBatch = m_topRow;
    }
    m_updating = 1;
}

void CMyListCtrl::FinishBatch()
{
    // The batch's rows are numbered while painting is still held.
    if (m_numberFrom >= 0) {
        // The waiting position is cleared before the numbering runs, so it is used once.
        const int from = m_numberFrom;
        m_numberFrom = -1;
        NumberSeqRowsFrom(from, m_numberStart);
    }
    // Painting is released before the kept entries go back and the totals are written, so those
    // steps no longer see the grid as suspended.
    m_updating = 0;
    if (!m_keptEntries.empty() && late_fill::Now())
        RestoreKeptEntries();
    // During a batch AdjustColumnTotal passes the suspension on to AdjustTotal; the total texts
    // left stale are written here.
    m_model.WriteStaleTotals();
    // The row-count totals are skipped during a batch and are redone here if the number of shown
    // rows differs from the one last written.
    if (m_model.VisibleCount() != m_numberTotalCount)
        SetNumberTotals();
    if (m_topRow == nullptr || !m_topRow->m_visible)
        m_topRow = m_model.VisibleRow(0);
}

void CMyListCtrl::EndUpdate()
{
    FinishBatch();
    if (m_hWnd == nullptr)
        return;
    LayoutAndRepaintLater();
    PlaceEditor(FALSE);
}

// Ends a batch that put rows below the others. If the screen was already full, its rows are not
// drawn again; otherwise it does what EndUpdate does.
void CMyListCtrl::EndUpdateOfRowsAdded()
{
    // Both are copied before FinishBatch, which may choose another top row.
    const RowInfo* top = m_topAtBatch;
    const int rowsBefore = m_rowsAtBatch;
    FinishBatch();
    if (m_hWnd == nullptr)
        return;
    // Rounds up so that a partly visible last row counts: a body of 250 with rows of 24 gives 273
    // / 24, which is 11.
    const int rowsOnScreen = m_rowHeight > 0 ? (m_bodyHeight + m_rowHeight - 1) / m_rowHeight : 0;
    // The picture holds if the top row is the same and the old rows already reached the bottom.
    // With top index 40 and 11 rows on screen, 51 rows are needed from before. DeleteAllItems
    // nulls the remembered top row within a batch, which forces the full repaint.
    const bool screenKept = m_bodyBuffer.Exists() && top != nullptr && m_topRow == top && rowsOnScreen > 0 &&
                            TopIndex() + rowsOnScreen <= rowsBefore;
    if (!screenKept) {
        LayoutAndRepaintLater();
        PlaceEditor(FALSE);
        return;
    }
    // The rows went below the screen: its rows and their widths are those drawn before. The
    // header's tick and the totals may have changed, and the bars' range has.
    const CRect bodyBefore = m_bodyBuffer.rect;
    LayoutScrollBars(BuffersShown::New);
    // A header the rows left as it was painted is not painted again: for a long statement or
    // list read a page at a time its captions were most of each page's drawing.
    RepaintHeaderIfChanged();
    // New buffers (the bar took room) come out painted, totals too.
    if (m_bodyBuffer.Exists() && m_bodyBuffer.rect == bodyBefore) {
        BlitTotals();
        if (m_showServerTotals && m_serverTotalsBuffer.Exists()) {
            PaintTotals(&m_serverTotalsBuffer.dc, true);
            Blit(m_serverTotalsBuffer);
        }
    }
    PlaceEditor(FALSE);
}

void CMyListCtrl::SetNumberTotals()
{
    const int count = m_model.VisibleCount();
    // Remembered so that FinishBatch can tell whether the count has changed since it was last
    // written.
    m_numberTotalCount = count;
    // A count shows as a plain number, and none as no text; this runs once per row of a fill.
    char number[16];
    const size_t length =
        count > 0 ? static_cast<size_t>(std::to_chars(number, number + sizeof number, count).ptr - number)
                  : 0;
    for (ColumnInfo* column : m_model.Columns()) {
        if (column->GetTotalKind() == TotalKind::RowCount)
            column->m_total.assign(number, length);
    }
}

void CMyListCtrl::SetTotalRows(int count)
{
    m_totalRows = count;
    // An empty result leaves nothing that could stay ticked.
    if (count == 0)
        UncheckAll();
}

void CMyListCtrl::SetServerTotals(const CAPPParamItem* sum)
{
    if (sum == nullptr)
        return;
    for (const auto& child : sum->children) {
        // Sums are matched to columns by name, and those without a column are skipped. The text is
        // cut to 30 and the value is parsed from the cut text, so the two agree.
        ColumnInfo* column = m_model.FindColumnByName(child->name.c_str());
        if (column == nullptr)
            continue;
        column->m_serverTotal = CGridModel::CutNumber(child->value, 30);
        column->m_serverTotalValue = TotalValueOf(*column, column->m_serverTotal);
    }
    if (m_hWnd == nullptr)
        return;
    if (m_totalsBuffer.Exists()) {
        PaintTotals(&m_totalsBuffer.dc, false);
        Blit(m_totalsBuffer);
    }
    if (m_showServerTotals && m_serverTotalsBuffer.Exists()) {
        PaintTotals(&m_serverTotalsBuffer.dc, true);
        Blit(m_serverTotalsBuffer);
    }
}

void CMyListCtrl::SetColumnTotal(int index, const char* text)
{
    ColumnInfo* column = m_model.Column(index);
    if (column == nullptr)
        return;
    column->m_total = text != nullptr ? text : "";
    // The text given here is final, so the end of a batch must not take it for one that still has
    // to be written.
    column->m_totalTextStale = false;
    column->m_totalValue = text != nullptr ? TotalValueOf(*column, column->m_total) : 0;
    RepaintTotalsCell(column);
}

void CMyListCtrl::SetColumnServerTotal(int index, const char* text)
{
    ColumnInfo* column = m_model.Column(index);
    if (column == nullptr)
        return;
    column->m_serverTotal = text != nullptr ? CGridModel::CutNumber(text, 30) : std::string();
    column->m_serverTotalValue = text != nullptr ? TotalValueOf(*column, column->m_serverTotal) : 0;
    if (m_hWnd != nullptr && m_showServerTotals && m_serverTotalsBuffer.Exists()) {
        PaintTotals(&m_serverTotalsBuffer.dc, true);
        Blit(m_serverTotalsBuffer);
    }
}

// Changes a column's total by the difference between two texts of one cell, without adding up the
// column again. Callers pass an empty new text for a cell that leaves and an empty old text for
// one that had none.
void CMyListCtrl::AdjustColumnTotal(ColumnInfo& column, const CString& newText, const CString& oldText,
                                    BOOL repaint)
{
    const TotalKind kind = column.GetTotalKind();
    if (kind == TotalKind::None)
        return;
    // A row count does not depend on the texts, so both are ignored here.
    if (kind == TotalKind::RowCount) {
        // A batch counts its rows once, when it ends.
        if (Suspended())
            return;
        SetNumberTotals();
    } else if (!CGridModel::AdjustTotal(column, newText, oldText, Suspended())) {
        return;
    }
    if (repaint && !Suspended())
        RepaintTotalsCell(&column);
}

void CMyListCtrl::ShowAllRows()
{
    RefreshValueMaps(0);
    for (RowInfo* row : m_model.Chain())
        row->m_visible = 1;
    // The flags were written directly above, so positions are discarded before the top row is
    // looked up and the totals are rebuilt from the shown rows.
    m_model.InvalidatePositions();
    m_topRow = m_model.VisibleRow(0);
    m_model.RebuildTotals();
    SetNumberTotals();
    if (m_totalsBuffer.Exists()) {
        PaintTotals(&m_totalsBuffer.dc, false);
        Blit(m_totalsBuffer);
    }
}

void CMyListCtrl::RenumberSequence()
{
    if (!HasSequenceColumn())
        return;
    const int count = m_model.VisibleCount();
    // Counts shown rows only, so hidden rows keep their old numbers and the visible ones read 1,
    // 2, 3 without gaps.
    for (int n = 0; n < count; ++n) {
        RowItem* first = m_model.VisibleRow(n)->Cell(0);
        if (first != nullptr && first->Column()->Name() == "sequence")
            first->SetText(CString(std::to_string(n + 1)));
    }
    BlitToScreen();
}

void CMyListCtrl::NumberPutRows(int pos)
{
    if (m_model.FindColumnByName("seq") == nullptr)
        return;
    // Within a batch, rows put at or under the first one waiting are numbered with it; rows put
    // on top one after another take the number the top row had before the first.
    if (Suspended() && m_numberFrom >= 0 && (pos < 0 || pos >= m_numberFrom))
        return;
    const int count = GetItemCount();
    // A negative position or one past the end means the last row; an empty list leaves -1 and
    // nothing to number.
    if (pos < 0 || pos >= count)
        pos = count - 1;
    if (pos < 0)
        return;
    const auto shown = [&](int at) { return std::atoi(GetItemValueByName(GetRowId(at), "seq").GetString()); };
    // Below another row the number goes on from it: under a row reading 7 it is 8. At the top it
    // takes over the number of the row now beneath it, so above a row reading 5 it is 5 and that
    // row becomes 6. A lone row gets 1, and nothing starts below 1.
    const int number = std::max(pos > 0 ? shown(pos - 1) + 1 : count > 1 ? shown(1) : 1, 1);
    if (Suspended()) {
        // The batch stores only where to start and with which number; FinishBatch then numbers the
        // rows in one pass instead of once per insertion.
        m_numberFrom = pos;
        m_numberStart = number;
        return;
    }
    NumberSeqRowsFrom(pos, number);
}

void CMyListCtrl::NumberSeqRowsFrom(int pos, int number)
{
    const ColumnInfo* seq = m_model.FindColumnByName("seq");
    const int count = GetItemCount();
    if (seq == nullptr)
        return;
    for (int at = pos; at < count; ++at, ++number) {
        const int rowId = GetRowId(at);
        const CRZTable* record = GetItemData(rowId);
        // A row put in with a number of its own keeps it and those under it go on from it; the
        // rows under a put row move down a place, whoever numbered them: the service's numbers
        // of rows a new one went above would read twice.
        if (at == pos && record != nullptr && record->Has("seq")) {
            // The loop still adds one after continue: a put row with its own 12 is left alone and
            // the next row gets 13.
            number = std::atoi(record->GetValue("seq").GetString());
            continue;
        }
        SetItemValue(rowId, seq->m_index, CString(std::to_string(number)));
    }
}

// Writes consecutive numbers from start into the shown rows, putting the text straight into the
// cell instead of going through SetItemValue as NumberSeqRowsFrom does.
void CMyListCtrl::RenumberSeqColumn(int start)
{
    ColumnInfo* seq = m_model.FindColumnByName("seq");
    if (seq == nullptr)
        return;
    const int count = m_model.VisibleCount();
    for (int n = 0; n < count; ++n)
        m_model.VisibleRow(n)->m_cells[static_cast<size_t>(seq->m_index)].SetText(
            CString(std::to_string(start + n)));
}

void CMyListCtrl::RenumberAllRows()
{
    // Nothing is numbered here; the positions are marked out of date and worked out when next
    // asked for.
    m_model.InvalidatePositions();
}

CString CMyListCtrl::SumColumn(ColumnInfo* column) const
{
    if (column == nullptr)
        return CString();
    // Amounts are added as integers scaled to six places, so no binary rounding builds up over
    // many rows. The totals kept in the columns use eight places, so the two sums must not be
    // mixed. Hidden rows are left out.
    INT64 sum = 0;
    const int count = m_model.VisibleCount();
    for (int n = 0; n < count; ++n) {
        const RowItem* cell = m_model.VisibleRow(n)->Cell(column->m_index);
        if (cell != nullptr)
            sum += ParseFixedPoint(cell->Text().GetString(), 6);
    }
    return CString(CGridModel::CutNumber(FixedToString(sum, 6), 30));
}

// The result is either a submenu of menu or menu itself, so menu has to outlive it. If the
// resource cannot be used the caller gets an empty popup and can recognise it by its address, as
// ShowCopyMenu does before adding the entry.
CMenu* CMyListCtrl::LoadPopup(CMenu& menu, UINT resourceId)
{
    if (menu.LoadMenu(resourceId)) {
        if (CMenu* popup = menu.GetSubMenu(0))
            return popup;
        menu.DestroyMenu();
    }
    menu.CreatePopupMenu();
    return &menu;
}

void CMyListCtrl::ShowCopyMenu(CPoint screen)
{
    CMenu menu;
    CMenu* popup = LoadPopup(menu, IDR_COPY_MENU);
    if (popup == &menu)
        popup->AppendMenu(MF_STRING, ID_COPY_TOTAL, "复制");
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, this);
}

void CMyListCtrl::OnCopyTotal()
{
    // The column is looked up again by index, so one that has gone since the menu opened copies
    // nothing.
    const ColumnInfo* column = m_model.Column(m_copyColumn);
    if (column != nullptr)
        CopyTextToClipboard(CString(ShownTotal(column)));
}

const std::string& CMyListCtrl::ShownTotal(const ColumnInfo* column) const
{
    // The server's sum covers the whole query and fits only while no loaded row is filtered out.
    // With 50 rows loaded and 48 shown the local total is used; with all 50 shown, the server's.
    // The reference returned points into the column and lasts no longer than it does.
    const bool server = m_useServerTotals && m_model.VisibleCount() >= m_loadedRows && m_totalRows != 0;
    return server ? column->m_serverTotal : column->m_total;
}

// ---- notifications ----

void CMyListCtrl::PostParent(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Posting returns at once, and the parent handles the message after the grid's current work.
    // Without a window or a parent it is dropped.
    CWnd* parent = m_hWnd != nullptr ? GetParent() : nullptr;
    if (parent != nullptr)
        parent->PostMessage(message, wParam, lParam);
}

LRESULT CMyListCtrl::SendParent(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Sending waits for the parent's answer, so the parent may call back into the grid before this
    // returns. Without a window or a parent the answer is 0.
    CWnd* parent = m_hWnd != nullptr ? GetParent() : nullptr;
    return parent != nullptr ? parent->SendMessage(message, wParam, lParam) : 0;
}

void CMyListCtrl::PostCode(int code)
{
    // The code travels in wParam and the grid's control id in lParam, which lets a parent with
    // several grids tell them apart.
    PostParent(WM_MY_NOTIFY, static_cast<WPARAM>(code), GetDlgCtrlID());
}
