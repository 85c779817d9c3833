#include "Tavo/dormant/settings/SettingsToolButtons.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"

int PlaceSettingsToolButtons(CMyDialog& page, int left, int listTop, const SettingsToolButton* buttons, int count)
{
    int width = 60;
    int height = 22;
    (void)page.MeasureButtonText("small_button", "回单管理", width, height, nullptr);
    const int top = listTop - height - 2;
    int x = left;
    for (int i = 0; i < count; ++i) {
        const SettingsToolButton& button = buttons[i];
        if (!HasPermission(button.right))
            continue;
        CControlItem* item = page.FindItemById(button.id);
        if (!item) {
            item = page.AddButtonItem("small_button", button.caption, button.id, x, top, width, height);
            if (item)
                item->alias = button.right;
        } else {
            item->name_rc = CRect(x, top, x + width, top + height);
            item->value_rc = item->name_rc;
        }
        x += width + 8;
    }
    return x;
}
