/*
 * Places form fields on a grid, creating the ones the form lacks. One helper finds or makes the
 * item, has the dialog apply the table's column definition and geometry, lays the field's own
 * settings over that, and hands a new item to the form last. One entry point advances the column
 * by each field's span; the other takes the cell from the field itself.
 */
#include "Tavo/tms/AdmittedFormFields.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

void PlaceAdmittedField(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                        const FormField& field, int row, int column)
{
    CControlItem* item = form.FindItemSz(field.name);
    const bool made = item == nullptr;
    if (made) {
        item = new CControlItem;
        item->name = field.name;
    }
    // An item that already has a value type keeps it.
    if (field.dbType != nullptr && item->db_type.IsEmpty())
        item->db_type = field.dbType;
    const int captionWidth = field.captionWidth > 0 ? field.captionWidth : grid.captionWidth;
    const int valueWidth = field.valueWidth > 0 ? field.valueWidth : grid.ValueWidth(field.span);
    (void)dialog.ApplyColumnDef(item, table, field.kind, grid.CellLeft(column), grid.RowTop(row),
                                captionWidth, valueWidth, grid.FieldHeight(), true);
    // The field's own caption, length and default come after ApplyColumnDef, so they win over what
    // the table gave.
    if (field.caption != nullptr)
        item->displayname = field.caption;
    if (field.length > 0)
        item->length = field.length;
    item->fmt |= field.fmt;
    if (field.defaultValue != nullptr)
        item->default_value = field.defaultValue;
    // A refused new item still belongs to this function and is freed here; an item found in the
    // form is left alone.
    if (made && !form.AddChild(item))
        delete item;
}

} // namespace

int PlaceAdmittedFormFields(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                            const FormGrid& grid, std::span<const FormField> fields, int row, int column)
{
    for (const FormField& field : fields) {
        PlaceAdmittedField(dialog, form, table, grid, field, row, column);
        column += field.span;
    }
    return column;
}

void PlaceAdmittedFormCells(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                            const FormGrid& grid, std::span<const FormField> fields)
{
    for (const FormField& field : fields)
        PlaceAdmittedField(dialog, form, table, grid, field, field.at.row, field.at.column);
}
