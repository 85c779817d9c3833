#pragma once
// How the administration's record editors begin and finish their form: the form of the
// editor's table keyed by the record's id, the grid of its one column of fields, and at the end
// its items styled and the button row of a new record or of a stored one.

#include "Tavo/framework/forms/FormFields.h"

class CControlItem;
class CMyDialog;
class CRZTable;

// The measures of an editor's one column of fields.
struct EditorColumn {
    // The dialog's width where its opener asked for none.
    int defaultWidth;
    int captionWidth;
    // What the dialog's width less both side margins keeps free beside the values.
    int valueInset;
    int rowHeight;
    int fieldHeight;
};

// The record's id as the form's hidden key field.
void AddRecordIdKey(CControlItem& form, const CRZTable& record);
// The form of the table, of the item kind given, joined to the editor first (so that its fields
// get their control ids as they join it) and keyed by the editor's record.
CControlItem* AddRecordEditorForm(CMyDialog& editor, const char* table, const char* kind);
// 保存 and 退出 for a new record; 修改 and 退出 for a stored one, which opens locked.
void FinishRecordEditorForm(CMyDialog& editor, CControlItem* form);
// The column's grid from the editor's left and top margins, the values as wide as its width leaves.
[[nodiscard]] FormGrid EditorColumnGrid(const CMyDialog& editor, const EditorColumn& column);
