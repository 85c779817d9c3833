// The grid's mouse, keyboard, focus and internal messages.

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/GridHeaderTick.h"
#include "Tavo/controls/grid/MyListCtrl.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

namespace
{

// Null pointers and a parent without a window give false, so the focus handlers may pass what MFC
// hands them, null included. ::IsChild accepts descendants at any depth but not the window itself.
bool IsChildOf(const CWnd* parent, const CWnd* wnd)
{
    return wnd != nullptr && parent != nullptr && parent->m_hWnd != nullptr &&
           ::IsChild(parent->m_hWnd, wnd->m_hWnd);
}

} // namespace

// CS_DBLCLKS is what makes Windows send double-click messages; without it OnLButtonDblClk and
// OnRButtonDblClk would never run. The class is registered with no cursor, so OnMouseMove has to
// set one itself.
BOOL CMyListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(AfxRegisterWndClass(CS_DBLCLKS), nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

// Takes client coordinates and returns null above or below the body, or while the row height is
// not yet positive.
RowInfo* CMyListCtrl::RowAtPoint(CPoint point) const
{
    const int bodyTop = GetBodyTop();
    if (m_rowHeight <= 0 || point.y < bodyTop || point.y >= bodyTop + m_bodyHeight)
        return nullptr;
    // Rounds up and then steps back one, so each row's lower boundary pixel still counts as that
    // row. With a row height of 20, offset 20 gives 39 / 20 = 1 and index 0, while offset 21 gives
    // 40 / 20 = 2 and index 1. Offset 0 gives 0, which max() keeps from becoming -1.
    const int n = (point.y - bodyTop + m_rowHeight - 1) / m_rowHeight;
    return m_model.VisibleRow(TopIndex() + std::max(n - 1, 0));
}

// Column edges are taken relative to the left of the totals bar. They are half open, so a point on
// a shared edge belongs to the column on its right. Null means no totals row, a point outside the
// bar, or the space beyond the last column.
ColumnInfo* CMyListCtrl::TotalsColumnAt(CPoint point) const
{
    const CRect& bar = m_totalsBuffer.rect;
    if (!m_showTotals || !bar.PtInRect(point))
        return nullptr;
    for (ColumnInfo* column : m_model.Columns()) {
        if (point.x >= bar.left + ColumnLeft(column) && point.x < bar.left + ColumnRight(column))
            return column;
    }
    return nullptr;
}

// Expanding or collapsing changes which rows are visible, so the row numbers are redone before the
// blit and the scroll bars are laid out for the new count.
void CMyListCtrl::ToggleExpand(RowInfo* row)
{
    if (row->m_expanded)
        CollapseRow(row);
    else
        m_model.ExpandRow(row);
    RenumberAllRows();
    BlitToScreen();
    LayoutScrollBars();
}

// Starts actions that OnLButtonUp finishes: a column resize, a header tick, a cell tick or a sort.
// Ticks flip here at once for display, but their counts and the messages to the parent wait for
// the release, which can still take the flip back.
void CMyListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A press is tested against the tick boxes and marks as drawn: rows still owed are drawn first.
    PayOwedBody();
    CWnd* previous = SetCapture();
    // The former capture owner is kept as a handle, not a pointer, so OnLButtonUp can ask
    // ::IsWindow whether it still exists before giving the capture back.
    m_prevCapture = previous != nullptr && previous != this ? previous->m_hWnd : nullptr;
    if (!m_hasFocus) {
        SetFocus();
        m_hasFocus = 1;
    }
    m_valueMenuColumn = nullptr;
    m_pressPoint = point;
    // m_resizeColumn was chosen by the last hover in OnMouseMove. A press while it is set begins
    // the drag and does nothing else, so the header and rows below are not tested.
    if (m_resizeColumn != nullptr) {
        m_resizing = 1;
        if (m_resizeCursor != nullptr)
            ::SetCursor(m_resizeCursor);
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    if (point.y >= 0 && point.y < m_headerHeight) {
        for (ColumnInfo* column : m_model.Columns()) {
            const int left = ColumnLeft(column);
            // The value mark takes the 16 pixels from left + 4 up to left + 20. m_valueMenuColumn
            // stays set after the return: OnLButtonUp reads it to skip sorting, and OnCommand
            // reads it to know which column the chosen value is for.
            if (column->HasValues() && point.x >= left + 4 && point.x < left + 20) {
                m_valueMenuColumn = column;
                CPoint corner(left + 4, m_headerHeight);
                ClientToScreen(&corner);
                ShowValueMenu(column, corner);
                return;
            }
            if ((column->m_headerFlags & GRID_HEADER_CHECK) != 0 && point.x >= left &&
                point.x < left + m_checkBoxWidth) {
                m_pressedColumn = column;
                column->m_headerChecked = column->m_headerChecked ? 0 : 1;
            }
        }
        RepaintHeader();
    } else if (RowInfo* row = RowAtPoint(point)) {
        // A greyed row ignores the press: no expanding, no tick and no change of selection.
        if ((row->m_flags & GRID_ROW_GREYED) == 0) {
            if (m_treeMode && !row->m_children.empty() &&
                CRect(m_model.RowIconRect(row)).PtInRect(CPoint(point.x, point.y - GetBodyTop())))
                ToggleExpand(row);
            for (RowItem& cell : row->m_cells) {
                if (cell.m_isCheckBox && !cell.m_hideCheck && CRect(cell.Rect()).PtInRect(point)) {
                    // Remembers the cell for ReleaseCheck, which books the new state in the counts
                    // or flips it back if the button comes up outside the box.
                    m_pressedCheckCell = &cell;
                    cell.m_checked = cell.m_checked ? 0 : 1;
                }
            }
            RepaintRow(row);
            if (row != m_selectedRow) {
                ChangeSelection(row);
                PostCode(NOTIFY_ITEM_CHANGED);
            }
        }
        // The editor follows the press within the selected row. A grid that may not be edited
        // opens none: an editor over the cell would take the second click of a double click
        // and the Enter meant for the row. A tick is no step into the row's cells: an open
        // editor closes and none opens.
        if (m_pressedCheckCell != nullptr) {
            if (m_editCell != nullptr)
                EndEdit(m_editCell);
        } else if (m_selectedRow != nullptr && m_editable) {
            RowItem* hit = nullptr;
            for (RowItem& cell : m_selectedRow->m_cells) {
                int left = ColumnLeft(cell.Column());
                // The box in front of the first column is no part of its editable area, so the
                // column's hit range starts after it.
                if (cell.Column()->m_index == 0 && m_checkFirstColumn)
                    left += m_checkBoxWidth;
                if (point.x >= left && point.x < ColumnRight(cell.Column()) &&
                    cell.Column()->m_item != nullptr && cell.Column()->m_item->window != nullptr) {
                    // A column without an editor window cannot be hit, since there would be
                    // nothing to place over the cell.
                    hit = &cell;
                    break;
                }
            }
            if (hit != nullptr) {
                if (hit != m_editCell) {
                    // The old editor is ended while m_editCell still names its cell; PlaceEditor
                    // then works on the new one.
                    if (m_editCell != nullptr)
                        EndEdit(m_editCell);
                    m_editCell = hit;
                    PlaceEditor(TRUE);
                }
            } else if (m_editCell != nullptr) {
                // The press met no editable column, so the open editor keeps its column and moves
                // to the selected row, which ChangeSelection may just have replaced.
                MoveEditorTo(m_selectedRow->Cell(m_editCell->Column()->m_index));
            }
        }
    }
    // Cleared on each press that gets this far, so an index from an earlier press on the totals
    // does not linger when this one misses them.
    m_copyColumn = -1;
    CopyMenuAt(point);
    CWnd::OnLButtonDown(nFlags, point);
}

// Does nothing unless the point lies on a totals column. The column index is stored before the
// menu opens, because the menu command itself carries no column.
void CMyListCtrl::CopyMenuAt(CPoint point)
{
    ColumnInfo* column = TotalsColumnAt(point);
    if (column == nullptr)
        return;
    m_copyColumn = column->m_index;
    CPoint screen = point;
    ClientToScreen(&screen);
    ShowCopyMenu(screen);
}

// With a resize under way this drags the column edge. With no button down it looks for an edge
// under the pointer and leaves the result in m_resizeColumn for the next press.
void CMyListCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_resizing && m_resizeColumn != nullptr) {
        const int x = m_showRowHeader ? point.x - m_rowHeaderWidth : point.x;
        const int width = m_resizeColumn->Width();
        // The distance from the column's right edge to the pointer is added to the width, and the
        // result stops at 0. With width 80 and the edge at 200, x = 230 gives 110, while x = 100
        // gives -20 and so 0.
        const int delta = x - ColumnRight(m_resizeColumn);
        if (width != 0 || delta != 0) {
            m_resizeColumn->m_sizedByUser = true;
            SetColumnWidth(m_resizeColumn->m_index, std::max(width + delta, 0));
            PlaceEditor(FALSE);
            LayoutScrollBars();
        }
        if (m_resizeCursor != nullptr)
            ::SetCursor(m_resizeCursor);
    } else if ((nFlags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
        CRect client;
        GetClientRect(&client);
        // Shown scroll bars take 16 pixels each. Over them neither the cursor nor m_resizeColumn
        // is touched.
        if (m_vScrollShown)
            client.right -= 16;
        if (m_hScrollShown)
            client.bottom -= 16;
        if (client.PtInRect(point)) {
            m_resizeColumn = nullptr;
            const int shift = m_showRowHeader ? m_rowHeaderWidth : 0;
            if (point.y < m_headerHeight) {
                for (ColumnInfo* column : m_model.Columns()) {
                    const int right = ColumnRight(column) + shift;
                    // An edge can be grabbed up to 4 pixels to either side of it.
                    if (point.x < right - 4 || point.x > right + 4)
                        continue;
                    m_resizeColumn = column;
                    // Lets a next column under 3 pixels wide be pulled open again. If it has width
                    // 0 at edge 100, x from 101 to 103 picks it, while 96 to 100 still picks the
                    // column on the left. Without this the left column would win every time.
                    ColumnInfo* next = m_model.Column(column->m_index + 1);
                    if (next != nullptr && point.x < ColumnLeft(next) + shift + 4 &&
                        point.x > ColumnRight(next) + shift)
                        m_resizeColumn = next;
                    break;
                }
            }
            ::SetCursor(m_resizeColumn != nullptr && m_resizeCursor != nullptr
                            ? m_resizeCursor
                            : LoadCursor(nullptr, IDC_ARROW));
        }
    }
    CWnd::OnMouseMove(nFlags, point);
}

// Settles the tick flipped by a press. OnLButtonDblClk calls it too, right after flipping the cell
// itself. With no pressed cell it does nothing.
void CMyListCtrl::ReleaseCheck(CPoint point)
{
    RowItem* cell = m_pressedCheckCell;
    if (cell == nullptr)
        return;
    m_pressedCheckCell = nullptr;
    ColumnInfo* column = cell->Column();
    RowInfo* row = cell->Row();
    // Taken before UpdateHeaderTick runs, so the header is repainted just when its tick really
    // changed.
    const int wasHeader = column->m_headerChecked;
    if (CRect(cell->Rect()).PtInRect(point)) {
        // Suspension silences the message to the parent; the counts below are kept up to date
        // either way.
        if (!Suspended())
            PostParent(WM_GRID_CHECK_CHANGED, GetDlgCtrlID(), MakeGridCellParam(column->m_index, row->m_id));
        // m_checked already holds the new state, so a box now ticked adds 1 to the row and column
        // counts and one now cleared takes 1 away.
        const int step = cell->m_checked ? 1 : -1;
        row->m_checkedCount += step;
        column->m_checkedCount += step;
        m_model.NoteTickChange();
    } else {
        // Released outside the box: the flip is undone and the counts, not yet touched, stay
        // right.
        cell->m_checked = cell->m_checked ? 0 : 1;
    }
    if (m_newRowsHidden) {
        m_newRowsHidden = 0;
        ShowAllRows();
        BlitToScreen();
        ScrollColumnIntoView(column);
    } else {
        RepaintRow(row);
    }
    (void)UpdateHeaderTick(*column, m_model);
    if (column->m_headerChecked != wasHeader)
        RepaintHeader();
}

void CMyListCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    PayOwedBody();
    // The end of a drag is handled first, so letting go of a column edge over the header does not
    // also sort.
    if (m_resizing) {
        LayoutScrollBars();
        Invalidate(FALSE);
        m_resizing = 0;
        PostCode(NOTIFY_COLUMNS_MOVED);
    } else if ((m_style & kFmtListNoSorting) == 0 && m_valueMenuColumn == nullptr && point.y >= 0 &&
               point.y < m_headerHeight && m_pressPoint.y >= 0 && m_pressPoint.y < m_headerHeight) {
        for (ColumnInfo* column : m_model.Columns()) {
            // The click zone is shifted 4 pixels left to allow for the resize grip. For a column
            // from 100 to 200 it runs from 96 up to, but not including, 196.
            const int left = ColumnLeft(column) - 4;
            const int right = ColumnRight(column) - 4;
            if (point.x < left || point.x >= right)
                continue;
            const CString& name = column->Name();
            // Press and release must fall in the same column's zone. Sequence columns, known by
            // flag or by name, do not sort.
            if (m_pressPoint.x >= left && m_pressPoint.x < right &&
                (column->m_kindFlags & GRID_KIND_SEQUENCE) == 0 && name != "seq" && name != "sequence") {
                // The editor is closed before the sort so that none is open over a row that
                // changes place.
                if (m_editCell != nullptr)
                    EndEdit(m_editCell);
                m_sortColumn = column;
                FitColumnToCaption(column->m_index);
                SortByColumn(column);
                RepaintHeader();
            }
            break;
        }
    }
    // Runs wherever the button came up, since a tick pressed in the body may be released over the
    // header or outside the grid.
    ReleaseCheck(point);
    if (m_pressedColumn != nullptr) {
        ColumnInfo* column = m_pressedColumn;
        m_pressedColumn = nullptr;
        const int left = ColumnLeft(column);
        // The header tick takes effect only if released on the same box; CheckColumn then applies
        // it to the column before the parent is told. Elsewhere the flip made on the press is
        // undone.
        if (point.y >= 0 && point.y < m_headerHeight && point.x >= left && point.x < left + m_checkBoxWidth) {
            CheckColumn(column->m_index, column->m_headerChecked);
            PostParent(WM_GRID_HEADER_CHECK, GetDlgCtrlID(), MakeGridCellParam(column->m_index, 0));
        } else {
            column->m_headerChecked = column->m_headerChecked ? 0 : 1;
        }
        RepaintHeader();
    }
    if (GetCapture() == this)
        ReleaseCapture();
    if (m_prevCapture != nullptr && ::IsWindow(m_prevCapture))
        ::SetCapture(m_prevCapture);
    m_prevCapture = nullptr;
    CWnd::OnLButtonUp(nFlags, point);
}

// Windows sends this in place of the second button-down, so whatever the second click should do to
// a tick box has to happen here.
void CMyListCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    PayOwedBody();
    if (m_selectedRow != nullptr) {
        RowInfo* row = m_selectedRow;
        const CPoint bodyPoint(point.x, point.y - GetBodyTop());
        if (m_treeMode && !row->m_children.empty() && CRect(m_model.RowIconRect(row)).PtInRect(bodyPoint)) {
            ToggleExpand(row);
        } else if (RowAtPoint(point) == row) {
            for (RowItem& cell : row->m_cells) {
                int left = ColumnLeft(cell.Column());
                // A double click on a tick box, or in the 4 pixels after it, is not reported to
                // the parent as one on the cell.
                if (cell.m_isCheckBox && !cell.m_hideCheck)
                    left += m_checkBoxWidth + 4;
                if (point.x >= left && point.x < ColumnRight(cell.Column())) {
                    // Here the packed column and row come first and the control ID second, the
                    // reverse of the check messages.
                    PostParent(WM_GRID_DBLCLK, MakeGridCellParam(cell.Column()->m_index, row->m_id),
                               GetDlgCtrlID());
                    break;
                }
            }
            if (m_treeMode && !row->m_children.empty())
                ToggleExpand(row);
        }
    }
    // The row is looked up again because ToggleExpand may have put another one under the pointer.
    if (RowInfo* row = RowAtPoint(point)) {
        for (RowItem& cell : row->m_cells) {
            const int left = ColumnLeft(cell.Column());
            if (point.x < left || point.x >= left + m_checkBoxWidth)
                continue;
            if (cell.m_isCheckBox && !cell.m_hideCheck) {
                // Acts as press and release in one. Only x was tested above, so ReleaseCheck
                // checks the box's full rectangle and flips the tick back if the point missed it.
                cell.m_checked = cell.m_checked ? 0 : 1;
                m_pressedCheckCell = &cell;
                ReleaseCheck(point);
            }
            break;
        }
        RepaintRow(row);
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CMyListCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    PayOwedBody();
    // The selection moves before the right click is announced, so a menu opened in answer finds
    // the row under the pointer selected.
    if (RowInfo* row = RowAtPoint(point)) {
        if (row != m_selectedRow) {
            ChangeSelection(row);
            PostCode(NOTIFY_ITEM_CHANGED);
        }
    }
    PostCode(NOTIFY_RIGHT_CLICK);
    CWnd::OnRButtonDown(nFlags, point);
}

void CMyListCtrl::OnRButtonDblClk(UINT nFlags, CPoint point)
{
    CopyMenuAt(point);
    CWnd::OnRButtonDblClk(nFlags, point);
}

// Scrolls rows while the vertical bar is shown, otherwise moves the horizontal bar unless
// m_wheelToParent is set. An empty grid or a wheel step that moves nothing returns FALSE.
BOOL CMyListCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (m_topRow == nullptr)
        return FALSE;
    if (m_vScrollShown) {
        const int before = TopIndex();
        int top = before;
        if (zDelta > 0) {
            top = std::max(before - zDelta / 120, 0);
        } else {
            const int steps = -zDelta / 120;
            const int count = m_model.VisibleCount();
            // Stops once the last row is on the page. With 12 rows, 10 per page and top 0, a delta
            // of -360 asks for 3 steps but ends at top 2.
            for (int i = 0; i < steps && count - top > m_rowsPerPage; ++i)
                ++top;
        }
        if (top == before)
            return FALSE;
        // The editor is hidden while the body moves and then placed at its cell's new position.
        // OnScrollBarNotify keeps the same order.
        HideEditor();
        SetTopRowByIndex(top);
        ScrollBody(top - before);
        PlaceEditor(FALSE);
        // Code 10 makes OnGridInternal bring the scroll bar's thumb to the new top row.
        PostMessage(WM_GRID_INTERNAL, 10, top);
        return TRUE;
    }
    if (m_hScrollShown && !m_wheelToParent) {
        m_hScroll.ScrollBy(zDelta / 12, TRUE);
        return TRUE;
    }
    return CWnd::OnMouseWheel(nFlags, zDelta, pt);
}

void CMyListCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    // Focus returning from one of the grid's own editors is not a new arrival, so nothing is
    // reselected and the parent is not notified.
    if (IsChildOf(this, pOldWnd))
        return;
    m_hasFocus = 1;
    if (m_editable) {
        if (m_selectedRow != nullptr) {
            RepaintRow(m_selectedRow);
            if (m_editCell != nullptr)
                PlaceEditor(FALSE);
            else
                EditFirstCell();
        } else if (m_topRow != nullptr) {
            // With no selection, the top row is selected first so that EditFirstCell has a row to
            // work on.
            SetCurSel(TopIndex());
            if (m_editCell != nullptr)
                EndEdit(m_editCell);
            EditFirstCell();
        }
    }
    PostCode(NOTIFY_FOCUS_GOT);
}

void CMyListCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // Focus passing to an editor inside the grid still counts as the grid having it.
    if (!IsChildOf(this, pNewWnd))
        m_hasFocus = 0;
    RepaintRow(m_selectedRow);
}

void CMyListCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kFilterTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // The clock advances by a fixed step per tick, not by measured time. The timer ends itself
    // once FilterDebounce leaves no filter pending.
    m_timerClock += kFilterTickMs;
    FilterDebounce();
    if (!m_filterPending)
        KillTimer(kFilterTimer);
}

// ---- keyboard ----

BOOL CMyListCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_CHAR)
        return CWnd::PreTranslateMessage(pMsg);
    // Filter editors are asked first, then the open cell editor, and last the grid's own keys.
    // Each editor handler gets both WM_KEYDOWN and WM_CHAR.
    if (HasFilterRow()) {
        if (ColumnInfo* column = FilterColumnOfWindow(pMsg->hwnd))
            return HandleFilterKey(pMsg, column);
    }
    // The ::IsChild test covers editors made of several windows, where the key goes to an inner
    // one.
    const bool inEditor = m_editCell != nullptr && m_editCell->Column()->m_item != nullptr &&
                          m_editCell->Column()->m_item->window != nullptr &&
                          (pMsg->hwnd == m_editCell->Column()->m_item->window->m_hWnd ||
                           ::IsChild(m_editCell->Column()->m_item->window->m_hWnd, pMsg->hwnd));
    if (inEditor)
        return HandleEditorKey(pMsg);
    if (pMsg->message != WM_KEYDOWN)
        return CWnd::PreTranslateMessage(pMsg);
    switch (pMsg->wParam) {
    case VK_RETURN:
        // Enter activates the row only while no editor is open; otherwise it goes on to the base
        // class.
        if (!IsEditorOpen() && m_selectedRow != nullptr) {
            PostCode(NOTIFY_LIST_ACTIVATE);
            return TRUE;
        }
        break;
    case VK_UP:
        PostMessage(WM_GRID_INTERNAL, 1, 0);
        return TRUE;
    case VK_DOWN:
        PostMessage(WM_GRID_INTERNAL, 2, 0);
        return TRUE;
    default:
        break;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// Expects -1 or 1: the target is always the direct visible neighbour, while the scrolling below
// computes with at + delta. Without a selected row it does nothing.
void CMyListCtrl::MoveSelection(int delta)
{
    if (m_selectedRow == nullptr)
        return;
    const int at = m_model.VisibleIndex(m_selectedRow);
    const int chainAt = m_model.ChainIndex(m_selectedRow);
    RowInfo* target = delta < 0 ? m_model.VisibleBefore(chainAt) : m_model.VisibleAfter(chainAt);
    if (target == nullptr) {
        // Moving down from the last row does nothing. Moving up from the first goes into the
        // filter row, to the last used filter column or else the first non-sequence column with an
        // item.
        if (delta > 0 || !HasFilterRow())
            return;
        ColumnInfo* column = m_model.Column(m_filterColumn);
        if (column == nullptr) {
            for (ColumnInfo* c : m_model.Columns()) {
                const CString& name = c->Name();
                if (c->m_item != nullptr && name != "seq" && name != "iseq" && name != "sequence") {
                    column = c;
                    break;
                }
            }
        }
        if (column != nullptr && column->m_filterItem != nullptr && column->m_filterItem->window != nullptr) {
            column->m_filterItem->window->SetFocus();
            SetCurSel(-1);
        }
        return;
    }
    const int perPage = std::max(m_rowsPerPage, 1);
    const int top = TopIndex();
    const int wanted = at + delta;
    int newTop = top;
    if (delta < 0) {
        if (at == top)
            newTop = wanted;
        else if (at - top >= perPage - 1)
            newTop = std::max(wanted - (perPage - 2), 0);
        else if (at < top)
            newTop = wanted;
    } else {
        if (at - top >= perPage - 1)
            newTop = std::max(wanted - perPage + 1, 0);
        else if (at < top)
            newTop = at;
    }
    if (newTop != top) {
        SetTopRowByIndex(newTop);
        ScrollBody(newTop - top);
    }
    ChangeSelection(target);
    if (!Suspended())
        PostCode(NOTIFY_ITEM_CHANGED);
    // An open editor follows the selection and stays in its column.
    if (m_editCell != nullptr)
        MoveEditorTo(target->Cell(m_editCell->Column()->m_index));
    PostMessage(WM_GRID_INTERNAL, 10, TopIndex());
}

// Runs work that was posted so as to happen after the current message: 1 and 2 come from the arrow
// keys, 10 from the wheel and MoveSelection.
LRESULT CMyListCtrl::OnGridInternal(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case 1:
        MoveSelection(-1);
        break;
    case 2:
        MoveSelection(1);
        break;
    case 6:
    case 7:
    case 8:
        NavigateEditor(static_cast<int>(wParam));
        break;
    case 16:
    case 17:
    case 20:
    case 21:
        FocusFilter(static_cast<int>(wParam), static_cast<int>(lParam));
        break;
    case 10:
        m_vScroll.SetPos(static_cast<int>(lParam));
        break;
    case 12:
        if (!Suspended())
            PostParent(WM_GRID_TEXT_CHANGED, GetDlgCtrlID(), lParam);
        break;
    case 18:
        if (!Suspended())
            PostParent(WM_GRID_VALUE_CHANGED, GetDlgCtrlID(), lParam);
        break;
    default:
        break;
    }
    return 0;
}

LRESULT CMyListCtrl::OnScrollBarNotify(WPARAM wParam, LPARAM lParam)
{
    const int pos = static_cast<int>(lParam);
    if (wParam == SBN_VERT_POS) {
        const int before = TopIndex();
        const int count = m_model.VisibleCount();
        // The inner max() keeps the upper bound from falling below 0 in an empty grid, which
        // std::clamp does not allow.
        const int top = std::clamp(pos, 0, std::max(count - 1, 0));
        if (count == 0 || top == before)
            return 0;
        HideEditor();
        SetTopRowByIndex(top);
        ScrollBody(top - before);
        PlaceEditor(FALSE);
    } else if (wParam == SBN_HORZ_POS) {
        // m_scrollX is the negated bar position: 120 on the bar is stored as -120. The filter
        // editors are windows of their own and must be moved along with the columns.
        if (-pos != m_scrollX) {
            m_scrollX = -pos;
            HideEditor();
            Redraw();
            PlaceEditor(FALSE);
            PlaceFilterEditors();
        } else {
            RepaintHeader();
            BlitTotals();
        }
    }
    return 0;
}

LRESULT CMyListCtrl::OnGridCode(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case NOTIFY_TEXT_CHANGED:
    case NOTIFY_ITEM_CHANGED:
        CommitEditor(static_cast<UINT>(wParam), static_cast<UINT>(lParam));
        break;
    case NOTIFY_FILTER_CHANGED:
        if (HasFilterRow())
            ApplyFilter(static_cast<UINT>(lParam));
        break;
    case NOTIFY_ROW_FILTER:
        ApplyRowFilter();
        break;
    default:
        break;
    }
    return 0;
}

// Handles text changes in the filter and cell editors and the choices from the two menus.
BOOL CMyListCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == EN_CHANGE) {
        if (ColumnInfo* column = FilterColumnOfId(id)) {
            OnFilterChange(column);
            return TRUE;
        }
        // m_suppressEditNotify keeps changes made while it is set from being taken as typing. The
        // notice is posted, so it is handled after the edit control has finished its own change.
        if (!m_suppressEditNotify && m_editCell != nullptr && m_editCell->Column()->m_item != nullptr &&
            static_cast<UINT>(m_editCell->Column()->m_item->id) == id)
            PostMessage(WM_MY_NOTIFY, NOTIFY_TEXT_CHANGED, id);
        return TRUE;
    }
    if (m_valueMenuColumn != nullptr && id >= ID_VALUE_MENU_FIRST && id <= 9999) {
        // The first menu entry stands for no text and so empties the filter. ID_VALUE_MENU_FIRST +
        // 3 gives k = 3 and m_valueMenuTexts[2]; a k past the end also gives empty text.
        const size_t k = id - ID_VALUE_MENU_FIRST;
        const CString text =
            k >= 1 && k <= m_valueMenuTexts.size() ? CString(m_valueMenuTexts[k - 1]) : CString();
        SetFilterEditorText(m_valueMenuColumn, text);
    } else if (id == ID_COPY_TOTAL) {
        OnCopyTotal();
    } else if (const ColumnInfo* first = m_model.Column(0);
               first != nullptr && first->m_filterItem != nullptr &&
               static_cast<UINT>(first->m_filterItem->id) == id) {
        // A command from the first column's filter control clears all filters instead of setting
        // one.
        ClearFilters();
    }
    return CWnd::OnCommand(wParam, lParam);
}
