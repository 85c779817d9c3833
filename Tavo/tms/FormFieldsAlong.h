#pragma once
// Form fields placed one after the other along a row, for a row whose fields differ in width: each
// takes its own caption and value widths (or its span of the grid's cells) and the next starts
// where it ends. Each field the form lacks is made, defined by the UI table and placed before it
// joins, as PlaceAdmittedFormFields does; a row may keep its captions as their columns write them,
// without the colon the form gives them.

#include "Tavo/framework/forms/FormFields.h"

#include <span>

class CControlItem;
class CMyDialog;
struct UITableDef;

enum class CaptionColon { Added, Left };

// One field at (x, y), its caption and value as wide and as high as given; null when the form
// refuses it. next, when given, takes the x after it.
CControlItem* PlaceFormFieldAt(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                               const FormField& field, int x, int y, int captionWidth, int valueWidth,
                               int height, CaptionColon colon = CaptionColon::Added, int* next = nullptr);
// The fields from x on the row at y; the x after them.
int PlaceFormFieldsAlong(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                         std::span<const FormField> fields, int x, int y,
                         CaptionColon colon = CaptionColon::Added);
