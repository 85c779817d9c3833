/*
 * Looks each column up in the record by name and overwrites only that child's type, leaving its
 * value alone; a null argument changes nothing.
 */
#include "Tavo/core/startup/LocalColumnTypes.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

void ApplyLocalColumnTypes(const CControlItem* definition, CAPPParamItem* record)
{
    if (!definition || !record)
        return;
    for (const CControlItem* column : definition->GetChildren()) {
        if (CAPPParamItem* child = record->FindChild(column->name.str()))
            child->type = column->db_type.str();
    }
}
