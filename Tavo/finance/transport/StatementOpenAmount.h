#pragma once
// The amount a statement still has open to write off, beside its other amounts: shown, never
// typed in, in a red that marks nothing as required.

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

inline CControlItem* NewOpenAmountField(const char* name, const char* caption, int x, int y, int captionWidth,
                                        int valueWidth, int height)
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = "edit";
    item->db_type = "float";
    item->fmt |= kFmtReadOnly;
    item->name_rc.SetRect(x, y, x + captionWidth, y + height);
    item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + height);
    item->value_color = kPaletteMarkedCaption;
    item->name_font_size = 11;
    item->value_font_size = 12;
    return item;
}
