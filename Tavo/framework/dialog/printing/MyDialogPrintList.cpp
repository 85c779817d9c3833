// The list printer with fixed row heights: a list element of a print template as a ruled table
// of its grid's rows over as many pages as they need, the totals row "合计", and on the last page
// the bottom bar and the fee line.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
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

// The header band with the column captions and the ruled lines of the table; "合计" in the last
// ruled row of the first column on the last page of a list with totals.
void DrawListHeaderAndRules(CDC* dc, const CControlItem* list, const PrintedTable& t, double sx, double sy,
                            bool totalsLabel, CFont* labelFont, CFont* captionFont, int output)
{
    const UINT fmt = list->fmt;
    const int tableTop = t.top;
    const int height = t.header;
    const int bottom = t.Bottom();
    const int Rt = t.right;
    if (!(fmt & kPrintListNoTopLine))
        Line(dc, t.left, tableTop, Rt, tableTop);
    Line(dc, t.left, tableTop + height, Rt, tableTop + height);
    if (!(fmt & kPrintListNoInnerRows)) {
        for (int k = 1; k < t.ruled; ++k)
            Line(dc, t.left, tableTop + height + k * t.row, Rt, tableTop + height + k * t.row);
    }
    if (!(fmt & kPrintListNoBottomLine))
        Line(dc, t.left, bottom, Rt, bottom);

    const auto& columns = list->GetChildren();
    double x = t.left;
    int counter = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const CControlItem* column = columns[i];
        const bool hasNext = i + 1 < columns.size();
        const double start = x;
        ++counter;
        CRect caption;
        if (column->type == "selector") {
            const double w = column->name_rc.Width() * sx / 10;
            const int y1 = tableTop + ToDevice(column->name_rc.Height(), sy);
            Line(dc, static_cast<int>(x), y1, static_cast<int>(x + w), y1);
            double ox = x;
            const auto& options = column->GetChildren();
            for (size_t k = 0; k < options.size(); ++k) {
                const double ow = options[k]->name_rc.Width() * sx / 10;
                CRect slice(static_cast<int>(ox), y1, std::min(static_cast<int>(ox + ow), Rt),
                            tableTop + height);
                DrawColumnCaption(dc, options[k], slice, output);
                ox += ow;
                if (ox >= Rt)
                    break;
                if (k + 1 < options.size())
                    Line(dc, slice.right, y1, slice.right, tableTop + height);
            }
            caption = CRect(static_cast<int>(x), tableTop, std::min(static_cast<int>(x + w), Rt), y1);
            x += w;
        } else if (!column->GetChildren().empty()) {
            const int groupLine = tableTop + ToDevice(column->name_rc.Height(), sy);
            Line(dc, static_cast<int>(x), groupLine, static_cast<int>(x + column->name_rc.Width() * sx / 10),
                 groupLine);
            const int mid = tableTop + height / 2;
            const auto& subs = column->GetChildren();
            for (size_t k = 0; k < subs.size(); ++k) {
                const double w = subs[k]->name_rc.Width() * sx / 10;
                CRect cell(static_cast<int>(x), mid, std::min(static_cast<int>(x + w), Rt),
                           tableTop + height);
                DrawColumnCaption(dc, subs[k], cell, output);
                ++counter;
                const bool more = k + 1 < subs.size();
                if (more)
                    Line(dc, cell.right, mid, cell.right, tableTop + height);
                x += w;
                if (x >= Rt || !more)
                    break;
                if (!(fmt & kPrintListNoInnerColumns))
                    Line(dc, cell.right, mid, cell.right, bottom);
                if (k == 0 && i == 0 && !(fmt & kPrintListNoLeftLine))
                    Line(dc, cell.left, mid, cell.left, bottom);
            }
            const int end = std::min(static_cast<int>(x), Rt);
            Line(dc, static_cast<int>(start), mid, end, mid);
            caption = CRect(static_cast<int>(start), tableTop, end, mid);
        } else {
            const double w = column->name_rc.Width() * sx / 10;
            caption = CRect(static_cast<int>(x), tableTop, std::min(static_cast<int>(x + w), Rt),
                            tableTop + height);
            x += w;
        }
        const int r = std::min(static_cast<int>(x), Rt);
        if (hasNext)
            Line(dc, r, tableTop, r, tableTop + height);
        if (counter == 1 && !(fmt & kPrintListNoLeftLine))
            Line(dc, static_cast<int>(start), tableTop, static_cast<int>(start), bottom);
        if (hasNext && !(fmt & kPrintListNoInnerColumns))
            Line(dc, r, tableTop, r, bottom);
        DrawColumnCaption(dc, column, caption, output);
        if (totalsLabel && counter == 1) {
            FontScope font(dc, labelFont);
            CRect label(static_cast<int>(start), bottom - t.row, r, bottom);
            dc->DrawText("合计", &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            dc->SelectObject(captionFont);
        }
        if (x >= Rt || !hasNext) {
            if (!(fmt & kPrintListNoRightLine))
                Line(dc, Rt, tableTop, Rt, bottom);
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

int CMyDialog::PrintList(CDC* dc, int originX, int originY, double sx, double sy, CControlItem* layout,
                         CControlItem* list, CControlItem* dataRoot, CControlItem* listItem, int firstRow,
                         int overlay, int waybill, int output)
{
    if (dc == nullptr || list == nullptr)
        return 0;
    theLog.Write(kLogDebug, "%s,%d\npleft=%d,top=%d", "MyDialog", __LINE__, originX, originY);
    CMyListCtrl* grid = FindPrintGrid(list, dataRoot, listItem);
    const PrintFontStyle valueStyle = ResolveFont(list, layout, false, 9);
    const PrintFontStyle captionStyle = ResolveFont(list, layout, true, 9);
    CFont valueFont, totalsFont, captionFont, labelFont;
    SizedPrintFont(valueFont, dc, valueStyle, 0);
    SizedPrintFont(totalsFont, dc, valueStyle, 1);
    SizedPrintFont(captionFont, dc, captionStyle, 0);
    SizedPrintFont(labelFont, dc, captionStyle, 1);
    CFont* oldFont = dc->SelectObject(&captionFont);
    if (list->name_rc.Width() > 0 && list->name_rc.Height() > 0 && !list->displayname.IsEmpty())
        DrawListCaption(dc, list, originX, originY, sx, sy);

    int headerHeight = 0;
    for (const CControlItem* column : list->GetChildren())
        headerHeight = std::max(headerHeight, static_cast<int>(column->name_rc.Height()));
    int rowHeight = list->row_height;
    if (rowHeight < 1) {
        const CControlItem* setting = list->FindItemSz("row_height");
        rowHeight =
            setting != nullptr ? static_cast<int>(std::atof(setting->value.GetString()) * sy / 10) : 0;
        if (rowHeight <= 0)
            rowHeight = 70;
    }
    if (headerHeight == 0)
        headerHeight = rowHeight;
    const CRect& area = list->value_rc;
    if (area.right <= area.left || area.bottom <= area.top) {
        dc->SelectObject(oldFont);
        return 0;
    }
    PrintedTable t{};
    t.header = ToDevice(headerHeight, sx);
    // A row is at least one device unit high, so the capacity below is always defined.
    t.row = std::max(1, ToDevice(rowHeight, sx));
    t.left = ToDevice(area.left, sx) + originX;
    t.right = ToDevice(area.right, sx) + originX;
    const bool continuation = firstRow > 0 && !overlay && !(layout->fmt & kLayoutHeaderEveryPage);
    t.top = ToDevice(continuation ? 200 : static_cast<int>(area.top), sy) + originY;
    const int bottom = ToDevice(area.bottom, sy) + originY;

    CControlItem* bottomBar = layout->FindItemSz("bottom_bar");
    const bool fill = (list->fmt & kPrintListFixedLength) ? true
                      : bottomBar != nullptr              ? false
                                                          : waybill != 0;
    const bool totals = (list->fmt & kFmtListTotals) != 0;
    // A row counts when 60 % of it fits; a page takes at least one row, clipped if it must.
    const int body = bottom - (t.top + t.header);
    const int capacity = std::max(1, static_cast<int>((body + 0.4 * t.row) / t.row));
    const int count = grid != nullptr ? grid->GetItemCount() : 0;
    // A closing-only call (another list of the layout still closing) finds this list's rows done.
    const int first = firstRow < 0 ? count : std::min(firstRow, count);
    const int rem = count - first;
    const int withTotals = rem + (totals ? 1 : 0);
    int printed = 0;
    int result = 0;
    bool last = true;
    if (grid == nullptr) {
        t.ruled = capacity;
    } else if (!fill) {
        if (rem > capacity) {
            printed = t.ruled = result = capacity;
            last = false;
        } else if (withTotals > capacity) {
            printed = rem;
            t.ruled = result = capacity;
            last = false;
        } else {
            printed = rem;
            t.ruled = withTotals;
        }
    } else {
        if (withTotals > capacity) {
            printed = t.ruled = result = capacity;
            last = false;
        } else {
            printed = withTotals;
            t.ruled = capacity;
        }
    }

    const bool header = !(overlay && output);
    if (header)
        DrawListHeaderAndRules(dc, list, t, sx, sy, last && totals, &labelFont, &captionFont, output);
    const int bodyTop = t.top + t.header;

    if (grid == nullptr) {
        if (header && bottomBar != nullptr) {
            CControlItem* barData = dataRoot != nullptr ? dataRoot->FindItemSz(bottomBar->name) : nullptr;
            if (barData == nullptr)
                barData = dataRoot;
            if (bottomBar->GetChildren().empty()) {
                PrintTemplateElement(dc, originX, originY, sx, sy, layout, bottomBar, dataRoot, overlay,
                                     output);
            } else {
                for (CControlItem* child : bottomBar->GetChildren())
                    PrintTemplateElement(dc, originX, originY, sx, sy, layout, child, barData, overlay,
                                         output);
            }
        }
        dc->SelectObject(oldFont);
        return 0;
    }

    // Data rows, column by column.
    dc->SelectObject(&valueFont);
    const int mm = static_cast<int>(sx);
    double x = t.left;
    for (CControlItem* column : LeafColumns(list, false)) {
        const double width = column->name_rc.Width() * sx / 10;
        const double cellLeft = x;
        x += width;
        if (static_cast<int>(cellLeft) >= t.right)
            continue;
        ColumnInfo* gridColumn = FindGridColumn(grid, column->name, {});
        for (int i = first; i < first + printed; ++i) {
            CRect cell(static_cast<int>(cellLeft), bodyTop + (i - first) * t.row,
                       std::min(static_cast<int>(cellLeft + width), t.right),
                       bodyTop + (i - first + 1) * t.row);
            if (column->valuealign & kAlignLeft)
                cell.left += mm;
            const int rowId = i < count ? grid->GetRowId(i) : 0;
            CRZTable* record = i < count ? grid->GetItemData(rowId) : nullptr;
            if (record == nullptr)
                continue;
            if (column->type == "selector") {
                const CString value = record->GetValue(column->name);
                if (value.IsEmpty())
                    continue;
                double ox = cellLeft;
                for (const CControlItem* option : column->GetChildren()) {
                    const double ow = option->name_rc.Width() * sx / 10;
                    if (option->name == value) {
                        CRect slice(static_cast<int>(ox), cell.top,
                                    std::min(static_cast<int>(ox + ow), t.right), cell.bottom);
                        dc->DrawText("√", &slice, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
                    }
                    ox += ow;
                }
                continue;
            }
            CString text = gridColumn != nullptr ? grid->GetItemText(rowId, gridColumn->m_index)
                                                 : RecordCellText(column, record, dataRoot, true);
            if (column->name == "sequence")
                text.Format("%d", i + 1);
            if ((column->name == "unit_of_weight" || column->name == "unit_of_volume") &&
                (column->namealign & kAlignByContent)) {
                const char* amountName = column->name == "unit_of_weight" ? "weight" : "volume";
                const CString amount = gridColumn != nullptr ? grid->GetItemTextByName(rowId, amountName)
                                                             : record->GetValue(amountName);
                if (ParseFixedPoint(amount.str(), 4) == 0)
                    text.Empty();
            }
            text = MaskFee(column, text);
            if (text.IsEmpty())
                continue;
            if (column->type == "code_39")
                DrawCode39(text, dc, cell.left, cell.top, cell.Width(), cell.Height());
            else if (column->type == "code_128")
                DrawCode128(text, dc, cell.left, cell.top, cell.Width(), cell.Height());
            else
                DrawFittedText(dc, text, cell, PrintTextFormat(column->valuealign),
                               column->namealign & kAlignSuperscripts);
        }
    }

    // The totals row, on the last page only.
    const int totalsTop = fill ? t.Bottom() - t.row : bodyTop + printed * t.row;
    if (last && totals) {
        dc->SelectObject(&totalsFont);
        x = t.left;
        bool firstLeaf = true;
        for (CControlItem* column : LeafColumns(list, true)) {
            const double width = column->name_rc.Width() * sx / 10;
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
            text = MaskFee(column, TrimmedNumber(text, 30));
            if (text.IsEmpty())
                continue;
            CRect cell(static_cast<int>(cellLeft), totalsTop,
                       std::min(static_cast<int>(cellLeft + width), t.right), totalsTop + t.row);
            if (column->valuealign & kAlignLeft)
                cell.left += mm;
            dc->DrawText(text, &cell, PrintTextFormat(column->valuealign));
        }
    }

    if (last) {
        int tableEnd = fill ? t.Bottom() : bodyTop + (printed + (totals ? 1 : 0)) * t.row;
        // Placed from the table's end without the origin: the element renderer adds it once.
        if (bottomBar != nullptr) {
            CControlItem bar;
            bar.CopyFrom(bottomBar);
            const int newTop = ToTemplate(tableEnd - originY, sy);
            int lowest = 0;
            if (bar.GetChildren().empty()) {
                bar.name_rc.OffsetRect(0, newTop - bar.name_rc.top);
                bar.value_rc.OffsetRect(0, newTop - bar.value_rc.top);
                PrintTemplateElement(dc, originX, originY, sx, sy, layout, &bar, dataRoot, overlay, output);
                lowest = bar.name_rc.bottom;
            } else {
                CControlItem* barData = dataRoot != nullptr ? dataRoot->FindItemSz(bar.name) : nullptr;
                if (barData == nullptr)
                    barData = dataRoot;
                const int shift = newTop - bar.value_rc.top;
                for (CControlItem* child : bar.GetChildren()) {
                    child->name_rc.OffsetRect(0, shift);
                    child->value_rc.OffsetRect(0, shift);
                    PrintTemplateElement(dc, originX, originY, sx, sy, layout, child, barData, overlay,
                                         output);
                    lowest = std::max(lowest, static_cast<int>(child->name_rc.bottom));
                }
            }
            tableEnd = std::max(tableEnd, ToDevice(lowest, sy) + originY);
        }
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
        if (!feeLine.IsEmpty()) {
            CControlItem info;
            info.name = "info";
            info.type = "text";
            info.displayname = feeLine;
            info.value = feeLine;
            info.namealign = kAlignRight;
            const int top = ToTemplate(tableEnd - originY, sy);
            info.name_rc = CRect(area.left, top, area.right, top + 70);
            PrintTemplateElement(dc, originX, originY, sx, sy, layout, &info, dataRoot, overlay, output);
        }
    }
    dc->SelectObject(oldFont);
    return result;
}
