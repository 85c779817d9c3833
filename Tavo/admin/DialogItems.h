#pragma once
// The items the administration's dialogs make for themselves rather than take from a form's
// layout: a list item of records from a table, in the columns of a registry layout, joined to its
// dialog; and an item of text.

#include "platform/base/WinTypes.h"

class CControlItem;
class CMyDialog;

// A new list item of the table's records (the caller places it); a null caption, table or
// layout leaves it without one.
[[nodiscard]] CControlItem* NewRecordList(const char* name, const char* caption, const char* table,
                                          const char* uiTable, UINT fmt);
// Adds the placed list to the dialog, makes its grid, gives it its record container and
// aligns its columns.
void AddRecordList(CMyDialog& dialog, CControlItem* list);
// A new item of text: its name, control kind ("edit", "combo", "text", "title_bar"...) and
// caption (the caller places and adds it).
[[nodiscard]] CControlItem* NewTextItem(const char* name, const char* kind, const char* caption);
