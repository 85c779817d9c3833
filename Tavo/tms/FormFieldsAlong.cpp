#include "Tavo/tms/FormFieldsAlong.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

int PlaceFormFieldsAlong(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                         std::span<const FormField> fields, int x, int y, CaptionColon colon)
{
    for (const FormField& field : fields) {
        CControlItem* item = form.FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        if (field.dbType != nullptr && item->db_type.IsEmpty())
            item->db_type = field.dbType;
        const int captionWidth = field.captionWidth > 0 ? field.captionWidth : grid.captionWidth;
        const int valueWidth = field.valueWidth > 0 ? field.valueWidth : grid.ValueWidth(field.span);
        x = dialog.ApplyColumnDef(item, table, field.kind, x, y, captionWidth, valueWidth, grid.FieldHeight(),
                                  colon == CaptionColon::Added);
        if (field.caption != nullptr)
            item->displayname = field.caption;
        if (field.length > 0)
            item->length = field.length;
        item->fmt |= field.fmt;
        if (field.defaultValue != nullptr)
            item->default_value = field.defaultValue;
        if (made && !form.AddChild(item))
            delete item;
    }
    return x;
}
