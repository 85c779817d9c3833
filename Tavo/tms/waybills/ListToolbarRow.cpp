#include "Tavo/tms/waybills/ListToolbarRow.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <vector>

int PlaceListToolbar(CMyDialog& page, const CControlItem& list, int x, const ListToolbarButton* buttons,
                     std::size_t count, int gap)
{
    const CSize size = CaptionRowButtonSize(page, true);
    const int top = list.value_rc.top - kListCaptionHeight + (kListCaptionHeight - size.cy) / 2;
    return PlaceCaptionRowButtons(page, x, top, size, gap, buttons, count);
}

int ListToolbarRight(const CMyDialog& page, const CControlItem& list)
{
    int right = list.value_rc.right;
    if (const CControlItem* layout = page.FindToolItem("adjust_ui", list.name);
        layout != nullptr && layout->visible)
        right = std::min(right, static_cast<int>(layout->name_rc.left) - 6);
    for (const CControlItem* item : page.GetItems()) {
        const bool excel =
            item->alias == "export_excel" || item->alias == "import_excel" || item->alias == "import_temp";
        // Only those standing in the caption row itself take room from it.
        const bool inRow = item->name_rc.top >= list.value_rc.top - kListCaptionHeight;
        if (excel && inRow && item->table_name == list.name && item->visible && item->name_rc.Width() > 0)
            right = std::min(right, static_cast<int>(item->name_rc.left) - 6);
    }
    return right;
}

int PlaceFittedListToolbar(CMyDialog& page, const CControlItem& list, int x, int right,
                           const ListToolbarButton* buttons, std::size_t count)
{
    constexpr int kGap = 6;
    int w = 60;
    int h = 22;
    (void)page.MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    w = std::max(CMyDialog::PadTextWidth(w), 60);
    int natural = x;
    for (std::size_t n = 0; n < count; ++n) {
        natural += buttons[n].gapBefore;
        if (buttons[n].right == nullptr || HasPermission(buttons[n].right))
            natural += w + buttons[n].extraWidth + kGap;
    }
    // Past the limit at the common size, each button as wide as its own caption needs and the
    // groups closer together.
    std::vector<ListToolbarButton> row(buttons, buttons + count);
    const bool narrowed = natural - kGap > right;
    if (narrowed) {
        for (ListToolbarButton& button : row) {
            int least = 0;
            int height = 0;
            (void)page.MeasureButtonText("small_button", button.caption, least, height, nullptr);
            button.extraWidth = std::min(button.extraWidth, CMyDialog::PadTextWidth(least) - w);
            button.gapBefore /= 2;
        }
    }
    const int end = PlaceListToolbar(page, list, x, row.data(), row.size(), narrowed ? kGap / 2 : kGap);
    // A button that still finds no room on the line stays shown: the page's caption-row pass
    // puts it on a second line under the row, clear of the layout tools.
    for (const ListToolbarButton& button : row) {
        if (CControlItem* item = page.FindItemById(button.id)) {
            // The window keeps the size just placed, also when it was made narrower before.
            item->value_rc = item->name_rc;
            page.ShowItemById(button.id, TRUE);
        }
    }
    return end;
}

std::vector<ListToolbarButton> ShownToolbarButtons(std::span<const ToolButtonDef> tools)
{
    constexpr int kGap = 6;
    std::vector<ListToolbarButton> shown;
    int room = 0;
    for (const ToolButtonDef& tool : tools) {
        if (ToolShown(tool)) {
            shown.push_back({tool.id, tool.caption, nullptr, room + tool.gap, tool.extraWidth});
            room = tool.spacingAfter > 0 ? tool.spacingAfter - kGap : 0;
        }
        room += tool.roomAfter;
    }
    return shown;
}

std::vector<ListToolbarButton> ToolbarButtonsByRight(std::span<const ToolButtonDef> tools)
{
    std::vector<ListToolbarButton> row;
    int room = 0;
    for (const ToolButtonDef& tool : tools) {
        if (tool.shownWhen == nullptr || tool.shownWhen()) {
            row.push_back({tool.id, tool.caption, tool.right, room + tool.gap, tool.extraWidth});
            room = 0;
        }
        room += tool.roomAfter;
    }
    return row;
}
