#pragma once
// Deleting tariffs, warehouse rates and their bindings: only rows that were disabled first go,
// so a rate or binding in force is never deleted by a tick left on it.

class CMyDialog;

// The acting rows of the dialog's main list (ticked, else current) whose is_disabled is "1"
// and whose id is a saved one, posted to the delete path after one question; nothing when no
// row qualifies.
void DeleteDisabledRows(CMyDialog& dialog);
