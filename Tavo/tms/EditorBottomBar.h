#pragma once
// The grey band under an editor's form that its record buttons stand on.

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"

// The form's band (added once) across the page of that width, around the buttons' row at y.
inline void PlaceEditorBottomBar(CControlItem& form, int width, int y)
{
    CControlItem* bar = form.FindItemSz("bottom_bar");
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = "bottom_bar";
        bar->type = "bar";
        bar->bk_color = kPaletteGrey219Back;
        form.AddChild(bar);
    }
    bar->name_rc.SetRect(2, y - 8, width - 2, y + 38);
    bar->value_rc = bar->name_rc;
}
