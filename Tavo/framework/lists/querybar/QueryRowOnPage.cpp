#include "Tavo/framework/lists/querybar/QueryRowOnPage.h"

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/lists/querybar/QueryRowFit.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <map>
#include <vector>

namespace
{

constexpr int kButtonsGap = 8;
// The room between the row's last line and the caption row under it.
constexpr int kCaptionRowGap = 4;

bool Laid(const CControlItem& item)
{
    return item.visible != 0 && item.type != ControlKind::Id && item.value_rc.Width() > 0;
}

// A button's value box is its size, not a place; a field's is where its box stands.
void MoveDown(CControlItem& item, int dy)
{
    item.name_rc.OffsetRect(0, dy);
    if (item.value_rc.left != 0 || item.value_rc.top != 0)
        item.value_rc.OffsetRect(0, dy);
}

// The tools a page stands at the query row's right end: the Excel buttons, a report's 打印.
bool IsExcelTool(const CControlItem& item)
{
    return IsOneOf(item.alias, {"export_excel", "import_excel", "import_temp"}) ||
           item.name == "export_list_only" || item.id == kCmdPrintList;
}

} // namespace

void KeepQueryRowOnThePage(CMyDialog& page)
{
    CControlItem* bar =
        page.m_queryContainerName.IsEmpty() ? nullptr : page.FindItem(page.m_queryContainerName);
    CControlItem* query = page.FindItemById(kCmdQuery);
    CControlItem* clear = page.FindItemById(kCmdClearQuery);
    if (bar == nullptr || query == nullptr || clear == nullptr || query->visible == 0)
        return;
    const CRect buttons(query->name_rc.left, std::min(query->name_rc.top, clear->name_rc.top),
                        std::max(query->name_rc.right, clear->name_rc.right),
                        std::max(query->name_rc.bottom, clear->name_rc.bottom));
    // The line is the fields level with the buttons, known by the top most of them share.
    std::map<int, int> tops;
    int height = 0;
    int start = buttons.left;
    int end = buttons.right;
    int bottom = buttons.bottom;
    for (const CControlItem* item : bar->GetChildren()) {
        if (!Laid(*item) || !OnOneLevel(item->value_rc, buttons) || item->name_rc.left > buttons.left)
            continue;
        ++tops[item->value_rc.top];
        height = std::max(height, static_cast<int>(item->value_rc.Height()));
        start = std::min(start, static_cast<int>(item->name_rc.left));
        end = std::max(end, static_cast<int>(item->value_rc.right));
        bottom = std::max(bottom, static_cast<int>(item->value_rc.bottom));
    }
    if (tops.empty())
        return;
    const int top = std::max_element(tops.begin(), tops.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                    })->first;
    // The row ends at the page's margin, or before the Excel buttons that stand at its right end.
    // A page shows first at a small size before its host sizes it: that size wraps nothing.
    constexpr int kLeastPageRight = 600;
    int right = QueryRowRight(page, 0);
    if (right < kLeastPageRight)
        return;
    for (const CControlItem* item : page.GetItems())
        if (IsExcelTool(*item) && item->visible != 0 && item->name_rc.Width() > 0 &&
            item->name_rc.left > start && OnOneLevel(item->name_rc, CRect(start, top, end, bottom)))
            right = std::min(right, static_cast<int>(item->name_rc.left) - kButtonsGap);
    if (end <= right)
        return;

    const FittedQueryRow row = WrapQueryRow(page, top, height, right, QueryButtonsWidth(page));
    if (row.drop <= 0)
        return;
    const int dx = row.end + kButtonsGap - query->name_rc.left;
    for (CControlItem* button : {query, clear})
        button->name_rc.OffsetRect(dx, row.drop);
}

void KeepListsUnderTheQueryRow(CMyDialog& page)
{
    CControlItem* bar =
        page.m_queryContainerName.IsEmpty() ? nullptr : page.FindItem(page.m_queryContainerName);
    CControlItem* query = page.FindItemById(kCmdQuery);
    CControlItem* clear = page.FindItemById(kCmdClearQuery);
    if (bar == nullptr || query == nullptr || clear == nullptr || query->visible == 0)
        return;
    // The row's first line, and how far down its lines reach.
    int top = -1;
    for (const CControlItem* item : bar->GetChildren())
        if (Laid(*item) && (top < 0 || item->value_rc.top < top))
            top = item->value_rc.top;
    if (top < 0)
        return;
    int firstBottom = top;
    int rowBottom = std::max(query->name_rc.bottom, clear->name_rc.bottom);
    for (const CControlItem* item : bar->GetChildren()) {
        if (!Laid(*item))
            continue;
        if (item->value_rc.top == top)
            firstBottom = std::max(firstBottom, static_cast<int>(item->value_rc.bottom));
        rowBottom = std::max(rowBottom, static_cast<int>(item->value_rc.bottom));
    }
    if (query->name_rc.top < firstBottom)
        firstBottom = std::max(firstBottom, static_cast<int>(query->name_rc.bottom));
    // The list under the row, and what stands between (its caption row).
    int listTop = 0;
    for (const CControlItem* item : page.GetItems())
        if (item->type == ControlKind::List && Laid(*item) && item->value_rc.top > firstBottom &&
            (listTop == 0 || item->value_rc.top < listTop))
            listTop = item->value_rc.top;
    if (listTop == 0)
        return;
    const auto between = [&](const CControlItem& item) {
        if (&item == bar || &item == query || &item == clear || item.type == ControlKind::Id ||
            item.visible == 0)
            return false;
        if (item.type == ControlKind::List)
            return Laid(item) && item.value_rc.top == listTop;
        // A button laid a pixel or two into the first line's height still stands below it.
        constexpr int kSlack = 2;
        return item.name_rc.Height() > 0 && item.name_rc.top + kSlack >= firstBottom &&
               item.name_rc.top < listTop;
    };
    int captionTop = listTop;
    for (const CControlItem* item : page.GetItems())
        if (between(*item)) {
            // A list without a caption box of its own starts at its grid.
            const bool captionBox = item->type != ControlKind::List || item->name_rc.Height() > 0;
            captionTop =
                std::min(captionTop, static_cast<int>(captionBox ? item->name_rc.top : item->value_rc.top));
        }
    const int dy = rowBottom + kCaptionRowGap - captionTop;
    if (dy <= 0)
        return;
    for (CControlItem* item : page.GetItems()) {
        if (!between(*item))
            continue;
        if (item->type == ControlKind::List) {
            item->name_rc.OffsetRect(0, dy);
            item->value_rc.top += dy;
        } else {
            MoveDown(*item, dy);
        }
    }
}

void WidenRecordBoxesIntoTheRow(CMyDialog& page)
{
    CControlItem* query = page.FindItemById(kCmdQuery);
    CControlItem* clear = page.FindItemById(kCmdClearQuery);
    if (query == nullptr || clear == nullptr || query->visible == 0)
        return;
    const int top = std::min(query->name_rc.top, clear->name_rc.top);
    const int bottom = std::max(query->name_rc.bottom, clear->name_rc.bottom);
    // The row's fitting and the widening end the row at one edge, so that laying the page out
    // again puts every box and button where it was.
    const int grown =
        page.GrowRecordBoxes(query->name_rc.left, top, bottom - top,
                             clear->name_rc.right - query->name_rc.left, QueryRowRight(page, 0));
    for (CControlItem* button : {query, clear})
        button->name_rc.OffsetRect(grown, 0);
}
