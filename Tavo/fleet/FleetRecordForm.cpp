/*
 * Holds the steps fleet record editors share: setting up the dialog, creating the form, styling
 * it, adding it with its buttons, and opening a stored record locked. An editor makes the form
 * with NewFleetRecordForm, adds its own fields and then hands it to FinishFleetRecordForm.
 * ShowFormAmount works later, on the form inside the editor.
 */
#include "Tavo/fleet/FleetRecordForm.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

void SetUpFleetRecordEditor(CMyDialog& editor, const char* caption, const CString& table,
                            const char* queryPath, const char* insertPath, const char* updatePath)
{
    SetUpRecordEditor(editor, caption, table, queryPath, insertPath, updatePath);
    // Set after the shared set-up, so that this margin is the one that stands.
    editor.m_buttonMargin[3] = 50;
}

CControlItem* NewFleetRecordForm(const CString& table, const char* alias, const CString& id,
                                 const CString& departmentId)
{
    CControlItem* form = NewFormItem(table, "table");
    form->alias = alias;
    (void)form->AddHiddenId("id", id);
    (void)form->AddHiddenId("department_id", departmentId);
    return form;
}

void UseFleetFormFaces(CControlItem& item)
{
    item.name_font_name = item.value_font_name = "微软雅黑";
    item.name_font_size = 10;
    item.name_font_weight = 400;
    item.value_font_size = 11;
    item.value_font_weight = 800;
}

void FinishFleetRecordForm(CMyDialog& editor, CControlItem* form, bool newForm)
{
    // A form that already belongs to the editor is only styled again, not added a second time.
    if (newForm)
        editor.AddItem(form);
    editor.StyleFormItems(form);
    if (editor.m_editNew)
        editor.AddSaveExitButtons(true);
    else
        editor.AddEditExitButtons(true, false);
}

void OpenStoredRecordLocked(CMyDialog& editor, const CString& form)
{
    if (CControlItem* item = editor.FindItem(form))
        item_windows::Enable(*item, FALSE);
    editor.ReloadRecord(CString());
}

void ShowFormAmount(CMyDialog& editor, const CString& form, FleetAmountRule rule)
{
    CControlItem* amount = editor.FindItemIn(form, "amount");
    if (amount == nullptr)
        return;
    // The rule reports its result through value, which is used only when the rule returns true;
    // otherwise the return below leaves the field and its changed mark alone.
    INT64 value = 0;
    if (!rule(editor.GetItemValue(form, "quantity").str(), editor.GetItemValue(form, "price").str(),
              editor.GetFeeDecimals(), value)) {
        editor.ShowWarning(kAmountOverflowMessage);
        return;
    }
    amount->SetValue(editor.FormatFixed(value));
    amount->SetModified(TRUE);
}
