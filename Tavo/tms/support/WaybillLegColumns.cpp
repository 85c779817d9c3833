#include "Tavo/tms/support/WaybillLegColumns.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/CaptionedItem.h"

#include <string>

void AddWaybillLegColumns(CControlItem& legs, std::span<const WaybillLegColumn> columns, COLORREF textColour)
{
    for (const WaybillLegColumn& column : columns) {
        const std::string name = column.name;
        CControlItem* item =
            NewCaptionedItem(column.name, column.caption, name == "number" ? "edit" : "",
                             name == "total_fee" || name == "v_total_fee" ? "float" : "string");
        item->name_rc.SetRect(0, 0, column.width, column.captionHeight);
        item->namealign = kAlignCenter;
        item->valuealign = kAlignCenter;
        item->text_color = textColour;
        if (name == "number")
            item->fmt |= kFmtReadOnly;
        if (column.lookupType != nullptr)
            SetConstantLookup(item, column.lookupType, kFmtCoded);
        if (!legs.AddChild(item))
            delete item;
    }
}
