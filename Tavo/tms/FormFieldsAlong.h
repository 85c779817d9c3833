#pragma once
// Form fields placed one after the other along a row, for a row whose fields differ in width: each
// takes its own caption and value widths (or its span of the grid's cells) and the next starts
// where it ends, each placed as PlaceFormField places it; a row may keep its captions as their
// columns write them, without the colon the form gives them.

#include "Tavo/framework/forms/FormFields.h"

#include <span>

class CControlItem;
class CMyDialog;
struct UITableDef;

enum class CaptionColon { Added, Left };

// The fields from x on the row at y; the x after them.
int PlaceFormFieldsAlong(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                         std::span<const FormField> fields, int x, int y,
                         CaptionColon colon = CaptionColon::Added);
