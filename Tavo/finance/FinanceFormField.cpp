/*
 * Makes one form field by applying the column definition first and then the row's own settings
 * over it, before the form takes the field.
 */
#include "Tavo/finance/FinanceFormField.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

CControlItem* AddFinanceFormField(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                                  const FormField& field, const FieldCell& cell, bool colon)
{
    auto* item = new CControlItem;
    item->name = field.name;
    (void)dialog.ApplyColumnDef(item, table, field.kind, cell.x, cell.y, cell.captionWidth, cell.valueWidth,
                                cell.height, colon);
    if (field.caption != nullptr)
        item->displayname = field.caption;
    item->namealign = kAlignRight;
    item->fmt |= field.fmt;
    // A length of zero or less keeps the limit that the column definition gave.
    if (field.length > 0)
        item->length = field.length;
    if (field.defaultValue != nullptr)
        item->default_value = field.defaultValue;
    if (field.colour == FieldColour::Required)
        item->value_color = kPaletteRequiredCaption;
    // A refused item still belongs to this function, so it is deleted here; after success the form
    // holds it.
    if (!form.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}
