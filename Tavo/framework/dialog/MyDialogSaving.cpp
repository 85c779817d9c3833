// Saving a record form: required fields, the save request, the save reply, and the cancel, close
// and modify commands of a form.

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/saving/StoredTimeOfDay.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/SentComboValue.h"
#include "platform/base/CodePage.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

constexpr int kGatewayTimeout = 504;

// Required is the item's own mark; the red caption is how builders without XML set it.
bool IsRequired(const CControlItem& item)
{
    return item.value_color == kPaletteRequiredCaption || (item.valuealign & kAlignRequired) != 0;
}

CString GbkFromUtf8(const std::string& text)
{
    return CString(platform::Utf8ToGbkString(text).c_str());
}

// "【caption】输入有误，请输入正确后再保存！" without the colons that captions end with.
CString WrongInputText(const CControlItem& item)
{
    CString text;
    text.Format("【%s】输入有误，请输入正确后再保存！", item.displayname.GetString());
    text.Remove(':');
    return text;
}

void NumberLines(CAPPParamItem* lines, bool allOne)
{
    int seq = 0;
    for (const auto& line : lines->children)
        line->SetChildValue("iseq", allOne ? "1" : std::to_string(++seq));
}

} // namespace

int CMyDialog::CheckRequiredFields()
{
    CControlItem* form = FindItem(m_tableName);
    if (!form)
        return TRUE;
    for (const CControlItem* child : form->GetChildren()) {
        // A combo is checked by what the save sends of it, which is what it shows.
        const CString entered =
            child->type == ControlKind::Combo ? SentComboValue(*child) : child->GetValue();
        if (IsRequired(*child) && entered.IsEmpty()) {
            const CString text = "【" + child->displayname + "】的内容不能为空，请输入正确内容后再保存!";
            ShowWarning(text);
            return FALSE;
        }
    }
    return TRUE;
}

CAPPParamItem* CMyDialog::TakeRecordNode(const CControlItem& form, CAPPParamItem* collected)
{
    CAPPParamItem* record = collected->FindChild(m_tableName.str());
    if (!record) {
        ShowWarning("单据设计错误,没有找到表信息");
        return nullptr;
    }
    AddAddressPinyin(record);
    KeepStoredTimesOfDay(form, m_record, *record);
    record->name = "item";
    return record;
}

void CMyDialog::SaveForm(int /*code*/, int /*id*/)
{
    if (m_tableName.IsEmpty() || m_formSaveInFlight)
        return;
    CControlItem* form = FindItem(m_tableName);
    if (!form || !CheckRequiredFields())
        return;
    // The keystroke filter lets "1-2" or "--1" through; such a value is never sent.
    if (const CControlItem* wrong = form->FindInvalidNumber()) {
        ShowWarning(WrongInputText(*wrong));
        return;
    }
    EnableItemById(kCmdSave, FALSE);
    EnableItemById(kCmdSaveAndPrint, FALSE);

    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    form->CollectParams(items, TRUE);
    CAPPParamItem* record = TakeRecordNode(*form, items);
    if (!record)
        return;
    const std::string recordId = record->GetChildValue("id");
    if (!m_mainListName.IsEmpty()) {
        if (CAPPParamItem* lines = record->FindChild(m_mainListName.str()))
            NumberLines(lines, false);
    }
    OnSaveItems(&request);
    // An editor's own steps may leave nothing to send; the buttons come back.
    if (items->children.empty()) {
        UpdateButtons();
        return;
    }

    const bool insert = !IsSavedRecordId(recordId);
    const CString path = insert ? m_apiPaths[kPathInsert] : m_apiPaths[kPathUpdate];
    if (!KeepsRecordsLocally()) {
        // Set before posting, so that an answer given at once is not followed by a stale mark;
        // an editor's own guard that keeps the request back (a positive result) sends nothing.
        m_formSaveInFlight = true;
        CloseFormWhileSaving(*form);
        if (PostSave(path, m_tableName, &request, 0) != 0) {
            // Nothing went: the form and its buttons are as before the save.
            m_formSaveInFlight = false;
            ReopenFormAfterSave();
            UpdateButtons();
        }
    } else
        SaveOffline(&request, insert, path);
}

void CMyDialog::SaveOffline(CAPPParamItem* /*request*/, bool /*insert*/, const char* /*api*/)
{
    // Only the waybill editor keeps a record in the local store; anything else typed offline
    // would be lost without a word, so the user is told while it is still on the form.
    TellOfflineRefusal("保存");
    UpdateButtons();
}

void CMyDialog::TellOfflineRefusal(const char* action)
{
    CString text;
    text.Format("离线登录时不能%s，请在联网登录后再%s!", action, action);
    (void)ShowWarning(text);
}

void CMyDialog::OnSaveAnswered(const CAPPParamItem& reply)
{
    if (GetParamValue(&reply, "tag") != m_tableName.str())
        return;
    m_formSaveInFlight = false;
    // Opened before the answer is handled: a refusal is told with the form open, so that what
    // was typed can be mended at once, and a saved form is closed or kept open by the handling
    // of its answer, as it was before the save went out.
    ReopenFormAfterSave();
}

void CMyDialog::CloseFormWhileSaving(CControlItem& form)
{
    m_fieldsClosedForSave.clear();
    std::vector<CControlItem*> pending{&form};
    while (!pending.empty()) {
        CControlItem* item = pending.back();
        pending.pop_back();
        if (item_windows::TakesInput(*item)) {
            m_fieldsClosedForSave.push_back(item);
            item_windows::EnableOwn(*item, FALSE);
        }
        for (CControlItem* child : item->GetChildren())
            pending.push_back(child);
    }
}

void CMyDialog::ReopenFormAfterSave()
{
    for (CControlItem* field : m_fieldsClosedForSave)
        item_windows::EnableOwn(*field, TRUE);
    m_fieldsClosedForSave.clear();
}

void CMyDialog::OnSaveReply(CAPPParamItem* reply)
{
    const int flags = std::atoi(GetParamValue(reply, "mflag").c_str());
    const int code = std::atoi(GetParamValue(reply, "code").c_str());
    if (!ReplySucceeded(reply)) {
        const CString message = GbkFromUtf8(GetParamValue(reply, "msg"));
        // Even a gateway time-out keeps the dialog and what was typed: the save may be tried again.
        ShowWarning(message.IsEmpty() ? "保存失败!" + GetErrorText(code) : "【" + message + "】");
    } else {
        OnSaveItemsReply(reply);
        if ((flags & kFlagQuiet) == 0 && m_hWnd)
            ShowBusyText("保存信息成功!", 0);
    }
    OnSaveFinished(code, GetParamValue(reply, "tag").c_str(), GetParamValue(reply, "api").c_str());
    UpdateButtons();
}

CControlItem* CMyDialog::FindReplyTarget(const std::string& tag) const
{
    for (CControlItem* item : m_items) {
        if (item->name.str() == tag)
            return item;
        if (item->type == ControlKind::List && !item->alias.IsEmpty() && item->alias.str() == tag)
            return item;
        if (item->type != ControlKind::List && item->type != ControlKind::Combo) {
            if (CControlItem* inner = item->FindItem(CString(tag.c_str())))
                return inner;
        }
    }
    if (!m_tableName.IsEmpty())
        return FindItemIn(m_tableName, tag.c_str());
    return nullptr;
}

bool CMyDialog::HasModifyButton() const
{
    for (const CControlItem* item : m_items) {
        if (item->id == kCmdModify || item->FindById(kCmdModify) != nullptr)
            return true;
    }
    return false;
}

void CMyDialog::OnSaveItemsReply(CAPPParamItem* reply)
{
    const std::string api = GetParamValue(reply, "api");
    const std::string tag = GetParamValue(reply, "tag");
    CAPPParamItem* items = reply->FindChild("items");
    if (tag.empty() || !items)
        return;
    for (const auto& row : items->children)
        FormatRecord(row.get());
    CControlItem* target = FindReplyTarget(tag);
    if (!target)
        return;
    if (target->name == m_tableName) {
        m_editNew = 0;
        m_editModify = 0;
        AfterRequest(m_tableName, api.c_str(), items);
        while (CAPPParamItem* child = items->PopFirstChild()) {
            const std::unique_ptr<CAPPParamItem> row(child);
            if (row->name == "item")
                ShowRowInForm(target, row.get());
        }
        if (HasModifyButton())
            EnableItemById(kCmdModify, TRUE);
        target->ClearModified();
        ResetItemStates();
        item_windows::Enable(*target, FALSE);
        EnableItemById(kCmdSave, FALSE);
        EnableItemById(kCmdSaveAndPrint, FALSE);
    } else if (target->name == m_mainListName || target->type == ControlKind::List) {
        if (!target->table_name.IsEmpty())
            AfterRequest(target->table_name, api.c_str(), items);
        ApplyRowsToList(target, items);
    }
}

void CMyDialog::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    if (!form || !row)
        return;
    if (form->name == m_tableName) {
        FormatRecord(row);
        if (!m_editNew) {
            m_record.ClearValues();
            item_windows::ClearAll(*form);
        } else {
            row->RemoveChildren("id");
        }
        m_record.LoadFromItem(row);
        const std::unique_ptr<CAPPParamItem> shown(m_record.ToItem(true));
        form->SetValuesFromParams(shown.get());
    } else {
        item_windows::ClearAll(*form);
        form->SetValuesFromParams(row);
    }
}

void CMyDialog::CancelForm(int /*code*/, int /*id*/)
{
    if (m_tableName.IsEmpty())
        return;
    CWnd* focus = GetFocus();
    const HWND focusWindow = focus ? focus->GetSafeHwnd() : nullptr;
    ++m_changeLock;
    if (CControlItem* form = FindItem(m_tableName)) {
        form->ResetValues();
        const std::unique_ptr<CAPPParamItem> shown(m_record.ToItem(true));
        form->SetValuesFromParams(shown.get());
        CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
        if (list && list->type == ControlKind::List) {
            if (auto* grid = dynamic_cast<CMyListCtrl*>(list->window))
                grid->DeleteAllItems();
            if (CRZTableContainer* container = FindTableContainer(list->name)) {
                for (CRZTable* record : container->Records())
                    record->RemoveValue("is_deleted");
                if (list->window && list->window->GetSafeHwnd())
                    FillListFromTable(list, container, true);
            }
        }
    }
    if (focusWindow && ::IsWindow(focusWindow))
        ::SetFocus(focusWindow);
    --m_changeLock;
    ResetItemStates();
    UpdateButtons();
}

void CMyDialog::CloseForm(int /*code*/, int /*id*/)
{
    EndWarningBox();
    // The close handler tells the owner page (WM_EDITOR_CLOSED) once; telling it here too would
    // report one close twice.
    PostMessage(WM_CLOSE);
}

void CMyDialog::OnModify(int /*code*/, int /*id*/)
{
    if (m_tableName.IsEmpty())
        return;
    CControlItem* form = FindItem(m_tableName);
    if (!form)
        return;
    item_windows::Enable(*form, TRUE);
    m_editModify = 1;
    // Modifying re-applies the settlement type, which locks or opens the payment fields again.
    if (CControlItem* settlement = FindItemIn(m_tableName, "settlement_type"))
        CalcShippingOrderPayment(settlement);
}
