#include "Tavo/framework/items/FormItem.h"

#include "Tavo/schema/registry/ControlItem.h"

CControlItem* NewFormItem(const CString& table, const char* kind)
{
    auto* form = new CControlItem;
    form->name = table;
    form->table_name = table;
    form->type = kind;
    form->db_type = "table";
    return form;
}
