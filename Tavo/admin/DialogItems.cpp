/*
 * Makes detached items for dialogs that take none from a layout: the caller sets an item's
 * rectangles, then joins it, a record list through AddRecordList.
 */
#include "Tavo/admin/DialogItems.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"

CControlItem* NewRecordList(const char* name, const char* caption, const char* table, const char* uiTable,
                            UINT fmt)
{
    // Null stands for an empty string here; name is passed on as it is.
    const auto text = [](const char* given) { return given != nullptr ? CString(given) : CString(); };
    CControlItem* list = NewListItem(name, text(table), text(uiTable), text(caption));
    // Joined with OR, so flags NewListItem may have set stay.
    list->fmt |= fmt;
    return list;
}

void AddRecordList(CMyDialog& dialog, CControlItem* list)
{
    dialog.AddItem(list);
    dialog.CreateItem(list);
    (void)dialog.GetOrAddTableContainer(*list);
    dialog.AlignListColumns(list);
}

CControlItem* NewTextItem(const char* name, const char* kind, const char* caption)
{
    auto* item = new CControlItem;
    item->name = name;
    item->type = kind;
    item->db_type = "string";
    item->displayname = caption;
    return item;
}
