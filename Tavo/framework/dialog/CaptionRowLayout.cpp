#include "Tavo/framework/dialog/CaptionRowLayout.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr int kRowGap = 4;

bool IsLayoutToolOfList(const CControlItem& item)
{
    return item.name == "adjust_ui" || item.name == "lock_adjust_ui";
}

bool IsExcelToolOfList(const CControlItem& item)
{
    return IsOneOf(item.alias, {"export_excel", "import_excel", "import_temp"});
}

// A button the page hid keeps its place but takes no room.
bool ShownOnThePage(const CControlItem& item)
{
    if (item.visible == 0 || item.name_rc.Width() <= 0)
        return false;
    return item.window == nullptr || item.window->GetSafeHwnd() == nullptr ||
           (item.window->GetStyle() & WS_VISIBLE) != 0;
}

int PageWidthAtLeastRequested(CMyDialog& page)
{
    CRect client;
    page.GetClientRect(&client);
    return std::max(page.m_requestedWidth, static_cast<int>(client.Width()));
}

// A caption row's line, the second line under it that takes what the row cannot hold, and where
// the row must end.
struct CaptionRowLines {
    CRect line;
    CRect second;
    int pitch; // from the row's top to the second line's
    int stop;
};

// The list whose caption row this is: the one whose top stands under the line.
CControlItem* ListUnderLine(CMyDialog& page, const CRect& line)
{
    CControlItem* list = nullptr;
    for (CControlItem* item : page.GetItems())
        if (item->type == ControlKind::List && item->visible != 0 && item->value_rc.top >= line.bottom - 2 &&
            item->value_rc.top <= line.bottom + line.Height() &&
            (list == nullptr || item->value_rc.top < list->value_rc.top))
            list = item;
    return list;
}

// The row's buttons: those level with the line (a long row put some past the tools and off the
// page's edge) and those an earlier pass put on its second line, in reading order. `over` tells
// whether the row runs past its stop or onto the second line.
std::vector<CControlItem*> RowButtons(CMyDialog& page, const CaptionRowLines& lines, const CControlItem* list,
                                      bool withExcel, bool& over)
{
    std::vector<CControlItem*> row;
    for (CControlItem* item : page.GetItems()) {
        if (!IsOneOf(item->type, {"button", "push_button"}) || !ShownOnThePage(*item) ||
            IsLayoutToolOfList(*item) ||
            (IsExcelToolOfList(*item) && (!withExcel || list == nullptr || item->table_name != list->name)))
            continue;
        const CRect& at = item->name_rc;
        const bool onSecond = OnOneLevel(at, lines.second) && !OnOneLevel(at, lines.line) &&
                              list != nullptr && at.bottom <= list->value_rc.top;
        if (!OnOneLevel(at, lines.line) && !onSecond)
            continue;
        row.push_back(item);
        over = over || onSecond || at.right > lines.stop;
    }
    std::sort(row.begin(), row.end(), [&](const CControlItem* a, const CControlItem* b) {
        const bool a2 = !OnOneLevel(a->name_rc, lines.line);
        const bool b2 = !OnOneLevel(b->name_rc, lines.line);
        return a2 != b2 ? b2 : a->name_rc.left < b->name_rc.left;
    });
    return row;
}

// Each button as wide as its own caption, a small gap apart, from `start`; what the line cannot
// hold before its stop goes on the second line, up to `lineEnd`. The top of the last line used.
int PlaceRowButtons(CMyDialog& page, const CaptionRowLines& lines, const std::vector<CControlItem*>& row,
                    int start, int lineEnd)
{
    const CRect& line = lines.line;
    int x = start;
    int top = line.top;
    for (CControlItem* item : row) {
        int width = 0;
        int height = 0;
        (void)page.MeasureButtonText("small_button", item->displayname, width, height, nullptr);
        width = std::min(width, static_cast<int>(item->name_rc.Width()));
        if (width <= 0)
            width = item->name_rc.Width();
        if (top == line.top && x + width > lines.stop - kRowGap && x > start) {
            top += lines.pitch;
            x = start;
        }
        if (top != line.top && x + width > lineEnd && x > start)
            break; // no room on the second line either: the rest stays where it was
        const int h = item->name_rc.Height();
        const int y = top + (line.Height() - h) / 2;
        item->name_rc = CRect(x, y, x + width, y + h);
        item->value_rc.right = item->value_rc.left + width;
        x += width + kRowGap;
    }
    return top;
}

// Lays the buttons of the caption row at `line` so that they end before `stop`. On a row without
// tools at its right end (`withExcel`), the list's Excel buttons follow its last button and flow
// with the row.
void FlowCaptionRow(CMyDialog& page, const CRect& line, int stop, bool withExcel = false)
{
    CControlItem* list = ListUnderLine(page, line);
    const int pitch = line.Height() + kRowGap;
    const CaptionRowLines lines{line, CRect(line.left, line.top + pitch, line.right, line.bottom + pitch),
                                pitch, stop};
    bool over = false;
    const std::vector<CControlItem*> row = RowButtons(page, lines, list, withExcel, over);
    if (row.empty())
        return;
    int start = row.front()->name_rc.left;
    // A list's caption at the row's start stays readable (a band under the whole row is no caption box).
    const int firstRight = row.front()->name_rc.right;
    for (const CControlItem* item : page.GetItems())
        if (item->type == ControlKind::List && item->visible != 0 && item->name_rc.Width() > 0 &&
            OnOneLevel(item->name_rc, line) && item->name_rc.left <= start &&
            item->name_rc.right < firstRight) {
            over = over || item->name_rc.right > row.front()->name_rc.left;
            start = std::max(start, static_cast<int>(item->name_rc.right) + kRowGap);
        }
    if (!over)
        return;
    // What the line cannot hold before the tools goes on a second line under it, from the same
    // start (and before the list's Excel buttons the page put on that line), and the list moves
    // down under that line.
    int lineEnd = list != nullptr ? static_cast<int>(list->value_rc.right) : PageWidthAtLeastRequested(page);
    if (!withExcel && list != nullptr)
        for (const CControlItem* item : page.GetItems())
            if (IsExcelToolOfList(*item) && item->table_name == list->name && ShownOnThePage(*item) &&
                OnOneLevel(item->name_rc, lines.second))
                lineEnd = std::min(lineEnd, static_cast<int>(item->name_rc.left) - kRowGap);
    const int top = PlaceRowButtons(page, lines, row, start, lineEnd);
    if (top != line.top && list != nullptr && list->value_rc.top < line.bottom + pitch + kRowGap / 2) {
        const int dy = line.bottom + pitch + kRowGap / 2 - list->value_rc.top;
        list->value_rc.top += dy;
    }
}

} // namespace

void KeepCaptionRowOffTheLayoutTools(CMyDialog& page)
{
    // A page being built lays itself several times before it shows at its size; only the row as
    // shown counts, and a page that keeps a button's width keeps it from a row at fault only.
    // A page shows first at a small size before its host sizes it.
    constexpr int kLeastPageWidth = 640;
    if (page.GetSafeHwnd() == nullptr || (page.GetStyle() & WS_VISIBLE) == 0 ||
        PageWidthAtLeastRequested(page) < kLeastPageWidth)
        return;
    std::vector<CRect> lines;
    for (const CControlItem* item : page.GetItems()) {
        if (!IsLayoutToolOfList(*item) || !ShownOnThePage(*item))
            continue;
        // The tools stand at the page's right end once the page has its width.
        if (item->name_rc.right < PageWidthAtLeastRequested(page) - 2 * item->name_rc.Width() - 16)
            continue;
        if (std::none_of(lines.begin(), lines.end(),
                         [&](const CRect& line) { return OnOneLevel(line, item->name_rc); }))
            lines.push_back(item->name_rc);
    }
    for (const CRect& line : lines) {
        // Before the leftmost tool of the line, the list's Excel buttons beside the layout tools
        // among them.
        int stop = line.left;
        for (const CControlItem* item : page.GetItems())
            if ((IsLayoutToolOfList(*item) || IsExcelToolOfList(*item)) && ShownOnThePage(*item) &&
                OnOneLevel(item->name_rc, line))
                stop = std::min(stop, static_cast<int>(item->name_rc.left));
        FlowCaptionRow(page, line, stop);
    }
    // A list without tools at its row's right end (the page hid them for want of room, or they
    // stand first on the row): its row, Excel buttons and all, ends at the list's right end.
    for (const CControlItem* list : page.GetItems()) {
        if (list->type != ControlKind::List || list->visible == 0 || list->name_rc.Width() <= 0 ||
            list->name_rc.Height() <= 0 || list->value_rc.Width() <= 0)
            continue;
        if (std::any_of(lines.begin(), lines.end(),
                        [&](const CRect& line) { return OnOneLevel(line, list->name_rc); }))
            continue;
        FlowCaptionRow(page, list->name_rc, list->value_rc.right, true);
    }
}

void KeepListCaptionsClearOfTheirRow(CMyDialog& page)
{
    // The caption's text stands a few pixels inside its box's frame.
    constexpr int kCaptionPadding = 8;
    if (page.GetSafeHwnd() == nullptr)
        return;
    for (CControlItem* list : page.GetItems()) {
        if (list->type != ControlKind::List || list->visible == 0 || list->displayname.IsEmpty() ||
            list->name_rc.Width() <= 0 || list->name_rc.Height() <= 0)
            continue;
        CSize text;
        page.MeasureText(list->displayname, text);
        const int needed = static_cast<int>(text.cx) + kCaptionPadding;
        // A box far wider than its caption is a band the row's buttons stand on by design.
        if (list->name_rc.Width() > 2 * needed)
            continue;
        list->name_rc.right = std::max(static_cast<int>(list->name_rc.right), list->name_rc.left + needed);
        const int right = list->name_rc.right;
        // The row's own buttons and boxes right of the caption; the tools at its right end stay.
        std::vector<CControlItem*> row;
        int first = 0;
        int last = 0;
        // The row may move right only as far as the tools at its right end (or the list's end).
        int limit = list->value_rc.right;
        for (CControlItem* item : page.GetItems()) {
            if (item == list || item->type == ControlKind::List || item->type == ControlKind::Id ||
                !ShownOnThePage(*item))
                continue;
            const CRect& at = item->name_rc;
            if (at.top >= list->name_rc.bottom || list->name_rc.top >= at.bottom ||
                at.left <= list->name_rc.left)
                continue;
            if (IsLayoutToolOfList(*item) || IsExcelToolOfList(*item)) {
                limit = std::min(limit, static_cast<int>(at.left) - kRowGap);
                continue;
            }
            row.push_back(item);
            first = row.size() == 1 ? at.left : std::min(first, static_cast<int>(at.left));
            last = std::max(last, static_cast<int>(at.right));
        }
        const int dx = std::min(right + kRowGap - first, limit - last);
        if (row.empty() || dx <= 0)
            continue;
        for (CControlItem* item : row) {
            item->name_rc.OffsetRect(dx, 0);
            if (item->value_rc.left != 0 || item->value_rc.top != 0)
                item->value_rc.OffsetRect(dx, 0);
        }
    }
}

void KeepExcelButtonsClearOfTheRow(CMyDialog& page, CControlItem& list, int rowEnd)
{
    std::vector<CControlItem*> excel;
    CRect group;
    for (CControlItem* item : page.GetItems()) {
        if (!IsExcelToolOfList(*item) || item->table_name != list.name || item->name_rc.Width() <= 0)
            continue;
        excel.push_back(item);
        group = excel.size() == 1
                    ? item->name_rc
                    : CRect(std::min(group.left, item->name_rc.left), std::min(group.top, item->name_rc.top),
                            std::max(group.right, item->name_rc.right),
                            std::max(group.bottom, item->name_rc.bottom));
    }
    if (excel.empty())
        return;
    if (group.left < rowEnd) {
        const int pitch = group.Height() + kRowGap;
        for (CControlItem* item : excel)
            item->name_rc.OffsetRect(0, pitch);
        list.value_rc.top = std::max(static_cast<int>(list.value_rc.top), group.bottom + pitch + kRowGap / 2);
    }
    for (CControlItem* item : excel) {
        item->visible = 1;
        if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
            item->window->ShowWindow(SW_SHOW);
    }
}
