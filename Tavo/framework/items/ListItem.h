#pragma once
// A list item not yet placed anywhere: the grid of a table's rows, by its layout, under its
// caption. The caller places it and adds it to a dialog, which owns it from then on.

#include "Tavo/schema/registry/ControlItem.h"

inline CControlItem* NewListItem(const CString& name, const CString& table, const CString& uiTable,
                                 const CString& caption)
{
    auto* list = new CControlItem;
    list->type = "list";
    list->db_type = "table";
    list->name = name;
    list->table_name = table;
    list->ui_table = uiTable;
    list->displayname = caption;
    return list;
}
