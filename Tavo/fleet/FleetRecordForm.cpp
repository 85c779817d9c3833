#include "Tavo/fleet/FleetRecordForm.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

CControlItem* NewFleetRecordForm(const CString& table, const char* alias, const CString& id,
                                 const CString& departmentId)
{
    auto* form = new CControlItem;
    form->name = table;
    form->table_name = table;
    form->alias = alias;
    form->type = "table";
    form->db_type = "table";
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
    INT64 value = 0;
    if (!rule(editor.GetItemValue(form, "quantity").str(), editor.GetItemValue(form, "price").str(),
              editor.GetFeeDecimals(), value)) {
        editor.ShowWarning(kAmountOverflowMessage);
        return;
    }
    amount->SetValue(editor.FormatFixed(value));
    amount->SetModified(TRUE);
}
