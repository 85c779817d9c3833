#pragma once
// A money editor's form field made from its row (a FormField): defined by the UI table's column of
// its name, its caption right-aligned beside its value, the row's caption, marks, text limit,
// default and colour over the column's. It joins the form once it is defined, so that a numeric
// column gets the numeric flag and text limit there, as every field of these editors always did.

#include "Tavo/framework/forms/FormFields.h"

// Where a field stands: its caption from (x, y) captionWidth wide, its value beside it
// valueWidth wide, both height high.
struct FieldCell {
    int x = 0;
    int y = 0;
    int captionWidth = 0;
    int valueWidth = 0;
    int height = 0;
};

// The field, added to the form; null when the form refuses it. A required field's value is drawn
// in the required colour, the one the save check looks for.
CControlItem* AddFinanceFormField(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                                  const FormField& field, const FieldCell& cell, bool colon = true);
