#include "Tavo/dormant/settings/SettingsToolButtons.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

int PlaceSettingsToolButtons(CMyDialog& page, int left, int listTop, std::span<const ToolButtonDef> tools)
{
    int width = 60;
    int height = 22;
    (void)page.MeasureButtonText("small_button", "回单管理", width, height, nullptr);
    const int x = PlaceToolButtons(page, left, listTop - std::max(height, 22) - 2, tools, 22, 8);
    // Each button carries its right as its alias.
    for (const ToolButtonDef& tool : tools)
        if (CControlItem* item = page.FindItemById(tool.id); item != nullptr && tool.right != nullptr)
            item->alias = tool.right;
    return x;
}
