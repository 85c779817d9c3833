#include "Tavo/finance/statements/StatementPrintHeading.h"

#include "Tavo/framework/print/PrintDrawing.h"
#include "Tavo/framework/print/PrintTextMeasure.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <numeric>

namespace
{

constexpr int kMargin = 100;
constexpr int kRowTop = 190;
constexpr int kRowBottom = 260;
// The engine insets a caption by a millimetre on its aligned side; as much again keeps it off
// the value that follows.
constexpr int kCaptionAir = 20;
// The least room the party's name is given before the other values give up theirs.
constexpr int kLeastOpenWidth = 240;

// The value widths of cells within room: as asked, the open one taking what is left; or all
// shrunk alike when room is short.
std::vector<int> ValueWidths(const std::vector<StatementHeadingCell>& cells, int room)
{
    std::vector<int> widths;
    int open = -1;
    for (const StatementHeadingCell& cell : cells) {
        if (cell.valueWidth == 0 && open < 0)
            open = static_cast<int>(widths.size());
        widths.push_back(cell.valueWidth > 0 ? cell.valueWidth : 0);
    }
    if (widths.empty())
        return widths;
    if (open >= 0)
        widths[open] = kLeastOpenWidth;
    const int asked = std::accumulate(widths.begin(), widths.end(), 0);
    if (asked <= room) {
        if (open >= 0)
            widths[open] += room - asked;
        return widths;
    }
    const int shared = std::max(room, 0);
    for (int& width : widths)
        width = static_cast<int>(static_cast<long long>(width) * shared / asked);
    // What rounding left over still goes to the party's name, or to the last value.
    widths[open >= 0 ? open : widths.size() - 1] += shared - std::accumulate(widths.begin(), widths.end(), 0);
    return widths;
}

} // namespace

int StatementCaptionWidth(const CControlItem& page, const char* caption)
{
    CPrintTextMeasure measure(print_draw::ResolveFont(&page, nullptr, false, 9),
                              print_draw::ResolveFont(&page, nullptr, true, 9));
    return measure.Width(caption, true) + kCaptionAir;
}

std::vector<CControlItem*> AddStatementHeadingRow(CControlItem& page,
                                                  const std::vector<StatementHeadingCell>& cells)
{
    CPrintTextMeasure measure(print_draw::ResolveFont(&page, nullptr, false, 9),
                              print_draw::ResolveFont(&page, nullptr, true, 9));
    std::vector<int> captions;
    for (const StatementHeadingCell& cell : cells)
        captions.push_back(measure.Width(cell.caption, true) + kCaptionAir);
    const int left = page.value_rc.left + kMargin;
    const int right = page.value_rc.right - kMargin;
    const std::vector<int> values =
        ValueWidths(cells, right - left - std::accumulate(captions.begin(), captions.end(), 0));
    std::vector<CControlItem*> added;
    int x = left;
    for (size_t i = 0; i < cells.size(); ++i) {
        const StatementHeadingCell& cell = cells[i];
        const CRect caption(x, kRowTop, x + captions[i], kRowBottom);
        const CRect value(caption.right, kRowTop, caption.right + values[i], kRowBottom);
        x = value.right;
        CControlItem* item = AddStatementPrintItem(page, cell.name, cell.caption, "edit", cell.valueKind,
                                                   caption, value, cell.fmt, cell.valueAlign);
        if (item != nullptr)
            item->namealign = cell.captionAlign;
        added.push_back(item);
    }
    return added;
}
