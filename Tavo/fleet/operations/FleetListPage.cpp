#include "Tavo/fleet/operations/FleetListPage.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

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
