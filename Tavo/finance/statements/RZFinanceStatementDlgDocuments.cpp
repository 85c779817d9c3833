// What the customer statements share: their caption, their bottom buttons, documents added
// through the picker, the save request of the form and its lines, and the events of the
// statement and of its documents.

#include "Tavo/finance/statements/RZFinanceStatementDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/pickers/SelectOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

struct StatementBarButton {
    const char* name;
    const char* caption;
    int id;
    const char* right1; // suffixes of the rights, either of which gives the button
    const char* right2;
};

const StatementBarButton kStatementBarButtons[] = {
    {"add_button", "添加", kCmdAdd, "new", "update"},
    {"delete_button", "删除", kCmdDelete, "new", "update"},
    {"alter_button", "修改", kCmdModify, "update", nullptr},
    {"save_button", "保存", kCmdSave, "new", "update"},
    {"invalid_button", "作废", kCmdInvalidateForm, "invalid", nullptr},
};

bool HasStatementRight(const char* prefix, const char* suffix)
{
    return suffix != nullptr && HasPermission((std::string(prefix) + suffix).c_str());
}

} // namespace

void CRZFinanceStatementDlg::UpdateStatementCaption(const char* title)
{
    if (m_editNew) {
        m_captionText = CString("新建") + title;
    } else {
        m_captionText = title;
        const CString number = m_record.GetValue("number");
        if (!number.IsEmpty())
            m_captionText += CString("【") + platform::Utf8ToGbkString(number.str()).c_str() + "】";
    }
    // The title and the caption band painted with it.
    CRZBaseDlg::UpdateCaption();
}

void CRZFinanceStatementDlg::AddStatementButtonBar(const char* rightPrefix)
{
    const int left = m_buttonMargin[0];
    const int bandTop = m_requestedHeight - m_captionHeight - m_buttonMargin[3];
    const int y = bandTop + (m_buttonMargin[3] - 30) / 2;
    int x = left + 18;
    for (const StatementBarButton& button : kStatementBarButtons) {
        if (!HasStatementRight(rightPrefix, button.right1) && !HasStatementRight(rightPrefix, button.right2))
            continue;
        if (FindItemById(button.id) == nullptr)
            AddButtonItem("button", button.caption, button.id, x, y, 72, 30)->name = button.name;
        x += 90;
    }
    const int right = m_requestedWidth - m_buttonMargin[2];
    if (FindItemById(kCmdPrintList) == nullptr)
        AddButtonItem("button", "打印", kCmdPrintList, right - 180, y, 72, 30)->name = "print_button";
    if (FindItemById(kCmdExit) == nullptr)
        AddButtonItem("button", "退出", kCmdExit, right - 90, y, 72, 30)->name = "exit_button";
}

void CRZFinanceStatementDlg::AddPickedDocuments(int pickerMode, const char* documentField)
{
    // Lines still arriving would be saved without the rest.
    if (!AreLinesComplete() || AreLinesCapped())
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 800);
    args.mode = pickerMode;
    args.SetField("customer_name", GetItemValue(m_tableName, "customer_name"));
    if (FindItemIn(m_tableName, "statement_start_date") != nullptr &&
        FindItemIn(m_tableName, "statement_date") != nullptr) {
        args.SetField("statement_start_date", GetItemValue(m_tableName, "statement_start_date"));
        args.SetField("statement_date", GetItemValue(m_tableName, "statement_date"));
    }
    args.SetField("department_id", m_record.GetValue("department_id"));
    std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CRZTMSSelectOrderForAddDlg", args);
    auto* picker = dynamic_cast<CSelectOrderDlg*>(dialog.get());
    if (picker == nullptr)
        return;
    picker->SetExistingRows(FindTableContainer(m_itemTable), documentField, 0);
    const INT_PTR result = picker->DoModal();
    if (result == IDOK) {
        const std::vector<CRZTable*> chosen(picker->m_selectedRecords.Records().begin(),
                                            picker->m_selectedRecords.Records().end());
        CControlItem* list = FindItem(m_itemTable);
        CMyListCtrl* grid = ItemGrid();
        if (list != nullptr && grid != nullptr) {
            grid->BeginUpdate();
            m_lineBatch = true;
            for (CRZTable* record : chosen) {
                picker->m_selectedRecords.DetachTable(record);
                record->SetValue(documentField, record->GetValue("id"));
                record->RemoveValue("id");
                AddItemRow(list, record);
            }
            m_lineBatch = false;
            grid->EndUpdate();
            FormatRowsForNewTop();
            list->SetModified(TRUE);
        }
    }
    if (picker->GetSafeHwnd())
        picker->DestroyWindow();
    if (result != IDOK)
        return;
    if (m_editNew)
        ComputeTotals();
    else if (!GetItemValue(m_tableName, "id").IsEmpty())
        SaveForm(0, 0);
    UpdateButtons();
}

bool CRZFinanceStatementDlg::BuildLinesSaveRequest(CAPPParamItem& params, const char* documentField)
{
    const CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return false;
    CAPPParamItem* items = params.AddChild("items", "");
    form->CollectParams(items, TRUE);
    CAPPParamItem* record = items->FindChild(m_tableName.str());
    if (record == nullptr)
        return false;
    record->name = "item";
    record->RemoveChildren(m_itemTable.str().c_str());
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (lines != nullptr && !lines->Records().empty()) {
        CAPPParamItem* list = record->AddChild(m_itemTable.str(), "");
        int seq = 0;
        for (const CRZTable* line : lines->Records()) {
            CAPPParamItem* item = list->AddObject("item");
            item->AddChild("id", line->GetValue("id").str());
            item->AddChild(documentField, line->GetValue(documentField).str());
            item->AddChild("ssi_type", line->GetValue("ssi_type").str());
            item->AddChild("iseq", std::to_string(++seq));
        }
    }
    return true;
}

void CRZFinanceStatementDlg::SaveStatement(int id, const char* documentField)
{
    if (FindItem(m_tableName) == nullptr || !CheckRequiredFields())
        return;
    // A line list still arriving or cut at the cap would replace the statement's lines with part
    // of them.
    if (!AreLinesComplete() || AreLinesCapped())
        return;
    if (id != 0)
        EnableItemById(id, FALSE);
    EnableItemById(kCmdSaveAndPrint, FALSE);
    CAPPParamItem params;
    if (!BuildLinesSaveRequest(params, documentField))
        return;
    const CString formId = GetItemValue(m_tableName, "id");
    PostSave(IsPositiveIntString(formId.str()) ? m_apiPaths[kPathUpdate] : m_apiPaths[kPathInsert],
             m_tableName, &params, 0);
}

void CRZFinanceStatementDlg::RefreshOnEvent(const CString& eventName, CAPPParamItem* row,
                                            const char* statementEvent, const char* documentEvent,
                                            const char* documentField)
{
    if (row == nullptr || (FindItem(m_tableName) == nullptr && FindItem(m_itemTable) == nullptr))
        return;
    const std::string statementId = m_record.GetValue("id").str();
    const std::string eventId = GetParamValue(row, "id");
    if (!IsPositiveIntString(statementId) || !IsPositiveIntString(eventId))
        return;
    // Statements and documents number their ids apart: each event is matched against its own.
    if (eventName == statementEvent) {
        if (CompareDigitStrings(statementId, eventId) == 0)
            ReloadRecord("");
        return;
    }
    if (eventName != documentEvent)
        return;
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (lines == nullptr)
        return;
    for (const CRZTable* line : lines->Records()) {
        if (CompareDigitStrings(line->GetValue(documentField).str(), eventId) == 0) {
            ReloadRecord("all");
            PostMessage(WM_MY_NOTIFY, NOTIFY_PUBLISH_RECORD, 0);
            return;
        }
    }
}
