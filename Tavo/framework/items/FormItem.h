#pragma once
// The container item of an editor's form: named after the table whose record it holds.

class CControlItem;
class CString;

// A new form item for the table, of the kind ("table", "container"); the caller adds it to a
// dialog, which owns it from then on.
[[nodiscard]] CControlItem* NewFormItem(const CString& table, const char* kind);

// The fonts of a document's form: captions in 微软雅黑 9 regular over values in 微软雅黑 11 bold.
void UseDocumentFormFonts(CControlItem& form);

// Whether a hidden field's value is also its default, which the form takes back when it is
// reset for a new record (新增).
enum class HiddenOnReset { Cleared, KeepsValue };

// A hidden field of the form ("id" kind) holding a value the user does not type: the record's
// id, the order or department it belongs to. Null where the form refuses it (a name it holds).
CControlItem* AddHiddenField(CControlItem& form, const char* name, const CString& value,
                             HiddenOnReset onReset, const char* dbType = "id");
