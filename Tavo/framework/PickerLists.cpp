/*
 * Builds a picker's list item and then registers it with a dialog, which creates its control and
 * table container.
 */
#include "Tavo/framework/PickerLists.h"

#include "Tavo/framework/MyDialog.h"
#include "Tavo/schema/ControlItem.h"

CControlItem* MakePickerList(const char* name, const char* caption, const char* uiTable, const char* tableName,
                             UINT fmt, COLORREF gridColor)
{
    auto* list = new CControlItem;
    list->type = "list";
    list->name = name;
    list->db_type = "table";
    list->ui_table = uiTable;
    list->table_name = tableName;
    list->displayname = caption;
    // ORed in, so flags the item has from construction stay set beside the caller's.
    list->fmt |= fmt;
    list->namealign = 0x10000000;
    list->grid_color = gridColor;
    return list;
}

// The same pointer serves all four calls, so the item must outlive them.
void AddPickerList(CMyDialog& dialog, CControlItem* list)
{
    dialog.AddItem(list);
    dialog.CreateItem(list);
    dialog.AlignListColumns(list);
    dialog.GetOrAddTableContainer(*list);
}
