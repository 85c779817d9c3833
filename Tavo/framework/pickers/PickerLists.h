#pragma once
// The list items of the pickers: every picker's list holds records, takes its caption on the
// left and draws its grid lines in the dialog's colour.

#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

class CControlItem;
class CMyDialog;

// A new list item (the caller adds it): name, caption, column layout, lookup table and the
// picker's format flags.
[[nodiscard]] CControlItem* MakePickerList(const char* name, const char* caption, const char* uiTable,
                                           const char* tableName, UINT fmt, COLORREF gridColor);
// Adds the list to the dialog, makes its grid, aligns its columns and gives it its record
// container.
void AddPickerList(CMyDialog& dialog, CControlItem* list);
// The goods pickers' columns from the list's own layout: the code, the name twice as wide and the
// 规格 (the goods' size), sharing the width between them; nothing without the layout.
void AddGoodsPickerColumns(CMyDialog& dialog, CControlItem* list, int width);
// Takes the column item of that name out of the list and deletes it, together with the grid
// column that shows it, so that no grid column is left pointing at it; nothing when the list
// has no such column.
void DeleteListColumn(CControlItem& list, const char* columnName);
// The size of one picture of the two-list pickers' move buttons (add, add all, remove, remove
// all); 0 by 0 when the pictures are missing.
[[nodiscard]] SIZE MoveButtonPictureSize();
// Makes the button show the arrow pictures of its move command (normal, pressed, focused,
// disabled, hover), so that a user sees which way and how many rows it moves; nothing for
// another command.
void ShowMoveButtonPictures(CControlItem& button, int command);
