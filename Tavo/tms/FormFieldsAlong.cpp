/*
 * Lays fields along one row by carrying x from each field's end to the next one's start.
 */
#include "Tavo/tms/FormFieldsAlong.h"

int PlaceFormFieldsAlong(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                         std::span<const FormField> fields, int x, int y, CaptionColon colon)
{
    for (const FormField& field : fields) {
        // A width or height of zero or less in the field falls back to the grid's measure.
        const FieldPlace place{
            .x = x,
            .y = y,
            .captionWidth = field.captionWidth > 0 ? field.captionWidth : grid.captionWidth,
            .valueWidth = field.valueWidth > 0 ? field.valueWidth : grid.ValueWidth(field.span),
            .height = field.height > 0 ? field.height : grid.FieldHeight(),
            .colon = colon == CaptionColon::Added};
        (void)PlaceFormField(dialog, form, table, field, place);
        // From x 10, a caption of 80 and a value of 120 put the next field at 210.
        x = place.x + place.captionWidth + place.valueWidth;
    }
    return x;
}
