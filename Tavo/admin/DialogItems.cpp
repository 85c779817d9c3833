#include "Tavo/admin/DialogItems.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

CControlItem* NewRecordList(const char* name, const char* caption, const char* table, const char* uiTable,
                            UINT fmt)
{
    auto* list = new CControlItem;
    list->type = "list";
    list->db_type = "table";
    list->name = name;
    if (caption != nullptr)
        list->displayname = caption;
    if (table != nullptr)
        list->table_name = table;
    if (uiTable != nullptr)
        list->ui_table = uiTable;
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
