#include "Tavo/tms/FormFieldsAlong.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

CControlItem* PlaceFormFieldAt(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                               const FormField& field, int x, int y, int captionWidth, int valueWidth,
                               int height, CaptionColon colon, int* next)
{
    CControlItem* item = form.FindItemSz(field.name);
    const bool made = item == nullptr;
    if (made) {
        item = new CControlItem;
        item->name = field.name;
    }
    if (field.dbType != nullptr && item->db_type.IsEmpty())
        item->db_type = field.dbType;
    const int right = dialog.ApplyColumnDef(item, table, field.kind, x, y, captionWidth, valueWidth, height,
                                            colon == CaptionColon::Added);
    if (next != nullptr)
        *next = right;
    if (field.caption != nullptr)
        item->displayname = field.caption;
    if (field.length > 0)
        item->length = field.length;
    item->fmt |= field.fmt;
    if (field.defaultValue != nullptr)
        item->default_value = field.defaultValue;
    if (made && !form.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

int PlaceFormFieldsAlong(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                         std::span<const FormField> fields, int x, int y, CaptionColon colon)
{
    for (const FormField& field : fields)
        (void)PlaceFormFieldAt(dialog, form, table, field, x, y,
                               field.captionWidth > 0 ? field.captionWidth : grid.captionWidth,
                               field.valueWidth > 0 ? field.valueWidth : grid.ValueWidth(field.span),
                               grid.FieldHeight(), colon, &x);
    return x;
}
