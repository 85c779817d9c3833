/*
 * Adjusts items already placed on a form, looking each up by name and passing over those the form
 * lacks. These functions create nothing, so they have to run after the fields are placed.
 */
#include "Tavo/tms/FormFieldMarks.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/UITableDef.h"

void ColourRequiredValues(CControlItem& form, std::span<const FormField> fields)
{
    for (const FormField& field : fields)
        if (field.colour == FieldColour::Required)
            if (CControlItem* item = form.FindItemSz(field.name))
                item->value_color = kPaletteRequiredCaption;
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
        // Without a table or a matching column there is nothing to copy, and the caption stays.
        if (item == nullptr || column == nullptr)
            continue;
        item->displayname = column->displayname;
        // Only the colon bit is taken from the column; all other format bits of the item survive.
        item->fmt = (item->fmt & ~kFmtCaptionColon) | (column->fmt & kFmtCaptionColon);
    }
}
