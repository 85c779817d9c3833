#include "Tavo/framework/lists/querybar/QueryRowFit.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <vector>

namespace
{

// The largest of the font-size settings.
constexpr int kLargestFontSetting = 2;
// The space between two lines of a wrapped row.
constexpr int kLineGap = 4;

// A caption ends in a colon; what follows it up to the next caption belongs to its field.
bool StartsField(const CControlItem& item)
{
    const CString& caption = item.displayname;
    const int n = caption.GetLength();
    return n > 0 && caption[n - 1] == ':';
}

} // namespace

int QueryRowRight(CMyDialog& page, int limit)
{
    int pageWidth = page.m_requestedWidth;
    if (pageWidth <= 0 && page.GetSafeHwnd() != nullptr) {
        CRect client;
        page.GetClientRect(&client);
        pageWidth = client.Width();
    }
    // The list below ends four pixels inside the right margin, and its grid a pixel further in,
    // inside the frame: the row ends over the grid.
    const int pageRight = pageWidth > 0 ? pageWidth - page.m_buttonMargin[0] - 4 - 1 : 0;
    if (limit > 0 && (pageRight <= 0 || limit < pageRight))
        return limit;
    return pageRight;
}

int QueryButtonsWidth(CMyDialog& page)
{
    int w = 60;
    int h = 24;
    (void)page.MeasureButtonText("query_button", "查询", w, h, nullptr);
    // As AddQueryButtons lays them: 8 pixels after the fields, 查询, its gap, 清除.
    return 8 + w + std::min(w / 6, 12) + w;
}

int QueryButtonsOverflow(CMyDialog& page, int fieldsEnd, int limit)
{
    const int right = QueryRowRight(page, limit);
    return right > 0 ? fieldsEnd + QueryButtonsWidth(page) - right : 0;
}

bool QueryRowWraps()
{
    return SessionFontSize() >= kLargestFontSetting;
}

int QueryBoxesCut(CMyDialog& page, int top)
{
    CControlItem* bar =
        page.m_queryContainerName.IsEmpty() ? nullptr : page.FindItem(page.m_queryContainerName);
    if (bar == nullptr)
        return 0;
    int cut = 0;
    for (CControlItem* item : bar->GetChildren()) {
        if (item->value_rc.top != top || item->value_rc.Width() <= 0)
            continue;
        if (CMyComboBox* box = item_windows::LiveComboOf(item);
            box != nullptr && !box->ShowsTextWholeAt(item->value_rc.Width()))
            ++cut;
    }
    return cut;
}

FittedQueryRow WrapQueryRow(CMyDialog& page, int top, int height, int right, int tail)
{
    FittedQueryRow row;
    CControlItem* bar =
        page.m_queryContainerName.IsEmpty() ? nullptr : page.FindItem(page.m_queryContainerName);
    if (bar == nullptr)
        return row;
    std::vector<CControlItem*> items;
    for (CControlItem* item : bar->GetChildren())
        if (item->value_rc.top == top && item->value_rc.Width() > 0)
            items.push_back(item);
    if (items.empty())
        return row;
    std::stable_sort(items.begin(), items.end(), [](const CControlItem* a, const CControlItem* b) {
        return a->name_rc.left < b->name_rc.left;
    });
    // The fields, each as the range of its items.
    std::vector<std::pair<size_t, size_t>> fields;
    for (size_t i = 0; i < items.size(); ++i) {
        if (fields.empty() || StartsField(*items[i]))
            fields.emplace_back(i, i + 1);
        else
            fields.back().second = i + 1;
    }
    const int left = items.front()->name_rc.left;
    int dx = 0;
    for (size_t f = 0; f < fields.size(); ++f) {
        const auto [first, last] = fields[f];
        const int start = items[first]->name_rc.left;
        const int end = items[last - 1]->value_rc.right + (f + 1 == fields.size() ? tail : 0);
        // A field that would run past the right edge starts the next line, unless it starts
        // its line already.
        if (right > 0 && end - dx > right && start - dx > left) {
            dx = start - left;
            row.drop += height + kLineGap;
        }
        for (size_t i = first; i < last; ++i) {
            items[i]->name_rc.OffsetRect(-dx, row.drop);
            items[i]->value_rc.OffsetRect(-dx, row.drop);
        }
        row.end = items[last - 1]->value_rc.right;
    }
    return row;
}
