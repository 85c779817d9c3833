/*
 * Frames an editor's form: AddRecordEditorForm begins it, the editor lays out its fields on the
 * EditorColumnGrid measures, and FinishRecordEditorForm ends it with styling and buttons.
 */
#include "Tavo/admin/RecordEditorForm.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

void AddRecordIdKey(CControlItem& form, const CRZTable& record)
{
    // AddItem may return null; the form then gets no key value.
    if (CControlItem* key = form.AddItem("id", "", "", "id", "id", 0))
        key->value = record.GetValue("id");
}

CControlItem* AddRecordEditorForm(CMyDialog& editor, const char* table, const char* kind)
{
    CControlItem* form = NewFormItem(table, kind);
    editor.AddItem(form);
    AddRecordIdKey(*form, editor.m_record);
    return form;
}

void FinishRecordEditorForm(CMyDialog& editor, CControlItem* form)
{
    editor.StyleFormItems(form);
    if (editor.m_editNew != 0)
        editor.AddSaveExitButtons(true);
    else
        editor.AddEditExitButtons(true, false);
}

FormGrid EditorColumnGrid(const CMyDialog& editor, const EditorColumn& column)
{
    // One margin serves both sides. captionWidth is not subtracted, so valueInset must cover it:
    // width 500, margin 10 and inset 100 give values 500 - 20 - 100 = 380 wide.
    const int margin = editor.m_buttonMargin[0];
    return {.left = margin,
            .top = editor.m_buttonMargin[1],
            .captionWidth = column.captionWidth,
            .valueWidth = RequestedWidthOr(editor, column.defaultWidth) - 2 * margin - column.valueInset,
            .rowHeight = column.rowHeight,
            .fieldHeight = column.fieldHeight};
}
