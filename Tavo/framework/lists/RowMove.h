#pragma once
// The pickers of two lists side by side (the columns shown and left out, the options chosen and
// offered) move a row from one list to the other with its record.

class CMyDialog;

// Moves the selected row of the dialog's list `from` to its list `to`, before that list's
// selected row or at its end; the record leaves the first list's records, unfreed, for the
// second's. False, and nothing moved, without either list's grid or records or a selected row.
[[nodiscard]] bool MoveSelectedRow(CMyDialog& dialog, const char* from, const char* to);
