#include "Tavo/tms/waybills/ListToolbarRow.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

int PlaceListToolbar(CMyDialog& page, const CControlItem& list, int x, const ListToolbarButton* buttons,
                     std::size_t count)
{
    int w = 60;
    int h = 22;
    (void)page.MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    w = std::max(CMyDialog::PadTextWidth(w), 60);
    h = std::max(h, 22);
    const int top = list.value_rc.top - kListCaptionHeight + (kListCaptionHeight - h) / 2;
    for (std::size_t n = 0; n < count; ++n) {
        const ListToolbarButton& button = buttons[n];
        x += button.gapBefore;
        if (!HasPermission(button.right))
            continue;
        const int width = w + button.extraWidth;
        CControlItem* item = page.FindItemById(button.id);
        if (item == nullptr)
            item = page.AddButtonItem("small_button", button.caption, button.id, x, top, width, h);
        item->name_rc.SetRect(x, top, x + width, top + h);
        if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
            item->window->MoveWindow(x, top, width, h, TRUE);
        page.MakeItemWindow(item);
        x += width + 6;
    }
    return x;
}
