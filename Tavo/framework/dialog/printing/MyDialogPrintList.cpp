// The list printer with fixed row heights: a list element of a print template as a ruled table
// of its grid's rows over as many pages as they need, the totals row "合计", and on the last page
// the bottom bar and the fee line.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/printing/PrintPlace.h"
#include "Tavo/framework/print/PrintDrawing.h"
#include "Tavo/framework/print/PrintListCells.h"
#include "Tavo/framework/print/PrintTextFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/gdi/GdiDC.h"
#include "src/numbers/FixedPoint.h"
#include "src/system/Log.h"

#include <algorithm>
#include <cstdlib>

namespace
{

using namespace print_draw;
using namespace print_list;

// The table of one page in device units.
struct PrintedTable {
    int left;
    int right;
    int top;
    int header; // H
    int row;    // R
    int ruled;  // ruled rows
    int Bottom() const { return top + header + ruled * row; }
};

CFont* SizedPrintFont(CFont& font, CDC* dc, PrintFontStyle style, int grow)
{
    style.size += grow;
    MakePrintFont(font, dc, style, false);
    return &font;
}

void DrawColumnCaption(CDC* dc, const CControlItem* column, CRect cell, int output)
{
    if (column->displayname.IsEmpty())
        return;
    if (output == 0 && column->text_color.IsSet())
        dc->SetTextColor(column->text_color);
    DrawFittedText(dc, column->displayname, cell, PrintTextFormat(column->namealign),
                   column->namealign & (kAlignTop | kAlignBottom));
}

// The header band of a list's table as its captions are drawn into it.
struct HeaderBand {
    CDC* dc;
    const PrintedTable& t;
    double sx;
    double sy;
    UINT fmt; // the list's kPrintList... flags
    int output;
    int Bottom() const { return t.top + t.header; }
};

// A selector's caption over the captions of its options, side by side under a line; moves `x`
// past the selector. The caption's own box.
CRect DrawSelectorCaptions(const HeaderBand& band, const CControlItem* column, double& x)
{
    CDC* dc = band.dc;
    const int right = band.t.right;
    const double w = column->name_rc.Width() * band.sx / 10;
    const int y1 = band.t.top + ToDevice(column->name_rc.Height(), band.sy);
    Line(dc, static_cast<int>(x), y1, static_cast<int>(x + w), y1);
    double ox = x;
    const auto& options = column->GetChildren();
    for (size_t k = 0; k < options.size(); ++k) {
        const double ow = options[k]->name_rc.Width() * band.sx / 10;
        CRect slice(static_cast<int>(ox), y1, std::min(static_cast<int>(ox + ow), right), band.Bottom());
        DrawColumnCaption(dc, options[k], slice, band.output);
        ox += ow;
        if (ox >= right)
            break;
        if (k + 1 < options.size())
            Line(dc, slice.right, y1, slice.right, band.Bottom());
    }
    const CRect caption(static_cast<int>(x), band.t.top, std::min(static_cast<int>(x + w), right), y1);
    x += w;
    return caption;
}

// A group's caption over the captions of its sub-columns in the band's lower half, with the
// sub-columns' rules down the table; moves `x` past the group and counts its sub-columns. The
// caption's own box.
CRect DrawGroupCaptions(const HeaderBand& band, const CControlItem* column, bool firstColumn, double& x,
                        int& counter)
{
    CDC* dc = band.dc;
    const PrintedTable& t = band.t;
    const double start = x;
    const int groupLine = t.top + ToDevice(column->name_rc.Height(), band.sy);
    Line(dc, static_cast<int>(x), groupLine, static_cast<int>(x + column->name_rc.Width() * band.sx / 10),
         groupLine);
    const int mid = t.top + t.header / 2;
    const auto& subs = column->GetChildren();
    for (size_t k = 0; k < subs.size(); ++k) {
        const double w = subs[k]->name_rc.Width() * band.sx / 10;
        CRect cell(static_cast<int>(x), mid, std::min(static_cast<int>(x + w), t.right), band.Bottom());
        DrawColumnCaption(dc, subs[k], cell, band.output);
        ++counter;
        const bool more = k + 1 < subs.size();
        if (more)
            Line(dc, cell.right, mid, cell.right, band.Bottom());
        x += w;
        if (x >= t.right || !more)
            break;
        if (!(band.fmt & kPrintListNoInnerColumns))
            Line(dc, cell.right, mid, cell.right, t.Bottom());
        if (k == 0 && firstColumn && !(band.fmt & kPrintListNoLeftLine))
            Line(dc, cell.left, mid, cell.left, t.Bottom());
    }
    const int end = std::min(static_cast<int>(x), t.right);
    Line(dc, static_cast<int>(start), mid, end, mid);
    return CRect(static_cast<int>(start), t.top, end, mid);
}

// The table's ruled rows.
void DrawListRules(CDC* dc, const PrintedTable& t, UINT fmt)
{
    const int headerBottom = t.top + t.header;
    if (!(fmt & kPrintListNoTopLine))
        Line(dc, t.left, t.top, t.right, t.top);
    Line(dc, t.left, headerBottom, t.right, headerBottom);
    if (!(fmt & kPrintListNoInnerRows)) {
        for (int k = 1; k < t.ruled; ++k)
            Line(dc, t.left, headerBottom + k * t.row, t.right, headerBottom + k * t.row);
    }
    if (!(fmt & kPrintListNoBottomLine))
        Line(dc, t.left, t.Bottom(), t.right, t.Bottom());
}

// The header band with the column captions and the ruled lines of the table; "合计" in the last
// ruled row of the first column on the last page of a list with totals.
void DrawListHeaderAndRules(CDC* dc, const CControlItem* list, const PrintedTable& t, double sx, double sy,
                            bool totalsLabel, CFont* labelFont, CFont* captionFont, int output)
{
    const UINT fmt = list->fmt;
    const HeaderBand band{dc, t, sx, sy, fmt, output};
    const int bottom = t.Bottom();
    const int Rt = t.right;
    DrawListRules(dc, t, fmt);
    const auto& columns = list->GetChildren();
    double x = t.left;
    int counter = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const CControlItem* column = columns[i];
        const bool hasNext = i + 1 < columns.size();
        const double start = x;
        ++counter;
        CRect caption;
        if (column->type == ControlKind::Selector) {
            caption = DrawSelectorCaptions(band, column, x);
        } else if (!column->GetChildren().empty()) {
            caption = DrawGroupCaptions(band, column, i == 0, x, counter);
        } else {
            const double w = column->name_rc.Width() * sx / 10;
            caption = CRect(static_cast<int>(x), t.top, std::min(static_cast<int>(x + w), Rt), band.Bottom());
            x += w;
        }
        const int r = std::min(static_cast<int>(x), Rt);
        if (hasNext)
            Line(dc, r, t.top, r, band.Bottom());
        if (counter == 1 && !(fmt & kPrintListNoLeftLine))
            Line(dc, static_cast<int>(start), t.top, static_cast<int>(start), bottom);
        if (hasNext && !(fmt & kPrintListNoInnerColumns))
            Line(dc, r, t.top, r, bottom);
        DrawColumnCaption(dc, column, caption, output);
        if (totalsLabel && counter == 1) {
            FontScope font(dc, labelFont);
            CRect label(static_cast<int>(start), bottom - t.row, r, bottom);
            dc->DrawText("合计", &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            dc->SelectObject(captionFont);
        }
        if (x >= Rt || !hasNext) {
            if (!(fmt & kPrintListNoRightLine))
                Line(dc, Rt, t.top, Rt, bottom);
            break;
        }
    }
}

} // namespace

CMyListCtrl* CMyDialog::FindPrintGrid(const CControlItem* list, CControlItem* dataRoot,
                                      CControlItem* listItem) const
{
    const CControlItem* found = listItem;
    if (found == nullptr)
        found = FindItem(list->name);
    if (found == nullptr && !m_tableName.IsEmpty())
        found = FindItemIn(m_tableName.GetString(), list->name.GetString());
    if (found == nullptr && dataRoot != nullptr)
        found = dataRoot->FindItemSz(list->name.GetString());
    if (found == nullptr && dataRoot != nullptr && !m_mainListName.IsEmpty())
        found = dataRoot->FindItemSz(m_mainListName.GetString());
    if (found == nullptr && !m_mainListName.IsEmpty())
        found = FindItem(m_mainListName);
    return found != nullptr ? dynamic_cast<CMyListCtrl*>(found->window) : nullptr;
}

namespace
{

// The fonts of a list: values, totals a point larger, captions, and the totals label a point
// larger than the captions.
struct ListFonts {
    CFont value;
    CFont totals;
    CFont caption;
    CFont label;
    ListFonts(CDC* dc, const PrintFontStyle& valueStyle, const PrintFontStyle& captionStyle)
    {
        SizedPrintFont(value, dc, valueStyle, 0);
        SizedPrintFont(totals, dc, valueStyle, 1);
        SizedPrintFont(caption, dc, captionStyle, 0);
        SizedPrintFont(label, dc, captionStyle, 1);
    }
};

// The table of a list on this page, its rows ruled still open. `bottom` is where the list's area
// ends on the page.
PrintedTable MeasureListTable(const PrintPlace& place, const CControlItem* list, bool continuation,
                              int* bottom)
{
    int headerHeight = 0;
    for (const CControlItem* column : list->GetChildren())
        headerHeight = std::max(headerHeight, static_cast<int>(column->name_rc.Height()));
    int rowHeight = list->row_height;
    if (rowHeight < 1) {
        const CControlItem* setting = list->FindItemSz("row_height");
        rowHeight =
            setting != nullptr ? static_cast<int>(std::atof(setting->value.GetString()) * place.sy / 10) : 0;
        if (rowHeight <= 0)
            rowHeight = 70;
    }
    if (headerHeight == 0)
        headerHeight = rowHeight;
    const CRect& area = list->value_rc;
    PrintedTable t{};
    t.header = ToDevice(headerHeight, place.sx);
    // A row is at least one device unit high, so the capacity below is always defined.
    t.row = std::max(1, ToDevice(rowHeight, place.sx));
    t.left = ToDevice(area.left, place.sx) + place.originX;
    t.right = ToDevice(area.right, place.sx) + place.originX;
    t.top = ToDevice(continuation ? 200 : static_cast<int>(area.top), place.sy) + place.originY;
    *bottom = ToDevice(area.bottom, place.sy) + place.originY;
    return t;
}

// The grid's rows on one page of a list and the rows its table rules.
struct ListPageRows {
    int first;   // the first grid row of the page
    int printed; // the row places filled from `first` on (past the grid's rows they stay empty)
    int taken;   // the rows taken when more pages follow, else 0
    bool last;   // the list ends on this page
};

// A table that fills its area (`fill`) rules every row it holds; otherwise only the rows it prints,
// with the totals row on the page where the rows end.
ListPageRows SplitListPage(PrintedTable& t, int count, int firstRow, int capacity, bool fill, bool totals,
                           bool hasGrid)
{
    // A closing-only call (another list of the layout still closing) finds this list's rows done.
    const int first = firstRow < 0 ? count : std::min(firstRow, count);
    const int rem = count - first;
    const int withTotals = rem + (totals ? 1 : 0);
    ListPageRows rows{first, 0, 0, true};
    if (!hasGrid) {
        t.ruled = capacity;
    } else if (!fill) {
        if (rem > capacity) {
            rows.printed = t.ruled = rows.taken = capacity;
            rows.last = false;
        } else if (withTotals > capacity) {
            rows.printed = rem;
            t.ruled = rows.taken = capacity;
            rows.last = false;
        } else {
            rows.printed = rem;
            t.ruled = withTotals;
        }
    } else if (withTotals > capacity) {
        rows.printed = t.ruled = rows.taken = capacity;
        rows.last = false;
    } else {
        rows.printed = withTotals;
        t.ruled = capacity;
    }
    return rows;
}

// The tick of a selector's chosen option in a row's cell.
void DrawSelectorTick(CDC* dc, const CControlItem* column, const CString& value, double cellLeft,
                      const CRect& cell, double sx, int right)
{
    double ox = cellLeft;
    for (const CControlItem* option : column->GetChildren()) {
        const double ow = option->name_rc.Width() * sx / 10;
        if (option->name == value) {
            CRect slice(static_cast<int>(ox), cell.top, std::min(static_cast<int>(ox + ow), right),
                        cell.bottom);
            dc->DrawText("√", &slice, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        ox += ow;
    }
}

// The text of a data cell: the grid's, else the record's; the row's number for the sequence, and
// nothing for a unit beside a zero amount of a column that shows it by content.
CString ListCellText(CControlItem* column, CMyListCtrl* grid, ColumnInfo* gridColumn, CRZTable* record,
                     int rowId, int position, CControlItem* dataRoot)
{
    CString text = gridColumn != nullptr ? grid->GetItemText(rowId, gridColumn->m_index)
                                         : RecordCellText(column, record, dataRoot, true);
    if (column->name == "sequence")
        text.Format("%d", position + 1);
    if ((column->name == "unit_of_weight" || column->name == "unit_of_volume") &&
        (column->namealign & kAlignByContent)) {
        const char* amountName = column->name == "unit_of_weight" ? "weight" : "volume";
        const CString amount =
            gridColumn != nullptr ? grid->GetItemTextByName(rowId, amountName) : record->GetValue(amountName);
        if (ParseFixedPoint(amount.str(), 4) == 0)
            text.Empty();
    }
    return MaskFee(column, text);
}

void DrawCellValue(CDC* dc, const CControlItem* column, const CString& text, const CRect& cell)
{
    if (column->type == ControlKind::Code39)
        CMyDialog::DrawCode39(text, dc, cell.left, cell.top, cell.Width(), cell.Height());
    else if (column->type == ControlKind::Code128)
        CMyDialog::DrawCode128(text, dc, cell.left, cell.top, cell.Width(), cell.Height());
    else
        DrawFittedText(dc, text, cell, PrintTextFormat(column->valuealign),
                       column->namealign & kAlignSuperscripts);
}

// The data rows of the page, column by column.
void DrawListRows(const PrintPlace& place, CControlItem* list, CMyListCtrl* grid, const PrintedTable& t,
                  const ListPageRows& rows)
{
    const int mm = static_cast<int>(place.sx);
    const int count = grid->GetItemCount();
    const int bodyTop = t.top + t.header;
    double x = t.left;
    for (CControlItem* column : LeafColumns(list, false)) {
        const double width = column->name_rc.Width() * place.sx / 10;
        const double cellLeft = x;
        x += width;
        if (static_cast<int>(cellLeft) >= t.right)
            continue;
        ColumnInfo* gridColumn = FindGridColumn(grid, column->name, {});
        for (int i = rows.first; i < rows.first + rows.printed; ++i) {
            CRect cell(static_cast<int>(cellLeft), bodyTop + (i - rows.first) * t.row,
                       std::min(static_cast<int>(cellLeft + width), t.right),
                       bodyTop + (i - rows.first + 1) * t.row);
            if (column->valuealign & kAlignLeft)
                cell.left += mm;
            const int rowId = i < count ? grid->GetRowId(i) : 0;
            CRZTable* record = i < count ? grid->GetItemData(rowId) : nullptr;
            if (record == nullptr)
                continue;
            if (column->type == ControlKind::Selector) {
                const CString value = record->GetValue(column->name);
                if (!value.IsEmpty())
                    DrawSelectorTick(place.dc, column, value, cellLeft, cell, place.sx, t.right);
                continue;
            }
            const CString text = ListCellText(column, grid, gridColumn, record, rowId, i, place.dataRoot);
            if (!text.IsEmpty())
                DrawCellValue(place.dc, column, text, cell);
        }
    }
}

// The totals row at `top`: the grid's totals, else the sums of the summed columns; the first
// column holds the label the header band drew.
void DrawListTotals(const PrintPlace& place, CControlItem* list, CMyListCtrl* grid, const PrintedTable& t,
                    int top)
{
    const int mm = static_cast<int>(place.sx);
    double x = t.left;
    bool firstLeaf = true;
    for (CControlItem* column : LeafColumns(list, true)) {
        const double width = column->name_rc.Width() * place.sx / 10;
        const double cellLeft = x;
        x += width;
        const bool label = firstLeaf;
        firstLeaf = false;
        if (label || static_cast<int>(cellLeft) >= t.right)
            continue;
        CString text;
        if (ColumnInfo* gridColumn = FindGridColumn(grid, column->name, {"seq"}))
            text = CString(gridColumn->m_total.c_str());
        else if (IsSummedColumn(column))
            text = SumOfField(grid, column->name);
        text = MaskFee(column, print_list::TrimmedNumber(text, 30));
        if (text.IsEmpty())
            continue;
        CRect cell(static_cast<int>(cellLeft), top, std::min(static_cast<int>(cellLeft + width), t.right),
                   top + t.row);
        if (column->valuealign & kAlignLeft)
            cell.left += mm;
        place.dc->DrawText(text, &cell, PrintTextFormat(column->valuealign));
    }
}

// The lowest bottom of a bar or of its parts (template units).
int BarBottom(const CControlItem& bar)
{
    if (bar.GetChildren().empty())
        return bar.name_rc.bottom;
    int lowest = 0;
    for (const CControlItem* child : bar.GetChildren())
        lowest = std::max(lowest, static_cast<int>(child->name_rc.bottom));
    return lowest;
}

// The fee and gross profit a page prints under its list, where the settings ask for them.
CString FeeLineText(const CControlItem* dataRoot)
{
    CString feeLine;
    const CControlItem* fee = dataRoot != nullptr ? dataRoot->FindItemSz("s_total_fee") : nullptr;
    if (fee != nullptr && GetConfigValue("print_s_total_fee") == "true")
        feeLine = fee->GetText();
    const CControlItem* profit = dataRoot != nullptr ? dataRoot->FindItemSz("profit") : nullptr;
    if (profit != nullptr && GetConfigValue("print_gross_profit") == "true") {
        if (!feeLine.IsEmpty())
            feeLine += "    ";
        feeLine += profit->GetText();
    }
    return feeLine;
}

// Under the list's last row: the bottom bar moved up to the table's end, then the fee line under
// the lower of the two. Placed without the origin: the element renderer adds it once.
void PrintListClosing(const PrintPlace& place, const CControlItem* list, CControlItem* bottomBar,
                      int tableEnd)
{
    if (bottomBar != nullptr) {
        CControlItem bar;
        bar.CopyFrom(bottomBar);
        MoveBarTo(bar, ToTemplate(tableEnd - place.originY, place.sy));
        PrintBottomBar(place, &bar);
        tableEnd = std::max(tableEnd, ToDevice(BarBottom(bar), place.sy) + place.originY);
    }
    const CString feeLine = FeeLineText(place.dataRoot);
    if (feeLine.IsEmpty())
        return;
    CControlItem info;
    info.name = "info";
    info.type = "text";
    info.displayname = feeLine;
    info.value = feeLine;
    info.namealign = kAlignRight;
    const int top = ToTemplate(tableEnd - place.originY, place.sy);
    info.name_rc = CRect(list->value_rc.left, top, list->value_rc.right, top + 70);
    place.Element(&info, place.dataRoot);
}

} // namespace

int CMyDialog::PrintList(CDC* dc, int originX, int originY, double sx, double sy, CControlItem* layout,
                         CControlItem* list, CControlItem* dataRoot, CControlItem* listItem, int firstRow,
                         int overlay, int waybill, int output)
{
    if (dc == nullptr || list == nullptr)
        return 0;
    theLog.Write(kLogDebug, "%s,%d\npleft=%d,top=%d", "MyDialog", __LINE__, originX, originY);
    const PrintPlace place{*this, dc, originX, originY, sx, sy, layout, dataRoot, overlay, output};
    CMyListCtrl* grid = FindPrintGrid(list, dataRoot, listItem);
    ListFonts fonts(dc, ResolveFont(list, layout, false, 9), ResolveFont(list, layout, true, 9));
    CFont* oldFont = dc->SelectObject(&fonts.caption);
    if (list->name_rc.Width() > 0 && list->name_rc.Height() > 0 && !list->displayname.IsEmpty())
        DrawListCaption(dc, list, originX, originY, sx, sy);
    const CRect& area = list->value_rc;
    if (area.right <= area.left || area.bottom <= area.top) {
        dc->SelectObject(oldFont);
        return 0;
    }
    const bool continuation = firstRow > 0 && !overlay && !(layout->fmt & kLayoutHeaderEveryPage);
    int bottom = 0;
    PrintedTable t = MeasureListTable(place, list, continuation, &bottom);

    CControlItem* bottomBar = layout->FindItemSz("bottom_bar");
    const bool fill = (list->fmt & kPrintListFixedLength) ? true
                      : bottomBar != nullptr              ? false
                                                          : waybill != 0;
    const bool totals = (list->fmt & kFmtListTotals) != 0;
    // A row counts when 60 % of it fits; a page takes at least one row, clipped if it must.
    const int body = bottom - (t.top + t.header);
    const int capacity = std::max(1, static_cast<int>((body + 0.4 * t.row) / t.row));
    const int count = grid != nullptr ? grid->GetItemCount() : 0;
    const ListPageRows rows = SplitListPage(t, count, firstRow, capacity, fill, totals, grid != nullptr);

    const bool header = !(overlay && output);
    if (header)
        DrawListHeaderAndRules(dc, list, t, sx, sy, rows.last && totals, &fonts.label, &fonts.caption,
                               output);
    if (grid == nullptr) {
        if (header && bottomBar != nullptr)
            PrintBottomBar(place, bottomBar);
        dc->SelectObject(oldFont);
        return 0;
    }
    dc->SelectObject(&fonts.value);
    DrawListRows(place, list, grid, t, rows);
    const int bodyTop = t.top + t.header;
    if (rows.last && totals) {
        dc->SelectObject(&fonts.totals);
        DrawListTotals(place, list, grid, t, fill ? t.Bottom() - t.row : bodyTop + rows.printed * t.row);
    }
    if (rows.last)
        PrintListClosing(place, list, bottomBar,
                         fill ? t.Bottom() : bodyTop + (rows.printed + (totals ? 1 : 0)) * t.row);
    dc->SelectObject(oldFont);
    return rows.taken;
}
