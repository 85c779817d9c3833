#include "Tavo/framework/forms/FormFields.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/UITableDef.h"

namespace
{

// The item's state bit of an enabled control.
constexpr UINT kItemEnabled = 0x4;

// Where a field of the grid stands from (x, y): its own widths and height, else the grid's.
FieldPlace GridPlace(const FormGrid& grid, const FormField& field, int x, int y, CaptionColon colon)
{
    const bool noCaption = (field.marks & kFieldNoCaption) != 0;
    const int captionWidth = noCaption ? 0 : field.captionWidth > 0 ? field.captionWidth : grid.captionWidth;
    int valueWidth = field.valueWidth > 0 ? field.valueWidth : grid.ValueWidth(field.span);
    if (field.valueWidth <= 0 && noCaption)
        valueWidth = field.span * grid.CellWidth();
    if ((field.marks & kFieldNoValue) != 0)
        valueWidth = 0;
    return {.x = x,
            .y = y,
            .captionWidth = captionWidth,
            .valueWidth = valueWidth,
            .height = field.height > 0 ? field.height : grid.FieldHeight(),
            .colon = colon == CaptionColon::Added && (field.marks & kFieldNoColon) == 0};
}

void PlaceField(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                const FormField& field, int row, int column)
{
    (void)PlaceFormField(
        dialog, form, table, field,
        GridPlace(grid, field, grid.CellLeft(column), grid.RowTop(row), CaptionColon::Added));
}

struct RoleColours {
    FieldColour role;
    COLORREF colour;
    bool caption; // the caption takes the colour
    bool value;   // the value takes it
};

constexpr RoleColours kRoleColours[] = {
    {FieldColour::Required, kPaletteRequiredCaption, true, true},
    {FieldColour::RequiredValue, kPaletteRequiredCaption, false, true},
    {FieldColour::RequiredCaption, kPaletteRequiredCaption, true, false},
    {FieldColour::MarkedCaption, kPaletteMarkedCaption, true, false},
    {FieldColour::TotalCaption, kPaletteWmsTotalText, true, false},
    {FieldColour::FlowCaption, kPaletteFlowCaption, true, false},
};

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
    // The column is looked up by the item's name: a field defined by another's column wears that
    // name while it is defined.
    if (field.column != nullptr)
        item->name = field.column;
    (void)dialog.ApplyColumnDef(item, table, field.kind, place.x, place.y, place.captionWidth,
                                place.valueWidth, place.height, place.colon);
    item->name = field.name;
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
        if (item == nullptr)
            continue;
        for (const RoleColours& role : kRoleColours) {
            if (role.role != field.colour)
                continue;
            if (role.caption)
                item->text_color = role.colour;
            if (role.value)
                item->value_color = role.colour;
        }
    }
}

void LockVerifiedFields(CControlItem& form, std::span<const FormField> fields)
{
    for (const FormField& field : fields)
        if ((field.marks & kFieldLockedWhenVerified) != 0)
            if (CControlItem* item = form.FindItemSz(field.name))
                item->state &= ~kItemEnabled;
}

int PlaceFormFieldsAlong(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                         std::span<const FormField> fields, int x, int y, CaptionColon colon)
{
    for (const FormField& field : fields) {
        const FieldPlace place = GridPlace(grid, field, x, y, colon);
        (void)PlaceFormField(dialog, form, table, field, place);
        x = place.x + place.captionWidth + place.valueWidth;
    }
    return x;
}

void ColourMarkedValues(CControlItem& form, std::span<const char* const> names)
{
    for (const char* name : names)
        if (CControlItem* item = form.FindItemSz(name))
            item->value_color = kPaletteMarkedCaption;
}

void BareCaptions(CControlItem& form, const UITableDef* table, std::span<const char* const> names)
{
    for (const char* name : names) {
        CControlItem* item = form.FindItemSz(name);
        const CControlItem* column = table != nullptr ? table->FindColumn(name) : nullptr;
        if (item == nullptr || column == nullptr)
            continue;
        item->displayname = column->displayname;
        item->fmt = (item->fmt & ~kFmtCaptionColon) | (column->fmt & kFmtCaptionColon);
    }
}

CControlItem* FormCursor::Place(const FormField& field, int fieldCaptionWidth, int fieldValueWidth)
{
    CControlItem* item = PlaceFormField(*dialog, *form, layout, field,
                                        {.x = x,
                                         .y = y,
                                         .captionWidth = fieldCaptionWidth,
                                         .valueWidth = fieldValueWidth,
                                         .height = field.height > 0 ? field.height : rowHeight,
                                         .colon = colon,
                                         .captionAlign = captionAlign});
    x += fieldCaptionWidth + fieldValueWidth;
    return item;
}

CControlItem* FormCursor::Place(const FormField& field)
{
    const int fieldCaptionWidth = field.captionWidth > 0 ? field.captionWidth : captionWidth;
    const int fieldValueWidth =
        field.valueWidth > 0 ? field.valueWidth : field.span * (captionWidth + valueWidth) - captionWidth;
    return Place(field, fieldCaptionWidth, fieldValueWidth);
}

void FormCursor::PlaceAll(std::span<const FormField> fields)
{
    for (const FormField& field : fields)
        (void)Place(field);
}

CControlItem* FormCursor::Field(const char* name, const char* caption, const char* kind,
                                int fieldCaptionWidth, int fieldValueWidth, UINT flags)
{
    return Place({.name = name, .kind = kind, .caption = caption, .fmt = flags}, fieldCaptionWidth,
                 fieldValueWidth);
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
