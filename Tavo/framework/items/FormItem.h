#pragma once
// The container item of an editor's form: named after the table whose record it holds.

class CControlItem;
class CString;

// A new form item for the table, of the kind ("table", "container"); the caller adds it to a
// dialog, which owns it from then on.
[[nodiscard]] CControlItem* NewFormItem(const CString& table, const char* kind);
