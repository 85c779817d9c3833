// The grid's in-place editors and filter editors.

#include "Tavo/controls/ItemWindow.h"
#include "Tavo/controls/LateFill.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/GridHeaderTick.h"
#include "Tavo/controls/grid/MyListCtrl.h"

#include "Tavo/controls/AcceptsKey.h"
#include "Tavo/controls/EditButton.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "platform/controls/Edit.h"
#include "src/crypto/MD5Builder.h"
#include "src/text/Encoding.h"

#include <utility>

namespace
{

// The column kinds that get an in-place editor window. Check columns are not among them, so
// callers that also accept a tick cell test GRID_KIND_CHECK themselves.
bool IsEditorKind(const CString& kind)
{
    return kind == "edit" || kind == "combo" || kind == "edit_button" || kind == "date" || kind == "datetime";
}

// Null unless the column has an item whose window exists, so a non-null result also proves that
// m_item may be dereferenced. The window belongs to the column, not to the cell: cells of one
// column share it, and a non-null result doesn't mean that this cell is the one being edited.
CWnd* EditorOf(const RowItem* cell)
{
    if (cell == nullptr || cell->Column()->m_item == nullptr)
        return nullptr;
    CWnd* window = cell->Column()->m_item->window;
    return window != nullptr && window->m_hWnd != nullptr ? window : nullptr;
}

// Caret facts of an edit box: index, line, line count, selection length, text length.
struct CaretFacts {
    int index = 0;
    int line = 0;
    int lines = 1;
    int selection = 0;
    int length = 0;
};

CaretFacts CaretOf(CEdit* edit)
{
    CaretFacts facts;
    if (edit == nullptr || edit->m_hWnd == nullptr) {
        facts.lines = 0;
        return facts;
    }
    int start = 0;
    int end = 0;
    edit->GetSel(start, end);
    // The end of the selection stands for the caret. With "abc" fully selected, index is 3 and
    // selection is 3, and the nonzero selection keeps Left and Right inside the editor.
    facts.index = end;
    facts.selection = end - start;
    facts.length = edit->GetWindowTextLength();
    facts.line = edit->LineFromChar(end);
    facts.lines = edit->GetLineCount();
    return facts;
}

// The edit box that holds the caret of an editor: the edit itself, the inner edit of an
// edit-button or of a combo that can be typed in; null for dates and pure drop lists.
CEdit* CaretEditOf(const CControlItem& item, CWnd* editor)
{
    if (item.type == ControlKind::Edit)
        return dynamic_cast<CEdit*>(editor);
    if (item.type == ControlKind::EditButton)
        return &static_cast<CEditButton*>(editor)->GetEdit();
    if (item.type == ControlKind::Combo && (item.fmt & kFmtReadOnly) == 0)
        return &static_cast<CMyComboBox*>(editor)->GetEdit();
    return nullptr;
}

// Tests kFmtCoded, while CaretEditOf tests kFmtReadOnly. The two flags are independent here, so a
// coded combo may still have an inner edit with a caret.
bool IsListOnlyCombo(const CControlItem& item)
{
    return item.type == ControlKind::Combo && (item.fmt & kFmtCoded) != 0;
}

// The code of the selected entry of a combo editor, empty when none is selected.
CString SelectedCode(const CMyComboBox& box)
{
    const int index = box.GetCurSel();
    const char* code = index >= 0 ? box.GetItemCode(index) : nullptr;
    return CString(code != nullptr ? code : "");
}

// What a date editor holds in the form its column keeps.
CString DateEditorText(const CControlItem& item, const CMyDateTimeCtrl& field)
{
    return item.type == ControlKind::Date ? field.GetDateText() : field.GetText();
}

// The user's typing or choice reached the cell; what a reply writes meanwhile is no entry.
void NoteEntry(RowItem& cell)
{
    if (!late_fill::Now())
        cell.SetEntered(true);
}

} // namespace

// ---- cell editor ----

RowItem* CMyListCtrl::FirstEditableCell(RowInfo* row) const
{
    if (row == nullptr)
        return nullptr;
    for (RowItem& cell : row->m_cells) {
        if (IsEditorKind(cell.Column()->EditorKind()) || (cell.Column()->m_kindFlags & GRID_KIND_CHECK) != 0)
            return &cell;
    }
    return nullptr;
}

// Looks only to the right within the same row and skips tick cells. With edit, check and edit
// columns, the cell after column 0 is column 2, and after that null.
RowItem* CMyListCtrl::FindNextEditableCell(RowItem* cell) const
{
    if (cell == nullptr)
        return nullptr;
    RowInfo* row = cell->Row();
    for (size_t i = static_cast<size_t>(cell->Column()->m_index) + 1; i < row->m_cells.size(); ++i) {
        if (IsEditorKind(row->m_cells.ColumnAt(i).EditorKind()))
            return &row->m_cells[i];
    }
    return nullptr;
}

void CMyListCtrl::EditFirstCell()
{
    if (m_selectedRow == nullptr)
        return;
    m_editCell = FirstEditableCell(m_selectedRow);
    if (m_editCell != nullptr)
        PlaceEditor(TRUE);
}

// An unknown row or name, or a column without an editor kind, leaves the current editor as it is.
void CMyListCtrl::EditCellByName(int rowId, const char* name)
{
    RowItem* cell = FindCellByName(FindRow(rowId), name);
    if (cell != nullptr && IsEditorKind(cell->Column()->EditorKind()))
        MoveEditorTo(cell);
}

// Asks only whether the edited cell has a window. One hidden by HideEditor still counts, whereas
// ReadOpenEditor also requires it to be shown.
bool CMyListCtrl::IsEditorOpen() const
{
    return EditorOf(m_editCell) != nullptr;
}

// Hides the window but leaves m_editCell and the editor's contents alone, so PlaceEditor(FALSE)
// can show it again without refilling it.
void CMyListCtrl::HideEditor()
{
    if (CWnd* editor = EditorOf(m_editCell))
        editor->ShowWindow(SW_HIDE);
}

void CMyListCtrl::FillEditor(RowItem* cell)
{
    CWnd* editor = EditorOf(cell);
    if (editor == nullptr) {
        if (cell != nullptr)
            RepaintRow(cell->Row());
        return;
    }
    const CControlItem& item = *cell->Column()->m_item;
    // The old value is saved and put back rather than set to 0, because PlaceEditor calls this
    // while it is suppressing notifications itself. Without suppression, writing the text would
    // reach CommitEditor as if the user had typed it.
    const int suppressed = m_suppressEditNotify;
    m_suppressEditNotify = 1;
    if (item.type == ControlKind::Edit) {
        editor->SetWindowText(cell->Text());
        if (auto* edit = dynamic_cast<CEdit*>(editor)) {
            // Everything is selected so that the first character typed replaces the old text. It
            // also means that the first Left or Right only drops the selection; the next one at
            // the edge leaves the cell.
            edit->SetSel(0, -1);
            edit->SendMessage(EM_SCROLLCARET);
        }
        editor->Invalidate();
    } else if (item.type == ControlKind::EditButton) {
        auto* box = static_cast<CEditButton*>(editor);
        box->SetText(cell->Text());
        box->GetEdit().SetSel(0, -1);
        box->Invalidate();
    } else if (item.type == ControlKind::Date || item.type == ControlKind::DateTime) {
        (void)static_cast<CMyDateTimeCtrl*>(editor)->SetText(cell->Text());
    } else if (IsListOnlyCombo(item)) {
        auto* box = static_cast<CMyComboBox*>(editor);
        // A code the list no longer offers shows no entry; the cell keeps it until edited.
        if (box->SelectCode(cell->Value(), FALSE) < 0)
            box->SetCurSel(-1, FALSE);
    } else if (item.type == ControlKind::Combo) {
        static_cast<CMyComboBox*>(editor)->SetWindowText(cell->Text());
    } else {
        editor->SetWindowText(cell->Text());
    }
    m_suppressEditNotify = suppressed;
}

// Positions the shared editor over m_editCell and, when fill is set, loads the cell into it first.
// Callers pass TRUE when the editor changes cell; FALSE keeps what has been typed so far.
void CMyListCtrl::PlaceEditor(BOOL fill)
{
    RowItem* cell = m_editCell;
    CWnd* editor = EditorOf(cell);
    if (editor == nullptr || m_hWnd == nullptr)
        return;
    const int suppressed = m_suppressEditNotify;
    m_suppressEditNotify = 1;
    RowInfo* row = cell->Row();
    const int bodyTop = GetBodyTop();
    const int pos = m_model.VisibleIndex(row);
    CRect rc(ColumnLeft(cell->Column()), 0, ColumnRight(cell->Column()), 0);
    // With a row height of 20, bodyTop 24 and TopIndex 3, the row at pos 5 spans 64 to 84. The row
    // at pos 2 spans 4 to 24; clamping its top to 24 leaves height 0, and the editor is hidden
    // below.
    rc.top = (pos - TopIndex()) * m_rowHeight + bodyTop;
    rc.bottom = rc.top + m_rowHeight;
    rc.right = std::min<int>(rc.right, m_clientWidth - 1);
    rc.top = std::max<int>(rc.top, bodyTop);
    rc.bottom = std::min(rc.bottom, bodyTop + m_bodyHeight);
    editor->ShowWindow(SW_SHOWNOACTIVATE);
    if (fill)
        FillEditor(cell);
    // A row that is not visible, is scrolled out of the body or is greyed hides the editor, but
    // m_editCell stays set. The notification count must be restored on this exit too, or later
    // typing would be ignored.
    if (pos < 0 || rc.Height() <= 0 || (row->m_flags & GRID_ROW_GREYED) != 0) {
        editor->ShowWindow(SW_HIDE);
        m_suppressEditNotify = suppressed;
        return;
    }
    rc.DeflateRect(2, 1, 2, 2);
    int height = m_textHeight;
    // Centres a box one text line high. For the row from 64 to 84 the deflated rectangle is 65 to
    // 82; with a text height of 13 the top is 65 + (17 - 13) / 2 = 67.
    int top = rc.top + (rc.Height() - height) / 2;
    if ((cell->Column()->m_cellFlags & 0x8000000) != 0) {
        height = rc.Height();
        top = rc.top;
    }
    // The width is held at 0 or more because a narrow or clipped column can leave a negative one
    // after deflating.
    editor->SetWindowPos(nullptr, rc.left, top, std::max(rc.Width() - 2, 0), height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_editable && row->m_editable) {
        CWnd* focus = GetFocus();
        // Focus is taken only from nowhere, from the grid or from one of its children, so
        // repositioning the editor doesn't pull the user out of another control.
        if (focus == nullptr || focus == this || IsChild(focus))
            editor->SetFocus();
    }
    Invalidate(FALSE);
    m_suppressEditNotify = suppressed;
}

// The old cell must be ended first: EndEdit reads the editor, empties it and resets m_editCell.
// When both cells are in one column they share the window, so filling it earlier would write the
// new cell's text into the old one. A null cell just closes the editor.
void CMyListCtrl::MoveEditorTo(RowItem* cell)
{
    if (m_editCell != nullptr)
        EndEdit(m_editCell);
    m_editCell = cell;
    if (cell != nullptr)
        PlaceEditor(TRUE);
}

// Returns false and leaves text untouched when there is nothing to read, so callers must check the
// result before storing the text. The test looks at the editor's own WS_VISIBLE bit, so an editor
// inside a hidden parent still counts as shown.
bool CMyListCtrl::ReadOpenEditor(const RowItem* cell, CString& text) const
{
    // Only an editor that is shown holds its cell; a closed one was emptied on closing, and
    // reading it would wipe the cell (Enter closes the cell before the row moves).
    CWnd* editor = EditorOf(cell);
    if (editor == nullptr || (editor->GetStyle() & WS_VISIBLE) == 0)
        return false;
    const CControlItem& item = *cell->Column()->m_item;
    if (item.type == ControlKind::Combo)
        text = static_cast<CMyComboBox*>(editor)->GetText();
    else if (item.type == ControlKind::Date || item.type == ControlKind::DateTime)
        text = DateEditorText(item, *static_cast<CMyDateTimeCtrl*>(editor));
    else
        editor->GetWindowText(text);
    return true;
}

// Writes the shown editor back to the cell, then hides and empties it. A cell without an editor
// window is only released and repainted. m_editCell is cleared only if it is this cell, so callers
// that want to go on editing must set it afterwards.
void CMyListCtrl::EndEdit(RowItem* cell)
{
    if (cell == nullptr)
        return;
    CWnd* editor = EditorOf(cell);
    CControlItem* item = cell->Column()->m_item;
    if (editor == nullptr) {
        if (cell == m_editCell)
            m_editCell = nullptr;
        RepaintRow(cell->Row());
        return;
    }
    const int suppressed = m_suppressEditNotify;
    m_suppressEditNotify = 1;
    CString shown;
    if (ReadOpenEditor(cell, shown)) {
        if (item->type == ControlKind::Combo) {
            auto* box = static_cast<CMyComboBox*>(editor);
            const int index = box->GetCurSel();
            if (IsListOnlyCombo(*item)) {
                const char* entry = index >= 0 ? box->GetItemText(index) : nullptr;
                shown = entry != nullptr ? entry : "";
            }
            // With nothing selected, a list-only combo leaves the cell's code alone, while any
            // other combo stores an empty code, since free text has none.
            if (index >= 0 || !IsListOnlyCombo(*item))
                cell->SetValue(SelectedCode(*box));
            box->SetWindowText("");
        } else if (item->type == ControlKind::EditButton) {
            static_cast<CEditButton*>(editor)->SetText("");
        }
        if (IsEditorKind(item->type))
            cell->SetText(shown);
    }
    if (IsEditorKind(item->type))
        editor->ShowWindow(SW_HIDE);
    if (cell == m_editCell)
        m_editCell = nullptr;
    // The one editor of the column starts empty for the next cell.
    item_windows::ClearAll(*item);
    m_suppressEditNotify = suppressed;
    RepaintRow(cell->Row());
    // Each key already told of its change; the parent learns here that the typing is done. A
    // cell dropped with its row never matches.
    const LPARAM here = MakeGridCellParam(cell->Column()->m_index, cell->Row()->m_id);
    // CommitEditor sets m_typedCell on each change, so a cell that was opened and left untouched
    // posts nothing. The mark is cleared before posting, which gives one message for a run of
    // typing, however many keys it took.
    const bool typedHere = m_typedCell == here;
    m_typedCell = 0;
    if (typedHere)
        PostParent(WM_GRID_EDIT_COMMITTED, GetDlgCtrlID(), here);
}

// Saves what the open editor holds and records where it stood, for ReopenKeptEditor to find again.
// The row is remembered by its key, not by pointer or id, so the record doesn't depend on the
// RowInfo object surviving.
void CMyListCtrl::KeepOpenEditor()
{
    RowItem* cell = m_editCell;
    CString shown;
    if (cell == nullptr || !IsEditorKind(cell->Column()->EditorKind()) || !ReadOpenEditor(cell, shown))
        return;
    RowInfo* row = cell->Row();
    const int column = cell->Column()->m_index;
    const bool typedHere = m_typedCell == MakeGridCellParam(column, row->m_id);
    // What the editor shows the cell may not have yet (its change report still waits): it is the
    // user's typing, kept as such. A list-only combo's text is its choice, which the cell has.
    const bool unread = shown != cell->Text() && !IsListOnlyCombo(*cell->Column()->m_item);
    if (unread) {
        // Must run before SetText, since it needs both the new text and the one the cell still
        // holds. Rows that are not visible are left out of the total.
        if (row->m_visible)
            AdjustColumnTotal(*cell->Column(), shown, cell->Text(), FALSE);
        cell->SetText(shown);
        cell->SetEntered(true);
    }
    m_keptEditor = KeptEditor();
    m_keptEditor.rowKey = row->m_key;
    m_keptEditor.column = column;
    // Typing counts whether CommitEditor has already recorded it or it was only found here.
    // ReopenKeptEditor then leaves the editor's text alone instead of refilling it.
    m_keptEditor.typed = typedHere || unread;
}

void CMyListCtrl::ReopenKeptEditor()
{
    // The record is taken and reset in one step, so it serves a single reopening even when the
    // function returns early.
    const KeptEditor kept = std::exchange(m_keptEditor, KeptEditor());
    ColumnInfo* column = m_model.Column(kept.column);
    if (column == nullptr || column->m_item == nullptr)
        return;
    RowInfo* row = nullptr;
    // A kept new line is looked up by its id, other rows by key. If several rows share a key, the
    // first in the chain wins; an empty key finds none, and the editor is closed below.
    if (kept.newLine >= 0) {
        row = m_model.FindRow(kept.newLineId);
    } else if (!kept.rowKey.empty()) {
        for (RowInfo* candidate : m_model.Chain())
            if (candidate->m_key == kept.rowKey) {
                row = candidate;
                break;
            }
    }
    RowItem* cell = row != nullptr && m_model.ChainIndex(row) >= 0 ? row->Cell(kept.column) : nullptr;
    if (cell != nullptr && m_editCell == nullptr && EditorOf(cell) != nullptr) {
        // An editor typed in still holds the typing and its caret: it only moves over the row.
        // One only looked at shows what the cell holds now.
        m_editCell = cell;
        if (kept.typed)
            m_typedCell = MakeGridCellParam(kept.column, row->m_id);
        else
            FillEditor(cell);
        return;
    }
    // Its row is gone from the list, or another cell is being edited: the editor closes, unless
    // that cell is of its column and so uses it.
    if (m_editCell != nullptr && m_editCell->Column() == column)
        return;
    if (CWnd* editor = column->m_item->window; editor != nullptr && editor->m_hWnd != nullptr) {
        // Suppressed because emptying the window would otherwise be reported as a change made by
        // the user.
        const int suppressed = m_suppressEditNotify;
        m_suppressEditNotify = 1;
        editor->ShowWindow(SW_HIDE);
        item_windows::ClearAll(*column->m_item);
        m_suppressEditNotify = suppressed;
    }
}

// Takes an editor's change notification into the cell. It is ignored while the grid itself writes
// to the editor, and when the id isn't that of the edited column, such as a report from an editor
// that has since been left.
void CMyListCtrl::CommitEditor(UINT code, UINT editorId)
{
    RowItem* cell = m_editCell;
    if (m_suppressEditNotify || cell == nullptr || cell->Column()->m_item == nullptr ||
        static_cast<UINT>(cell->Column()->m_item->id) != editorId)
        return;
    CWnd* editor = EditorOf(cell);
    if (editor == nullptr)
        return;
    const CControlItem& item = *cell->Column()->m_item;
    const LPARAM where = MakeGridCellParam(cell->Column()->m_index, cell->Row()->m_id);
    CString text;
    if (item.type == ControlKind::Combo) {
        auto* box = static_cast<CMyComboBox*>(editor);
        // Stored before the text comparison, since two entries may show the same text under
        // different codes. The choice of code is then kept even though the function returns at the
        // next test.
        cell->SetValue(SelectedCode(*box));
        text = box->GetText();
        if (text == cell->Text())
            return;
        // This code is announced as 18 instead of 12, and the column total is not adjusted on this
        // path.
        if (code == 31) {
            NoteEntry(*cell);
            cell->SetText(text);
            m_typedCell = where;
            PostMessage(WM_GRID_INTERNAL, 18, where);
            return;
        }
    } else if (item.type == ControlKind::Date || item.type == ControlKind::DateTime) {
        text = DateEditorText(item, *static_cast<CMyDateTimeCtrl*>(editor));
    } else {
        editor->GetWindowText(text);
    }
    if (text == cell->Text())
        return;
    // Passes both new and old text, so it has to come before SetText overwrites the old one.
    if (item.type == ControlKind::Edit || item.type == ControlKind::Combo)
        AdjustColumnTotal(*cell->Column(), text, cell->Text(), TRUE);
    NoteEntry(*cell);
    cell->SetText(text);
    m_typedCell = where;
    // Posted, not sent, so the handler runs after the editor's own notification has returned and
    // may then move or close that editor.
    PostMessage(WM_GRID_INTERNAL, 12, where);
}

// Returns TRUE for a refused character or a key turned into a grid message, and FALSE for a key
// the editor should handle itself. Movement is posted rather than done here, as it can hide the
// very window the key was meant for.
BOOL CMyListCtrl::HandleEditorKey(MSG* pMsg)
{
    CWnd* editor = EditorOf(m_editCell);
    if (editor == nullptr)
        return FALSE;
    const CControlItem& item = *m_editCell->Column()->m_item;
    if (pMsg->message == WM_CHAR) {
        CString shown;
        (void)ReadOpenEditor(m_editCell, shown);
        // The shown text is passed along so the check can judge the character against what is
        // already there. If the editor is hidden, that text is empty.
        return IsCharAllowed(static_cast<char>(pMsg->wParam), &item, -1, shown) == 0 ? TRUE : FALSE;
    }
    if (pMsg->message != WM_KEYDOWN)
        return FALSE;
    const CaretFacts caret = CaretOf(CaretEditOf(item, editor));
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    // Leaving a combo whose list is open first takes what the list shows.
    const auto settle = [&] {
        if (item.type == ControlKind::Combo && static_cast<CMyComboBox*>(editor)->IsDropOpen())
            static_cast<CMyComboBox*>(editor)->CommitTypedText();
    };
    switch (pMsg->wParam) {
    case VK_LEFT:
        if (caret.index == 0 && caret.selection == 0) {
            settle();
            PostMessage(WM_GRID_INTERNAL, 8, 0);
            return TRUE;
        }
        break;
    case VK_RIGHT:
        if (caret.index >= caret.length && caret.selection == 0) {
            settle();
            PostMessage(WM_GRID_INTERNAL, 7, 0);
            return TRUE;
        }
        break;
    case VK_UP:
        if (caret.line == 0) {
            PostMessage(WM_GRID_INTERNAL, 1, 0);
            return TRUE;
        }
        break;
    case VK_DOWN:
        if (caret.line >= caret.lines - 1) {
            PostMessage(WM_GRID_INTERNAL, 2, 0);
            return TRUE;
        }
        break;
    case VK_RETURN:
        // Ctrl+Enter stays with the editor.
        if (!ctrl) {
            PostMessage(WM_GRID_INTERNAL, 6, 0);
            return TRUE;
        }
        break;
    case VK_TAB:
        // Tab goes on to the next cell as Enter does, Shift+Tab back: leaving the grid instead
        // sent what was typed next into no cell.
        settle();
        PostMessage(WM_GRID_INTERNAL, (GetKeyState(VK_SHIFT) & 0x8000) != 0 ? 8 : 6, 0);
        return TRUE;
    default:
        break;
    }
    return FALSE;
}

// The left edge has priority, so a column wider than the view shows its start. A left edge at -30
// scrolls by 30; a right edge at 520 in a client width of 500 scrolls by -20.
void CMyListCtrl::ScrollColumnIntoView(ColumnInfo* column)
{
    if (column == nullptr || !m_hScrollShown)
        return;
    const int left = ColumnLeft(column);
    const int right = ColumnRight(column) - (m_gridLines ? 1 : 0);
    if (left < 0)
        m_hScroll.ScrollBy(-left, TRUE);
    else if (right > m_clientWidth)
        m_hScroll.ScrollBy(m_clientWidth - right, TRUE);
}

// Code 6 goes forward and on past the end of the row, 7 goes to the next editable cell, and any
// other code to the previous one. Codes 7 and others stop at the row's edge and leave the editor
// where it is.
void CMyListCtrl::NavigateEditor(int code)
{
    RowItem* cell = m_editCell;
    if (code == 6) {
        if (cell == nullptr) {
            // With no cell in edit, the first one is only marked; no editor is placed here.
            // Message 2, the same one the Down key posts, follows.
            m_editCell = FirstEditableCell(m_selectedRow);
            PostMessage(WM_GRID_INTERNAL, 2, 0);
            return;
        }
        if (FindNextEditableCell(cell) != nullptr) {
            PostMessage(WM_GRID_INTERNAL, 7, 0);
            return;
        }
        RowInfo* row = cell->Row();
        // After the last cell of a row, the edit ends and the row's first cell becomes current. On
        // the last visible row its editor opens again and the parent is told that a next row is
        // wanted; otherwise message 2 is posted.
        const bool lastRow = m_model.VisibleAfter(m_model.ChainIndex(row)) == nullptr;
        EndEdit(cell);
        m_editCell = FirstEditableCell(m_selectedRow);
        if (lastRow) {
            if (m_editCell != nullptr)
                PlaceEditor(TRUE);
            SendParent(WM_MY_NOTIFY, NOTIFY_EDIT_NEXT_ROW, GetDlgCtrlID());
        } else {
            PostMessage(WM_GRID_INTERNAL, 2, 0);
        }
        // Editing resumes at the start of a row, so the horizontal scroll goes back to 0.
        if (m_scrollX != 0)
            m_hScroll.ScrollBy(-m_scrollX, TRUE);
        return;
    }
    if (cell == nullptr)
        return;
    RowItem* target = nullptr;
    if (code == 7) {
        target = FindNextEditableCell(cell);
    } else {
        RowInfo* row = cell->Row();
        // A signed index is needed: in column 0 the loop starts at -1 and ends at once, where
        // size_t would wrap around.
        for (int i = cell->Column()->m_index - 1; i >= 0 && target == nullptr; --i) {
            if (IsEditorKind(row->m_cells.ColumnAt(static_cast<size_t>(i)).EditorKind()))
                target = &row->m_cells[static_cast<size_t>(i)];
        }
    }
    if (target == nullptr)
        return;
    MoveEditorTo(target);
    ScrollColumnIntoView(target->Column());
}

// ---- filter editors ----

ColumnInfo* CMyListCtrl::FilterColumnOfId(UINT id) const
{
    for (ColumnInfo* column : m_model.Columns()) {
        if (column->m_filterItem != nullptr && static_cast<UINT>(column->m_filterItem->id) == id &&
            column->m_filterItem->name != "seq")
            return column;
    }
    return nullptr;
}

ColumnInfo* CMyListCtrl::FilterColumnOfWindow(HWND hwnd) const
{
    if (hwnd == nullptr)
        return nullptr;
    for (ColumnInfo* column : m_model.Columns()) {
        const CControlItem* item = column->m_filterItem;
        if (item != nullptr && item->window != nullptr && item->window->m_hWnd == hwnd && item->name != "seq")
            return column;
    }
    return nullptr;
}

// Before the window exists, the text comes from the item's stored value. That value is UTF-8,
// while window and cell text are GBK, hence the conversion here and its reverse in
// SetFilterEditorText.
CString CMyListCtrl::FilterEditorText(const ColumnInfo* column) const
{
    const CControlItem* item = column->m_filterItem;
    if (item == nullptr)
        return CString();
    CString text;
    if (item->window != nullptr && item->window->m_hWnd != nullptr)
        item->window->GetWindowText(text);
    else
        text = ItemTextToGbk(item->value.str());
    return text;
}

void CMyListCtrl::SetFilterEditorText(ColumnInfo* column, const CString& text)
{
    CControlItem* item = column->m_filterItem;
    if (item == nullptr)
        return;
    item->value = GbkToUtf8String(text.str());
    if (item->window != nullptr && item->window->m_hWnd != nullptr)
        item->window->SetWindowText(text);
}

// Called when a filter's text may have changed. The item's value is always brought up to date, but
// the parent hears of it only if the text differs from m_filterValue.
void CMyListCtrl::OnFilterChange(ColumnInfo* column)
{
    if (m_suppressEditNotify)
        return;
    const CString text = FilterEditorText(column);
    column->m_filterItem->value = GbkToUtf8String(text.str());
    if (text.str() == column->m_filterValue)
        return;
    PostParent(WM_MY_NOTIFY, NOTIFY_HEADER_CHECK, MakeGridCellParam(column->m_index, 0));
    if ((m_style & kFmtListFilterAtOnce) != 0) {
        PostMessage(WM_MY_NOTIFY, NOTIFY_FILTER_CHANGED, column->m_filterItem->id);
        return;
    }
    column->m_filterValue = text.str();
    // The timer ticks only while a filter waits; each change moves the deadline on.
    if (!m_filterPending)
        SetTimer(kFilterTimer, kFilterTickMs);
    m_filterPending = 1;
    // Each change restarts the wait. Changes at clock 1000 and 1300 set the deadline to 1500 and
    // then 1800, so FilterDebounce acts once, at 1800 or later.
    m_filterDeadline = m_timerClock + 500;
}

// Does nothing until the deadline set by OnFilterChange has passed; a deadline of 0 means none is
// set.
void CMyListCtrl::FilterDebounce()
{
    if (!m_filterPending || m_filterDeadline == 0 || m_timerClock < m_filterDeadline)
        return;
    std::string joined;
    for (ColumnInfo* column : m_model.Columns()) {
        const CControlItem* item = column->m_filterItem;
        if (item == nullptr || item->window == nullptr || item->name == "seq")
            continue;
        CString value = FilterEditorText(column);
        value.Trim();
        if (value.IsEmpty())
            continue;
        if (!joined.empty())
            joined += "-";
        joined += GbkToUtf8String(value.str());
    }
    const std::string key = CMD5Builder().Append(joined).HexDigest();
    // If the joined text is the same as at the last query, no new one is posted, for example when
    // a letter is typed and deleted again before the deadline.
    if (key != m_filterKey) {
        m_filterKey = key;
        PostParent(WM_MY_NOTIFY, NOTIFY_QUERY_LIST, 0);
    }
    // Back at 0, this lets the next change in OnFilterChange start the timer again.
    m_filterPending = 0;
    m_filterDeadline = 0;
}

BOOL CMyListCtrl::HandleFilterKey(MSG* pMsg, ColumnInfo* column)
{
    const CControlItem& filter = *column->m_filterItem;
    if (pMsg->message == WM_CHAR) {
        const CString shown = ItemTextToGbk(filter.value.str());
        return IsCharAllowed(static_cast<char>(pMsg->wParam), &filter, -1, shown) == 0 ? TRUE : FALSE;
    }
    if (pMsg->message != WM_KEYDOWN)
        return FALSE;
    // A filter window that isn't a CEdit gives a null pointer and zeroed caret facts, so Left and
    // Right then leave it at once.
    const CaretFacts caret = CaretOf(dynamic_cast<CEdit*>(column->m_filterItem->window));
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    // 0 means the key stays with the filter. The other codes are those FocusFilter tells apart: 16
    // back, 17 forward, 20 Enter and 21 down into the rows.
    int code = 0;
    switch (pMsg->wParam) {
    case VK_LEFT:
        code = caret.index == 0 && caret.selection == 0 ? 16 : 0;
        break;
    case VK_RIGHT:
        code = caret.index >= caret.length && caret.selection == 0 ? 17 : 0;
        break;
    case VK_DOWN:
        code = 21;
        break;
    case VK_RETURN:
        code = ctrl ? 0 : 20;
        break;
    default:
        break;
    }
    if (code == 0)
        return FALSE;
    PostMessage(WM_GRID_INTERNAL, static_cast<WPARAM>(code), column->m_index);
    return TRUE;
}

void CMyListCtrl::ScanCheck(int columnIndex)
{
    ColumnInfo* column = m_model.Column(columnIndex);
    if (column == nullptr)
        return;
    // A single visible row is taken even if it isn't selected; with several, the selected row is
    // used.
    RowInfo* row = m_model.VisibleCount() == 1 ? m_model.VisibleRow(0) : m_selectedRow;
    if (row == nullptr)
        return;
    RowItem* first = row->Cell(0);
    if (first != nullptr && !(first->m_isCheckBox && first->m_checked)) {
        first->m_checked = 1;
        // While suspended, the notifications are skipped, but the tick counts below are still kept
        // in step with the cell.
        if (!Suspended()) {
            PostMessage(WM_MY_NOTIFY, NOTIFY_TEXT_CHANGED, GetDlgCtrlID());
            PostParent(WM_GRID_CHECK_CHANGED, GetDlgCtrlID(), MakeGridCellParam(0, row->m_id));
        }
        // Both counts must be raised before UpdateHeaderTick, which is given this column and the
        // model to bring the header's tick up to date.
        ++first->Column()->m_checkedCount;
        ++row->m_checkedCount;
        m_model.NoteTickChange();
        (void)UpdateHeaderTick(*first->Column(), m_model);
        RepaintRow(row);
    }
    // Sent even when the row was already ticked. The filter is emptied only afterwards, so it
    // still holds the scanned text while the parent is being told.
    SendParent(WM_MY_NOTIFY, NOTIFY_LIST_CODE50, GetDlgCtrlID());
    SetFilterEditorText(column, CString());
}

void CMyListCtrl::FocusFilter(int code, int columnIndex)
{
    ColumnInfo* from = m_model.Column(columnIndex);
    if (from == nullptr)
        return;
    if (code == 20 && m_scanCheck && from->m_filterItem != nullptr &&
        (from->m_filterItem->fmt2 & kFmt2ScanColumn) != 0) {
        ScanCheck(columnIndex);
        return;
    }
    if (code == 21) {
        // Without a visible row there is nothing to select, and the code below dereferences
        // m_selectedRow.
        if (m_model.VisibleCount() == 0)
            return;
        SetCurSel(0);
        SetFocus();
        RowItem* target = nullptr;
        for (RowItem& cell : m_selectedRow->m_cells) {
            const CControlItem* filter = cell.Column()->m_filterItem;
            if (filter != nullptr && (filter->fmt2 & kFmt2EditFromFilterRow) != 0) {
                target = &cell;
                break;
            }
        }
        // If the wanted cell is already being edited, its editor is left undisturbed. If no column
        // is marked for editing from the filter row, an open editor is closed.
        if (target != nullptr && target != m_editCell)
            MoveEditorTo(target);
        else if (target == nullptr && m_editCell != nullptr)
            EndEdit(m_editCell);
        if (m_selectedRow->Cell(columnIndex) != nullptr)
            m_filterColumn = columnIndex;
        return;
    }
    // Enter without a scan column ends up here too and moves forward like code 17.
    const int step = code == 16 ? -1 : 1;
    ColumnInfo* target = nullptr;
    for (int i = columnIndex + step; i >= 0 && i < m_model.ColumnCount(); i += step) {
        ColumnInfo* column = m_model.Column(i);
        const CControlItem* filter = column->m_filterItem;
        if (filter != nullptr && filter->window != nullptr && filter->name != "seq") {
            target = column;
            break;
        }
    }
    // Only forward movement wraps. With filters in columns 1 and 3, going on from 3 returns to 1
    // with the scroll reset, while going back from 1 finds nothing and leaves the focus there.
    if (target == nullptr && step > 0) {
        for (ColumnInfo* column : m_model.Columns()) {
            const CControlItem* filter = column->m_filterItem;
            if (filter != nullptr && filter->window != nullptr && filter->name != "seq") {
                target = column;
                break;
            }
        }
        m_scrollX = 0;
    }
    if (target == nullptr)
        return;
    target->m_filterItem->window->SetFocus();
    // Computes the offset that brings the column's edge to the edge of the view. For a rectangle
    // from 400 to 520 in a width of 500, m_scrollX becomes -20 and the scroll bar, which counts
    // the other way, is set to 20.
    if (ColumnLeft(target) < 0)
        m_scrollX = -target->m_rect.left;
    else if (ColumnRight(target) > m_clientWidth)
        m_scrollX = m_clientWidth - target->m_rect.right;
    m_hScroll.SetPos(-m_scrollX);
    RefreshView();
}
