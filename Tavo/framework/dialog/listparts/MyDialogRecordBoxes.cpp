// The query bar's boxes of the service's records (customers, plates, stations, accounts): sized
// by the layouts before their entries come, they widen to their longest entry once it came, into
// the room their line leaves, pushing the Excel buttons at its end along.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/ExcelButtonsLayout.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <vector>

namespace
{

// What a widened box keeps clear before a button further along its line.
constexpr int kGapBeforeButtons = 8;

// A button the user may see: one the page's rights hide keeps its item.
bool Shown(const CControlItem& button)
{
    return button.visible != 0 && button.window != nullptr && button.window->GetSafeHwnd() != nullptr &&
           (GetWindowLong(button.window->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
}

} // namespace

int CMyDialog::QueryRecordsWidth(const CString& name)
{
    const auto found = m_queryLongestEntries.find(name.str());
    return found == m_queryLongestEntries.end() || found->second.IsEmpty() ? 0
                                                                           : QueryComboWidth(found->second);
}

int CMyDialog::GrowRecordBoxes(int buttonsX, int buttonsTop, int barHeight, int buttonsWidth, int right)
{
    CControlItem* bar = m_queryContainerName.IsEmpty() ? nullptr : FindItem(m_queryContainerName);
    if (bar == nullptr || m_queryLongestEntries.empty() || right <= 0)
        return 0;
    std::vector<int> lineTops;
    for (const CControlItem* item : bar->GetChildren())
        if (item->value_rc.Width() > 0 && item->value_rc.top < buttonsTop + barHeight &&
            QueryRecordsWidth(item->name) > item->value_rc.Width() &&
            std::find(lineTops.begin(), lineTops.end(), item->value_rc.top) == lineTops.end())
            lineTops.push_back(item->value_rc.top);
    int buttonsMove = 0;
    for (const int lineTop : lineTops) {
        std::vector<CControlItem*> line;
        int end = 0;
        for (CControlItem* item : bar->GetChildren())
            if (item->value_rc.top == lineTop && item->value_rc.Width() > 0 && item->visible != 0) {
                line.push_back(item);
                end = std::max(end, static_cast<int>(item->value_rc.right));
            }
        std::stable_sort(line.begin(), line.end(), [](const CControlItem* a, const CControlItem* b) {
            return a->value_rc.left < b->value_rc.left;
        });
        // The buttons stand level with the line (a page may centre them on it).
        const bool buttonsLine =
            line.front()->value_rc.top < buttonsTop + barHeight && buttonsTop < line.front()->value_rc.bottom;
        const int lineEnd = buttonsLine ? std::max(end, buttonsX + buttonsWidth) : end;
        const auto level = [&line](const CRect& place) {
            return place.top < line.front()->value_rc.bottom && line.front()->value_rc.top < place.bottom;
        };
        // The page's buttons at the line's right end keep their place; the first Excel buttons
        // there move along with the line where it needs their room (the row once laid moves
        // them out of its way all the same), as far as the next of those buttons or the edge.
        const std::vector<ExcelButtonGroup> groups = ExcelButtonGroups(*this);
        const ExcelButtonGroup* excel = nullptr;
        for (const ExcelButtonGroup& group : groups)
            if (level(group.box) && group.box.left >= lineEnd &&
                std::all_of(group.items.begin(), group.items.end(),
                            [](const CControlItem* item) { return Shown(*item); }) &&
                (excel == nullptr || group.box.left < excel->box.left))
                excel = &group;
        const auto moves = [excel](const CControlItem* item) {
            return excel != nullptr &&
                   std::find(excel->items.begin(), excel->items.end(), item) != excel->items.end();
        };
        int lineRight = right;
        for (const CControlItem* button : m_items)
            if (button->type == ControlKind::Button && Shown(*button) && button->id != kCmdQuery &&
                button->id != kCmdClearQuery && !moves(button) && button->name_rc.Width() > 0 &&
                button->name_rc.left >= lineEnd && level(button->name_rc))
                lineRight = std::min(lineRight, static_cast<int>(button->name_rc.left) - kGapBeforeButtons);
        // Excel buttons that cannot move leave the line the room before them.
        if (excel != nullptr)
            lineRight = std::min(lineRight,
                                 std::max(static_cast<int>(excel->box.left), lineRight - excel->box.Width()) -
                                     kGapBeforeButtons);
        int room = lineRight - lineEnd;
        int grownOnLine = 0;
        for (size_t i = 0; i < line.size() && room > 0; ++i) {
            const int growth = std::min(room, QueryRecordsWidth(line[i]->name) - line[i]->value_rc.Width());
            if (growth <= 0)
                continue;
            const int from = line[i]->value_rc.right;
            line[i]->value_rc.right += growth;
            for (CControlItem* next : line)
                if (next != line[i] && next->name_rc.left >= from) {
                    next->name_rc.OffsetRect(growth, 0);
                    next->value_rc.OffsetRect(growth, 0);
                }
            room -= growth;
            grownOnLine += growth;
            buttonsMove += buttonsLine ? growth : 0;
        }
        if (excel != nullptr)
            if (const int push = lineEnd + grownOnLine + kGapBeforeButtons - excel->box.left; push > 0)
                for (CControlItem* item : excel->items)
                    item->name_rc.OffsetRect(push, 0);
    }
    return buttonsMove;
}
