/*
 * Builds a form's container item, sets its fonts and adds hidden fields, all as plain item data;
 * no window is made here.
 */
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

void UseDocumentFormFonts(CControlItem& form)
{
    form.name_font_name = "微软雅黑";
    form.name_font_size = 9;
    form.name_font_weight = 400;
    form.value_font_name = "微软雅黑";
    form.value_font_size = 11;
    form.value_font_weight = 800;
}

CControlItem* AddHiddenField(CControlItem& form, const char* name, const CString& value,
                             HiddenOnReset onReset, const char* dbType)
{
    auto* hidden = new CControlItem;
    hidden->name = name;
    hidden->type = "id";
    hidden->db_type = dbType;
    hidden->value = value;
    if (onReset == HiddenOnReset::KeepsValue)
        hidden->default_value = value;
    // A refused child still belongs to this function and has to be deleted here; after a
    // successful AddChild the form holds it and the returned pointer is only borrowed.
    if (!form.AddChild(hidden)) {
        delete hidden;
        return nullptr;
    }
    return hidden;
}
