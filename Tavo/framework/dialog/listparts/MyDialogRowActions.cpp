// Actions of a page over the ticked rows of its main list by their state, and the other-fee and
// cash receipt dialogs of the current row.

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <vector>

namespace
{

struct StateRule {
    CString field;
    std::vector<std::string> states;
    CString extraName;
    CString extraValue;
    bool extraWhenNamed; // the extra field goes whenever it is named, also empty
    const CAPPParamItem* extras;
};

// Each acting row at most once, at its first allowed state; empty pieces of the state list
// allow nothing (a missing state field never qualifies a row by accident).
void PostByState(CMyDialog& dialog, const char* apiPath, const StateRule& rule)
{
    if (dialog.m_mainListName.IsEmpty() || apiPath == nullptr || *apiPath == '\0')
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    (void)ForEachActingRow(dialog, dialog.FindItem(dialog.m_mainListName), [&](const CRZTable& record, bool) {
        const CString id = record.GetValue("id");
        if (record.GetValue("is_invalid") == "1" || !IsPositiveIntString(id.str()))
            return;
        const std::string state = record.GetValue(rule.field).str();
        bool allowed = false;
        for (const std::string& piece : rule.states)
            allowed = allowed || (!piece.empty() && piece == state);
        if (!allowed)
            return;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", id.str());
        const CString department = record.GetValue("department_id");
        if (IsPositiveIntString(department.str()))
            item->AddChild("department_id", department.str());
        if (!rule.extraName.IsEmpty() && (rule.extraWhenNamed || !rule.extraValue.IsEmpty()))
            item->AddChild(rule.extraName.str(), rule.extraValue.str());
        if (rule.extras != nullptr) {
            for (const auto& field : rule.extras->children)
                item->AddChild(field->name, field->value);
        }
    });
    if (!items->children.empty())
        dialog.PostSave(apiPath, dialog.m_mainListName, &params, 0);
}

std::vector<std::string> SplitStates(const CString& states)
{
    std::vector<std::string> pieces;
    SplitString(states.str(), "|", pieces);
    return pieces;
}

} // namespace

void CMyDialog::PostRowsInStates(const char* apiPath, const CString& states, const CString& stateField,
                                 const CString& extraName, const CString& extraValue)
{
    const CString field = stateField.IsEmpty() ? m_stateField : stateField;
    PostByState(*this, apiPath, {field, SplitStates(states), extraName, extraValue, false, nullptr});
}

void CMyDialog::PostSelectedIds(const char* apiPath, const CString& extraName, const CString& extraValue,
                                const CString& stateField, const CString& states, const CAPPParamItem* extras)
{
    PostByState(*this, apiPath, {stateField, SplitStates(states), extraName, extraValue, true, extras});
}

void CMyDialog::OpenOtherFeeDialog(int mode)
{
    const CRZTable* row = m_mainListName.IsEmpty() ? nullptr : GetCurrentRecord(FindItem(m_mainListName));
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.mode = mode;
    args.newRecord = mode == 1;
    const CSize size = FitSizeToScreen(mode == 1 ? 560 : 500, mode == 1 ? 540 : 480);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CRZOtherFeeDlg", args);
}

void CMyDialog::OpenCashReceipt(int mode)
{
    // A list of the dialog's own documents names the document by its current row; an editor's
    // list (the waybill's goods) does not, and the editor's own record does.
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    const bool listsDocuments = list != nullptr && list->table_name == m_tableName;
    const CRZTable* row = listsDocuments ? GetCurrentRecord(list) : nullptr;
    const CString id = row != nullptr ? row->GetValue("id") : m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.mode = mode;
    args.newRecord = mode == 1;
    const CSize size = FitSizeToScreen(800, 640);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField(mode == 1 ? "order_id" : "id", id);
    (void)OpenDialogModal("CRZCashDlg", args);
}

void CMyDialog::OpenCashReceiptList()
{
    const CRZTable* row = m_mainListName.IsEmpty() ? nullptr : GetCurrentRecord(FindItem(m_mainListName));
    if (row == nullptr)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1000, 640);
    args.SetField("order_id", row->GetValue("id"));
    (void)OpenDialogModal("CRZCashListDlg", args);
}
