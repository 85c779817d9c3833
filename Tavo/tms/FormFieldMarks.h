#pragma once
// What the tms forms show of a field beyond where it stands: a field a save needs, or one the
// record's kind calls for, by the colour of its value alone (the caption keeps the form's); a
// caption as its column writes it, without the colon the form gave it.

#include "Tavo/framework/forms/FormFields.h"

#include <span>

class CControlItem;
struct UITableDef;

// Each Required field's value in the colour of a field a save refuses without.
void ColourRequiredValues(CControlItem& form, std::span<const FormField> fields);
// The named fields' values in the colour of a field the item's type or route calls for.
void ColourMarkedValues(CControlItem& form, std::span<const char* const> names);
// The named fields' captions as their columns write them, without the colon the form gave them.
void BareCaptions(CControlItem& form, const UITableDef* table, std::span<const char* const> names);
