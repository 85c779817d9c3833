#include "Tavo/framework/lists/ListQueryBar.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

CControlItem* ListQueryBar(CMyDialog& page)
{
    CControlItem* bar = page.FindItem(page.m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = page.m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        ItemFaceColor(*bar) = kPaletteFace;
        page.AddItem(bar);
    }
    return bar;
}
