#pragma once
// The three-cell forms of the department and employee editors: each row holds up to three
// cells of an 80 px caption and a control, each field taking its value kind, caption, lookup
// and length from the UI-table column of its name.

#include "platform/base/WinTypes.h"

#include <cstddef>

class CControlItem;
class CMyDialog;
class UITableDef;

struct InfoFormCell {
    const char* name;
    // "edit", "combo", "date" or "checkbox".
    const char* kind = "edit";
    // Cells the control spans.
    int span = 1;
    bool required = false;
    // Pick-only list or read-only edit.
    bool readOnly = false;
    // The value a new, empty form shows (UTF-8).
    const char* defaultValue = nullptr;
    // A list keeps its entry's code, else its shown text.
    bool storesCode = true;
};

struct InfoFormRow {
    InfoFormCell cells[3];
};

struct InfoFormGrid {
    int left;
    int top;
    int width; // of the dialog
    int rowHeight = 32;
    int captionWidth = 80;
};

// Finds or makes every field of the rows in the form and places it.
void PlaceInfoFormRows(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                       const InfoFormGrid& grid, const InfoFormRow* rows, std::size_t count);
