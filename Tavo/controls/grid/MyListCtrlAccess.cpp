// The grid's reading and writing interface.

#include "Tavo/controls/EditButton.h"
#include "Tavo/controls/LateFill.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/controls/grid/ColumnTexts.h"
#include "Tavo/controls/grid/GridHeaderTick.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "Tavo/schema/registry/FlagLabel.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/system/Lock.h"
#include "src/text/Encoding.h"

#include <algorithm>
#include <vector>

namespace
{

// Text typed into the grid's editors is GBK, while request parameters are filled with UTF-8; this
// bridges the two for BuildFilterParams.
CString ToUtf8(const CString& gbk)
{
    return CString(GbkToUtf8String(gbk.str()));
}

// Takes its argument by value, so the trimming leaves the caller's text as it was.
CString TrimmedCopy(CString text)
{
    text.Trim();
    return text;
}

// Shows a text set on a cell in the editor open on it, through the editor's own setter: the
// window's own text alone is not what a box with an inner edit (or a date field) holds, and its
// old content would be read back over the cell when the editor next commits.
void ShowTextInEditor(const CControlItem& item, const CString& text)
{
    // The item may have no editor yet, or a CWnd object whose window is not created; in both cases
    // there is nothing to update and the cell alone carries the text.
    CWnd* editor = item.window;
    if (editor == nullptr || editor->m_hWnd == nullptr)
        return;
    // The casts are unchecked, so item.type must describe the real class of item.window.
    // CWnd::SetWindowText is not virtual, which is why the pointer has to be cast before the call.
    if (item.type == ControlKind::Combo)
        static_cast<CMyComboBox*>(editor)->SetWindowText(text);
    else if (item.type == ControlKind::EditButton)
        static_cast<CEditButton*>(editor)->SetText(text);
    else if (item.type == ControlKind::Date || item.type == ControlKind::DateTime)
        (void)static_cast<CMyDateTimeCtrl*>(editor)->SetText(text);
    else
        editor->SetWindowText(text);
}

} // namespace

// Returns null for an unknown row id as well as for a column the row has no cell for, so one null
// test covers both.
RowItem* CMyListCtrl::CellOf(int rowId, int column) const
{
    RowInfo* row = nullptr;
    return CellOf(rowId, column, row);
}

// The row is handed back even when the cell is missing. Setters use this form because they need
// the row again for RepaintRow.
RowItem* CMyListCtrl::CellOf(int rowId, int column, RowInfo*& row) const
{
    row = m_model.FindRow(rowId);
    return row != nullptr ? row->Cell(column) : nullptr;
}

RowItem* CMyListCtrl::CellOfName(int rowId, const char* name) const
{
    const ColumnInfo* column = m_model.FindColumnByName(name);
    return column != nullptr ? CellOf(rowId, column->m_index) : nullptr;
}

// A top row without a visible position, as after a filter hid it, counts as position 0, so callers
// can do arithmetic on the result without testing it.
int CMyListCtrl::TopIndex() const
{
    const int index = m_model.VisibleIndex(m_topRow);
    return index < 0 ? 0 : index;
}

int CMyListCtrl::GetBodyTop() const
{
    return m_headerHeight + (HasFilterRow() ? m_filterRowHeight : 0);
}

// ---- reading ----

int CMyListCtrl::GetCheckedCount() const
{
    // Counts rows, not ticks: a visible row ticked in three columns adds 1. Rows hidden by the
    // filter are left out, and so are ticks that came with a value, since StoreCellValue does not
    // raise m_checkedCount.
    int count = 0;
    const int shown = m_model.VisibleCount();
    for (int n = 0; n < shown; ++n) {
        if (m_model.VisibleRow(n)->m_checkedCount > 0)
            ++count;
    }
    return count;
}

// Gives 0 when no row stands at this visible position, the same "no row" answer as
// FindItemByRecordId.
int CMyListCtrl::GetRowId(int pos) const
{
    const RowInfo* row = m_model.VisibleRow(pos);
    return row != nullptr ? row->m_id : 0;
}

int CMyListCtrl::GetRowIndex(int rowId) const
{
    const RowInfo* row = m_model.FindRow(rowId);
    if (row == nullptr)
        return -1;
    // Brings this row's positions up to date, not those of the rows after it.
    (void)m_model.ChainIndex(row);
    // Must be read after the ChainIndex call above; until then the stored position may be stale,
    // for example after HideFilteredRow invalidated the positions.
    return row->m_visibleIndex;
}

CRZTable* CMyListCtrl::GetItemData(int rowId) const
{
    const RowInfo* row = m_model.FindRow(rowId);
    return row != nullptr ? row->m_data : nullptr;
}

// Here pos counts visible rows, whereas GetItemData takes a row id and GetItemDataAt an index
// along the whole chain. The three numbers are not interchangeable.
CRZTable* CMyListCtrl::GetRowRecord(int pos) const
{
    const RowInfo* row = m_model.VisibleRow(pos);
    return row != nullptr ? row->m_data : nullptr;
}

// The chain also holds rows the filter hides, so the same number can name a different row here
// than in GetRowRecord.
CRZTable* CMyListCtrl::GetItemDataAt(int index) const
{
    const RowInfo* row = m_model.ChainAt(index);
    return row != nullptr ? row->m_data : nullptr;
}

std::string CMyListCtrl::GetItemKey(int rowId) const
{
    const RowInfo* row = m_model.FindRow(rowId);
    return row != nullptr ? row->m_key : std::string();
}

CString CMyListCtrl::GetItemText(int rowId, int column)
{
    RowInfo* row = m_model.FindRow(rowId);
    if (row == nullptr)
        return CString();
    // The sequence number is worked out from the row's current visible position and not stored:
    // the row at position 4 reads "5", and the number follows when rows above it are hidden.
    if (column == 0 && HasSequenceColumn()) {
        CString text;
        text.Format("%d", m_model.VisibleIndex(row) + 1);
        return text;
    }
    RowItem* cell = row->Cell(column);
    if (cell == nullptr)
        return CString();
    // While this cell is being edited, its newest text is in the editor. It is copied into the
    // cell first, so the caller does not get the text from before the typing; this write is why
    // the method is not const.
    if (cell == m_editCell) {
        CString typed;
        if (ReadOpenEditor(cell, typed))
            cell->SetText(std::move(typed));
    }
    return cell->Text();
}

CString CMyListCtrl::GetItemTextByName(int rowId, const char* name)
{
    const ColumnInfo* column = m_model.FindColumnByName(name);
    return column != nullptr ? GetItemText(rowId, column->m_index) : CString();
}

// Unlike GetItemText, this does not look into an open editor: it returns what the cell holds now.
// A check box answers with its tick as "1" or "0" instead of its stored value.
CString CMyListCtrl::GetItemValue(int rowId, int column) const
{
    const RowItem* cell = CellOf(rowId, column);
    if (cell == nullptr)
        return CString();
    if (cell->m_isCheckBox)
        return cell->m_checked ? "1" : "0";
    return cell->Value();
}

CString CMyListCtrl::GetItemValueByName(int rowId, const char* name) const
{
    const ColumnInfo* column = m_model.FindColumnByName(name);
    return column != nullptr ? GetItemValue(rowId, column->m_index) : CString();
}

// A missing cell and a cell that is no check box both read as unticked.
int CMyListCtrl::GetCheck(int rowId, int column) const
{
    const RowItem* cell = CellOf(rowId, column);
    return cell != nullptr && cell->m_isCheckBox ? cell->m_checked : 0;
}

int CMyListCtrl::GetHeaderCheck(int column) const
{
    const ColumnInfo* info = m_model.Column(column);
    return info != nullptr && (info->m_headerFlags & GRID_HEADER_CHECK) != 0 ? info->m_headerChecked : 0;
}

// A column 0 without a control item is one the grid adds itself, so the first column with data is
// then column 1. The result can be null when the grid has no such column.
ColumnInfo* CMyListCtrl::GetFirstColumn() const
{
    ColumnInfo* first = m_model.Column(0);
    if (first != nullptr && first->m_item == nullptr)
        return m_model.Column(1);
    return first;
}

CString CMyListCtrl::GetColumnName(int index) const
{
    const ColumnInfo* column = m_model.Column(index);
    return column != nullptr ? column->Name() : CString();
}

std::string CMyListCtrl::GetColumnTotal(const char* name) const
{
    const ColumnInfo* column = m_model.FindColumnByName(name);
    return column != nullptr ? CGridModel::TotalTextOf(*column) : std::string();
}

// Accepts a null row, so the result of FindRow can be passed straight in.
RowItem* CMyListCtrl::FindCellByName(RowInfo* row, const char* name) const
{
    const ColumnInfo* column = m_model.FindColumnByName(name);
    return row != nullptr && column != nullptr ? row->Cell(column->m_index) : nullptr;
}

bool CMyListCtrl::IsItemVisible(int pos) const
{
    // Besides the empty grid, this covers a row height not set yet, which would otherwise be a
    // division by zero below.
    if (m_topRow == nullptr || m_rowHeight <= 0)
        return false;
    const int top = TopIndex();
    // Whole rows count: with a body of 250 px, rows of 24 px and top 5, ten rows fit and positions
    // 5 to 14 are visible. A row cut off at the bottom edge is not.
    return top <= pos && pos < top + m_bodyHeight / m_rowHeight;
}

// Moves the top row without painting. A position with no row leaves the old top in place, so the
// caller follows up with BlitToScreen.
void CMyListCtrl::SetTopRowByIndex(int pos)
{
    RowInfo* row = m_model.VisibleRow(pos);
    if (row != nullptr)
        m_topRow = row;
}

void CMyListCtrl::EnsureVisible(int pos)
{
    if (pos < 0 || pos >= m_model.VisibleCount())
        return;
    const int perPage = m_rowHeight > 0 ? m_bodyHeight / m_rowHeight : 1;
    const int top = TopIndex();
    if (pos < top) {
        // Scrolling up leaves one row of context above the target: position 7 makes 6 the top row.
        // Position 0 has no row before it and becomes the top itself.
        SetTopRowByIndex(pos > 0 ? pos - 1 : 0);
    } else if (pos >= top + perPage) {
        // Scrolling down puts the target on the last whole line: position 30 with 10 rows a page
        // makes 21 the top. If not even one row fits, perPage is 0 and the sum gives pos + 1,
        // which is held to the last row.
        const int last = m_model.VisibleCount() - 1;
        SetTopRowByIndex(std::min(pos - perPage + 1, last));
    } else {
        return;
    }
    // The editor is a window of its own above the painted body. It is hidden before the scrolled
    // rows are drawn and placed again afterwards, when its cell has its new position.
    HideEditor();
    BlitToScreen();
    PlaceEditor(TRUE);
    PostMessage(WM_GRID_INTERNAL, 10, TopIndex());
}

void CMyListCtrl::BuildFilterParams(CAPPParamItem* params) const
{
    if (params == nullptr)
        return;
    // Set once some column sends its typed text unparsed; it then adds "search" = "1" a single
    // time after the loop.
    bool freeText = false;
    for (ColumnInfo* column : m_model.Columns()) {
        CControlItem* editor = column->m_filterItem;
        // Columns without a live filter editor are skipped, and so is "seq", whose number is a row
        // position and not something to query by.
        if (editor == nullptr || editor->window == nullptr || editor->window->m_hWnd == nullptr ||
            editor->name == "seq")
            continue;
        const CString typed = TrimmedCopy(FilterEditorText(column));
        if (typed.IsEmpty())
            continue;
        // Both forms are needed: the labels and descriptions below are matched against the GBK
        // text, while the parameters take the UTF-8 one.
        const CString utf8 = ToUtf8(typed);
        const std::string name = editor->name.str();
        const CString& lookup = editor->table_name;
        if (lookup == "bool") {
            const CString label1 = FormatFlagLabel(editor->name, "1");
            const CString label0 = FormatFlagLabel(editor->name, "0");
            // Bit 1 means the text occurs in the label for "1", bit 2 in the label for "0". One
            // match decides the value. With labels like "paid" and "unpaid", typing "unpaid" gives
            // 2 and sends "0", while "paid" occurs in both, gives 3 and is left to ParseFlagLabel.
            const int m = (label1.Find(typed) >= 0 ? 1 : 0) + (label0.Find(typed) >= 0 ? 2 : 0);
            if (m == 1)
                params->SetChildValue(name, "1");
            else if (m == 2)
                params->SetChildValue(name, "0");
            else
                params->SetChildValue(name, ParseFlagLabel(editor->name, utf8).str());
        } else if (lookup == "VEHICLE_TYPE") {
            // A text that parses to a known value is sent as that value. One that does not is sent
            // as typed and marks the request as a free text search.
            const CString value = editor->ParseDisplayText(typed);
            params->SetChildValue(name, value.IsEmpty() ? utf8.str() : value.str());
            if (value.IsEmpty())
                freeText = true;
        } else if (lookup == "RZ_CONSTANT") {
            CControlItemContext& services = ControlItemContext();
            // The group points into constants shared with other code, so the lock has to stay held
            // until the walk over its children is done, not just for the lookup. Leaving through
            // continue releases it too.
            CLockGuard guard(services.GetConstantsLock());
            const CAPPParamItem* group =
                services.FindConstantGroup(editor->table_type_item_value.GetString());
            if (group == nullptr)
                continue;
            // A partial text may fit several constants, so the codes of all matching descriptions
            // are joined: matches with codes 1 and 3 give "1|3".
            std::string codes;
            for (const auto& node : group->children) {
                const CString descr = TrimmedCopy(ItemTextToGbk(node->GetChildValue("descr")));
                if (descr.Find(typed) < 0)
                    continue;
                if (!codes.empty())
                    codes += "|";
                codes += node->GetChildValue("code");
            }
            if (!codes.empty())
                params->SetChildValue(name, codes);
        } else if (editor->name == "receipt_descr") {
            // One typed text can fill two parameters: "回单3" sets receipt_type to "receipt" and
            // number_of_receipt to "3". The words are tried in this order and the first one found
            // decides the type.
            if (typed.Find("回单") >= 0)
                params->SetChildValue("receipt_type", "receipt");
            else if (typed.Find("收条") >= 0)
                params->SetChildValue("receipt_type", "recede");
            else if (typed.Find("信封") >= 0)
                params->SetChildValue("receipt_type", "envelope");
            std::string digits;
            // Scanning byte by byte works on GBK text because the second byte of a GBK character
            // starts at 0x40, above the digits. Digits standing apart are run together: "1-2"
            // gives "12".
            for (char c : typed.str()) {
                if (c >= '0' && c <= '9')
                    digits += c;
            }
            if (!digits.empty())
                params->SetChildValue("number_of_receipt", digits);
        } else {
            params->SetChildValue(name, utf8.str());
            freeText = true;
        }
    }
    if (freeText)
        params->SetChildValue("search", "1");
}

// ---- writing ----

void CMyListCtrl::SetHeaderTextColor(COLORREF color)
{
    // The colour is kept even when there is no header buffer to paint yet, so it can be set before
    // the grid is first shown.
    m_headerTextColor = color;
    if (m_headerBuffer.Exists())
        RepaintHeader();
}

void CMyListCtrl::SetTotalBkColor(COLORREF color)
{
    m_totalBkColor = color;
    if (m_totalsBuffer.Exists()) {
        // Totals have a buffer of their own, so only that strip is painted again and copied out,
        // not the body.
        PaintTotals(&m_totalsBuffer.dc, false);
        Blit(m_totalsBuffer);
    }
}

void CMyListCtrl::SetSelBkColor(COLORREF color)
{
    // Stored in any case; while the grid is suspended the painting is skipped, so a run of changes
    // costs no redraws.
    m_selBkColor = color;
    if (!Suspended())
        BlitToScreen();
}

void CMyListCtrl::SetSelBkColorNoFocus(COLORREF color)
{
    m_selBkColorNoFocus = color;
    if (!Suspended())
        BlitToScreen();
}

void CMyListCtrl::SetSelTextColor(COLORREF color)
{
    m_selTextColor = color;
    if (!Suspended())
        BlitToScreen();
}

void CMyListCtrl::SetSelTextColorNoFocus(COLORREF color)
{
    m_selTextColorNoFocus = color;
    if (!Suspended())
        BlitToScreen();
}

void CMyListCtrl::SetHeaderFont(CFont* font)
{
    // Only a font the grid owns is deleted. The new one stays the caller's, as the cleared flag
    // records, and must outlive its use by the grid.
    if (m_headerFontOwned)
        delete m_headerFont;
    m_headerFont = font;
    m_headerFontOwned = FALSE;
    if (font == nullptr)
        return;
    // The height is fitted before the captions because it depends on the font alone, while the
    // loop after it may widen columns one by one.
    FitHeaderToFont();
    // The captions already in the header are measured again in the new font.
    for (int column = 0; column < m_model.ColumnCount(); ++column)
        FitColumnToCaption(column);
}

void CMyListCtrl::SetCellFont(CFont* font)
{
    if (m_cellFontOwned)
        delete m_cellFont;
    m_cellFont = font;
    m_cellFontOwned = FALSE;
    // The byte width belongs to the previous font, so it is reset along with it.
    m_cellByteWidth = 0;
}

void CMyListCtrl::SetRowHeight(int height)
{
    // Zero or a negative height means the default of 24. The requested height is kept apart from
    // m_rowHeight, the one painting and paging work with.
    m_requestedRowHeight = height <= 0 ? 24 : height;
    m_rowHeightBySetting = false;
    m_rowHeight = m_requestedRowHeight;
    MeasureTextHeight();
}

void CMyListCtrl::SetHeaderHeight(int height)
{
    // The request is remembered separately because the real height may have to be larger. When the
    // font changes later, FitHeaderToFont starts again from this number and not from an already
    // enlarged one.
    m_requestedHeaderHeight = height;
    FitHeaderToFont();
}

// Returns 0 when there is no font, window or device context to measure with; FitHeaderToFont then
// leaves the requested height alone.
int CMyListCtrl::LineHeightOf(CFont* font)
{
    if (font == nullptr || font->GetSafeHandle() == nullptr || m_hWnd == nullptr)
        return 0;
    CDC* dc = GetDC();
    if (dc == nullptr)
        return 0;
    CFont* old = dc->SelectObject(font);
    CRect calc(0, 0, 0, 0);
    // DT_CALCRECT draws nothing and enlarges the empty rectangle to the size of the text, whose
    // height is the line height.
    dc->DrawText(CString("微软雅黑"), &calc, DT_CALCRECT | DT_SINGLELINE);
    // The font must be deselected before the device context is released, since it may be deleted
    // later and the context must not still hold it.
    dc->SelectObject(old);
    ReleaseDC(dc);
    return calc.Height();
}

void CMyListCtrl::FitHeaderToFont()
{
    // A caption is drawn 2 px below its cell's top, above the header's 1 px bottom line.
    constexpr int kCaptionAbove = 2;
    constexpr int kCaptionBelow = 1;
    constexpr int kGroupBandHeight = 26;
    const int line = LineHeightOf(m_headerFont);
    // The band grows with the font but does not drop below 26: a line of 20 px needs 24 and keeps
    // 26, a line of 30 px gives 34.
    m_groupBandHeight = std::max(kGroupBandHeight, line + kCaptionAbove + 2 * kCaptionBelow);
    int height = m_requestedHeaderHeight;
    // A header of no height is one the owner hides.
    if (height > 0 && line > 0) {
        const int band = m_groups.empty() ? 0 : m_groupBandHeight;
        // With a 30 px line and a request of 24, a header without groups becomes 2 + 30 + 1 = 33
        // px. With groups the 34 px band is added, giving 67. A larger request wins.
        height = std::max(height, band + kCaptionAbove + line + kCaptionBelow);
    }
    // An unchanged height ends here, which saves releasing the buffers and laying out the scroll
    // bars for nothing.
    if (height == m_headerHeight)
        return;
    m_headerHeight = height;
    if (m_hWnd == nullptr)
        return;
    // Header and body buffers were made for the old height, so they are dropped before the layout
    // and redraw that need the new sizes.
    m_headerBuffer.Release();
    m_bodyBuffer.Release();
    LayoutScrollBars();
    Redraw();
}

// The result is no width: it is the column index when the index is out of range or nothing was
// redrawn, and 0 after a full layout. The new rectangles are in force either way for a valid
// column.
int CMyListCtrl::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= m_model.ColumnCount())
        return column;
    int x = 0;
    for (ColumnInfo* info : m_model.Columns()) {
        // Changing a column shifts those to its right: with widths 50, 80 and 60, setting column 1
        // to 100 puts it at 50 to 150 and column 2 at 150 to 210. Columns to the left keep their
        // rectangles and just add to x. A negative width becomes 0.
        const int w = info->m_index == column ? std::max(width, 0) : info->Width();
        if (info->m_index >= column) {
            info->m_rect = CRect(x, 0, x + w, 0);
            // Filter editors are windows placed over their columns, so they have to move with
            // them.
            if (HasFilterRow())
                PlaceFilterEditor(info);
        }
        x += w;
    }
    for (ColumnGroup* group : m_groups) {
        if (group->m_firstColumn == nullptr)
            continue;
        const int first = group->m_firstColumn->m_index;
        // A group starting at column 2 with a count of 3 ends at column 4. A count below 1 is
        // taken as 1, and a group reaching past the last column collapses to no width.
        const ColumnInfo* last = m_model.Column(first + std::max(group->m_count, 1) - 1);
        group->m_rect.left = group->m_firstColumn->m_rect.left;
        group->m_rect.right = last != nullptr ? last->m_rect.right : group->m_rect.left;
    }
    if (Suspended() || m_hWnd == nullptr)
        return column;
    Redraw();
    LayoutScrollBars();
    return 0;
}

void CMyListCtrl::FitColumnToCaption(int column)
{
    const ColumnInfo* info = m_model.Column(column);
    // A column of no width is a hidden one; fitting it to its caption would bring it back into
    // view.
    if (info == nullptr || info->Width() <= 0 || info->m_caption.empty() || m_hWnd == nullptr)
        return;
    CDC* dc = GetDC();
    if (dc == nullptr)
        return;
    // The caption is measured in the header's font, because the device context starts out with
    // another one.
    CFont* old = m_headerFont != nullptr ? dc->SelectObject(m_headerFont) : nullptr;
    const int text = static_cast<int>(dc->GetTextExtent(CString(info->m_caption)).cx);
    if (old != nullptr)
        dc->SelectObject(old);
    ReleaseDC(dc);
    // The header draws its caption 2 px inside the cell's sides and the cell's right line, 20 px
    // further right once the values mark of a column that collects them shows (a constant's
    // column holds the session's constants before any row comes), and 16 px short of the right
    // side while the sort arrow stands there.
    int needed = text + 8;
    const bool constants = info->m_item != nullptr && info->m_item->table_name == "RZ_CONSTANT";
    if ((FiltersByText(info) && CollectsValues(info)) || constants)
        needed += 20;
    if (info == m_sortColumn && (m_style & kFmtListNoSorting) == 0)
        needed += 16;
    if ((info->m_headerFlags & GRID_HEADER_CHECK) != 0)
        needed += m_checkBoxWidth;
    // Widens only. A column already wide enough, perhaps because it was set so, keeps its width.
    if (info->Width() < needed)
        (void)SetColumnWidth(column, needed);
}

void CMyListCtrl::SetColumnCaption(const CString& name, const CString& caption)
{
    ColumnInfo* column = m_model.FindColumnByName(name);
    if (column == nullptr)
        return;
    // The caption goes to the control item as well as to the header, so code reading the item's
    // displayname sees it too. SetHeaderCaption changes the header alone.
    column->m_item->displayname = caption;
    column->m_caption = caption.str();
    RepaintHeader();
}

void CMyListCtrl::SetHeaderCaption(const CString& name, const char* caption)
{
    ColumnInfo* column = m_model.FindColumnByName(name);
    if (column == nullptr || caption == nullptr)
        return;
    column->m_caption = caption;
    RepaintHeader();
}

void CMyListCtrl::SetColumnFilterText(const CString& name, const CString& text)
{
    ColumnInfo* column = m_model.FindColumnByName(name);
    if (column != nullptr && column->m_filterItem != nullptr && column->m_filterItem->window != nullptr &&
        column->m_filterItem->window->m_hWnd != nullptr)
        column->m_filterItem->window->SetWindowText(text);
}

// The column pointer must not be null. Column 0 is excluded even if it has a filter item, and
// kFmt2NoTextFilter turns the local text match off for a single column.
bool CMyListCtrl::FiltersByText(const ColumnInfo* column) const
{
    const CControlItem* filter = column->m_filterItem;
    return HasFilterRow() && filter != nullptr && column->m_index > 0 &&
           (filter->fmt2 & kFmt2NoTextFilter) == 0;
}

// Constants are left out because their list of values comes from the session's constants and not
// from the rows.
bool CMyListCtrl::CollectsValues(const ColumnInfo* column) const
{
    return m_collectValues && column->m_item != nullptr && column->m_item->table_name != "RZ_CONSTANT" &&
           column->ValueKind() == "string";
}

void CMyListCtrl::HideFilteredRow(RowInfo* row)
{
    // Hiding a row takes its amounts out of the totals first.
    for (size_t i = 0; i < row->m_cells.size(); ++i)
        SubtractFromTotal(row->m_cells.ColumnAt(i), row->m_cells[i]);
    row->m_visible = 0;
    // Rows after this one move up by one, so positions worked out earlier no longer hold.
    m_model.InvalidatePositions();
    // Neither pointer may stay on a row that is no longer shown. The selection is dropped without
    // a notification; SetItemText picks the first visible row as the new top.
    if (m_selectedRow == row)
        m_selectedRow = nullptr;
    if (m_topRow == row)
        m_topRow = nullptr;
}

void CMyListCtrl::SetItemText(int rowId, int column, const CString& text, int notify, int deadlineOffset,
                              int cellFlags)
{
    RowInfo* row = m_model.FindRow(rowId);
    RowItem* cell = row != nullptr ? row->Cell(column) : nullptr;
    // KeepsEntry does more than ask: when it lets a changing text through, it also takes the entry
    // mark off the cell. It must therefore be called just once for each write.
    if (cell == nullptr || KeepsEntry(*cell, text != cell->Text()))
        return;
    // The old state is put back at the end, so nested calls keep the outer suppression. Exits
    // between here and there would leave it set; the ones above come before it.
    const int suppressed = m_suppressEditNotify;
    if (notify == 0)
        m_suppressEditNotify = 1;
    ColumnInfo* info = m_model.Column(column);
    if (FiltersByText(info)) {
        const CString needle = FilterEditorText(info);
        // A row whose new text no longer fits the filter is hidden before the text is replaced:
        // its old amounts are still in the cells to be subtracted, and the cleared m_visible keeps
        // the new text out of the total below.
        if (!needle.IsEmpty() && row->m_visible &&
            !CGridModel::ContainsFolded(text.str(), CGridModel::FoldCase(needle.str())))
            HideFilteredRow(row);
        if (CollectsValues(info))
            info->AddValue(text);
    }
    cell->SetFlags(cellFlags);
    if (cell == m_editCell && info->m_item != nullptr)
        ShowTextInEditor(*info->m_item, text);
    // Showing the text in the editor does not touch the cell, so this still compares against the
    // old one. The total is adjusted before SetText because it needs both the text going out and
    // the one coming in.
    if (text != cell->Text()) {
        if (row->m_visible)
            AdjustColumnTotal(*info, text, cell->Text(), TRUE);
        cell->SetText(text);
        // Sent and not posted, so the handler has run before the row is painted below. The "seq"
        // column is excluded, as its text is a position.
        if (notify && info->Name() != "seq")
            SendMessage(WM_GRID_INTERNAL, 12, MakeGridCellParam(column, rowId));
    }
    cell->SetDeadlineOffset(deadlineOffset);
    // Fills the gap left when the first row arrives or when HideFilteredRow cleared the top row.
    if (m_topRow == nullptr)
        m_topRow = m_model.VisibleRow(0);
    if (!Suspended())
        RepaintRow(row);
    m_suppressEditNotify = suppressed;
}

// Returns the column's index, or -1 when the name or the row is unknown. The index says the cell
// was addressed, not that its text changed: an entered cell may have refused it.
int CMyListCtrl::SetItemTextByName(int rowId, const char* name, const CString& text, int notify,
                                   int deadlineOffset, int cellFlags)
{
    const ColumnInfo* column = m_model.FindColumnByName(name);
    if (column == nullptr || m_model.FindRow(rowId) == nullptr)
        return -1;
    SetItemText(rowId, column->m_index, text, notify, deadlineOffset, cellFlags);
    return column->m_index;
}

// Returns whether the value differed and was stored, which tells SetItemValue if painting and
// notifying are due; this method does neither. A caller storing many cells of one column can pass
// texts, so the shape and display texts come from there instead of from the item.
bool CMyListCtrl::StoreCellValue(RowInfo* row, ColumnInfo& column, RowItem* cell, const CString& value,
                                 CColumnTexts* texts)
{
    if (value == cell->Value())
        return false;
    const CControlItem* item = column.m_item;
    if (cell->m_isCheckBox || item == nullptr) {
        cell->SetValue(value);
        // The sequence column's box is the row's tick: the position the service numbers a row
        // with ("seq") is no tick but the number drawn beside the box.
        if (cell->m_isCheckBox && column.Name() == "seq")
            cell->SetText(value);
        else if (cell->m_isCheckBox) {
            // Empty and "0" untick, anything else ticks, so a value of "2" shows as a tick as
            // well.
            cell->m_checked = !value.IsEmpty() && value != "0" ? 1 : 0;
            // A value's tick is no user's: the counts leave it out, and UncheckAll looks for it.
            m_valueTicks = m_valueTicks || cell->m_checked != 0;
        }
        return true;
    }
    // The shape decides how a value is turned into display text, and it is taken once here for
    // both branches below.
    const CControlItem::ValueShape shape = texts != nullptr ? texts->Shape() : item->ShapeOfValues();
    // A Chinese text's cell keeps only its GBK text when the value reads back from it: a long
    // list would otherwise hold every such value twice.
    std::string gbk;
    if (!value.IsEmpty() && item->ShowsValueAsGbkText(value, shape)) {
        const bool reversible = platform::Utf8ToGbkReversible(value.str(), gbk);
        // A text GBK cannot carry (a name outside it) keeps its value, which is what is sent,
        // and shows every character through the codes the drawing reads beyond GBK.
        CString shown(reversible ? std::move(gbk) : platform::Utf8ToGbkKeepingAll(value.str()));
        // The total works from displayed texts, so it is adjusted while the cell still has the old
        // one. Hidden rows are not part of the total.
        if (row->m_visible && shown != cell->Text())
            AdjustColumnTotal(column, shown, cell->Text(), !Suspended());
        // Three ways to store, cheapest first: a text equal to its value, such as plain ASCII, is
        // held once; a reversible one is held as GBK and turned back when the value is asked for;
        // otherwise value and text are both kept.
        if (shown == value) {
            cell->ShowValue(std::move(shown));
        } else if (reversible) {
            cell->ShowValueInGbk(std::move(shown));
        } else {
            cell->SetValue(value);
            cell->SetText(std::move(shown));
        }
        return true;
    }
    // The remaining kinds get their text by lookup or formatting, so it cannot be turned back into
    // the value and both are kept unless they are equal.
    CString shown = texts != nullptr ? texts->TextOf(value) : item->GetDisplayText(value, shape);
    if (row->m_visible && shown != cell->Text())
        AdjustColumnTotal(column, shown, cell->Text(), !Suspended());
    if (shown == value) {
        cell->ShowValue(std::move(shown));
    } else {
        cell->SetValue(value);
        cell->SetText(std::move(shown));
    }
    return true;
}

// Decides who wins over a cell the user typed into. During a late fill the entry stays and the
// write is refused. Outside one the write goes through, and if it changes the content the cell
// stops counting as entered.
bool CMyListCtrl::KeepsEntry(RowItem& cell, bool changes)
{
    if (!cell.Entered())
        return false;
    if (late_fill::Now())
        return true;
    if (changes)
        cell.SetEntered(false);
    return false;
}

void CMyListCtrl::SetItemValue(int rowId, int column, const CString& value, int notify)
{
    RowInfo* row = m_model.FindRow(rowId);
    RowItem* cell = row != nullptr ? row->Cell(column) : nullptr;
    // The order of these tests matters: the entry check comes before the store, and Suspended
    // comes last, so a suspended grid still takes the value and merely skips the painting and the
    // notifications.
    if (cell == nullptr || KeepsEntry(*cell, value != cell->Value()) ||
        !StoreCellValue(row, *m_model.Column(column), cell, value) || Suspended())
        return;
    RepaintRow(row);
    if (notify) {
        // A new value usually brings a new text, so listeners of either message are told.
        PostParent(WM_GRID_VALUE_CHANGED, GetDlgCtrlID(), MakeGridCellParam(column, rowId));
        PostParent(WM_GRID_TEXT_CHANGED, GetDlgCtrlID(), MakeGridCellParam(column, rowId));
    }
}

// Asks the same question as KeepsEntry but leaves the entry mark alone, so it can be called as
// often as needed before a write.
bool CMyListCtrl::KeepsEntryAgainstFill(int rowId, const char* name) const
{
    const RowItem* cell = FindCellByName(m_model.FindRow(rowId), name);
    return cell != nullptr && cell->Entered() && late_fill::Now();
}

void CMyListCtrl::ForgetEntries()
{
    // Entries saved for a refill go as well; otherwise RestoreKeptEntries would bring back what is
    // being forgotten here.
    m_keptEntries.clear();
    for (ColumnInfo* column : m_model.Columns())
        column->m_enteredCells = 0;
    for (RowInfo* row : m_model.Chain()) {
        row->m_flags &= ~GRID_ROW_USERS_LINE;
        for (RowItem& cell : row->m_cells)
            cell.SetEntered(false);
    }
}

void CMyListCtrl::KeepEntries(const std::vector<RowInfo*>& rows)
{
    // Every refill asks: with no cell entered it walks no row.
    const std::vector<ColumnInfo*>& columns = m_model.Columns();
    if (std::none_of(columns.begin(), columns.end(),
                     [](const ColumnInfo* column) { return column->m_enteredCells > 0; }))
        return;
    for (const RowInfo* row : rows) {
        // The key is what finds the row again after a refill, when its id and pointer are
        // different. A row without one cannot be matched.
        if (row->m_key.empty())
            continue;
        for (const RowItem& cell : row->m_cells) {
            if (!cell.Entered())
                continue;
            const int column = cell.Column()->m_index;
            // An earlier entry for the same row key and column is replaced, so a cell has at most
            // one kept entry and the latest text wins.
            std::erase_if(m_keptEntries, [&](const KeptEntry& kept) {
                return kept.rowKey == row->m_key && kept.column == column;
            });
            m_keptEntries.push_back({row->m_key, column, cell.Text(), cell.Value()});
        }
    }
}

void CMyListCtrl::RestoreKeptEntries()
{
    for (RowInfo* row : m_model.Chain()) {
        if (m_keptEntries.empty())
            return;
        if (row->m_key.empty())
            continue;
        // The predicate does the restoring: it returns true once the entry is back in its cell,
        // which removes it from the list. Entries for rows that have not arrived stay for a later
        // call.
        std::erase_if(m_keptEntries, [&](const KeptEntry& kept) {
            RowItem* cell = kept.rowKey == row->m_key ? row->Cell(kept.column) : nullptr;
            if (cell == nullptr)
                return false;
            ColumnInfo& column = *cell->Column();
            if (row->m_visible && kept.text != cell->Text())
                AdjustColumnTotal(column, kept.text, cell->Text(), FALSE);
            // Mirrors StoreCellValue: a text equal to its value is held once, otherwise both are
            // set.
            if (kept.value == kept.text) {
                cell->ShowValue(CString(kept.text));
            } else {
                cell->SetValue(kept.value);
                cell->SetText(kept.text);
            }
            // Marked as entered again, so that the rest of a late fill does not overwrite it and
            // the next KeepEntries saves it again.
            cell->SetEntered(true);
            // The row's record is what the page reckons with: it holds the entry too.
            if (row->m_data != nullptr && column.m_item != nullptr)
                row->m_data->SetValue(column.m_item->name, cell->Value());
            return true;
        });
    }
}

void CMyListCtrl::SetItemValueByName(int rowId, const char* name, const CString& value, int notify)
{
    const ColumnInfo* column = m_model.FindColumnByName(name);
    if (column != nullptr)
        SetItemValue(rowId, column->m_index, value, notify);
}

void CMyListCtrl::SetCheck(int rowId, int column, int state, int notify)
{
    RowInfo* row = m_model.FindRow(rowId);
    RowItem* cell = row != nullptr ? row->Cell(column) : nullptr;
    if (cell == nullptr)
        return;
    // Callers may pass any nonzero number. It is brought to 0 or 1 because the comparison below is
    // against a stored 0 or 1.
    state = state ? 1 : 0;
    if (cell->m_checked != state) {
        cell->m_checked = static_cast<signed char>(state);
        // These are posted, so the grid handles its own message after the counts below are up to
        // date.
        if (!Suspended() && notify) {
            PostMessage(WM_MY_NOTIFY, NOTIFY_TEXT_CHANGED, GetDlgCtrlID());
            PostParent(WM_GRID_CHECK_CHANGED, GetDlgCtrlID(), MakeGridCellParam(column, rowId));
        }
        // The column's and the row's counts move together, and just on a real change; ticking a
        // ticked cell again must not count twice. The header tick is worked out after both.
        const int step = state ? 1 : -1;
        cell->Column()->m_checkedCount += step;
        row->m_checkedCount += step;
        m_model.NoteTickChange();
        (void)UpdateHeaderTick(*cell->Column(), m_model);
    }
    if (!Suspended())
        RepaintRow(row);
}

// Ticks the descendants and not the row itself. It neither repaints nor updates the header tick,
// and outside tree mode it reports success without touching anything. 0 means a missing row or a
// bad column.
int CMyListCtrl::SetChildChecks(RowInfo* row, int column, int state)
{
    if (row == nullptr || column < 0 || column >= m_model.ColumnCount())
        return 0;
    if (!m_treeMode)
        return 1;
    for (RowInfo* child : row->m_children) {
        RowItem* cell = child->Cell(column);
        if (cell != nullptr && cell->m_checked != (state ? 1 : 0)) {
            cell->m_checked = state ? 1 : 0;
            const int step = state ? 1 : -1;
            child->m_checkedCount += step;
            cell->Column()->m_checkedCount += step;
            m_model.NoteTickChange();
        }
        // Goes deeper even when the child already had this state, since its own children may
        // differ.
        SetChildChecks(child, column, state);
    }
    return 1;
}

void CMyListCtrl::CheckColumn(int column, int state)
{
    ColumnInfo* info = m_model.Column(column);
    if (info == nullptr)
        return;
    // Rows held back are shown first, so that what is about to be ticked is also on screen.
    if (m_newRowsHidden) {
        m_newRowsHidden = 0;
        ShowAllRows();
        if (m_selectedRow != nullptr)
            ScrollSelectionToTop();
    }
    state = state ? 1 : 0;
    // Walks the chain, so rows the filter hides change too. Cells already in this state are
    // skipped to keep the counts right.
    for (RowInfo* row : m_model.Chain()) {
        RowItem* cell = row->Cell(column);
        if (cell == nullptr || cell->m_checked == state)
            continue;
        const int step = state ? 1 : -1;
        row->m_checkedCount += step;
        info->m_checkedCount += step;
        cell->m_checked = static_cast<signed char>(state);
    }
    // Once after the loop is enough, as the counts are complete by then. Unlike SetCheck, no
    // message goes out for the changed cells.
    m_model.NoteTickChange();
    (void)UpdateHeaderTick(*info, m_model);
    BlitToScreen();
}

void CMyListCtrl::SetItemCheckBox(int rowId, int column, int flag)
{
    RowInfo* row = nullptr;
    RowItem* cell = CellOf(rowId, column, row);
    if (cell == nullptr)
        return;
    // Changes how the cell is treated, not its tick: m_checked stays, and GetCheck reports it
    // again once the box is turned on.
    cell->m_isCheckBox = flag ? 1 : 0;
    RepaintRow(row);
}

void CMyListCtrl::SetItemImage(int rowId, int column, int image)
{
    RowInfo* row = nullptr;
    RowItem* cell = CellOf(rowId, column, row);
    if (cell == nullptr || cell->Image() == image)
        return;
    cell->SetImage(image);
    RepaintRow(row);
}

void CMyListCtrl::SetItemBkColor(int rowId, int column, COLORREF color)
{
    RowInfo* row = nullptr;
    RowItem* cell = CellOf(rowId, column, row);
    if (cell == nullptr)
        return;
    cell->m_bkColor = color;
    RepaintRow(row);
}

void CMyListCtrl::SetItemTextColor(int rowId, int column, COLORREF color)
{
    RowInfo* row = nullptr;
    RowItem* cell = CellOf(rowId, column, row);
    if (cell == nullptr)
        return;
    cell->m_textColor = color;
    RepaintRow(row);
}

void CMyListCtrl::SetRowBkColor(int rowId, COLORREF color)
{
    RowInfo* row = m_model.FindRow(rowId);
    if (row == nullptr)
        return;
    // The colour is written into the row's cells, so it replaces colours set on single cells
    // before; SetItemBkColor afterwards still changes one cell.
    for (RowItem& cell : row->m_cells)
        cell.m_bkColor = color;
    RepaintRow(row);
}

void CMyListCtrl::SetRowTextColor(int rowId, COLORREF color)
{
    RowInfo* row = m_model.FindRow(rowId);
    if (row == nullptr)
        return;
    for (RowItem& cell : row->m_cells)
        cell.m_textColor = color;
    RepaintRow(row);
}

bool CMyListCtrl::SetItemData(int rowId, CRZTable* record)
{
    RowInfo* row = m_model.FindRow(rowId);
    if (row == nullptr)
        return false;
    // Goes through the model instead of assigning m_data, because the model also finds rows by
    // their record, as FindItemByRecordId does.
    m_model.SetRowData(row, record);
    return true;
}

int CMyListCtrl::FindItemByRecordId(long long id)
{
    const RowInfo* row = m_model.FindRowByRecordId(id);
    return row != nullptr ? row->m_id : 0;
}

int CMyListCtrl::FindUnsavedItemBySeq(int seq)
{
    const RowInfo* row = m_model.FindUnfiledRowBySeq(seq);
    return row != nullptr ? row->m_id : 0;
}

// For a record changed in place: the row keeps the same record, but the model files it anew so
// that lookups by record find it.
void CMyListCtrl::RefileItemData(int rowId)
{
    if (RowInfo* row = m_model.FindRow(rowId))
        m_model.RefileRowData(row);
}

int CMyListCtrl::SetRowRecord(int rowId, CRZTable* record)
{
    return SetItemData(rowId, record) ? 1 : 0;
}

void CMyListCtrl::SetItemKey(int rowId, const std::string& key)
{
    RowInfo* row = m_model.FindRow(rowId);
    if (row != nullptr)
        row->m_key = key;
}

void CMyListCtrl::SetCellModified(int rowId, int column, int flag)
{
    RowItem* cell = CellOf(rowId, column);
    // Returns early when the state is unchanged, so the control item is told just about real
    // changes.
    if (cell == nullptr || cell->m_editState == (flag ? 1 : 0))
        return;
    cell->m_editState = flag ? 1 : 0;
    if (cell->Column()->m_item != nullptr)
        cell->Column()->m_item->SetModified(flag ? TRUE : FALSE);
}

void CMyListCtrl::ChangeSelection(RowInfo* row)
{
    if (row == m_selectedRow)
        return;
    // Sent while m_selectedRow still names the old row, so a handler asking for the selection gets
    // the row being left.
    SendParent(WM_MY_NOTIFY, NOTIFY_LIST_SEL_CHANGED, GetDlgCtrlID());
    RowInfo* old = m_selectedRow;
    // Switched before the repaints, so the old row is drawn without the selection colours and the
    // new one with them.
    m_selectedRow = row;
    if (old != nullptr)
        RepaintRow(old);
    if (row != nullptr)
        RepaintRow(row);
}

int CMyListCtrl::SetCurSel(int pos)
{
    // A position without a row gives null, which clears the selection and makes the method return
    // -1.
    RowInfo* row = m_model.VisibleRow(pos);
    if (row != m_selectedRow) {
        // The edit is finished while its row is still selected, so the typed text is dealt with
        // before anyone hears of the new selection.
        if (m_editCell != nullptr)
            EndEdit(m_editCell);
        ChangeSelection(row);
        PostCode(NOTIFY_ITEM_CHANGED);
    }
    if (m_selectedRow == nullptr)
        return -1;
    const int at = m_model.VisibleIndex(m_selectedRow);
    // At least 1, even if the body is lower than one row, so that the new top worked out below
    // stays on or before the selected row.
    const int perPage = m_rowHeight > 0 ? std::max(m_bodyHeight / m_rowHeight, 1) : 1;
    const int top = TopIndex();
    if (at < top || at >= top + perPage) {
        // Scrolls just far enough: with 10 rows a page and top 0, position 12 makes 3 the top and
        // stands on the last line. Going up, the row itself becomes the top, without the extra row
        // EnsureVisible leaves.
        SetTopRowByIndex(at < top ? at : at - perPage + 1);
        BlitToScreen();
        PostMessage(WM_GRID_INTERNAL, 10, TopIndex());
    }
    return at;
}
