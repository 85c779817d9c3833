#pragma once
// The dialog framework's names for the colour fields of a control item. The item keeps them
// under its own member names; this is the one place that ties the two together.

#include "Tavo/schema/registry/ControlItem.h"

// Outer background: a button fills its whole rectangle with it before its face.
inline ItemColor& ItemOuterColor(CControlItem& item)
{
    return item.line_color;
}
inline ItemColor& ItemFaceColor(CControlItem& item)
{
    return item.bk_color;
}
inline ItemColor& ItemTextColor(CControlItem& item)
{
    return item.text_color;
}
// Fill of the item's rectangle when a form is drawn on a canvas; 0 = none.
inline ItemColor& ItemFillColor(CControlItem& item)
{
    return item.name_bk_color;
}
inline ItemColor& ItemCheckTextColor(CControlItem& item)
{
    return item.value_color;
}
// Header colour of a list; the colour given to a group item.
inline ItemColor& ItemHeaderColor(CControlItem& item)
{
    return item.grid_color;
}
inline ItemColor& ItemDisabledFaceColor(CControlItem& item)
{
    return item.alt_bk_color;
}
inline ItemColor& ItemDisabledTextColor(CControlItem& item)
{
    return item.alt_text_color;
}
inline ItemColor& ItemSelectColor(CControlItem& item)
{
    return item.focus_alt_bk_color;
}
inline ItemColor& ItemHoverFaceColor(CControlItem& item)
{
    return item.focus_bk_color;
}
inline ItemColor& ItemHoverTextColor(CControlItem& item)
{
    return item.focus_text_color;
}
inline ItemColor& ItemDownFaceColor(CControlItem& item)
{
    return item.pressed_bk_color;
}
inline ItemColor& ItemDownTextColor(CControlItem& item)
{
    return item.pressed_text_color;
}
