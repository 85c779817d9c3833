/*
 * Builds a WMS_TASK list item by hand from an array of column descriptions, adding the columns in
 * array order. A column with a constant type also gets a coded, read-only lookup; the others stay
 * plain strings.
 */
#include "Tavo/dormant/tasks/TaskListItems.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

CControlItem* MakeTaskList(const char* name, UINT flags, const TaskColumn* columns, int count)
{
    auto* list = NewListItem(name, "WMS_TASK", CString(), CString());
    // OR keeps the format bits that NewListItem has already set.
    list->fmt |= flags;
    list->grid_color = kPaletteGrey230GridLine;
    for (int i = 0; i < count; ++i) {
        const TaskColumn& column = columns[i];
        CControlItem* item = list->AddItem(column.name, column.caption, "", "string", "", column.length);
        item->name_rc = CRect(0, 0, column.width, 24);
        item->namealign = kAlignCenter;
        item->valuealign = kAlignCenter;
        if (column.constantType)
            SetConstantLookup(item, column.constantType, kFmtCoded | kFmtReadOnly);
    }
    return list;
}
