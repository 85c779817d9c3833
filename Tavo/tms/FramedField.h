#pragma once
// The look of a typed field in the forms drawn as framed boxes on a plain page.

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

// The field framed with its caption right-aligned; the pickers (combo, date, date-time) keep their
// own background, every other field shows the page's.
inline void FrameField(CControlItem& field)
{
    field.namealign = kAlignRight;
    field.fmt |= kFmtFramed;
    if (field.type != ControlKind::Combo && field.type != ControlKind::Date &&
        field.type != ControlKind::DateTime)
        field.fmt |= kFmtTransparent;
}
