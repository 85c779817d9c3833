/*
 * Lays out small list pages with helpers that can be called again: an item already there is
 * reused, a missing one is made. LayoutSmallList also adds its list to the page, while a new query
 * bar is left to the caller to add. PlaceBarField returns the next free x, so fields can be
 * chained along a row.
 */
#include "Tavo/admin/SmallListLayout.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

} // namespace

CControlItem* FindOrMakeQueryBar(CMyDialog& page, bool& made)
{
    CControlItem* bar = page.FindItem(page.m_queryContainerName);
    made = bar == nullptr;
    if (made) {
        bar = new CControlItem;
        bar->name = page.m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        ItemFaceColor(*bar) = kPaletteFace;
    }
    return bar;
}

CControlItem* FindOrAddBarField(CControlItem& bar, const char* name, const char* kind, const char* caption,
                                int length, UINT fmt)
{
    // A found field keeps its kind, caption, length and flags; those arguments matter only when it
    // is made.
    if (CControlItem* found = bar.FindItemSz(name))
        return found;
    auto* item = new CControlItem;
    item->name = name;
    item->type = kind;
    item->db_type = "string";
    item->displayname = caption;
    item->length = length;
    item->fmt |= fmt;
    if (!bar.AddChild(item)) {
        // A refused child still belongs to this function, so it is freed here.
        delete item;
        return nullptr;
    }
    return item;
}

int PlaceBarField(CControlItem& field, int x, int y, int captionWidth, int valueWidth, int height)
{
    field.name_rc.SetRect(x, y, x + captionWidth, y + height);
    field.value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + height);
    // From x 10 with widths 60 and 120, the caption spans 10 to 70, the value 70 to 190, and 190
    // is returned.
    return x + captionWidth + valueWidth;
}

CControlItem* LayoutSmallList(CRZMainClientSubDlg& page, const SmallListShape& shape)
{
    CControlItem* list = page.FindItem(shape.name);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = shape.name;
        list->table_name = page.m_tableName;
        if (shape.uiTable != nullptr)
            list->ui_table = shape.uiTable;
        list->displayname = shape.caption;
        list->fmt |= shape.fmt;
        list->namealign = kAlignLeft;
        page.PlaceQueryItem(list, shape.left, shape.top);
        page.AddItem(list);
        page.MakeItemWindow(list);
        page.GetOrAddTableContainer(*list);
        page.AlignListColumns(list);
    }
    // Placed on every call, so a list that already existed follows a changed left or top.
    page.PlaceQueryItem(list, shape.left, shape.top);
    CSize caption;
    page.MeasureText(list->displayname, caption);
    // A caption measured 80 wide at left 10 ends at 10 + 80 + 24 = 114.
    list->name_rc.SetRect(shape.left, shape.top - shape.captionRow,
                          shape.left + static_cast<int>(caption.cx) + 24, shape.top);
    page.AddLayoutButtons(list, true);
    return list;
}
