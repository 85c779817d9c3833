/*
 * Supplies the container that holds a list page's query fields and applies layout columns to those
 * fields. The container is looked up by name first and made only when missing, so repeated calls
 * return the same item.
 */
#include "Tavo/framework/lists/ListQueryBar.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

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

int ApplyQueryColumn(CMyDialog& page, CControlItem& field, bool again, const UITableDef* table,
                     const char* kind, int x, int y, int captionWidth, int valueWidth, int height)
{
    const unsigned styledFrame = field.fmt & kFmtFramed;
    const auto styledAlign = field.namealign;
    const int next = page.ApplyColumnDef(&field, table, kind, x, y, captionWidth, valueWidth, height, true);
    if (again) {
        // The frame bit is only added back: a field unframed before this call keeps what the
        // column gave it, while the alignment is replaced outright.
        field.fmt |= styledFrame;
        field.namealign = styledAlign;
    }
    return next;
}
