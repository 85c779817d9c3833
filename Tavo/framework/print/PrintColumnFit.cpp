#include "Tavo/framework/print/PrintColumnFit.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/print/PrintDrawing.h"
#include "Tavo/framework/print/PrintListCells.h"
#include "Tavo/framework/print/PrintSheetsAcross.h"
#include "Tavo/framework/print/PrintTextMeasure.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr int kCellPadding = 30; // the ruling and a little air on both sides of a text

// Each of needs, or as near as room lets: a need that fits the equal share of what is left keeps
// it; the greater ones share the rest equally.
std::vector<int> FillEqually(const std::vector<int>& needs, int room)
{
    std::vector<size_t> order(needs.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return needs[a] < needs[b]; });
    std::vector<int> widths(needs.size(), 0);
    int left = room;
    for (size_t k = 0; k < order.size(); ++k) {
        const int fair = left / static_cast<int>(order.size() - k);
        widths[order[k]] = std::min(needs[order[k]], fair);
        left -= widths[order[k]];
    }
    return widths;
}

// Widths that fill room: the cells' texts come first, the captions next; room over both is
// shared in proportion to the widths.
std::vector<int> ShareRoom(const std::vector<int>& cells, const std::vector<int>& whole, int room)
{
    const int cellTotal = std::accumulate(cells.begin(), cells.end(), 0);
    const int wholeTotal = std::accumulate(whole.begin(), whole.end(), 0);
    if (cellTotal > room)
        return FillEqually(cells, room);
    std::vector<int> widths = whole;
    if (wholeTotal <= room) {
        for (size_t i = 0; i < whole.size(); ++i)
            widths[i] += wholeTotal > 0 ? MulDiv(room - wholeTotal, whole[i], wholeTotal) : 0;
        return widths;
    }
    std::vector<int> captions(whole.size(), 0);
    for (size_t i = 0; i < whole.size(); ++i)
        captions[i] = whole[i] - cells[i];
    const std::vector<int> extra = FillEqually(captions, room - cellTotal);
    for (size_t i = 0; i < whole.size(); ++i)
        widths[i] = cells[i] + extra[i];
    return widths;
}

// The caption split where a second line starts: the character boundary nearest its middle
// (GBK: a byte from 0x81 on leads a two-byte character).
int SecondLineStart(const CString& text)
{
    const std::string bytes = text.str();
    int best = 0;
    for (size_t at = 0; at < bytes.size();) {
        if (std::abs(static_cast<int>(at) * 2 - static_cast<int>(bytes.size())) <
            std::abs(best * 2 - static_cast<int>(bytes.size())))
            best = static_cast<int>(at);
        at += static_cast<unsigned char>(bytes[at]) >= 0x81 && at + 1 < bytes.size() ? 2 : 1;
    }
    return best;
}

// What each column of lines needs at the fonts given: its widest cell, its widest text with the
// caption on one line, and with the caption on two.
struct ColumnNeeds {
    std::vector<int> cells;
    std::vector<int> whole;
    std::vector<int> wrapped;
    int captionLine = 0; // the height of a caption's line
    [[nodiscard]] static int Sum(const std::vector<int>& widths)
    {
        return std::accumulate(widths.begin(), widths.end(), 0);
    }
};

ColumnNeeds MeasureColumns(CControlItem& lines, CMyListCtrl* grid, const print_draw::PrintFontStyle& value,
                           const print_draw::PrintFontStyle& caption)
{
    CPrintTextMeasure measure(value, caption);
    // A list with a totals row prints each column's total a point larger than its cells.
    const bool totals = (lines.fmt & kFmtListTotals) != 0;
    print_draw::PrintFontStyle totalsStyle = value;
    ++totalsStyle.size;
    CPrintTextMeasure totalsMeasure(totalsStyle, caption);
    ColumnNeeds needs;
    needs.captionLine = measure.LineHeight(true);
    for (CControlItem* column : lines.GetChildren()) {
        int widest = 0;
        const ColumnInfo* shown =
            grid != nullptr ? print_list::FindGridColumn(grid, column->name, {"seq", "sequence"}) : nullptr;
        // A column the grid does not show prints its rows' records' fields.
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CString text =
                shown != nullptr ? grid->GetItemText(rowId, shown->m_index)
                : grid->GetItemData(rowId) != nullptr
                    ? print_list::RecordCellText(column, grid->GetItemData(rowId), nullptr, true)
                    : CString();
            widest = std::max(widest, measure.Width(text, false));
        }
        if (totals && shown != nullptr)
            widest = std::max(widest, totalsMeasure.Width(CString(shown->m_total.c_str()), false));
        const CString& name = column->displayname;
        const int split = SecondLineStart(name);
        const int twoLines =
            std::max(measure.Width(name.Left(split), true), measure.Width(name.Mid(split), true));
        needs.cells.push_back(widest + kCellPadding);
        needs.whole.push_back(std::max(widest, measure.Width(name, true)) + kCellPadding);
        needs.wrapped.push_back(std::max(widest, twoLines) + kCellPadding);
    }
    return needs;
}

void ApplyWidths(CControlItem& lines, const std::vector<int>& cells, const std::vector<int>& whole)
{
    const std::vector<CControlItem*>& columns = lines.GetChildren();
    const int room = lines.value_rc.Width();
    std::vector<int> widths = ShareRoom(cells, whole, room);
    // What rounding leaves over or takes beyond goes to the last column, so that the columns end
    // where the list does.
    const int used = std::accumulate(widths.begin(), widths.end(), 0);
    if (!widths.empty() && widths.back() + room - used > 0)
        widths.back() += room - used;
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i]->name_rc = CRect(0, 0, widths[i], 0);
}

} // namespace

void FitPrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid)
{
    if (lines.GetChildren().empty())
        return;
    const ColumnNeeds needs = MeasureColumns(lines, grid, print_draw::ResolveFont(&lines, &page, false, 9),
                                             print_draw::ResolveFont(&lines, &page, true, 9));
    ApplyWidths(lines, needs.cells, needs.whole);
}

namespace
{

// The font size a list prints in and the widths its columns need there.
struct SizeChoice {
    int smaller = -1;     // points under the list's own size
    bool wrapped = false; // the captions on two lines
    bool fits = false;    // every column whole in the list's width
    ColumnNeeds needs;
};

// From the list's size down: the first size where every text fits on one line, or with the
// captions on two lines; else the largest size where the cells fit; else the smallest size.
SizeChoice ChooseSize(CControlItem& lines, CMyListCtrl* grid, const print_draw::PrintFontStyle& value,
                      const print_draw::PrintFontStyle& caption, int smallestSize)
{
    const int room = lines.value_rc.Width();
    SizeChoice cellsFit;
    SizeChoice smallest;
    for (int smaller = 0; value.size - smaller >= std::min(smallestSize, value.size); ++smaller) {
        print_draw::PrintFontStyle cellFont = value;
        print_draw::PrintFontStyle captionFont = caption;
        cellFont.size -= smaller;
        captionFont.size = std::max(1, caption.size - smaller);
        ColumnNeeds needs = MeasureColumns(lines, grid, cellFont, captionFont);
        if (ColumnNeeds::Sum(needs.whole) <= room)
            return {smaller, false, true, std::move(needs)};
        if (ColumnNeeds::Sum(needs.wrapped) <= room)
            return {smaller, true, true, std::move(needs)};
        if (ColumnNeeds::Sum(needs.cells) <= room && cellsFit.smaller < 0)
            cellsFit = {smaller, false, false, needs};
        smallest = {smaller, false, false, std::move(needs)};
    }
    return cellsFit.smaller >= 0 ? std::move(cellsFit) : std::move(smallest);
}

// The list's fonts and widths as chosen; captions wider than their columns on two lines from the
// header's top, the header grown to hold them (a list's header is as high as its highest caption).
void ApplyChoice(CControlItem& lines, const print_draw::PrintFontStyle& value,
                 const print_draw::PrintFontStyle& caption, const SizeChoice& chosen)
{
    const std::vector<CControlItem*>& columns = lines.GetChildren();
    lines.value_font_size = value.size - chosen.smaller;
    lines.name_font_size = std::max(1, caption.size - chosen.smaller);
    ApplyWidths(lines, chosen.needs.cells, chosen.wrapped ? chosen.needs.wrapped : chosen.needs.whole);
    if (!chosen.wrapped)
        return;
    const int header = std::max(lines.row_height, 2 * chosen.needs.captionLine + kCellPadding / 3);
    for (size_t i = 0; i < columns.size(); ++i) {
        columns[i]->name_rc.bottom = header;
        if (columns[i]->name_rc.Width() < chosen.needs.whole[i])
            columns[i]->namealign |= kAlignMultiLine;
    }
}

} // namespace

void FitPrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid,
                              int smallestSize)
{
    if (lines.GetChildren().empty())
        return;
    const print_draw::PrintFontStyle value = print_draw::ResolveFont(&lines, &page, false, 9);
    const print_draw::PrintFontStyle caption = print_draw::ResolveFont(&lines, &page, true, 9);
    ApplyChoice(lines, value, caption, ChooseSize(lines, grid, value, caption, smallestSize));
}

namespace
{

bool IsSequenceColumn(const CControlItem& column)
{
    return column.name == "seq" || column.name == "sequence";
}

// Widths of the columns at those indices filling room, what rounding leaves going to the last.
void ShareSheet(const ColumnNeeds& needs, const std::vector<size_t>& indices, int room,
                std::vector<int>& widths)
{
    std::vector<int> cells;
    std::vector<int> wrapped;
    for (const size_t i : indices) {
        cells.push_back(needs.cells[i]);
        wrapped.push_back(needs.wrapped[i]);
    }
    std::vector<int> shared = ShareRoom(cells, wrapped, room);
    const int used = std::accumulate(shared.begin(), shared.end(), 0);
    if (!shared.empty() && shared.back() + room - used > 0)
        shared.back() += room - used;
    for (size_t k = 0; k < indices.size(); ++k)
        widths[indices[k]] = shared[k];
}

// At the size chosen, the captions on two lines where they need them: the columns go on sheets
// across, each sheet taking the next columns that fit whole (at least one) besides the sequence
// column, which every sheet repeats at the width it has on the first.
void LayColumnsOnSheets(CControlItem& lines, const print_draw::PrintFontStyle& value,
                        const print_draw::PrintFontStyle& caption, const SizeChoice& chosen)
{
    const std::vector<CControlItem*>& columns = lines.GetChildren();
    ColumnNeeds needs = chosen.needs;
    const int room = lines.value_rc.Width();
    const bool sequenceFirst = IsSequenceColumn(*columns.front());
    // The rows' numbers keep their caption on one line: a narrow column on every sheet.
    if (sequenceFirst)
        needs.wrapped[0] = needs.whole[0];
    const int sequenceNeed = sequenceFirst ? needs.wrapped[0] : 0;
    std::vector<std::vector<size_t>> sheets(1);
    int used = sequenceNeed;
    for (size_t i = sequenceFirst ? 1 : 0; i < columns.size(); ++i) {
        if (!sheets.back().empty() && used + needs.wrapped[i] > room) {
            sheets.emplace_back();
            used = sequenceNeed;
        }
        sheets.back().push_back(i);
        used += needs.wrapped[i];
    }
    std::vector<int> widths(columns.size(), 0);
    for (size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        std::vector<size_t> indices = sheets[sheet];
        int sheetRoom = room;
        if (sequenceFirst && sheet == 0)
            indices.insert(indices.begin(), 0);
        else if (sequenceFirst)
            sheetRoom -= widths[0];
        ShareSheet(needs, indices, sheetRoom, widths);
        for (const size_t i : sheets[sheet])
            columns[i]->SetAttribute(kPrintSheetAcrossAttribute, CString(std::to_string(sheet + 1).c_str()));
    }
    lines.value_font_size = value.size - chosen.smaller;
    lines.name_font_size = std::max(1, caption.size - chosen.smaller);
    const int header = std::max(lines.row_height, 2 * needs.captionLine + kCellPadding / 3);
    for (size_t i = 0; i < columns.size(); ++i) {
        columns[i]->name_rc = CRect(0, 0, widths[i], header);
        if (widths[i] < needs.whole[i])
            columns[i]->namealign |= kAlignMultiLine;
    }
}

} // namespace

void FitPrintColumnsToPaper(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid,
                            int smallestSize)
{
    if (lines.GetChildren().empty())
        return;
    const print_draw::PrintFontStyle value = print_draw::ResolveFont(&lines, &page, false, 9);
    const print_draw::PrintFontStyle caption = print_draw::ResolveFont(&lines, &page, true, 9);
    SizeChoice chosen = ChooseSize(lines, grid, value, caption, smallestSize);
    if (chosen.fits) {
        ApplyChoice(lines, value, caption, chosen);
        return;
    }
    // A row is matched across the sheets by its number: a list without one gets it first.
    if (!IsSequenceColumn(*lines.GetChild(0))) {
        auto* number = new CControlItem;
        number->name = "sequence";
        number->displayname = "序号";
        number->namealign = kAlignCenter;
        number->valuealign = kAlignCenter;
        if (lines.PrependChild(number) != 0)
            chosen = ChooseSize(lines, grid, value, caption, smallestSize);
        else
            delete number;
    }
    LayColumnsOnSheets(lines, value, caption, chosen);
}

void CopyShownListColumns(CControlItem& table, const CMyListCtrl& grid)
{
    for (int index = grid.GetSeqColumnIndex() + 1; index < grid.GetColumnCount(); ++index) {
        const ColumnInfo* column = grid.GetColumn(index);
        if (column == nullptr || column->m_item == nullptr || column->Width() <= 0)
            continue;
        auto* copy = new CControlItem;
        copy->CopyFrom(column->m_item);
        copy->name_rc.SetRect(0, 0, column->Width(), 0);
        if (!table.AddChild(copy))
            delete copy;
    }
}

int ShownColumnsWidth(const CMyListCtrl& grid)
{
    long long pixels = 0;
    for (int index = grid.GetSeqColumnIndex() + 1; index < grid.GetColumnCount(); ++index) {
        const ColumnInfo* column = grid.GetColumn(index);
        if (column != nullptr && column->m_item != nullptr && column->Width() > 0)
            pixels += column->Width();
    }
    return static_cast<int>(pixels * 254 / 96);
}

void SizePrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid)
{
    if (lines.GetChildren().empty())
        return;
    const ColumnNeeds needs = MeasureColumns(lines, grid, print_draw::ResolveFont(&lines, &page, false, 9),
                                             print_draw::ResolveFont(&lines, &page, true, 9));
    const int room = lines.value_rc.Width();
    // The columns that fit whole, from the left; the others leave the printed sheet.
    size_t kept = 0;
    int used = 0;
    while (kept < needs.whole.size() && used + needs.whole[kept] <= room)
        used += needs.whole[kept++];
    if (kept == 0) {
        // Not even the first column fits: the columns share the room as a form's list does.
        ApplyWidths(lines, needs.cells, needs.whole);
        return;
    }
    while (lines.GetChildCount() > static_cast<int>(kept)) {
        CControlItem* dropped = lines.GetChild(lines.GetChildCount() - 1);
        lines.RemoveChild(dropped);
        delete dropped;
    }
    const std::vector<CControlItem*>& columns = lines.GetChildren();
    int x = 0;
    for (size_t i = 0; i < kept; ++i) {
        const int width = needs.whole[i] + (used > 0 ? MulDiv(room - used, needs.whole[i], used) : 0);
        columns[i]->name_rc = CRect(x, columns[i]->name_rc.top, x + width, columns[i]->name_rc.bottom);
        x += width;
    }
}
