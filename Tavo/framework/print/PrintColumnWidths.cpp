#include "Tavo/framework/print/PrintColumnWidths.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/print/PrintDrawing.h"
#include "Tavo/framework/print/PrintListCells.h"
#include "Tavo/framework/print/PrintTextMeasure.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <numeric>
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

// The widest cell text of each column, and the wider of that and its caption, with the ruling's
// room, in template units.
struct ColumnNeeds {
    std::vector<int> cells;
    std::vector<int> whole;
};

ColumnNeeds MeasureColumns(const CControlItem& lines, const CControlItem& page, CMyListCtrl* grid)
{
    CPrintTextMeasure measure(print_draw::ResolveFont(&lines, &page, false, 9),
                              print_draw::ResolveFont(&lines, &page, true, 9));
    ColumnNeeds needs;
    for (const CControlItem* column : lines.GetChildren()) {
        int widest = 0;
        const ColumnInfo* shown =
            grid != nullptr ? print_list::FindGridColumn(grid, column->name, {"seq", "sequence"}) : nullptr;
        for (int pos = 0; shown != nullptr && pos < grid->GetItemCount(); ++pos)
            widest = std::max(widest,
                              measure.Width(grid->GetItemText(grid->GetRowId(pos), shown->m_index), false));
        needs.cells.push_back(widest + kCellPadding);
        needs.whole.push_back(std::max(widest, measure.Width(column->displayname, true)) + kCellPadding);
    }
    return needs;
}

void PlaceColumns(const std::vector<CControlItem*>& columns, const std::vector<int>& widths)
{
    int x = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        columns[i]->name_rc = CRect(x, columns[i]->name_rc.top, x + widths[i], columns[i]->name_rc.bottom);
        x += widths[i];
    }
}

} // namespace

void FitPrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid)
{
    const std::vector<CControlItem*>& columns = lines.GetChildren();
    if (columns.empty())
        return;
    const ColumnNeeds needs = MeasureColumns(lines, page, grid);
    const std::vector<int> widths = ShareRoom(needs.cells, needs.whole, lines.value_rc.Width());
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i]->name_rc = CRect(0, 0, widths[i], 0);
}

void SizePrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid)
{
    if (lines.GetChildren().empty())
        return;
    const ColumnNeeds needs = MeasureColumns(lines, page, grid);
    const int room = lines.value_rc.Width();
    // The columns that fit whole, from the left; the others leave the printed sheet.
    size_t kept = 0;
    int used = 0;
    while (kept < needs.whole.size() && used + needs.whole[kept] <= room)
        used += needs.whole[kept++];
    while (lines.GetChildCount() > static_cast<int>(kept) && kept > 0) {
        CControlItem* dropped = lines.GetChild(lines.GetChildCount() - 1);
        lines.RemoveChild(dropped);
        delete dropped;
    }
    if (kept == 0) {
        // Not even the first column fits: the columns share the room as a form's list does.
        FitPrintColumnsToContent(lines, page, grid);
        return;
    }
    std::vector<int> widths(needs.whole.begin(), needs.whole.begin() + static_cast<long>(kept));
    for (size_t i = 0; i < kept; ++i)
        widths[i] += used > 0 ? MulDiv(room - used, needs.whole[i], used) : 0;
    PlaceColumns(lines.GetChildren(), widths);
}
