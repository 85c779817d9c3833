#include "Tavo/framework/forms/FormFields.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

void PlaceField(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                const FormField& field, int row, int column)
{
    CControlItem* item = form.FindItemSz(field.name);
    if (item == nullptr)
        item = form.AddItem(field.name, "", "", "", field.kind, 0);
    if (item == nullptr)
        return;
    if (field.dbType != nullptr && item->db_type.IsEmpty())
        item->db_type = field.dbType;
    const int captionWidth = field.captionWidth > 0 ? field.captionWidth : grid.captionWidth;
    const int valueWidth = field.valueWidth > 0 ? field.valueWidth : grid.ValueWidth(field.span);
    (void)dialog.ApplyColumnDef(item, table, field.kind, grid.CellLeft(column), grid.RowTop(row), captionWidth,
                                valueWidth, grid.FieldHeight(), true);
    if (field.caption != nullptr)
        item->displayname = field.caption;
    if (field.length > 0)
        item->length = field.length;
    item->fmt |= field.fmt;
    if (field.defaultValue != nullptr)
        item->default_value = field.defaultValue;
}

} // namespace

int PlaceFormFields(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                    std::span<const FormField> fields, int row, int column)
{
    for (const FormField& field : fields) {
        PlaceField(dialog, form, table, grid, field, row, column);
        column += field.span;
    }
    return column;
}

int PlaceFormColumn(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                    std::span<const FormField> fields, int firstRow, int column)
{
    int row = firstRow;
    for (const FormField& field : fields)
        PlaceField(dialog, form, table, grid, field, row++, column);
    return row;
}

void PlaceFormCells(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                    std::span<const FormField> fields)
{
    for (const FormField& field : fields)
        PlaceField(dialog, form, table, grid, field, field.at.row, field.at.column);
}

void ColourFormFields(CControlItem& form, std::span<const FormField> fields)
{
    for (const FormField& field : fields) {
        CControlItem* item = form.FindItemSz(field.name);
        if (item == nullptr || field.colour != FieldColour::Required)
            continue;
        item->text_color = kPaletteRequiredCaption;
        item->value_color = kPaletteRequiredCaption;
    }
}

CControlItem* FormCursor::Field(const char* name, const char* caption, const char* kind,
                                int fieldCaptionWidth, int fieldValueWidth, UINT flags)
{
    CControlItem* item = form->FindItemSz(name);
    const bool made = item == nullptr;
    if (made) {
        item = new CControlItem;
        item->name = name;
    }
    x = dialog->ApplyColumnDef(item, layout, kind, x, y, fieldCaptionWidth, fieldValueWidth, rowHeight, true);
    if (caption != nullptr)
        item->displayname = caption;
    item->fmt |= flags;
    if (made && !form->AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

CControlItem* FieldOrAdded(CControlItem& form, const char* name, const char* dbType, const char* kind)
{
    if (CControlItem* found = form.FindItemSz(name))
        return found;
    auto* item = new CControlItem;
    item->name = name;
    item->db_type = dbType;
    if (kind != nullptr)
        item->type = kind;
    if (!form.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}
