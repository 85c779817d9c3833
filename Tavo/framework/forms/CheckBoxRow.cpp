#include "Tavo/framework/forms/CheckBoxRow.h"

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/PaintDC.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

// Gaps narrow no further than this before a box goes to a next line.
constexpr int kNarrowestGap = 2;

// Where the box's window will draw it: as wide as its tick and its caption in the font it gets.
int CheckBoxDrawnWidth(CMyDialog& dialog, CControlItem& box)
{
    // A box laid again once shown is measured by its window, whose font stays as it is.
    if (auto* shown = dynamic_cast<CMyCheckBox*>(box.window); shown != nullptr && shown->GetSafeHwnd())
        return shown->GetIdealWidth();
    HFONT font = item_windows::CheckBoxFont(box, &dialog);
    CClientDC dc(&dialog);
    HGDIOBJ old = font != nullptr ? dc.SelectObject(reinterpret_cast<HGDIOBJ>(font)) : nullptr;
    const int caption = dc.GetTextExtent(box.displayname).cx;
    if (old != nullptr)
        dc.SelectObject(old);
    return CMyCheckBox::IdealWidthFor(caption);
}

} // namespace

int LayCheckBoxRow(CMyDialog& dialog, std::span<CControlItem* const> boxes, const CheckBoxRow& row)
{
    std::vector<std::pair<CControlItem*, int>> laid;
    int widths = 0;
    for (CControlItem* box : boxes) {
        if (box == nullptr)
            continue;
        laid.emplace_back(box, CheckBoxDrawnWidth(dialog, *box));
        widths += laid.back().second;
    }
    // The row's columns where they leave room for the boxes; else the boxes close up, and the
    // gaps narrow where that is not enough either.
    int column = row.column;
    int gap = row.gap;
    const auto runsPast = [&] {
        int right = row.left;
        for (size_t i = 0; i < laid.size(); ++i)
            right += i + 1 < laid.size() ? std::max(column, laid[i].second + gap) : laid[i].second;
        return right > row.right;
    };
    if (runsPast())
        column = 0;
    const int gaps = static_cast<int>(laid.size()) - 1;
    if (gaps > 0 && runsPast())
        gap = std::min(gap, std::max(kNarrowestGap, (row.right - row.left - widths) / gaps));
    int x = row.left;
    int top = row.top;
    for (const auto& [box, width] : laid) {
        if (x > row.left && x + width > row.right) {
            x = row.left;
            top += row.height;
        }
        box->name_rc.SetRect(x, top, x + width, top + row.height);
        box->value_rc = box->name_rc;
        x += std::max(column, width + gap);
    }
    return top + row.height;
}
