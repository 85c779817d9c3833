// Record actions over the checked rows of the main list (freeze, enable, verify, invalidate
// and their reversals), and the paged search of notification code 73.

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <string>

namespace
{

enum class RowCondition {
    Hold,
    Release,
    Enable,
    Deactivate,
    Verify,
    Unverify,
    EnableUsed,
    Disable,
    Restore,
    Invalidate
};

struct RecordAction {
    RowCondition rule;
    int path;
    const char* question;
    // The local waybill flag "is_invalid" written offline ("1" or "0"); null: online only.
    const char* offlineInvalid;
};

constexpr RecordAction kFreeze{RowCondition::Hold, 14, "您确认要【冻结】所选的%d条记录吗？", nullptr};
constexpr RecordAction kUnfreeze{RowCondition::Release, 15, "您确认要【取消冻结】所选的%d条记录吗？",
                                 nullptr};
constexpr RecordAction kEnable{RowCondition::Enable, 7, "您确认要【启用】所选的%d条记录吗？", nullptr};
constexpr RecordAction kDeactivate{RowCondition::Deactivate, 8, "您确认要【停用】所选的%d条记录吗？",
                                   nullptr};
constexpr RecordAction kVerify{RowCondition::Verify, 10, "您确认要【审核】所选的%d条记录吗？", nullptr};
constexpr RecordAction kUnverify{RowCondition::Unverify, 11, "您确认要【取消审核】所选的%d条记录吗？",
                                 nullptr};
constexpr RecordAction kEnableUsed{RowCondition::EnableUsed, 25, "您确认要【启用】所选的%d条记录吗？",
                                   nullptr};
constexpr RecordAction kDisable{RowCondition::Disable, 26, "您确认要【禁用】所选的%d条记录吗？", nullptr};
constexpr RecordAction kRestore{RowCondition::Restore, 6, "您确认要【恢复】所选的%d条记录吗？", "0"};
constexpr RecordAction kInvalidate{RowCondition::Invalidate, 5, "您确认要【作废】所选的%d条记录吗？", "1"};

bool IsFeeList(const CString& table)
{
    return table == "CHARGE_LIST" || table == "EXPENSE_LIST";
}

// The enable/disable rule follows the dialog's state field; the two sides are not mirrors.
bool TakesUsedRow(const CString& stateField, const CString& value, bool enable)
{
    if (stateField == "is_used")
        return value == (enable ? "0" : "1");
    if (stateField == "is_disabled" || stateField == "is_deactive")
        return value == (enable ? "1" : "0");
    return enable ? value == "disabled" : (value == "enabled" || value == "1");
}

bool TakesRow(const CMyDialog& dialog, RowCondition rule, const CRZTable& record)
{
    switch (rule) {
    case RowCondition::Hold:
    case RowCondition::Release:
        return false; // AddHoldItem decides
    case RowCondition::Enable:
        return record.GetValue("is_deactive") != "0";
    case RowCondition::Deactivate:
        return record.GetValue("is_deactive") == "0";
    case RowCondition::Verify:
        return record.GetValue("is_verified") != "1";
    case RowCondition::Unverify:
        if (dialog.m_tableName == "RZ_DAMAGED")
            return record.GetValue(dialog.m_stateField) == "verified";
        return record.GetValue("is_verified") == "1";
    case RowCondition::EnableUsed:
    case RowCondition::Disable:
        return TakesUsedRow(dialog.m_stateField, record.GetValue(dialog.m_stateField),
                            rule == RowCondition::EnableUsed);
    case RowCondition::Restore:
        return record.GetValue("is_invalid") == "1";
    case RowCondition::Invalidate:
        return record.GetValue("is_invalid") != "1";
    }
    return false;
}

void AddRowItem(const CMyDialog& dialog, RowCondition rule, const CRZTable& record, CAPPParamItem* items)
{
    if (rule == RowCondition::Hold || rule == RowCondition::Release) {
        dialog.AddHoldItem(record, items, rule == RowCondition::Hold);
        return;
    }
    const CString id = record.GetValue("id");
    if (TakesRow(dialog, rule, record) && IsPositiveIntString(id.str()))
        items->AddChild("item", "")->AddChild("id", id.str());
}

// Marks the offline waybills; the tree then goes through the save reply like a server's.
void ApplyOffline(CMyDialog& dialog, const RecordAction& action, CAPPParamItem* request)
{
    request->SetChildValue("code", "0");
    if (CAPPParamItem* items = request->FindChild("items")) {
        for (const auto& item : items->children) {
            CSqlText sql("UPDATE RZ_SHIPPING_ORDER SET is_invalid=");
            sql.Add(action.offlineInvalid).Add(" WHERE id=").BindNumber(item->GetChildValue("id"));
            if (!theLogisticsDB.Execute(sql)) {
                request->SetChildValue("code", "500");
                break;
            }
            item->SetChildValue("is_invalid", action.offlineInvalid);
        }
    }
    request->SetChildValue("api", dialog.m_apiPaths[action.path].str());
    request->SetChildValue("tag", dialog.m_mainListName.str());
    dialog.OnSaveReply(request);
}

void RunRecordAction(CMyDialog& dialog, const RecordAction& action)
{
    const CString& path = dialog.m_apiPaths[action.path];
    if (path.IsEmpty() || dialog.m_mainListName.IsEmpty())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    if (!ForEachActingRow(dialog, dialog.FindItem(dialog.m_mainListName), [&](const CRZTable& record, bool) {
            AddRowItem(dialog, action.rule, record, items);
        }))
        return;
    if (items->children.empty())
        return;
    const char* wording = action.question;
    if (action.rule == RowCondition::Release && IsFeeList(dialog.m_tableName))
        wording = "您确认要【打开】所选的%d条记录吗？";
    CString question;
    question.Format(wording, static_cast<int>(items->children.size()));
    if (dialog.AskYesNo(question) != 1)
        return;
    if (!action.offlineInvalid || !dialog.KeepsRecordsLocally())
        dialog.PostSave(path, dialog.m_mainListName, &request, 0);
    else if (dialog.m_tableName == "RZ_SHIPPING_ORDER")
        ApplyOffline(dialog, action, &request);
    else
        dialog.TellOfflineRefusal(&action == &kInvalidate ? "作废" : "恢复");
}

} // namespace

void CMyDialog::FreezeChecked(int /*code*/, int /*id*/)
{
    RunRecordAction(*this, kFreeze);
}

void CMyDialog::UnfreezeChecked(int /*code*/, int /*id*/)
{
    RunRecordAction(*this, kUnfreeze);
}

void CMyDialog::EnableChecked(int /*code*/, int /*id*/)
{
    RunRecordAction(*this, kEnable);
}

void CMyDialog::DeactivateChecked(int /*code*/, int /*id*/)
{
    RunRecordAction(*this, kDeactivate);
}

void CMyDialog::VerifyChecked(int /*code*/, int /*id*/)
{
    RunRecordAction(*this, kVerify);
}

void CMyDialog::UnverifyChecked(int /*code*/, int /*id*/)
{
    RunRecordAction(*this, kUnverify);
}

void CMyDialog::EnableUsedChecked(int /*code*/, int /*id*/)
{
    RunRecordAction(*this, kEnableUsed);
}

void CMyDialog::DisableChecked(int /*code*/, int /*id*/)
{
    RunRecordAction(*this, kDisable);
}

void CMyDialog::RestoreChecked(int /*code*/, int /*id*/)
{
    RunRecordAction(*this, kRestore);
}

void CMyDialog::InvalidateChecked(int /*code*/, int /*id*/)
{
    RunRecordAction(*this, kInvalidate);
}

void CMyDialog::InvalidateCurrent(int /*code*/, int /*id*/)
{
    const CString& path = m_apiPaths[kInvalidate.path];
    if (path.IsEmpty() || AskYesNo("您确认要作废该条记录吗？") != 1)
        return;
    // Only a whole positive id goes out; a key that merely starts with digits does not.
    const CString key = GetCurrentRowKey();
    if (!IsPositiveIntString(key.str()))
        return;
    CAPPParamItem request;
    request.AddChild("items", "")->AddChild("item", "")->AddChild("id", key.str());
    if (!KeepsRecordsLocally())
        PostSave(path, m_mainListName, &request, 0);
    else if (m_tableName == "RZ_SHIPPING_ORDER")
        ApplyOffline(*this, kInvalidate, &request);
    else
        TellOfflineRefusal("作废");
}

void CMyDialog::InvalidateFormRecord(int /*code*/, int /*id*/)
{
    const CString& path = m_apiPaths[kInvalidate.path];
    CControlItem* idItem = path.IsEmpty() || m_tableName.IsEmpty() ? nullptr : FindItemIn(m_tableName, "id");
    const CString id = idItem ? idItem->GetValue() : CString();
    if (!IsPositiveIntString(id.str()) || AskYesNo("您确认要作废该条记录吗？") != 1)
        return;
    CAPPParamItem request;
    request.AddChild("items", "")->AddChild("item", "")->AddChild("id", id.str());
    PostSave(path, m_tableName, &request, 0);
}

int CMyDialog::OnRecordActionCommand(int code, int id)
{
    using Hook = void (CMyDialog::*)(int, int);
    static constexpr struct {
        int command;
        Hook hook;
    } kCommands[] = {
        {kCmdFreeze, &CMyDialog::FreezeChecked},
        {kCmdUnfreeze, &CMyDialog::UnfreezeChecked},
        {kCmdActivate, &CMyDialog::EnableChecked},
        {kCmdDeactivate, &CMyDialog::DeactivateChecked},
        {kCmdVerify, &CMyDialog::VerifyChecked},
        {kCmdUnverify, &CMyDialog::UnverifyChecked},
        {kCmdEnable, &CMyDialog::EnableUsedChecked},
        {kCmdDisable, &CMyDialog::DisableChecked},
        {kCmdReinstate, &CMyDialog::RestoreChecked},
        {kCmdMenuRestoreRecord, &CMyDialog::RestoreChecked},
        {kCmdInvalidate, &CMyDialog::InvalidateChecked},
        {kCmdInvalidateEntry, &CMyDialog::InvalidateCurrent},
        {kCmdMenuInvalidate, &CMyDialog::InvalidateCurrent},
        {kCmdInvalidateForm, &CMyDialog::InvalidateFormRecord},
    };
    for (const auto& entry : kCommands) {
        if (entry.command == id) {
            (this->*entry.hook)(code, id);
            return 1;
        }
    }
    return -1;
}

void CMyDialog::SearchPagedList(LPARAM /*lParam*/)
{
    if (!m_pagingMode || m_apiPaths[kPathMainQuery].IsEmpty() || m_mainListName.IsEmpty())
        return;
    CAPPParamItem params;
    params.CopyFrom(&m_listParams);
    params.SetChildValue("search", "1");
    AddQueryType(&params);
    const CString department = m_record.GetValue("department_id");
    if (!department.IsEmpty())
        params.SetChildValue("department_id", department.str());
    SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, GetPageSize(), kFlagQuiet);
}
