// The query bar's boxes of the service's records (customers, plates, stations, accounts): sized
// by the layouts before their entries come, they widen to their longest entry once it came, into
// the room their line leaves.

#include "Tavo/framework/dialog/Commands.h"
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
    return found == m_queryLongestEntries.end() || found->second.IsEmpty() ? 0 : QueryComboWidth(found->second);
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
        // Buttons of the page's own at the line's right end (its Excel buttons) keep their place.
        int lineRight = right;
        for (const CControlItem* button : m_items)
            if (button->type == "button" && Shown(*button) && button->id != kCmdQuery &&
                button->id != kCmdClearQuery && button->name_rc.Width() > 0 && button->name_rc.left >= lineEnd &&
                button->name_rc.top < line.front()->value_rc.bottom && line.front()->value_rc.top < button->name_rc.bottom)
                lineRight = std::min(lineRight, static_cast<int>(button->name_rc.left) - kGapBeforeButtons);
        int room = lineRight - lineEnd;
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
            buttonsMove += buttonsLine ? growth : 0;
        }
    }
    return buttonsMove;
}
