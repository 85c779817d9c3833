// The grid's painting, layout, back buffers and scroll bars.

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"

#include "Tavo/controls/SuperscriptText.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "platform/gdi/GdiRgn.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

namespace
{

// Paints the grid as stacked strips: header, filter row, rows and up to two totals strips, all but
// the filter row drawn into a memory buffer and then copied to the window. LayoutScrollBars works
// out the sizes from the client area, and RebuildBuffers remakes the buffers that no longer match.
// Painting or measuring rows notes texts wider than their column in m_fitWidth; ApplyFitWidths
// turns the notes into new widths, and layout and painting run again until no column grows. A
// batch of changes can leave the rows owed (m_bodyOwed): the body is then not copied until it has
// been painted, at the latest in OnPaint.
constexpr int kBar = 16;

// Accepts plain decimal text only: "0.25" and "-3" pass, while "1e5", "inf", " 1" and "1.2.3"
// fail. *number may already hold the parsed start of the text when the answer is false ("1.2.3"
// leaves 1.2), so callers go by the return value.
bool IsCompleteNumber(const CString& text, double* number)
{
    if (text.IsEmpty())
        return false;
    // strtod alone would also take exponents, hex, "nan" and leading blanks, so the characters are
    // checked before it runs.
    for (char c : text.str()) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-'))
            return false;
    }
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // make a good number fail.
    errno = 0;
    *number = std::strtod(text.GetString(), &end);
    // The whole text has to be used up: "5-" stops at the minus sign and is refused, as is a lone
    // "-", where nothing is parsed.
    return end != nullptr && *end == '\0' && errno == 0;
}

// Which scroll bars a grid shows and the room they leave: each bar takes a strip from the
// other direction, so a bar that shows can make the other one needed.
struct ScrollBarPlan {
    bool vertical;
    bool horizontal;
    int width;      // the columns' room across
    int body;       // the rows' room down
    int rowsInView; // whole rows in the body
};

// Works out both bars together, as each one takes kBar from the other's room. With body 200, width
// 300, columns 310, row height 20 and 10 rows, the rows fit at first, but the horizontal bar cuts
// the body to 184, only 9 whole rows, so the vertical bar shows too and the width becomes 284.
// rowHeight is a divisor and must not be 0; LayoutScrollBars passes at least 1.
ScrollBarPlan PlanScrollBars(int body, int width, int columnsWidth, int rowHeight, int rows)
{
    bool vShown = body / rowHeight < rows;
    if (vShown)
        width -= kBar;
    bool hShown = width < columnsWidth;
    if (hShown)
        body -= kBar;
    // The horizontal bar may just have taken the room of the last row that fitted, so the rows are
    // counted again in the smaller body.
    if (!vShown && body / rowHeight < rows) {
        vShown = true;
        width -= kBar;
    } else if (body / rowHeight >= rows) {
        vShown = false;
    }
    if (!hShown && width < columnsWidth) {
        hShown = true;
        body -= kBar;
    }
    return {vShown, hShown, width, body, body / rowHeight};
}

} // namespace

// ---- helpers ----

void CMyListCtrl::DrawLine(CDC* dc, int x, int y, int cx, int cy, COLORREF color)
{
    // Lines are filled rectangles, so their thickness is cx or cy; a size of zero or less, as
    // clipped cells can give, draws nothing.
    if (cx > 0 && cy > 0)
        dc->FillSolidRect(x, y, cx, cy, color);
}

void CMyListCtrl::DrawImage(CDC* dc, int index, int x, int y)
{
    // An index outside the image list draws nothing, so callers may pass icon numbers without
    // knowing how many images are loaded.
    if (m_imageList.GetImageCount() > index && index >= 0)
        m_imageList.Draw(dc, index, CPoint(x, y), ILD_TRANSPARENT);
}

COLORREF CMyListCtrl::ZebraColor(int visiblePos) const
{
    // The stripe follows the place among the shown rows, not the row itself, so rows change colour
    // when others above them are hidden or shown.
    return (visiblePos % 2) != 0 ? m_oddRowColor : m_evenRowColor;
}

bool CMyListCtrl::GroupBreakAfter(const ColumnInfo* column) const
{
    // Two neighbours without a group compare equal (both null) and give no break; nor does the
    // last column, which has no next one.
    const ColumnInfo* next = m_model.Column(column->m_index + 1);
    return next != nullptr && next->m_group != column->m_group;
}

// Copies the part of a buffer that starts y pixels below its own top to the matching place in the
// window; a negative height stands for the buffer's full height.
void CMyListCtrl::Blit(Buffer& buffer, int y, int height)
{
    // An owed body holds rows no longer shown: the paint that is due puts the new ones there.
    if (!buffer.Exists() || m_hWnd == nullptr || (&buffer == &m_bodyBuffer && m_bodyOwed))
        return;
    CDC* dc = GetDC();
    if (dc == nullptr)
        return;
    if (height < 0)
        height = buffer.rect.Height();
    dc->BitBlt(buffer.rect.left, buffer.rect.top + y, buffer.rect.Width(), height, &buffer.dc, 0, y, SRCCOPY);
    // The waiting sign is drawn on the window and not into the buffer, so each copy of the body
    // wipes it out and it has to be drawn again on top.
    if (&buffer == &m_bodyBuffer)
        PaintWaitingSign(dc);
    ReleaseDC(dc);
}

void CMyListCtrl::BlitTotals()
{
    if (m_totalsBuffer.Exists()) {
        PaintTotals(&m_totalsBuffer.dc, false);
        Blit(m_totalsBuffer);
    }
}

// Repaints one column's cell inside the existing strip, then copies the whole strip. It leaves the
// server totals alone.
void CMyListCtrl::RepaintTotalsCell(ColumnInfo* column)
{
    if (m_hWnd == nullptr || !m_showTotals || !m_totalsBuffer.Exists() || Suspended())
        return;
    PaintTotalsCell(&m_totalsBuffer.dc, column, false, m_totalsBuffer.rect.Height());
    Blit(m_totalsBuffer);
}

// ---- whole areas ----

void CMyListCtrl::Redraw()
{
    if (m_hWnd == nullptr)
        return;
    // Widths are settled before anything is painted. If a column grew, LayoutAndRepaint does the
    // whole job and may come back here; this time the texts fit, or the columns are at their
    // limit, so it goes on to paint.
    if (m_bodyBuffer.Exists() && WidenColumnsForRowsInView()) {
        LayoutAndRepaint(true);
        return;
    }
    if (m_bodyLater) {
        // The rows changed under a header that mostly stays as it was painted.
        RepaintHeaderIfChanged();
    } else if (m_headerBuffer.Exists()) {
        PaintHeader(&m_headerBuffer.dc);
        Blit(m_headerBuffer);
    }
    // The filter row has no buffer, so it is drawn straight onto the window.
    if (HasFilterRow()) {
        CDC* dc = GetDC();
        if (dc != nullptr) {
            PaintFilterRow(dc);
            ReleaseDC(dc);
        }
    }
    // While the grid is suspended the body is skipped, but the header, filter row and totals are
    // still brought up to date.
    if (m_bodyBuffer.Exists() && !Suspended())
        PaintAndBlitBody();
    BlitTotals();
    if (m_showServerTotals && m_serverTotalsBuffer.Exists()) {
        PaintTotals(&m_serverTotalsBuffer.dc, true);
        Blit(m_serverTotalsBuffer);
    }
}

void CMyListCtrl::BlitToScreen()
{
    if (!m_bodyBuffer.Exists() || Suspended())
        return;
    // Even a repaint of the rows alone can widen a column, which moves the header, the totals and
    // the scroll range, so the whole view is then laid out again.
    if (WidenColumnsForRowsInView()) {
        LayoutAndRepaint(true);
        return;
    }
    PaintAndBlitBody();
}

// Every full repaint of the rows that should reach the window at once passes through here, so
// m_bodyLater can turn it into an owed one in a single place.
void CMyListCtrl::PaintAndBlitBody()
{
    if (m_bodyLater) {
        OweBody();
        return;
    }
    PaintBody(&m_bodyBuffer.dc);
    // PaintBody may have noted a text that is too wide. FitColumns has then already redrawn the
    // grid at the new widths, so the copy below is not needed.
    if (FitColumns())
        return;
    Blit(m_bodyBuffer);
}

// Returns true when a column grew, and by then the whole grid has been laid out and redrawn; the
// caller should stop and not copy what it painted before.
bool CMyListCtrl::FitColumns()
{
    if (!ApplyFitWidths())
        return false;
    // The widened columns fit what they show: the second pass asks for nothing more.
    LayoutScrollBars();
    Redraw();
    return true;
}

// Uses up the m_fitWidth notes and returns whether a width changed. It only moves rectangles and
// filter boxes: the caller has to lay out and repaint on true. A column 60 wide that asks for 400
// becomes 360, while one already 380 wide stays at 380, because widths here only grow.
bool CMyListCtrl::ApplyFitWidths()
{
    // A waybill number or a time cut at both ends reads as another value: a column grows to
    // its widest shown text, within a limit, unless the user has sized it.
    constexpr int kFitWidthLimit = 360;
    bool grown = false;
    int x = 0;
    for (ColumnInfo* column : m_model.Columns()) {
        const int width = column->Width();
        int wanted = width;
        // A column of zero width is left alone, so a long text does not bring a hidden column
        // back.
        if (!column->m_sizedByUser && column->m_fitWidth > width && width > 0)
            wanted = std::max(width, std::min(column->m_fitWidth, kFitWidthLimit));
        // The note is cleared even when it is not followed, or a column at its limit or sized by
        // the user would carry it into later passes.
        column->m_fitWidth = 0;
        // Once one column has grown, all columns to its right are shifted too, even those that
        // keep their own width.
        if (wanted != width || grown) {
            column->m_rect = CRect(x, 0, x + wanted, 0);
            if (HasFilterRow())
                PlaceFilterEditor(column);
            grown = true;
        }
        x += wanted;
    }
    if (!grown)
        return false;
    // A group spans from its first column's left edge to its last column's right edge, so it is
    // rebuilt after the columns moved. With first index 2 and count 3 the last column is 4; a
    // count of 0 is taken as 1.
    for (ColumnGroup* group : m_groups) {
        if (group->m_firstColumn == nullptr)
            continue;
        const ColumnInfo* last =
            m_model.Column(group->m_firstColumn->m_index + std::max(group->m_count, 1) - 1);
        group->m_rect.left = group->m_firstColumn->m_rect.left;
        group->m_rect.right = last != nullptr ? last->m_rect.right : group->m_rect.left;
    }
    return true;
}

void CMyListCtrl::RepaintHeader()
{
    if (!m_headerBuffer.Exists())
        return;
    PaintHeader(&m_headerBuffer.dc);
    Blit(m_headerBuffer);
}

// Compares a key of the current state with the one PaintHeader stored when it last painted. This
// spares a repaint when only rows changed, and RepaintHeader refreshes the stored key through
// PaintHeader.
void CMyListCtrl::RepaintHeaderIfChanged()
{
    WriteHeaderKey(m_headerKeyNow);
    if (m_headerKeyNow != m_headerKeyPainted)
        RepaintHeader();
}

// Packs state the header is painted from into one byte string to compare. A new value that the
// header's painting reads should be added here as well, or a change in it alone leaves the old
// header on the window. The key holds raw pointers, so it has a meaning only inside the running
// process.
void CMyListCtrl::WriteHeaderKey(std::string& key) const
{
    key.clear();
    // Each number takes the same eight bytes or so of a long long, whatever its own type, so the
    // fields stay aligned between two keys.
    const auto add = [&key](long long number) {
        key.append(reinterpret_cast<const char*>(&number), sizeof number);
    };
    // The length goes in front of the text so that neighbouring texts can't run together: "ab"
    // then "c" must differ from "a" then "bc".
    const auto addText = [&key, &add](std::string_view text) {
        add(static_cast<long long>(text.size()));
        key.append(text);
    };
    add(m_scrollX);
    add(m_headerBuffer.rect.Width());
    add(m_headerBuffer.rect.Height());
    add(m_bkColor);
    add(m_headerHeight);
    add(m_flat);
    add(m_style);
    add(m_treeMode);
    add(m_showRowHeader);
    add(m_rowHeaderWidth);
    add(m_checkBoxWidth);
    add(m_headerBkColor);
    add(m_headerTextColor);
    add(m_gridColor);
    add(reinterpret_cast<std::intptr_t>(m_headerFont));
    add(reinterpret_cast<std::intptr_t>(m_sortColumn));
    for (const ColumnInfo* column : m_model.Columns()) {
        add(column->m_rect.left);
        add(column->m_rect.right);
        add(column->m_valuesDirty != 0 && column->HasValues());
        add(column->m_headerChecked);
        add(column->m_headerFlags);
        add(column->m_sortAsc);
        // The same choice of colour as in PaintHeaderCell; the two have to stay alike for a colour
        // change to be seen.
        add(column->m_item != nullptr ? static_cast<COLORREF>(column->m_item->text_color)
                                      : m_headerTextColor);
        add(reinterpret_cast<std::intptr_t>(column->m_group));
        addText(column->m_caption);
    }
    for (const ColumnGroup* group : m_groups) {
        add(group->m_rect.left);
        add(group->m_rect.right);
        add(group->m_count);
        addText(group->m_caption.str());
    }
}

// The open cell editor is a window over the rows, so it is hidden while they are painted and put
// back afterwards, when row places and column widths are final.
void CMyListCtrl::RefreshBody()
{
    HideEditor();
    BlitToScreen();
    PlaceEditor(FALSE);
}

// As RefreshBody, but for the whole grid; the filter boxes are placed again as well, since column
// edges may have moved.
void CMyListCtrl::RefreshView()
{
    HideEditor();
    Redraw();
    PlaceEditor(FALSE);
    PlaceFilterEditors();
}

// Repaints one shown row in place. If its text turns out too wide for a column, the text ends in
// an ellipsis for now: the note in m_fitWidth waits for the next pass that calls ApplyFitWidths.
void CMyListCtrl::RepaintRow(RowInfo* row)
{
    if (row == nullptr || !row->m_visible || Suspended() || !m_bodyBuffer.Exists())
        return;
    // Rows owed to the screen are painted first, then this one as it is now.
    PayOwedBody();
    const int pos = m_model.VisibleIndex(row);
    const int top = TopIndex();
    if (pos < top)
        return;
    // With row height 20 and top index 5, row 8 starts at y = 60. Rows above the top or below the
    // body have nothing to repaint.
    const int y = (pos - top) * m_rowHeight;
    if (y >= m_bodyHeight)
        return;
    PaintRow(&m_bodyBuffer.dc, row);
    // The last row may be cut off by the bottom of the body, so only the part inside it is copied.
    Blit(m_bodyBuffer, y, std::min(m_rowHeight, m_bodyHeight - y));
}

// Moves the picture by a number of rows and paints only the strip that comes into view; a positive
// number moves the rows up. m_topRow must already be the new top row, because the old one is
// worked out from it.
void CMyListCtrl::ScrollBody(int rows)
{
    if (!m_bodyBuffer.Exists() || Suspended())
        return;
    const int shift = rows * m_rowHeight;
    const int width = m_bodyBuffer.rect.Width();
    const int height = m_bodyBuffer.rect.Height();
    // Some cases need a full paint: a move of a whole view leaves nothing to reuse, and an owed
    // body holds old rows that must not be copied on. In a tree, the expand icons' rectangles are
    // set by painting and MoveDrawnBoxes does not move them.
    if (rows == 0 || m_treeMode || std::abs(shift) >= height || m_bodyOwed) {
        BlitToScreen();
        return;
    }
    // TopIndex() already gives the new top, so taking off the scrolled rows gives the old one,
    // whose rows have the boxes to move.
    MoveDrawnBoxes(TopIndex() - rows, -shift);
    CDC& dc = m_bodyBuffer.dc;
    if (shift > 0) {
        dc.BitBlt(0, 0, width, height - shift, &dc, 0, shift, SRCCOPY);
        // The row that was cut off at the bottom was copied with only its upper part, so it is
        // painted again too. With height 210, row height 20 and one row down, the copy fills 190
        // pixels, and painting starts at 210 - 20 - 10 = 180, the top of that row.
        PaintBodyBand(&dc, height - shift - (height % m_rowHeight), height);
    } else {
        // shift is negative here: for one row of 20 the picture moves down by 20, and the free
        // strip from 0 to 20 is painted next.
        dc.BitBlt(0, -shift, width, height + shift, &dc, 0, 0, SRCCOPY);
        PaintBodyBand(&dc, 0, -shift);
    }
    Blit(m_bodyBuffer);
}

// firstShown is the first row in view before the scroll and dy the distance the picture moves. The
// range includes one row more than fits whole, for the one cut off at the bottom. Rows that newly
// come into view get their boxes from PaintCellLead instead.
void CMyListCtrl::MoveDrawnBoxes(int firstShown, int dy)
{
    // The rows the scroll copies are not painted again: the boxes a press is tested against (the
    // tick boxes) move with them, to where a person sees them.
    const int end =
        std::min(firstShown + m_bodyBuffer.rect.Height() / m_rowHeight + 1, m_model.VisibleCount());
    for (int pos = std::max(firstShown, 0); pos < end; ++pos) {
        RowInfo* row = m_model.VisibleRow(pos);
        if (row == nullptr)
            continue;
        for (RowItem& cell : row->m_cells) {
            RECT box = cell.Rect();
            // An empty rectangle means no box was drawn for this cell, so there is nothing to
            // move.
            if (box.right <= box.left)
                continue;
            ::OffsetRect(&box, 0, dy);
            cell.SetRect(box);
        }
    }
}

// Steps to the nearest shown row before or after the top one; at either end of the list, or
// without a known top row, nothing changes.
void CMyListCtrl::ScrollOneRow(int direction)
{
    const int at = m_model.ChainIndex(m_topRow);
    if (at < 0)
        return;
    RowInfo* target = direction < 0 ? m_model.VisibleBefore(at) : m_model.VisibleAfter(at);
    if (target == nullptr)
        return;
    HideEditor();
    // The top row has to change before ScrollBody, which reads the new top index to find both the
    // old rows and the strip to paint.
    m_topRow = target;
    ScrollBody(direction);
    PlaceEditor(FALSE);
}

// ---- header ----

void CMyListCtrl::PaintHeader(CDC* dc)
{
    CRect all(0, 0, m_headerBuffer.rect.Width(), m_headerBuffer.rect.Height());
    dc->FillSolidRect(&all, m_flat ? m_bkColor : m_headerBkColor);
    for (ColumnInfo* column : m_model.Columns())
        PaintHeaderCell(dc, column);
    // Stored last, as the record of what the buffer now shows; RepaintHeaderIfChanged compares
    // against it.
    WriteHeaderKey(m_headerKeyPainted);
}

// Shared by the header and both totals strips so that their column edges line up. Returns false
// when nothing of the column is in view, and then *cell is not set. With a row header 40 wide, a
// column scrolled to -30..50 shifts to 10..90 and is clipped on the left: the cell becomes 40..89.
bool CMyListCtrl::PaintBandCell(CDC* dc, const ColumnInfo* column, int top, int bottom, COLORREF back,
                                CRect* cell)
{
    const int shift = m_showRowHeader ? m_rowHeaderWidth : 0;
    int left = ColumnLeft(column) + shift;
    const int right = ColumnRight(column) + shift;
    if (m_showRowHeader) {
        if (right <= m_rowHeaderWidth)
            return false;
        left = std::max(left, m_rowHeaderWidth);
    }
    if (right <= left)
        return false;
    // The cell ends one pixel before the column's edge; callers add 1 back when they need the full
    // width.
    cell->SetRect(left, top, right - 1, bottom);
    dc->FillSolidRect(cell, back);
    const int border = GroupBreakAfter(column) ? 2 : 1;
    DrawLine(dc, right - border, top, border, bottom - top, m_gridColor);
    return true;
}

void CMyListCtrl::PaintHeaderCell(CDC* dc, ColumnInfo* column)
{
    // A column in a group starts below the group's band, so painting it does not cover the band
    // that the group's first column draws.
    const int top = column->m_group != nullptr ? m_groupBandHeight : 0;
    CRect cell;
    if (!PaintBandCell(dc, column, top, m_headerHeight, m_headerBkColor, &cell))
        return;
    const int left = cell.left;
    const int right = cell.right + 1;
    DrawLine(dc, left, m_headerHeight - 1, right - left, 1, m_gridColor);

    dc->SetTextColor(column->m_item != nullptr ? column->m_item->text_color : m_headerTextColor);
    CFont* oldFont = m_headerFont != nullptr ? dc->SelectObject(m_headerFont) : nullptr;
    dc->SetBkMode(TRANSPARENT);
    const bool sorting = (m_style & kFmtListNoSorting) == 0;
    CRect box(cell.left + 2, cell.top, cell.right - 2, cell.bottom);
    // Room for the sort arrow is taken off first, so a long caption does not run beneath it.
    if (sorting && column == m_sortColumn)
        box.right -= 16;
    if (column->m_valuesDirty && column->HasValues()) {
        DrawImage(dc, 29, box.left + 4, top + (m_headerHeight - top - 16) / 2);
        box.left += 20;
    }
    if ((column->m_headerFlags & GRID_HEADER_CHECK) != 0) {
        DrawImage(dc, column->m_headerChecked ? 1 : 0, box.left + (m_checkBoxWidth - 16) / 2,
                  top + (m_headerHeight - top - 16) / 2);
        box.left += m_checkBoxWidth;
    }
    if (box.Width() > 0 && !column->m_caption.empty()) {
        const CString caption(column->m_caption);
        const CSize size = dc->GetTextExtent(caption);
        box.top += 2;
        UINT format = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
        // A caption wider than its box is set to the left whatever its alignment, so its beginning
        // shows rather than its middle.
        if (size.cx > box.Width() || (column->m_headerFlags & GRID_HEADER_LEFT) != 0)
            format |= DT_LEFT;
        else if ((column->m_headerFlags & GRID_HEADER_RIGHT) != 0)
            format |= DT_RIGHT;
        else
            format |= DT_CENTER;
        if (caption.Find('^') >= 0)
            DrawTextWithSuperscripts(dc, caption.GetString(), box, format);
        else
            dc->DrawText(caption, &box, format);
    }
    if (sorting && column == m_sortColumn && !m_treeMode && right - left > 16)
        DrawImage(dc, column->m_sortAsc ? 10 : 11, right - 16, top + (m_headerHeight - top - 16) / 2);
    ColumnGroup* group = column->m_group;
    // The group's band is painted once, along with the group's first column, over the full width
    // of the group.
    if (group != nullptr && group->m_firstColumn == column) {
        const int shift = m_showRowHeader ? m_rowHeaderWidth : 0;
        CRect band(group->m_rect.left + m_scrollX + shift, 0, group->m_rect.right + m_scrollX + shift - 1,
                   m_groupBandHeight);
        dc->FillSolidRect(&band, m_headerBkColor);
        DrawLine(dc, band.left, band.bottom - 1, band.Width() + 1, 1, m_gridColor);
        const ColumnInfo* last = m_model.Column(m_model.ColumnCount() - 1);
        // The double line at the band's right edge sets it apart from the next columns; a group
        // that reaches the last column has none after it and goes without.
        if (last == nullptr || last->m_group != group)
            DrawLine(dc, band.right - 1, 0, 2, band.bottom, m_gridColor);
        // A group wider than the grid shows its caption over the part in view, not past its edge.
        CRect shown = band;
        shown.left = std::max(shown.left, shift);
        shown.right = std::min(shown.right, static_cast<int>(m_headerBuffer.rect.Width()));
        // With no part of the band in view the caption falls back to the whole band, which keeps
        // the rectangle valid.
        if (shown.right <= shown.left)
            shown = band;
        dc->DrawText(group->m_caption, &shown, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (oldFont != nullptr)
        dc->SelectObject(oldFont);
}

void CMyListCtrl::PaintFilterRow(CDC* dc)
{
    dc->FillSolidRect(&m_filterRect, m_flat ? m_bkColor : m_headerBkColor);
    for (ColumnInfo* column : m_model.Columns()) {
        const int left = ColumnLeft(column);
        const int right = ColumnRight(column);
        if (right <= left)
            continue;
        CRect cell(left, m_filterRect.top, right - 1, m_filterRect.bottom);
        dc->FillSolidRect(&cell, m_headerBkColor);
        DrawLine(dc, right - 1, cell.top, 1, cell.Height(), m_gridColor);
        DrawLine(dc, left, cell.bottom - 1, right - left, 1, m_gridColor);
        CControlItem* item = column->m_filterItem;
        // A column without a living filter control gets the bare cell, with no frame around an
        // input box.
        if (item == nullptr || item->window == nullptr || item->window->m_hWnd == nullptr ||
            item->name == "seq")
            continue;
        // Centres the line the same way as PlaceFilterEditor places the control, so the frame's
        // upper and lower edges lie just outside it; change both together.
        const int lineTop = cell.top + (cell.Height() - m_textHeight) / 2;
        CRect frame(left + 1, lineTop - 2, right - 3, lineTop + m_textHeight + 1);
        CBrush brush(m_filterBoxColor);
        dc->FrameRect(&frame, &brush);
    }
}

// ---- body ----

void CMyListCtrl::PaintBody(CDC* dc)
{
    // A full paint settles the debt, and this has to be cleared for Blit to copy the body again.
    m_bodyOwed = false;
    PaintBodyBand(dc, 0, m_bodyBuffer.rect.Height());
}

// Paints the rows that touch the strip from y0 to y1 of the body buffer. Rows are painted whole,
// so callers begin the strip at a row's top: with y0 = 180 and row height 20 it starts at the
// ninth row after the top one.
void CMyListCtrl::PaintBodyBand(CDC* dc, int y0, int y1)
{
    const int width = m_bodyBuffer.rect.Width();
    dc->FillSolidRect(0, y0, width, y1 - y0, m_bkColor);
    const int top = TopIndex();
    const int count = m_model.VisibleCount();
    if (m_rowHeight > 0) {
        // Only the rows in view are painted, tree or not.
        const int first = top + std::max(y0, 0) / m_rowHeight;
        for (int pos = first; pos < count; ++pos) {
            const int y = (pos - top) * m_rowHeight;
            if (y >= y1 || y >= m_bodyHeight)
                break;
            PaintRow(dc, m_model.VisibleRow(pos));
        }
    }
    if (!m_flat)
        PaintEmptyArea(dc);
}

// Fills the room below the last row with empty stripes so that the pattern goes on to the bottom.
// With 3 rows of 20 in a body of 200, stripes 3 to 9 are drawn.
void CMyListCtrl::PaintEmptyArea(CDC* dc)
{
    if (m_rowHeight <= 0)
        return;
    const int height = m_bodyBuffer.rect.Height();
    const int width = m_bodyBuffer.rect.Width();
    const int shown = m_model.VisibleCount() - TopIndex();
    int band = std::max(shown, 0);
    int filled = band * m_rowHeight;
    const ColumnInfo* last = m_model.Column(m_model.ColumnCount() - 1);
    const int lineRight = last != nullptr && last->m_rect.right != 1 ? ColumnRight(last) - 1 : width;
    while (filled < height) {
        // A background of 0 counts as not set and gives way to the stripes, so pure black cannot
        // be chosen here; PaintRow does the same for rows without cells.
        const COLORREF color = m_bkColor != 0 ? m_bkColor : ZebraColor(band);
        dc->FillSolidRect(0, band * m_rowHeight, width, m_rowHeight, color);
        if (m_gridLines)
            DrawLine(dc, 0, (band + 1) * m_rowHeight - 1, lineRight, 1, m_gridColor);
        ++band;
        filled += m_rowHeight;
    }
    const int from = std::max(shown, 0) * m_rowHeight;
    if (from >= height)
        return;
    // A tree covers the stripes just drawn with its own background and has no column lines below
    // its rows.
    if (m_treeMode) {
        dc->FillSolidRect(0, from, width - 1, height - from, m_treeBkColor);
        return;
    }
    for (ColumnInfo* column : m_model.Columns()) {
        const int x = ColumnRight(column) - 1;
        if (GroupBreakAfter(column))
            DrawLine(dc, x - 1, from, 2, height - from, m_gridColor);
        else if (m_gridLines)
            DrawLine(dc, x, from, 1, height - from, m_gridColor);
    }
}

void CMyListCtrl::PaintRow(CDC* dc, RowInfo* row)
{
    if (row == nullptr)
        return;
    const BOOL selected = row == m_selectedRow && !m_noSelHighlight;
    // Each cell paints its own background, so the plain stripe below is only for rows that have no
    // cells.
    if (!row->m_cells.empty()) {
        for (RowItem& cell : row->m_cells)
            PaintCell(dc, selected, m_hasFocus, &cell);
        return;
    }
    const int pos = m_model.VisibleIndex(row);
    const int y = (pos - TopIndex()) * m_rowHeight;
    const int width = m_bodyBuffer.rect.Width();
    dc->FillSolidRect(0, y, width, m_rowHeight, m_bkColor != 0 ? m_bkColor : ZebraColor(pos));
    DrawLine(dc, 0, y + m_rowHeight - 1, width, 1, m_gridColor);
    DrawLine(dc, width - 1, y, 1, m_rowHeight, m_gridColor);
}

// Worked out once by PaintCell and handed to the steps that paint the cell; only PaintTreeIndent
// changes it, by moving the left edge of rc.
struct CMyListCtrl::CellPlace {
    int pos;        // the row's place among the shown rows
    int y;          // the row's top in the body buffer
    int columnLeft; // the column's edges, scrolled
    int right;
    CRect rc; // the cell less its grid line and the tree's indent
};

// Paints one cell from back to front: tree indent, background, tick box or icon, then a percent
// bar or an optional band with the text over it. The indent comes first, because it narrows
// place.rc, which the later steps paint in.
void CMyListCtrl::PaintCell(CDC* dc, BOOL selected, BOOL focus, RowItem* cell)
{
    RowInfo* row = cell->Row();
    ColumnInfo* column = cell->Column();
    CellPlace place;
    place.pos = m_model.VisibleIndex(row);
    place.y = (place.pos - TopIndex()) * m_rowHeight;
    place.columnLeft = ColumnLeft(column);
    place.right = ColumnRight(column);
    place.rc = CRect(place.columnLeft, place.y, place.right, place.y + m_rowHeight);
    if (m_gridLines)
        place.rc.right -= 1;
    const bool last = column->m_index == m_model.ColumnCount() - 1;
    // The last column also clears what lies to its right, before the test below, so this happens
    // even when the column itself has no width.
    if (last && place.right < m_bodyBuffer.rect.Width())
        dc->FillSolidRect(place.right, place.y, m_bodyBuffer.rect.Width() - place.right, m_rowHeight,
                          m_bkColor);
    if (place.right <= place.columnLeft)
        return;
    if (m_treeMode && column->m_index == 0)
        PaintTreeIndent(dc, row, place);
    PaintCellBack(dc, place, cell, selected, focus);

    const CString text = CellText(*cell, place.pos);
    // Selection wins over ticked rows, and those over the cell's own colour; an edit box drawn by
    // PaintCellBand overrides them all further down.
    COLORREF textColor = cell->m_textColor;
    if (selected)
        textColor = focus ? m_selTextColor : m_selTextColorNoFocus;
    else if (row->m_checkedCount > 0)
        textColor = m_checkedTextColor;
    CRect box = PaintCellLead(dc, place, cell, !text.IsEmpty());
    // In a column from 0 to 100 with grid lines, rc ends at 99 and the text box at 96.
    // WidenColumnsForRowsInView computes the same box by hand, so a change to these margins has to
    // be made there too.
    box.right -= 1;
    if (box.Width() <= 0 || text.IsEmpty())
        return;
    if (column->EditorKind() == "percent") {
        PaintPercentBar(dc, box, place.rc, cell);
        return;
    }
    if (PaintCellBand(dc, place, cell))
        textColor = m_editTextColor;
    PaintCellText(dc, cell, text, box, textColor);
}

// Indents the row by its depth and puts the expand icon in the last step of the indent. With an
// indent of 20, depth 2 and the column at 0, the text side starts at 40 and the icon at 22.
void CMyListCtrl::PaintTreeIndent(CDC* dc, RowInfo* row, CellPlace& place)
{
    place.rc.left += row->Depth() * m_treeIndent;
    const int indentLeft = place.rc.left - m_treeIndent;
    dc->FillSolidRect(place.columnLeft, place.y, place.rc.left - place.columnLeft, m_rowHeight,
                      m_treeBkColor);
    if (row->m_children.empty()) {
        // A row that has lost its children must not keep the place of its old icon, so the
        // rectangle is emptied.
        m_model.SetRowIconRect(row, CRect());
        return;
    }
    const int ix = indentLeft + (m_treeIndent - 16) / 2;
    const int iy = place.y + (m_rowHeight - 16) / 2;
    DrawImage(dc, row->m_expanded ? 13 : 12, ix, iy);
    m_model.SetRowIconRect(row, CRect(ix, iy, ix + 16, iy + 16));
}

void CMyListCtrl::PaintCellBack(CDC* dc, const CellPlace& place, RowItem* cell, BOOL selected, BOOL focus)
{
    const RowInfo* row = cell->Row();
    // The order of these choices is the rule: greyed, selected, ticked, the cell's own colour,
    // stripes, plain background. A cell colour of 0 means none is set.
    const bool greyed = (row->m_flags & GRID_ROW_GREYED) != 0;
    COLORREF back;
    if (greyed)
        back = m_totalBkColor;
    else if (selected)
        back = focus ? m_selBkColor : m_selBkColorNoFocus;
    else if (row->m_checkedCount > 0)
        back = m_checkedBkColor;
    else if (cell->m_bkColor != 0)
        back = cell->m_bkColor;
    else if (m_zebra)
        back = ZebraColor(place.pos);
    else
        back = m_bkColor;
    const CRect& rc = place.rc;
    dc->FillSolidRect(&rc, back);
    if (m_gridLines && !greyed)
        DrawLine(dc, rc.left, rc.bottom - 1, place.right - rc.left, 1, m_gridColor);
    if (GroupBreakAfter(cell->Column()))
        DrawLine(dc, place.right - 2, place.y, 2, m_rowHeight, m_gridColor);
    else if (m_gridLines)
        DrawLine(dc, place.right - 1, place.y, 1, m_rowHeight, m_gridColor);
}

// Draws the tick box or icon and returns the room left for the text. The icon is drawn in buffer
// coordinates, but its rectangle is stored with GetBodyTop() added, as window coordinates.
CRect CMyListCtrl::PaintCellLead(CDC* dc, const CellPlace& place, RowItem* cell, bool hasText)
{
    const CRect& rc = place.rc;
    CRect box(rc.left, rc.top, rc.right - 2, rc.bottom);
    const int bodyTop = GetBodyTop();
    const int iy = place.y + (m_rowHeight - 16) / 2;
    if (cell->m_isCheckBox) {
        // A tick box without text is centred: in a cell 100 wide with m_checkBoxWidth 20 it starts
        // at 40, and the 16 pixel image at 42.
        const int x = hasText ? rc.left : rc.left + (rc.Width() - m_checkBoxWidth) / 2;
        if (!cell->m_hideCheck && m_imageList.GetImageCount() > 0) {
            const int ix = x + (m_checkBoxWidth - 16) / 2;
            DrawImage(dc, cell->m_checked ? 1 : 0, ix, iy);
            cell->SetRect(CRect(ix, iy + bodyTop, ix + 16, iy + bodyTop + 16));
        }
        // A hidden tick box still takes its width, so the texts of a column stay in line.
        box.left = x + m_checkBoxWidth;
        return box;
    }
    if (const int image = cell->Image(); image >= 0 && image < m_imageList.GetImageCount()) {
        const int ix = rc.left + (m_checkBoxWidth - 16) / 2;
        DrawImage(dc, image, ix, iy);
        cell->SetRect(CRect(ix, iy + bodyTop, ix + 16, iy + bodyTop + 16));
    }
    // TextInset is also what the column measuring uses; taking it from one place keeps the painted
    // and the measured box alike.
    box.left += TextInset(*cell);
    return box;
}

// Returns true only when it drew a white edit box, which tells PaintCell to switch to the edit
// text colour. Otherwise it may draw an alert frame, and the text keeps its colour.
bool CMyListCtrl::PaintCellBand(CDC* dc, const CellPlace& place, RowItem* cell)
{
    const CRect& rc = place.rc;
    CRect band = rc;
    // In a row taller than a line of text, the band is kept to text height plus 2 and centred: row
    // 30 and text 20 give a band of 22 starting 4 pixels down.
    if (band.Height() > m_textHeight + 2) {
        band.top += (band.Height() - (m_textHeight + 2)) / 2;
        band.bottom = band.top + m_textHeight + 2;
    }
    const CString& kind = cell->Column()->EditorKind();
    if (m_editable && (kind == "edit" || kind == "combo")) {
        CRect white(rc.left + 1, band.top, rc.right - 2, band.bottom);
        dc->FillSolidRect(&white, kPaletteWhiteFill);
        CBrush frame(kPaletteGrey192Frame);
        dc->FrameRect(&white, &frame);
        return true;
    }
    bool alert = false;
    const CControlItem* item = cell->Column()->m_item;
    // A due-date column compares its date plus the cell's offset with the clock at the time of
    // painting, so a cell that becomes late shows its frame when it is next painted. Text that
    // gives no positive time raises no alert.
    if (item != nullptr && (item->fmt & kFmtDueDate) != 0) {
        if ((cell->Flags() & 0x8) == 0) {
            const time_t due = ParseDateText(cell->Text());
            alert = due > 0 && GetWallClockTime() > due + cell->DeadlineOffset();
        }
    } else {
        alert = (static_cast<unsigned>(cell->Flags()) & 0x80000000u) != 0;
    }
    if (alert) {
        CRect frame(rc.left + 2, band.top, rc.right - 3, band.bottom);
        DrawLine(dc, frame.left, frame.top, frame.Width(), 2, m_alertColor);
        DrawLine(dc, frame.left, frame.bottom - 2, frame.Width(), 2, m_alertColor);
        DrawLine(dc, frame.left, frame.top, 2, frame.Height(), m_alertColor);
        DrawLine(dc, frame.right - 2, frame.top, 2, frame.Height(), m_alertColor);
    }
    return false;
}

void CMyListCtrl::PaintCellText(CDC* dc, RowItem* cell, const CString& text, CRect box, COLORREF color)
{
    dc->SetTextColor(color);
    dc->SetBkMode(TRANSPARENT);
    CFont* oldFont = m_cellFont != nullptr ? dc->SelectObject(m_cellFont) : nullptr;
    UINT format = DT_NOPREFIX;
    const int flags = cell->Column()->m_cellFlags;
    if ((flags & 0x10000000) != 0)
        format |= DT_LEFT;
    else if ((flags & 0x20000000) != 0)
        format |= DT_RIGHT;
    else
        format |= DT_CENTER;
    // DrawText centres vertically only for single lines, so wrapped text is measured first and
    // moved down by half the free height: a box of 60 with text of 40 starts 10 lower. Text taller
    // than the box starts at its top.
    if ((flags & 0x8000000) != 0) {
        CRect measure = box;
        dc->DrawText(text, &measure, format | DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT);
        box.top += std::max((box.Height() - measure.Height()) / 2, 0);
        format |= DT_WORDBREAK | DT_EDITCONTROL;
    } else if ((flags & 0x1000000) != 0) {
        format |= DT_BOTTOM | DT_SINGLELINE;
    } else if ((flags & 0x2000000) != 0) {
        format |= DT_TOP | DT_SINGLELINE;
    } else {
        format |= DT_VCENTER | DT_SINGLELINE;
    }
    const CControlItem* item = cell->Column()->m_item;
    const bool superscripts = item != nullptr && (item->valuealign & kAlignSuperscripts) != 0;
    // A single line wider than its cell is asked to widen the column; meanwhile it starts at
    // the left edge and ends in an ellipsis, so its first characters always show.
    if (NoteTextWiderThanBox(dc, *cell, text, box.Width()))
        format = (format & ~(DT_CENTER | DT_RIGHT)) | DT_LEFT | DT_END_ELLIPSIS;
    if (superscripts && (flags & 0x8000000) == 0)
        DrawTextWithSuperscripts(dc, text.GetString(), box, format);
    else
        dc->DrawText(text, &box, format);
    if (oldFont != nullptr)
        dc->SelectObject(oldFont);
}

CString CMyListCtrl::CellText(const RowItem& cell, int visiblePos) const
{
    // The "sequence" column shows the row's current place, counted from 1, instead of stored text,
    // so it stays gapless when rows are hidden.
    if (cell.Column()->Name() != "sequence")
        return cell.Text();
    CString number;
    number.Format("%d", visiblePos + 1);
    return number;
}

// The room to the left of the text: the tick box width for a tick box or a valid icon, otherwise 2
// pixels.
int CMyListCtrl::TextInset(const RowItem& cell) const
{
    if (cell.m_isCheckBox)
        return m_checkBoxWidth;
    const int image = cell.Image();
    return image >= 0 && image < m_imageList.GetImageCount() ? m_checkBoxWidth : 2;
}

// Returns whether the text is too wide and notes the column width it would need. The cell font
// must already be selected into dc, as the text is measured with it. Wrapped and superscript
// columns are exempt and do not ask for width.
bool CMyListCtrl::NoteTextWiderThanBox(CDC* dc, const RowItem& cell, const CString& text, int boxWidth)
{
    ColumnInfo* column = cell.Column();
    const CControlItem* item = column->m_item;
    if ((column->m_cellFlags & 0x8000000) != 0 ||
        (item != nullptr && (item->valuealign & kAlignSuperscripts) != 0))
        return false;
    // Short texts (no wider than their bytes at the font's widest letter) fit without being
    // measured.
    if (m_cellByteWidth == 0)
        m_cellByteWidth = std::max(1, static_cast<int>(dc->GetTextExtent(CString("W")).cx));
    // If a "W" is 12 wide and the box 94, texts of up to 7 bytes pass without measuring, and from
    // 8 bytes (96) on they are measured.
    if (text.GetLength() * m_cellByteWidth <= boxWidth)
        return false;
    CRect measure(0, 0, 0, 0);
    dc->DrawText(text, &measure, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    if (measure.Width() <= boxWidth)
        return false;
    // The largest request of all cells wins. A column of 60 with a box of 55 and a text of 90 asks
    // for 60 + 90 - 55 + 4 = 99, which leaves 4 pixels to spare.
    column->m_fitWidth = std::max(column->m_fitWidth, column->Width() + measure.Width() - boxWidth + 4);
    return true;
}

// Measures the rows in view without painting them, then applies the widths. On true the widths
// have changed but nothing is laid out or painted yet, so the caller must do both.
bool CMyListCtrl::WidenColumnsForRowsInView()
{
    if (m_hWnd == nullptr || m_rowHeight <= 0 || Suspended())
        return false;
    const int top = std::max(TopIndex(), 0);
    // Rounded up to count a row that is cut off: a body of 210 with rows of 20 gives 11.
    const int end = std::min(top + (m_bodyHeight + m_rowHeight - 1) / m_rowHeight, m_model.VisibleCount());
    if (end <= top)
        return false;
    CDC* dc = GetDC();
    if (dc == nullptr)
        return false;
    CFont* oldFont = m_cellFont != nullptr ? dc->SelectObject(m_cellFont) : nullptr;
    // The same boxes PaintCell draws the texts in.
    for (int pos = top; pos < end; ++pos) {
        const RowInfo* row = m_model.VisibleRow(pos);
        if (row == nullptr)
            continue;
        for (size_t i = 0; i < row->m_cells.size(); ++i) {
            const RowItem& cell = row->m_cells[i];
            const ColumnInfo* column = &row->m_cells.ColumnAt(i);
            int left = ColumnLeft(column);
            int right = ColumnRight(column);
            if (right <= left)
                continue;
            if (m_gridLines)
                right -= 1;
            if (m_treeMode && column->m_index == 0)
                left += row->Depth() * m_treeIndent;
            const int boxWidth = right - 3 - left - TextInset(cell);
            // A percent cell shows a bar with its own label instead of its text, so the text's
            // width does not matter.
            if (boxWidth <= 0 || column->EditorKind() == "percent")
                continue;
            const CString text = CellText(cell, pos);
            if (!text.IsEmpty())
                (void)NoteTextWiderThanBox(dc, cell, text, boxWidth);
        }
    }
    if (oldFont != nullptr)
        dc->SelectObject(oldFont);
    ReleaseDC(dc);
    return ApplyFitWidths();
}

// Draws a share such as 0.25 as a bar and a label: in a box 80 wide the bar is 20 long and the
// label reads 25.0%. Negative shares also grow from the left, in the other colour: -0.5 gives 40
// pixels and -50.0%.
void CMyListCtrl::PaintPercentBar(CDC* dc, const CRect& box, const CRect& cellRect, RowItem* cell)
{
    double number = 0;
    const int full = box.Width();
    // Text that is not a complete number keeps the full length as its starting value.
    int length = full;
    if (IsCompleteNumber(cell->Text(), &number))
        length = static_cast<int>(full * number);
    if (std::abs(length) > full - 1)
        length = length < 0 ? -(full - 1) : full - 1;
    CRect frame(box.left, cellRect.top, box.right, cellRect.bottom);
    if (frame.Height() > 18) {
        frame.top += (frame.Height() - 18) / 2;
        frame.bottom = frame.top + 18;
    }
    CBrush outline(kPaletteGrey80Frame);
    dc->FrameRect(&frame, &outline);
    // The label and the colour use the number the text starts with, read apart from the strict
    // test above, so there is always a value to show; text without one gives 0.
    const double leading = std::atof(cell->Text().GetString());
    const CControlItem* item = cell->Column()->m_item;
    const COLORREF positive = item != nullptr ? item->focus_bk_color : kPalettePositiveBar;
    const COLORREF other = item != nullptr ? item->alt_bk_color : kPaletteNegativeBar;
    const int barLength = std::abs(length);
    if (barLength > 0)
        dc->FillSolidRect(frame.left + 1, frame.top + 1, std::min(barLength, frame.Width() - 2),
                          frame.Height() - 2, leading * 100 > 0 ? positive : other);
    CString label;
    label.Format("%4.1f%%", leading * 100);
    CRect textBox = box;
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(label, &textBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// ---- totals ----

void CMyListCtrl::PaintTotals(CDC* dc, bool server)
{
    // One painter serves both strips; the flag picks the buffer for the size, the colours and the
    // source of the text.
    const Buffer& buffer = server ? m_serverTotalsBuffer : m_totalsBuffer;
    CRect all(0, 0, buffer.rect.Width(), buffer.rect.Height());
    const COLORREF back = server ? m_serverTotalBkColor : m_totalBkColor;
    dc->FillSolidRect(&all, m_flat ? m_bkColor : back);
    for (ColumnInfo* column : m_model.Columns())
        PaintTotalsCell(dc, column, server, all.Height());
}

void CMyListCtrl::PaintTotalsCell(CDC* dc, ColumnInfo* column, bool server, int height)
{
    CRect cell;
    if (!PaintBandCell(dc, column, 0, height, server ? m_serverTotalBkColor : m_totalBkColor, &cell))
        return;
    const int width = cell.Width() + 1;
    DrawLine(dc, cell.left, 0, width, 1, m_gridColor);
    DrawLine(dc, cell.left, height - 1, width, 1, m_gridColor);
    CRect box(cell.left + 3, 0, cell.right - 3, height);
    // Below this width there is no useful room for a figure, so only the background and lines are
    // drawn.
    if (box.Width() < 7)
        return;
    const std::string& text = server ? column->m_serverTotal : ShownTotal(column);
    if (text.empty())
        return;
    UINT format = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    const int flags = column->m_headerFlags;
    // Totals follow the header's alignment flags; with none set the text stands on the left, as
    // DT_LEFT is 0, whereas a header caption would be centred.
    if ((flags & GRID_HEADER_LEFT) != 0)
        format |= DT_LEFT;
    else if ((flags & GRID_HEADER_CENTER) != 0)
        format |= DT_CENTER;
    else if ((flags & GRID_HEADER_RIGHT) != 0)
        format |= DT_RIGHT;
    dc->SetTextColor(server ? m_serverTotalTextColor : m_totalTextColor);
    dc->SetBkMode(TRANSPARENT);
    CFont* oldFont = m_headerFont != nullptr ? dc->SelectObject(m_headerFont) : nullptr;
    dc->DrawText(CString(text), &box, format);
    if (oldFont != nullptr)
        dc->SelectObject(oldFont);
}

void CMyListCtrl::MeasureTextHeight()
{
    CFont font;
    // A negative height asks for the character height in pixels: 10 points at 96 dots per inch
    // give 960 / 72 = 13 in whole numbers.
    font.CreateFont(-(10 * 96 / 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, OUT_STROKE_PRECIS,
                    CLIP_STROKE_PRECIS, DRAFT_QUALITY, VARIABLE_PITCH | FF_SWISS, "微软雅黑");
    CDC* dc = m_hWnd != nullptr ? GetDC() : nullptr;
    int height = 0;
    if (dc != nullptr) {
        CFont* old = dc->SelectObject(&font);
        height = dc->GetTextExtent(CString("微软雅黑")).cy;
        // The font is a local object, so it must be out of the device context before it is
        // destroyed.
        dc->SelectObject(old);
        ReleaseDC(dc);
    }
    // Without a window there is nothing to measure with, and all heights keep their former values.
    if (height <= 0)
        return;
    // A measured height of 17 gives a text height of 19, a filter row of at least 25 and a row of
    // at least 22, before the bonus. The filter row can only grow, as its old height is part of
    // the maximum.
    m_textHeight = height + 2;
    m_filterRowHeight = std::max(m_filterRowHeight, height + 8);
    // Measured from the requested height each time, so the font-size bonus never accumulates.
    m_rowHeight = std::max(m_requestedRowHeight, height + 5);
    if (GetFontSizeSetting() == 1)
        m_rowHeight += 2;
    else if (GetFontSizeSetting() == 2)
        m_rowHeight += 4;
}

// ---- layout ----

void CMyListCtrl::LayoutScrollBars(BuffersShown shown)
{
    if (m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    // The rows get what the other strips leave over. Each totals strip counts as one row, the same
    // height that RebuildBuffers gives it.
    int body = h - m_headerHeight + 2;
    if (HasFilterRow())
        body -= m_filterRowHeight;
    if (m_showTotals)
        body -= m_rowHeight;
    if (m_showServerTotals)
        body -= m_rowHeight;
    int sum = 0;
    for (const ColumnInfo* column : m_model.Columns())
        sum += column->Width();
    const int visible = m_model.VisibleCount();
    const ScrollBarPlan plan = PlanScrollBars(body, m_showRowHeader ? w - m_rowHeaderWidth : w, sum,
                                              std::max(m_rowHeight, 1), visible);
    const bool vShown = plan.vertical;
    const bool hShown = plan.horizontal;
    const int avail = plan.width;
    body = plan.body;
    const bool corner = vShown && hShown;
    m_corner.SetWindowPos(nullptr, w - kBar, h - kBar, kBar, kBar,
                          SWP_NOZORDER | SWP_NOACTIVATE | (corner ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    if (vShown) {
        m_vScroll.SetWindowPos(nullptr, w - kBar, 0, kBar, h - (corner ? kBar : 0),
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        // The first figure is the number of rows that don't fit: 100 rows with 9 in view give 91
        // and 100. The horizontal bar does the same in pixels.
        m_vScroll.SetRange(visible - plan.rowsInView, visible);
    } else {
        m_vScroll.ShowWindow(SW_HIDE);
        m_vScroll.SetRange(0, 0);
        // m_vScrollShown still holds the state of the last layout, so the message goes out only
        // when the bar has just gone. It is posted, so the move to position 0 is handled after
        // this layout has finished.
        if (m_vScrollShown)
            PostMessage(WM_SCROLLBAR_NOTIFY, SBN_VERT_POS, 0);
    }
    if (hShown) {
        m_hScroll.SetWindowPos(nullptr, 0, h - kBar, w - (corner ? kBar : 0), kBar,
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        m_hScroll.SetRange(sum - avail, sum);
    } else {
        m_hScroll.ShowWindow(SW_HIDE);
        m_hScroll.SetRange(0, 0);
        if (m_scrollX != 0) {
            m_scrollX = 0;
            // These pictures were painted at the old scroll offset. Dropping them makes
            // RebuildBuffers paint new ones, and a new body brings new totals strips with it.
            m_headerBuffer.Release();
            m_bodyBuffer.Release();
        }
    }
    m_vScrollShown = vShown ? TRUE : FALSE;
    m_hScrollShown = hShown ? TRUE : FALSE;
    // The new sizes are stored before the widening below, since WidenColumnsForRowsInView reads
    // m_bodyHeight to find the rows in view.
    m_clientWidth = avail;
    m_bodyHeight = body;
    m_rowsPerPage = m_rowHeight < 1 ? 1 : body / m_rowHeight;
    // A new body's texts widen their columns before it is painted, and the layout follows the
    // widths: its first screen is painted once, at the widths it keeps.
    const bool newBody = !m_bodyBuffer.Exists() || m_bodyBuffer.rect.Width() != m_clientWidth ||
                         m_bodyBuffer.rect.Height() != m_bodyHeight;
    if (newBody && WidenColumnsForRowsInView()) {
        // Runs the layout again with the new widths, which can bring up a scroll bar. It ends
        // because a grown column no longer asks for more, or is at its limit.
        LayoutScrollBars(shown);
        // A header whose buffer kept its width shows the old widths until painted again.
        RepaintHeaderIfChanged();
        return;
    }
    RebuildBuffers(shown);
    PlaceFilterEditors();
}

void CMyListCtrl::LayoutAndRepaintLater()
{
    // Owed from the start: the layout copies no stale rows to the window on its way.
    if (m_bodyBuffer.Exists() && !Suspended())
        OweBody();
    // The flag holds only during this one call: it makes PaintAndBlitBody and RebuildBuffers owe
    // the rows instead of painting them. Several such calls in a row then cost one painting of the
    // rows.
    m_bodyLater = true;
    LayoutAndRepaint(true);
    m_bodyLater = false;
}

void CMyListCtrl::OweBody()
{
    // The flag stops Blit from showing old rows, and the invalid area makes the system send the
    // paint message that settles it; one without the other would leave the rows stale.
    m_bodyOwed = true;
    InvalidateRect(&m_bodyBuffer.rect, FALSE);
}

// Paints owed rows at once for a caller that wants to change part of the body. While suspended it
// does nothing and the rows stay owed.
void CMyListCtrl::PayOwedBody()
{
    if (!m_bodyOwed || !m_bodyBuffer.Exists() || Suspended())
        return;
    PaintAndBlitBody();
}

void CMyListCtrl::LayoutAndRepaint(bool wholeView)
{
    // The layout first: a change in whether the bars show resizes the back buffers, and new
    // buffers come out freshly painted, so painting before would be wasted.
    const bool hadBody = m_bodyBuffer.Exists();
    const CRect bodyBefore = hadBody ? m_bodyBuffer.rect : CRect();
    LayoutScrollBars();
    // A body whose place or size changed was painted by RebuildBuffers, so at most the header is
    // left to do. With the body unchanged nothing has been repainted yet, and the else branches do
    // it.
    if (!hadBody || !m_bodyBuffer.Exists() || m_bodyBuffer.rect != bodyBefore) {
        // New buffers keep the old header when only the height changed; a new header came out
        // painted as it is.
        if (wholeView)
            RepaintHeaderIfChanged();
    } else if (wholeView) {
        Redraw();
    } else {
        BlitTotals();
        BlitToScreen();
    }
}

void CMyListCtrl::RebuildBuffers(BuffersShown shown)
{
    CDC* dc = m_hWnd != nullptr ? GetDC() : nullptr;
    if (dc == nullptr)
        return;
    const bool all = shown == BuffersShown::All;
    bool newHeader = false;
    bool newBody = false;
    // Only a change of width makes the header new; a taller or shorter window keeps it.
    if (m_headerBuffer.Exists() && m_headerBuffer.rect.Width() != m_clientWidth)
        m_headerBuffer.Release();
    if (!m_headerBuffer.Exists() && m_headerBuffer.Make(dc, CRect(0, 0, m_clientWidth, m_headerHeight))) {
        PaintHeader(&m_headerBuffer.dc);
        newHeader = true;
    }
    if (m_bodyBuffer.Exists() &&
        (m_bodyBuffer.rect.Width() != m_clientWidth || m_bodyBuffer.rect.Height() != m_bodyHeight))
        m_bodyBuffer.Release();
    // The strips are stacked from the top: header, filter row, rows, totals, server totals. The
    // totals buffers are made only here, together with the body, because their place depends on
    // its height.
    if (!m_bodyBuffer.Exists()) {
        newBody = true;
        int y = m_headerHeight;
        if (HasFilterRow()) {
            m_filterRect = CRect(0, y, m_clientWidth, y + m_filterRowHeight);
            y += m_filterRowHeight;
        }
        // While suspended the buffer is made but not painted, which is why the copy further down
        // is held back as well.
        if (m_bodyBuffer.Make(dc, CRect(0, y, m_clientWidth, y + m_bodyHeight)) && !Suspended()) {
            if (m_bodyLater)
                OweBody();
            else
                PaintBody(&m_bodyBuffer.dc);
        }
        int below = y + m_bodyHeight;
        if (m_showTotals && m_totalsBuffer.Make(dc, CRect(0, below, m_clientWidth, below + m_rowHeight))) {
            PaintTotals(&m_totalsBuffer.dc, false);
            below += m_rowHeight;
        }
        if (m_showServerTotals &&
            m_serverTotalsBuffer.Make(dc, CRect(0, below, m_clientWidth, below + m_rowHeight)))
            PaintTotals(&m_serverTotalsBuffer.dc, true);
    }
    ReleaseDC(dc);
    // New buffers come out painted, so a text too wide asks for its column here as on every
    // other paint; a grown column has redrawn the whole grid.
    if (!Suspended() && FitColumns())
        return;
    // Copying a kept buffer again puts the same pixels on the window: for a list read a page at
    // a time that was the most memory each page touched.
    if (all || newHeader)
        Blit(m_headerBuffer);
    if (HasFilterRow() && (all || newBody)) {
        CDC* wdc = GetDC();
        if (wdc != nullptr) {
            PaintFilterRow(wdc);
            ReleaseDC(wdc);
        }
    }
    if (all || newBody) {
        if (!Suspended())
            Blit(m_bodyBuffer);
        Blit(m_totalsBuffer);
        Blit(m_serverTotalsBuffer);
    }
}

void CMyListCtrl::PlaceFilterEditor(ColumnInfo* column)
{
    CControlItem* item = column->m_filterItem;
    if (item == nullptr || item->window == nullptr || item->window->m_hWnd == nullptr)
        return;
    const int left = ColumnLeft(column);
    int right = ColumnRight(column);
    // The box is a window of its own and would cover the vertical bar, so it is cut at the
    // columns' room: with 284 to use, a column from 250 to 320 gets a box 32 wide.
    if (m_vScrollShown && left < m_clientWidth)
        right = std::min(right, m_clientWidth);
    const int top = m_filterRect.top + (m_filterRowHeight - m_textHeight) / 2;
    // A column narrower than 2 pixels would give a negative width, so it is held at 0.
    item->window->SetWindowPos(nullptr, left, top, std::max(right - left - 2, 0), m_textHeight,
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CMyListCtrl::PlaceFilterEditors()
{
    if (!HasFilterRow())
        return;
    for (ColumnInfo* column : m_model.Columns())
        PlaceFilterEditor(column);
}

// Puts the shown row before the selected one at the top, so the selection appears second with one
// row of context above it; a first row goes to the top itself.
void CMyListCtrl::ScrollSelectionToTop()
{
    if (m_selectedRow == nullptr)
        return;
    const int at = m_model.ChainIndex(m_selectedRow);
    RowInfo* previous = at >= 0 ? m_model.VisibleBefore(at) : nullptr;
    m_topRow = previous != nullptr ? previous : m_selectedRow;
    BlitToScreen();
    PlaceEditor(FALSE);
    PostMessage(WM_GRID_INTERNAL, 10, TopIndex());
}

void CMyListCtrl::ResetHorzScroll()
{
    // The offset is reset before Redraw so that everything is painted unscrolled; the editors are
    // placed after it for the same reason.
    m_scrollX = 0;
    HideEditor();
    Redraw();
    PlaceEditor(FALSE);
    PlaceFilterEditors();
    m_hScroll.SetPos(0);
}

// ---- window messages ----

BOOL CMyListCtrl::OnEraseBkgnd(CDC*)
{
    // Reports the background as done: OnPaint covers the whole client area, and an erase before it
    // would only flicker.
    return TRUE;
}

void CMyListCtrl::OnPaint()
{
    // The rows a batch left for this paint: a text wider than its column found while painting
    // them widens it and paints the grid again at once, as any other paint of the rows does.
    if (m_bodyOwed && m_bodyBuffer.Exists() && !Suspended()) {
        // Done before the paint context is opened: FitColumns may draw the grid through its own
        // contexts, and what is copied below is then already final.
        PaintBody(&m_bodyBuffer.dc);
        (void)FitColumns();
    }
    CPaintDC dc(this);
    // The grid paints its whole client (see OnCreate): what no band covers takes the body's face.
    CRgn uncovered;
    CRect client;
    GetClientRect(&client);
    // Starts as the whole client area; each strip that gets painted is cut out of it, and what
    // remains, such as the room beside or between the strips, is filled with the background
    // colour.
    uncovered.CreateRectRgnIndirect(&client);
    for (Buffer* buffer : {&m_headerBuffer, &m_bodyBuffer, &m_totalsBuffer, &m_serverTotalsBuffer}) {
        if (!buffer->Exists())
            continue;
        dc.BitBlt(buffer->rect.left, buffer->rect.top, buffer->rect.Width(), buffer->rect.Height(),
                  &buffer->dc, 0, 0, SRCCOPY);
        CRgn band;
        band.CreateRectRgnIndirect(&buffer->rect);
        uncovered.CombineRgn(&uncovered, &band, RGN_DIFF);
    }
    if (HasFilterRow()) {
        PaintFilterRow(&dc);
        CRgn band;
        band.CreateRectRgnIndirect(&m_filterRect);
        uncovered.CombineRgn(&uncovered, &band, RGN_DIFF);
    }
    std::vector<RECT> bare;
    if (platform::GetRegionRects(uncovered, bare))
        for (const RECT& each : bare)
            dc.FillSolidRect(&each, m_bkColor);
    // Comes last so that it lies over the rows copied before.
    PaintWaitingSign(&dc);
    // An open cell editor and the filter boxes are windows over the grid: they keep their pixels.
}

void CMyListCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimised window reports a size of zero; skipping it keeps the buffers and scroll position
    // for when the window returns.
    if (cx != 0 && cy != 0)
        LayoutScrollBars();
}
