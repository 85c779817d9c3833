#include "Tavo/framework/forms/FormFields.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

void PlaceField(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                const FormField& field, int row, int column)
{
    const int captionWidth = field.captionWidth > 0 ? field.captionWidth : grid.captionWidth;
    const int valueWidth = field.valueWidth > 0 ? field.valueWidth : grid.ValueWidth(field.span);
    (void)PlaceFormField(dialog, form, table, field,
                         {.x = grid.CellLeft(column),
                          .y = grid.RowTop(row),
                          .captionWidth = captionWidth,
                          .valueWidth = valueWidth,
                          .height = field.height > 0 ? field.height : grid.FieldHeight()});
}

} // namespace

CControlItem* PlaceFormField(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                             const FormField& field, const FieldPlace& place)
{
    CControlItem* item = form.FindItemSz(field.name);
    const bool made = item == nullptr;
    if (made) {
        item = new CControlItem;
        item->name = field.name;
    }
    if (field.dbType != nullptr && item->db_type.IsEmpty())
        item->db_type = field.dbType;
    (void)dialog.ApplyColumnDef(item, table, field.kind, place.x, place.y, place.captionWidth,
                                place.valueWidth, place.height, place.colon);
    if (field.caption != nullptr)
        item->displayname = field.caption;
    if (place.captionAlign != 0)
        item->namealign = place.captionAlign;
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
        if (item == nullptr || field.colour == FieldColour::Plain)
            continue;
        if (field.colour == FieldColour::Required)
            item->text_color = kPaletteRequiredCaption;
        item->value_color = kPaletteRequiredCaption;
    }
}

CControlItem* FormCursor::Field(const char* name, const char* caption, const char* kind,
                                int fieldCaptionWidth, int fieldValueWidth, UINT flags)
{
    CControlItem* item =
        PlaceFormField(*dialog, *form, layout, {.name = name, .kind = kind, .caption = caption, .fmt = flags},
                       {.x = x,
                        .y = y,
                        .captionWidth = fieldCaptionWidth,
                        .valueWidth = fieldValueWidth,
                        .height = rowHeight});
    x += fieldCaptionWidth + fieldValueWidth;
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
