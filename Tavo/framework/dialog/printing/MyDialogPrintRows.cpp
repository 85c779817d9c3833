// The list printer with varying row heights: each grid row as tall as its content, as many as fit
// on the page, then on the page where the rows run out the totals row, the page mark and the
// bottom bar; and the printing of one such row.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/printing/PrintPlace.h"
#include "Tavo/framework/print/PrintDrawing.h"
#include "Tavo/framework/print/PrintListCells.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/gdi/GdiDC.h"
#include "src/system/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{

using namespace print_draw;
using namespace print_list;

// A cell of a row and whether its column has a next sibling.
using PrintCell = std::pair<CControlItem*, bool>;

// The cells of a row: groups give way to their sub-columns; with openSelectors the options of
// selectors too.
std::vector<PrintCell> PrintRowCells(const CControlItem* list, bool openSelectors)
{
    std::vector<PrintCell> cells;
    const auto& columns = list->GetChildren();
    for (size_t i = 0; i < columns.size(); ++i) {
        CControlItem* column = columns[i];
        const bool open =
            !column->GetChildren().empty() && (openSelectors || column->type != ControlKind::Selector);
        if (!open) {
            cells.emplace_back(column, i + 1 < columns.size());
            continue;
        }
        const auto& subs = column->GetChildren();
        for (size_t k = 0; k < subs.size(); ++k)
            cells.emplace_back(subs[k], k + 1 < subs.size());
    }
    return cells;
}

// The band of column captions of a varying-height list, drawn with the DC's pen.
void DrawVaryingHeaderBand(CDC* dc, const CControlItem* list, const CRect& table, int header, double sx,
                           double sy)
{
    const int tableTop = table.top;
    const int bandBottom = tableTop + header;
    Line(dc, table.left, tableTop, table.right, tableTop);
    Line(dc, table.left, bandBottom, table.right, bandBottom);
    const auto& columns = list->GetChildren();
    double x = table.left;
    for (size_t i = 0; i < columns.size(); ++i) {
        const CControlItem* column = columns[i];
        const double start = x;
        const double width = column->name_rc.Width() * sx / 10;
        const int right = std::min(static_cast<int>(start + width), static_cast<int>(table.right));
        CRect caption(static_cast<int>(start), tableTop, right, bandBottom);
        if (!column->GetChildren().empty()) {
            const int line = tableTop + ToDevice(column->name_rc.Height(), sy);
            const bool selector = column->type == ControlKind::Selector;
            const int subTop = selector ? line : tableTop + header / 2;
            if (selector)
                Line(dc, static_cast<int>(start), line, right, line);
            double sub = start;
            const auto& subs = column->GetChildren();
            for (size_t k = 0; k < subs.size(); ++k) {
                const double w = subs[k]->name_rc.Width() * sx / 10;
                CRect cell(static_cast<int>(sub), subTop,
                           std::min(static_cast<int>(sub + w), static_cast<int>(table.right)), bandBottom);
                if (!selector && !subs[k]->displayname.IsEmpty())
                    dc->DrawText(subs[k]->displayname, &cell, PrintTextFormat(subs[k]->namealign));
                sub += w;
                if (sub >= table.right)
                    break;
                if (k + 1 < subs.size())
                    Line(dc, cell.right, subTop, cell.right, bandBottom);
            }
            if (selector) {
                caption.bottom = line;
            } else {
                x = sub;
                Line(dc, static_cast<int>(start), subTop,
                     std::min(static_cast<int>(sub), static_cast<int>(table.right)), subTop);
                caption.right = std::min(static_cast<int>(sub), static_cast<int>(table.right));
                caption.bottom = subTop;
            }
        }
        if (column->type == ControlKind::Selector || column->GetChildren().empty())
            x = start + width;
        const int r = std::min(static_cast<int>(x), static_cast<int>(table.right));
        if (i == 0)
            Line(dc, static_cast<int>(start), tableTop, static_cast<int>(start), bandBottom);
        if (i + 1 < columns.size())
            Line(dc, r, tableTop, r, bandBottom);
        if (!column->displayname.IsEmpty())
            DrawMarkedText(dc, column->displayname, caption, PrintTextFormat(column->namealign),
                           column->namealign & kAlignSuperscripts);
        if (x >= table.right)
            break;
    }
    Line(dc, table.right, tableTop, table.right, bandBottom);
}

// The table of a varying-height list on this page, in device units.
struct VaryingTable {
    CRect table;    // the list's area; on a continuation page it starts at the page's top
    int header;     // the caption band's height
    int rowHeight;  // the least height of a row, and the totals row's
    int bodyTop;    // under the caption band
    int bodyBottom; // where the rows must end
};

VaryingTable MeasureVaryingTable(const PrintPlace& place, const CControlItem* list, bool continuation)
{
    int header = 0;
    for (const CControlItem* column : list->GetChildren())
        header = std::max(header, static_cast<int>(column->name_rc.Height()));
    VaryingTable t{};
    t.header = ToDevice(header > 0 ? header : 70, place.sx);
    t.rowHeight = std::max(1, ToDevice(70, place.sx));
    t.table = ToDevice(list->value_rc, place.originX, place.originY, place.sx, place.sy);
    if (continuation)
        t.table.top = ToDevice(20, place.sy) + place.originY;
    t.bodyTop = t.table.top + t.header;
    t.bodyBottom = t.table.bottom;
    return t;
}

// The page mark of the list's "page_type" place at `top` (template units). Placed without the
// origin: the element renderer adds it once.
void PrintVaryingPageMark(const PrintPlace& place, const CString& where, int pageNumber, const CRect& table,
                          int top)
{
    CControlItem mark;
    if (!MakePageMark(mark, where, pageNumber, ToTemplate(table.left - place.originX, place.sx),
                      ToTemplate(table.right - place.originX, place.sx)))
        return;
    mark.name_rc.top = top;
    mark.name_rc.bottom = top + 70;
    place.Element(&mark, place.dataRoot);
}

// The totals row at `top`: "合计" in the grid's first column, the grid's totals, else the sums of
// the summed columns; a column with nothing to total leaves a gap without lines.
void DrawVaryingTotals(const PrintPlace& place, const CControlItem* list, CMyListCtrl* grid,
                       const CRect& table, int top, int rowHeight)
{
    CDC* dc = place.dc;
    const int mm = static_cast<int>(place.sx);
    Line(dc, table.left, top + rowHeight, table.right, top + rowHeight);
    double x = table.left;
    bool firstCell = true;
    for (const auto& [column, hasNext] : PrintRowCells(list, true)) {
        const double width = column->name_rc.Width() * place.sx / 10;
        const double cellLeft = x;
        x += width;
        ColumnInfo* gridColumn = FindGridColumn(grid, column->name, {"seq", "sequence", "iseq"});
        CString text;
        if (gridColumn != nullptr)
            text = gridColumn->m_index == 0 ? CString("合计") : CString(gridColumn->m_total.c_str());
        else if (IsSummedColumn(column))
            text = SumOfField(grid, column->name);
        else if (!IsNumberKind(column->db_type.Get()))
            continue;
        const int right = hasNext ? static_cast<int>(x) : static_cast<int>(table.right);
        Line(dc, right, top - 1, right, top + rowHeight);
        if (firstCell)
            Line(dc, table.left, top - 1, table.left, top + rowHeight);
        firstCell = false;
        if (static_cast<int>(cellLeft) >= table.right)
            continue;
        CRect cell(static_cast<int>(cellLeft), top + mm,
                   std::min(static_cast<int>(x), static_cast<int>(table.right)), top + rowHeight);
        if (column->valuealign & kAlignLeft)
            cell.left += mm;
        text = MaskFee(column, print_list::TrimmedNumber(text, 64));
        if (!text.IsEmpty())
            dc->DrawText(text, &cell, PrintTextFormat(column->valuealign));
    }
}

// The rows from `firstRow` on, each as tall as its content, while they fit; the rows taken when
// the page is full, else -1 with `y` under the last row. A row taller than a whole page prints
// clipped to the page and counts, so the rows after it still print.
int PrintVaryingRows(const PrintPlace& place, CMyListCtrl* grid, CControlItem* list, const VaryingTable& t,
                     const PrintFontStyle& style, int firstRow, double& y)
{
    const CRect& table = t.table;
    const int count = grid->GetItemCount();
    int consumed = 0;
    for (int p = firstRow; p < count; ++p) {
        const int rowId = grid->GetRowId(p);
        ++consumed;
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            continue;
        const auto printRow = [&](int height) {
            return place.dialog.PrintListRow(grid, p, rowId, place.dc, height, table.right, table.left, y,
                                             place.sx, place.sy, list, record, style.face, style.size,
                                             style.weight, 0, 1);
        };
        int h = std::max(printRow(0), t.rowHeight);
        if (y + h > t.bodyBottom) {
            if (consumed > 1)
                return consumed - 1;
            h = std::max(1, t.bodyBottom - static_cast<int>(y));
        }
        printRow(h);
        y += h;
    }
    return -1;
}

// The text of a row's cell: a tick for a selector's known option, the grid's text, else the
// record's; numbers without insignificant zeros, and the row's number for the sequence.
CString RowCellText(CMyListCtrl* grid, CControlItem* column, CRZTable* record, int rowId, int position)
{
    const CString value = record != nullptr ? record->GetValue(column->name) : CString();
    ColumnInfo* gridColumn = FindGridColumn(grid, column->name, {"seq", "sequence"});
    CString text;
    if (column->type == ControlKind::Selector) {
        if (!value.IsEmpty() && column->FindItemSz(value.GetString()) != nullptr)
            text = "√";
    } else if (gridColumn != nullptr) {
        text = grid->GetItemText(rowId, gridColumn->m_index);
    } else {
        text = RecordCellText(column, record, nullptr, false);
    }
    if (column->name == "piece") {
        text = PieceText(text);
    } else {
        const CControlItem* kind =
            gridColumn != nullptr && gridColumn->m_item != nullptr ? gridColumn->m_item : column;
        if (IsNumberKind(kind->db_type.Get()) || kind->db_type == ValueKind::Bool)
            text = print_list::TrimmedNumber(text, 64);
    }
    if (column->name == "sequence")
        text.Format("%d", position + 1);
    return text;
}

} // namespace

int CMyDialog::PrintVaryingRowList(CDC* dc, int originX, int originY, double sx, double sy,
                                   CControlItem* layout, CControlItem* list, CControlItem* dataRoot,
                                   CControlItem* listItem, int firstRow, int overlay, int /*waybill*/,
                                   int output, int pageNumber)
{
    if (dc == nullptr || list == nullptr || layout == nullptr)
        return 0;
    theLog.Write(kLogDebug, "%s,%d\nprint_contentt", "MyDialog", __LINE__);
    const PrintPlace place{*this, dc, originX, originY, sx, sy, layout, dataRoot, overlay, output};
    CMyListCtrl* grid = FindPrintGrid(list, dataRoot, listItem);
    const PrintFontStyle captionStyle = ResolveFont(list, layout, true, 9);
    PrintFontStyle rowStyle = ResolveFont(list, layout, false, 9);
    CFont captionFont, rowFont, totalsFont;
    MakePrintFont(captionFont, dc, captionStyle, false);
    MakePrintFont(rowFont, dc, rowStyle, false);
    ++rowStyle.size;
    MakePrintFont(totalsFont, dc, rowStyle, false);
    CFont* oldFont = dc->SelectObject(&captionFont);
    const bool everyPage = (layout->fmt & kLayoutHeaderEveryPage) != 0;
    if (list->name_rc.Width() >= 1 && list->name_rc.Height() >= 1 && !list->displayname.IsEmpty() &&
        (firstRow == 0 || everyPage))
        DrawListCaption(dc, list, originX, originY, sx, sy);
    const VaryingTable t = MeasureVaryingTable(place, list, firstRow != 0 && !everyPage);
    const CRect& table = t.table;

    const CString where = list->GetAttribute("page_type");
    if (firstRow >= 0 && IsOneOf(where, {"left_top", "top", "right_top"}))
        PrintVaryingPageMark(place, where, pageNumber, table, ToTemplate(table.top - originY, sy) - 70);
    CControlItem* bottomBar = layout->FindItemSz("bottom_bar");
    dc->SelectObject(&captionFont);
    DrawVaryingHeaderBand(dc, list, table, t.header, sx, sy);
    if (grid == nullptr && bottomBar != nullptr)
        PrintBottomBar(place, bottomBar);
    theLog.Write(kLogDebug, "%s,%d\nprint_content top=%d", "MyDialog", __LINE__, t.bodyTop);
    if (grid == nullptr || firstRow < -2) {
        dc->SelectObject(oldFont);
        return 0;
    }
    theLog.Write(kLogDebug, "%s,%d\nprint_content rows=%d", "MyDialog", __LINE__, firstRow);
    dc->SelectObject(&rowFont);

    double y = t.bodyTop;
    int code = firstRow == -2 ? -2 : -1;
    if (firstRow >= 0) {
        if (const int taken = PrintVaryingRows(place, grid, list, t, captionStyle, firstRow, y); taken >= 0) {
            dc->SelectObject(oldFont);
            return taken;
        }
        code = -1;
    }
    // The closing part goes to a page of its own when it finds no room; a closing-only page
    // prints it clipped, so the list always ends.
    if (y + t.rowHeight > t.bodyBottom && firstRow >= 0) {
        dc->SelectObject(oldFont);
        return -1;
    }
    int closing = static_cast<int>(y);
    if (code == -1 && (list->fmt & kFmtListTotals)) {
        dc->SelectObject(&totalsFont);
        DrawVaryingTotals(place, list, grid, table, closing, t.rowHeight);
        closing += t.rowHeight;
    }
    if (IsOneOf(where, {"left_bottom", "bottom", "right_bottom"}))
        PrintVaryingPageMark(place, where, pageNumber, table, ToTemplate(closing - originY, sy));
    if (bottomBar != nullptr) {
        CControlItem bar;
        bar.CopyFrom(bottomBar);
        MoveBarTo(bar, ToTemplate(closing + static_cast<int>(sx) - originY, sy));
        PrintBottomBar(place, &bar);
    }
    dc->SelectObject(oldFont);
    return 0;
}

int CMyDialog::PrintListRow(CMyListCtrl* grid, int position, int rowId, CDC* dc, int height, int tableRight,
                            int tableLeft, double top, double sx, double /*sy*/, CControlItem* list,
                            CRZTable* record, const CString& face, int size, int /*weight*/, int overlay,
                            int /*output*/)
{
    if (dc == nullptr || list == nullptr)
        return 0;
    const bool drawing = height > 0;
    const int mm = static_cast<int>(sx);
    const int rowTop = static_cast<int>(top);
    const int rowBottom = rowTop + height;
    CString cellFace = face;
    int cellSize = size;
    int needed = 0;
    double x = tableLeft;
    const std::vector<PrintCell> cells = PrintRowCells(list, false);
    if (drawing && overlay == 0 && !cells.empty())
        Line(dc, tableLeft, rowTop - 1, tableLeft, rowBottom);
    for (const auto& [column, hasNext] : cells) {
        if (!column->value_font_name.IsEmpty())
            cellFace = column->value_font_name;
        if (cellFace.IsEmpty())
            cellFace = "微软雅黑";
        if (column->value_font_size > 0 && column->value_font_size <= 200)
            cellSize = column->value_font_size;
        if (cellSize <= 0)
            cellSize = 9;
        CFont font;
        MakePrintFont(font, dc,
                      PrintFontStyle{cellFace, cellSize,
                                     column->value_font_weight > 0 ? column->value_font_weight : FW_NORMAL},
                      false);
        FontScope selected(dc, &font);
        const double width = column->name_rc.Width() * sx / 10;
        CRect cell(static_cast<int>(x), rowTop, static_cast<int>(x + width), rowBottom);
        x += width;
        if (column->valuealign & kAlignLeft)
            cell.left += mm;
        const CString text = RowCellText(grid, column, record, rowId, position);
        cell.right = std::min(static_cast<int>(cell.right), tableRight);
        if (cell.right >= cell.left) {
            const UINT format = PrintTextFormat(column->valuealign);
            if (!drawing) {
                if (!text.IsEmpty()) {
                    CRect measured(cell.left, 0, cell.right, 0);
                    dc->DrawText(text, &measured, format | DT_CALCRECT);
                    needed = std::max(needed, static_cast<int>(measured.Height()) + 2 * mm);
                }
            } else {
                if (overlay == 0 && hasNext)
                    Line(dc, cell.right, rowTop - 1, cell.right, rowBottom);
                CRect box = cell;
                box.top += mm;
                if (!text.IsEmpty()) {
                    if (column->type == ControlKind::Code39)
                        DrawCode39(text, dc, box.left, box.top, box.Width(), box.Height());
                    else if (column->type == ControlKind::Code128)
                        DrawCode128(text, dc, box.left, box.top, box.Width(), box.Height());
                    else
                        dc->DrawText(text, &box, format);
                }
            }
        }
        if (drawing && overlay == 0 && !hasNext)
            Line(dc, tableRight, rowTop - 1, tableRight, rowBottom);
    }
    if (drawing && overlay == 0)
        Line(dc, tableLeft, rowBottom, tableRight, rowBottom);
    return drawing ? height : needed;
}
