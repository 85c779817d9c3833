// Deleting records of the main list: the checked rows, else the selected row, after one
// question; the delete reply; the offline deletion of waybills.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "platform/base/CodePage.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

constexpr const char* kNoUndo = " 删除后将不能恢复!";

void AddIdItem(CAPPParamItem* items, const CString& id)
{
    CAPPParamItem* item = items->AddChild("item", "");
    item->AddChild("id", id.str());
}

} // namespace

void CMyDialog::DeleteRecord(int /*code*/, int /*id*/)
{
    const CString& path = m_apiPaths[kPathDelete];
    if (path.IsEmpty() || m_mainListName.IsEmpty())
        return;
    CControlItem* list = FindItem(m_mainListName);
    auto* grid = list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (!grid || !grid->GetSafeHwnd())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    CRZTableContainer* container = FindTableContainer(m_mainListName);
    CString question;

    if (grid->GetCheckedCount() > 0) {
        int added = 0;
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (!grid->GetCheck(rowId, 0))
                continue;
            const CRZTable* record = grid->GetItemData(rowId);
            if (!record)
                continue;
            if (m_deleteInvalidOnly && record->GetValue("is_invalid") != "1")
                continue;
            const CString id = record->GetValue("id");
            if (!IsSavedRecordId(id.str()))
                continue;
            AddIdItem(items, id);
            ++added;
        }
        question.Format("    您真的要删除选中的【%d条】的记录吗? ", added);
    } else {
        const int rowId = grid->GetSelectedItem();
        CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
        if (!record)
            return;
        if (m_deleteInvalidOnly && record->GetValue("is_invalid") != "1")
            return;
        const CString id = record->GetValue("id");
        if (!IsSavedRecordId(id.str())) {
            // Never saved: it only lives in the grid and the container.
            DropGridRow(*grid, rowId, container);
            return;
        }
        AddIdItem(items, id);
        const CString number(platform::Utf8ToGbkString(record->GetValue("number").str()).c_str());
        if (number.IsEmpty())
            question = "    您真的要删除该条记录吗?";
        else
            question.Format("    您真的要删除单号为【%s】的记录吗? ", number.GetString());
    }
    if (items->children.empty())
        return;
    question += kNoUndo;
    if (AskYesNo(question) != 1)
        return;
    if (!KeepsRecordsLocally())
        PostDelete(path, m_mainListName, &request);
    else if (m_tableName == kWaybillTable)
        DeleteWaybillsOffline(&request);
    else
        TellOfflineRefusal("删除");
}

void CMyDialog::DeleteWaybillsOffline(CAPPParamItem* request)
{
    request->SetChildValue("code", "0");
    if (CAPPParamItem* items = request->FindChild("items")) {
        for (const auto& item : items->children) {
            if (item->name != "item")
                continue;
            CSqlText sql("UPDATE RZ_SHIPPING_ORDER SET is_deleted=1 WHERE id=");
            sql.BindNumber(item->GetChildValue("id"));
            if (!theLogisticsDB.Execute(sql)) {
                request->SetChildValue("code", "500");
                break;
            }
            item->SetChildValue("is_deleted", "1");
        }
    }
    request->SetChildValue("api", m_apiPaths[kPathDelete].str());
    request->SetChildValue("tag", m_mainListName.str());
    OnDeleteReply(request);
}

void CMyDialog::OnDeleteReply(CAPPParamItem* reply)
{
    const std::string code = GetParamValue(reply, "code");
    if (ReplySucceeded(reply)) {
        OnDeleteItemsReply(reply);
        if (m_hWnd)
            ShowBusyText("删除记录成功!", 0);
    } else {
        const CString message(platform::Utf8ToGbkString(GetParamValue(reply, "msg")).c_str());
        ShowWarning(message.IsEmpty() ? "删除失败！" + GetErrorText(std::atoi(code.c_str()))
                                      : "【" + message + "】");
    }
    OnDeleteFinished(std::atoi(code.c_str()), GetParamValue(reply, "tag").c_str());
    UpdateButtons();
}

void CMyDialog::OnDeleteItemsReply(CAPPParamItem* reply)
{
    CAPPParamItem* items = reply->FindChild("items");
    if (!items)
        return;
    CControlItem* target = FindReplyTarget(GetParamValue(reply, "tag"));
    if (!target)
        return;
    if (target->name == m_tableName) {
        while (CAPPParamItem* child = items->PopFirstChild()) {
            const std::unique_ptr<CAPPParamItem> row(child);
            if (row->name == "item")
                ShowRowInForm(target, row.get());
        }
        m_editModify = 0;
        m_editNew = 0;
        if (HasModifyButton()) {
            item_windows::Enable(*target, FALSE);
            for (const int id : {kCmdModify, kCmdSave, kCmdSaveAndPrint})
                EnableItemById(id, FALSE);
        }
        target->ClearModified();
    } else if (target->type == ControlKind::List) {
        auto* grid = dynamic_cast<CMyListCtrl*>(target->window);
        if (grid)
            grid->BeginUpdate();
        while (CAPPParamItem* child = items->PopFirstChild()) {
            const std::unique_ptr<CAPPParamItem> row(child);
            if (row->name == "item")
                RemoveDeletedRows(target, row.get());
        }
        if (grid) {
            if (m_pagingMode == 0)
                grid->RenumberSequence();
            grid->EndUpdate();
        }
    }
}
