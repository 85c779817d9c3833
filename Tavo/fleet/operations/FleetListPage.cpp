#include "Tavo/fleet/operations/FleetListPage.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <algorithm>

void AddFleetUITableColumns(CMyDialog& page, CControlItem* list, const char* uiTable)
{
    const UITableDef* layout = theTableContainer.FindUITable(uiTable);
    if (list == nullptr || layout == nullptr)
        return;
    for (const CControlItem* column : layout->columns)
        if (!column->displayname.IsEmpty())
            (void)page.AddTableItem(list, layout, column->name.GetString());
}

void AddFleetDefinedColumns(CControlItem* list, const char* tableName)
{
    const CControlItem* definition = theTableContainer.FindTable(tableName);
    if (list == nullptr || definition == nullptr)
        return;
    for (const CControlItem* column : definition->GetChildren()) {
        if (column->displayname.IsEmpty() || list->FindItemSz(column->name.GetString()) != nullptr)
            continue;
        auto* copy = new CControlItem;
        copy->CopyFrom(column);
        if (!list->AddChild(copy))
            delete copy;
    }
}

int PlaceFleetListButtons(CMyDialog& page, const CControlItem& list, int x, const FleetListButton* buttons,
                          std::size_t count, int gap)
{
    for (std::size_t n = 0; n < count; ++n) {
        const FleetListButton& button = buttons[n];
        x += button.roomBefore;
        if (button.right != nullptr && !HasPermission(button.right))
            continue;
        int w = 60;
        int h = 22;
        (void)page.MeasureButtonText("small_button", button.sizedBy, w, h, nullptr);
        if (button.padded)
            w = CMyDialog::PadTextWidth(w);
        h = std::max(h, 22);
        const int top = list.value_rc.top - kFleetListCaptionHeight + (kFleetListCaptionHeight - h) / 2;
        CControlItem* item = page.FindItemById(button.id);
        if (item == nullptr)
            item = page.AddButtonItem("small_button", button.caption, button.id, x, top, w, h);
        item->name_rc.SetRect(x, top, x + w, top + h);
        if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
            item->window->MoveWindow(x, top, w, h, TRUE);
        page.MakeItemWindow(item);
        x += w + gap;
    }
    return x;
}
