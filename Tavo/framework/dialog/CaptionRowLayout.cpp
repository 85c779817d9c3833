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

int PageWidth(CMyDialog& page)
{
    CRect client;
    page.GetClientRect(&client);
    return std::max(page.m_requestedWidth, static_cast<int>(client.Width()));
}

} // namespace

void KeepCaptionRowOffTheLayoutTools(CMyDialog& page)
{
    // A page being built lays itself several times before it shows at its size; only the row as
    // shown counts, and a page that keeps a button's width keeps it from a row at fault only.
    // A page shows first at a small size before its host sizes it.
    constexpr int kLeastPageWidth = 640;
    if (page.GetSafeHwnd() == nullptr || (page.GetStyle() & WS_VISIBLE) == 0 || PageWidth(page) < kLeastPageWidth)
        return;
    std::vector<const CControlItem*> tools;
    for (const CControlItem* item : page.GetItems()) {
        if (!IsLayoutToolOfList(*item) || !ShownOnThePage(*item))
            continue;
        // The tools stand at the page's right end once the page has its width.
        if (item->name_rc.right < PageWidth(page) - 2 * item->name_rc.Width() - 16)
            continue;
        tools.push_back(item);
    }
    for (const CControlItem* tool : tools) {
        // The row's buttons: those level with the tool, the ones a long row put past it and off
        // the page's edge among them.
        std::vector<CControlItem*> row;
        bool over = false;
        for (CControlItem* item : page.GetItems()) {
            if (!IsOneOf(item->type, {"button", "push_button"}) || !ShownOnThePage(*item) || IsLayoutToolOfList(*item) ||
                IsExcelToolOfList(*item))
                continue;
            const CRect& at = item->name_rc;
            if (at.top >= tool->name_rc.bottom || tool->name_rc.top >= at.bottom)
                continue;
            row.push_back(item);
            over = over || at.right > tool->name_rc.left;
        }
        if (!over)
            continue;
        std::sort(row.begin(), row.end(),
                  [](const CControlItem* a, const CControlItem* b) { return a->name_rc.left < b->name_rc.left; });
        int x = row.front()->name_rc.left;
        for (CControlItem* item : row) {
            int width = 0;
            int height = 0;
            (void)page.MeasureButtonText("small_button", item->displayname, width, height, nullptr);
            width = std::min(width, static_cast<int>(item->name_rc.Width()));
            if (width <= 0)
                width = item->name_rc.Width();
            item->name_rc = CRect(x, item->name_rc.top, x + width, item->name_rc.bottom);
            item->value_rc.right = item->value_rc.left + width;
            x += width + kRowGap;
        }
    }
}

void KeepListCaptionsClearOfTheirRow(CMyDialog& page)
{
    // The caption's text stands a few pixels inside its box's frame.
    constexpr int kCaptionPadding = 8;
    if (page.GetSafeHwnd() == nullptr)
        return;
    for (CControlItem* list : page.GetItems()) {
        if (list->type != "list" || list->visible == 0 || list->displayname.IsEmpty() || list->name_rc.Width() <= 0 ||
            list->name_rc.Height() <= 0)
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
            if (item == list || item->type == "list" || item->type == "id" || !ShownOnThePage(*item))
                continue;
            const CRect& at = item->name_rc;
            if (at.top >= list->name_rc.bottom || list->name_rc.top >= at.bottom || at.left <= list->name_rc.left)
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
