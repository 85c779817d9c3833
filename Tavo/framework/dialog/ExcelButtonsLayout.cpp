/*
 * Moves a list's Excel buttons out of the way when they overlap the query row or another button.
 * Each page item is reduced to the rectangles it covers, ExcelButtonGroups gathers the buttons of
 * one list with their common box, and KeepExcelButtonsOffTheirNeighbours tries candidate spots
 * against those rectangles. The candidates are listed in order of preference and the first free
 * one wins. Only the items' name_rc changes here; no window is moved, so the rectangles have to be
 * applied to the windows elsewhere.
 */
#include "Tavo/framework/dialog/ExcelButtonsLayout.h"

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{

// Space left between a moved group and whatever stands to its left.
constexpr int kGap = 8;

// Strict comparisons, so boxes that share an edge do not meet: 10..50 and 50..90 stand side by
// side. A box without width meets nothing, so an item that was never placed blocks no spot.
bool Meet(const CRect& a, const CRect& b)
{
    return a.Width() > 0 && b.Width() > 0 && a.left < b.right && b.left < a.right && a.top < b.bottom &&
           b.top < a.bottom;
}

bool IsExcelButton(const CControlItem& item)
{
    return IsOneOf(item.alias, {"export_excel", "import_excel", "import_temp"});
}

// A shown button or check box: what the user presses, which no other may cover.
bool IsPressable(const CControlItem& item)
{
    if (item.visible == 0 || item.name_rc.Width() <= 0 ||
        !IsOneOf(item.type, {"button", "push_button", "checkbox"}))
        return false;
    // Before its window exists an item is judged by its visible flag alone; afterwards the
    // window's own style must show it too.
    return item.window == nullptr || item.window->GetSafeHwnd() == nullptr ||
           (item.window->GetStyle() & WS_VISIBLE) != 0;
}

bool IsLayoutTool(const CControlItem& item)
{
    return item.name == "adjust_ui" || item.name == "lock_adjust_ui";
}

// The boxes of one item as the page laid it: a button is its face, any other item its caption
// and its value.
void AddBoxes(const CControlItem& item, std::vector<CRect>& boxes)
{
    if (item.visible == 0 || item.type == ControlKind::Id)
        return;
    boxes.push_back(item.name_rc);
    if (!IsOneOf(item.type, {"button", "push_button"}))
        boxes.push_back(item.value_rc);
}

} // namespace

// Buttons are grouped by the list named in table_name, in the order the page holds them; hidden
// and widthless ones are left out. The groups point at the page's own items, so they are good only
// as long as those items live.
std::vector<ExcelButtonGroup> ExcelButtonGroups(CMyDialog& page)
{
    std::vector<ExcelButtonGroup> groups;
    for (CControlItem* item : page.GetItems()) {
        if (!IsExcelButton(*item) || item->visible == 0 || item->name_rc.Width() <= 0)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const ExcelButtonGroup& g) { return g.list == item->table_name; });
        if (group == groups.end()) {
            // The box starts as the first button's rectangle and not empty, and the union below
            // widens it with each further button.
            groups.push_back({item->table_name, {}, item->name_rc});
            group = std::prev(groups.end());
        }
        group->items.push_back(item);
        group->box.UnionRect(&group->box, &item->name_rc);
    }
    // The "export the list only" box stands left of its button and moves with it.
    if (CControlItem* only = page.FindItem("export_list_only"); only != nullptr && only->visible != 0)
        for (ExcelButtonGroup& group : groups)
            if (std::any_of(group.items.begin(), group.items.end(),
                            [&](const CControlItem* b) { return b->alias == "export_excel"; }) &&
                only->name_rc.top < group.box.bottom && group.box.top < only->name_rc.bottom) {
                group.items.push_back(only);
                group.box.UnionRect(&group.box, &only->name_rc);
            }
    return groups;
}

namespace
{

// The right limit for a moved group, the smaller of the page's inner edge and the list's right
// end. With a requested width of 1000 and a margin of 10 the page gives 986, and a list ending at
// 900 lowers that to 900. Zero means that no limit is known.
int PageRight(CMyDialog& page, const CControlItem* list)
{
    int width = page.m_requestedWidth;
    if (width <= 0 && page.GetSafeHwnd() != nullptr) {
        CRect client;
        page.GetClientRect(&client);
        width = client.Width();
    }
    int right = width > 0 ? width - page.m_buttonMargin[0] - 4 : 0;
    if (list != nullptr && list->value_rc.Width() > 0)
        right = right > 0 ? std::min(right, static_cast<int>(list->value_rc.right)) : list->value_rc.right;
    return right;
}

// A spot may touch its neighbours and end exactly on the right limit. A limit of 0 or less is not
// checked.
bool Free(const CRect& spot, const std::vector<CRect>& taken, int right)
{
    if (spot.left < 0 || (right > 0 && spot.right > right))
        return false;
    return std::none_of(taken.begin(), taken.end(), [&](const CRect& box) { return Meet(spot, box); });
}

// Shifts the items but not group.box, which keeps the old place; the caller works out the offsets
// from it and stops after one move.
void MoveGroup(ExcelButtonGroup& group, int dx, int dy)
{
    for (CControlItem* item : group.items)
        item->name_rc.OffsetRect(dx, dy);
}

} // namespace

void KeepExcelButtonsOffTheirNeighbours(CMyDialog& page)
{
    std::vector<CRect> row;
    CControlItem* bar =
        page.m_queryContainerName.IsEmpty() ? nullptr : page.FindItem(page.m_queryContainerName);
    if (bar != nullptr)
        for (const CControlItem* field : bar->GetChildren())
            AddBoxes(*field, row);
    const CControlItem* clear = page.FindItemById(kCmdClearQuery);
    for (const int id : {kCmdQuery, kCmdClearQuery})
        if (const CControlItem* button = page.FindItemById(id))
            AddBoxes(*button, row);

    // Groups are handled one after another, and the item rectangles are read afresh for each, so a
    // later group sees an earlier one at its new place.
    for (ExcelButtonGroup& group : ExcelButtonGroups(page)) {
        const auto inGroup = [&](const CControlItem* item) {
            return std::find(group.items.begin(), group.items.end(), item) != group.items.end();
        };
        const bool onQueryRow =
            std::any_of(row.begin(), row.end(), [&](const CRect& box) { return Meet(group.box, box); });
        const bool onButtons =
            std::any_of(page.GetItems().begin(), page.GetItems().end(), [&](const CControlItem* item) {
                return !inGroup(item) && IsPressable(*item) && Meet(group.box, item->name_rc);
            });
        if (!onQueryRow && !onButtons)
            continue;
        // Everything the group must not cover. The query bar is skipped because its own rectangle
        // would block the whole row, while its fields are already in row. Lists are skipped too;
        // the group's own list is added after the loop.
        std::vector<CRect> taken = row;
        const CControlItem* list = group.list.IsEmpty() ? nullptr : page.FindItem(group.list);
        const CControlItem* firstTool = nullptr;
        for (const CControlItem* item : page.GetItems()) {
            if (inGroup(item) || item == bar || item->type == ControlKind::List)
                continue;
            AddBoxes(*item, taken);
            // The leftmost layout tool of the same list marks where the free part of the caption
            // row ends.
            if (IsLayoutTool(*item) && item->visible != 0 && item->table_name == group.list &&
                (firstTool == nullptr || item->name_rc.left < firstTool->name_rc.left))
                firstTool = item;
        }
        if (list != nullptr) {
            taken.push_back(list->name_rc);
            taken.push_back(list->value_rc);
        }
        const int right = PageRight(page, list);
        const int width = group.box.Width();
        const int height = group.box.Height();
        std::vector<CRect> spots;

        if (onQueryRow) {
            // After the last thing on the query row, level with 查询/清除.
            if (clear != nullptr) {
                // The furthest right edge among the boxes that share this line, so a second row of
                // query fields does not count. The group is centred on the line: a row top of 10
                // and height of 30 with a group height of 24 gives a top of 13.
                const CRect& rowLine = clear->name_rc;
                int end = 0;
                for (const CRect& box : row)
                    if (box.top < rowLine.bottom && rowLine.top < box.bottom)
                        end = std::max(end, static_cast<int>(box.right));
                const int top = rowLine.top + (rowLine.Height() - height) / 2;
                spots.emplace_back(end + kGap, top, end + kGap + width, top + height);
            }
            // In the caption row, left of the layout tools or at the list's right end.
            if (list != nullptr && list->value_rc.Width() > 0) {
                // This spot is right-aligned: it ends 4 before the first tool, or at the list's
                // right end. Without tools it sits 2 above the list, so a list top of 120 and a
                // height of 24 give 94 to 118.
                const int end = firstTool != nullptr ? firstTool->name_rc.left - 4
                                                     : static_cast<int>(list->value_rc.right);
                const int line = firstTool != nullptr
                                     ? firstTool->name_rc.top + (firstTool->name_rc.Height() - height) / 2
                                     : list->value_rc.top - height - 2;
                spots.emplace_back(end - width, line, end, line + height);
            }
        }
        // On its own line, in the gap nearest to where it was laid that is wide enough, after one
        // of the page's buttons or boxes (a larger font widens it leftward over a row the page
        // laid by fixed places).
        std::vector<int> ends;
        for (const CRect& box : taken)
            if (OnOneLevel(box, group.box) && box.Width() > 0)
                ends.push_back(box.right);
        const int laid = group.box.left;
        // Nearest resulting left edge first. For a group laid at 300, a neighbour ending at 280
        // puts it at 288, 12 away, and is tried before one ending at 340, which puts it at 348.
        std::sort(ends.begin(), ends.end(),
                  [&](int a, int b) { return std::abs(a + kGap - laid) < std::abs(b + kGap - laid); });
        for (const int end : ends)
            spots.emplace_back(end + kGap, group.box.top, end + kGap + width, group.box.bottom);

        // The order in which the spots were added decides. When none is free, the group keeps its
        // place.
        for (const CRect& spot : spots)
            if (Free(spot, taken, right)) {
                MoveGroup(group, spot.left - group.box.left, spot.top - group.box.top);
                break;
            }
    }
}
