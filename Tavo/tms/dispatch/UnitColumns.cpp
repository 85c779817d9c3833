#include "Tavo/tms/dispatch/UnitColumns.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

void AddUnitColumns(CMyDialog& page, CControlItem* list, std::span<const UnitColumn> columns)
{
    if (list == nullptr)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    if (layout == nullptr)
        return;
    const double unit = list->value_rc.Width() / (page.GetSafeHwnd() != nullptr ? 23.0 : 22.0);
    for (const UnitColumn& column : columns) {
        if (CControlItem* item = page.AddTableItem(list, layout, column.name))
            item->name_rc = CRect(0, 0, static_cast<int>(column.units * unit), 0);
    }
}
