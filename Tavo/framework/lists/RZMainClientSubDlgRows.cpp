// Actions of the list-page base over the ticked rows of the main list (or its current row): the
// shared batch action, rows matching conditions, the approval and completion workflow and the
// verification of statements and bills.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "platform/windows/Menu.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace
{

bool IsAcceptedState(const CString& value, std::initializer_list<const char*> accepted)
{
    for (const char* text : accepted) {
        if (value == text)
            return true;
    }
    return false;
}

// One row's "item": its id (positive ids only), the remark when there is one, the extra
// fields, then the session's department when asked for. False when the id is not positive.
bool AddRowItem(CAPPParamItem* items, const CRZTable& record, const char* remarkName,
                const std::string& remark, const CAPPParamItem* extra, bool withDepartment)
{
    const CString id = record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return false;
    CAPPParamItem* item = items->AddChild("item", "");
    item->AddChild("id", id.str());
    if (remarkName && !remark.empty())
        item->AddChild(remarkName, remark);
    if (extra) {
        for (const auto& field : extra->children)
            item->AddChild(field->name, field->value);
    }
    if (withDepartment)
        item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    return true;
}

// A condition of PostRowsMatching against the record's field: equal, or with "op" "!=" unequal.
bool MeetsCondition(const CRZTable& record, const CAPPParamItem& condition)
{
    const std::string value = record.GetValue(condition.name.c_str()).str();
    if (condition.type != "id")
        return condition.GetChildValue("op") == "!=" ? value != condition.value : value == condition.value;
    // A text holding anything but digits never matches; an empty one counts as 0.
    const auto digitsOnly = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return IsDigitChar(c); });
    };
    if (!digitsOnly(value) || !digitsOnly(condition.value))
        return false;
    const int order = CompareDigitStrings(value, condition.value);
    if (condition.GetChildValue("op") == ">")
        return order > 0;
    return order == 0;
}

} // namespace

// ---- the shared batch action ----

void CRZMainClientSubDlg::RunBatchAction(const char* requiredState, const char* apiPath,
                                         const char* actionName)
{
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    const CString state = requiredState ? requiredState : "";
    const bool found = ForEachActingRow(*this, m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName),
                                        [&](const CRZTable& record, bool) {
                                            if (record.GetValue(m_stateField) == state)
                                                (void)AddRowItem(items, record, nullptr, {}, nullptr, true);
                                        });
    if (!found || items->children.empty() || !apiPath || !*apiPath)
        return;
    CString question;
    question.Format("您确认要对所选择的%d条记录进行【%s】操作吗?", static_cast<int>(items->children.size()),
                    actionName ? actionName : "");
    if (AskYesNo(question) == 1)
        PostSave(apiPath, m_mainListName, &params, 0);
}

void CRZMainClientSubDlg::PostRowsMatching(const char* apiPath, const CAPPParamItem* conditions,
                                           const CAPPParamItem* extra, const char* question)
{
    if (m_mainListName.IsEmpty() || !apiPath || !*apiPath)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& record, bool) {
        if (conditions) {
            for (const auto& condition : conditions->children) {
                if (!MeetsCondition(record, *condition))
                    return;
            }
        }
        (void)AddRowItem(items, record, nullptr, {}, extra, false);
    });
    if (items->children.empty())
        return;
    if (question && *question) {
        CString text;
        text.Format(question, static_cast<int>(items->children.size()));
        if (AskYesNo(text) != 1)
            return;
    }
    PostSave(apiPath, m_mainListName, &params, 0);
}

void CRZMainClientSubDlg::RemoveMenuItems(CMenu* menu, UINT id1, UINT id2, UINT id3)
{
    if (!menu)
        return;
    for (const UINT id : {id1, id2, id3}) {
        if (id != 0)
            menu->RemoveMenu(id, MF_BYCOMMAND);
    }
}

// ---- the approval and completion workflow ----

bool CRZMainClientSubDlg::AskRemark(const char* title, std::string& remark)
{
    CInputNameDlg prompt(this);
    prompt.m_captionText = title;
    prompt.m_label = title;
    prompt.m_lengthLimit = 128;
    prompt.SetDialogSize(500, 320);
    if (prompt.DoModal() != 1)
        return false;
    // Typed text goes out as UTF-8.
    remark = GbkToUtf8String(prompt.m_value);
    return true;
}

void CRZMainClientSubDlg::PostRowsInWorkflowStates(int pathIndex, std::initializer_list<const char*> accepted,
                                                   bool anyCurrent, const char* remarkName,
                                                   const std::string& remark)
{
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& record, bool current) {
        if ((current && anyCurrent) || IsAcceptedState(record.GetValue(m_stateField), accepted))
            (void)AddRowItem(items, record, remarkName, remark, nullptr, true);
    });
    if (!items->children.empty())
        PostSave(m_apiPaths[pathIndex], m_mainListName, &params, 0);
}

bool CRZMainClientSubDlg::HasActionTarget(int pathIndex) const
{
    return !m_apiPaths[pathIndex].IsEmpty() && !m_mainListName.IsEmpty() &&
           GridOfList(FindItem(m_mainListName)) != nullptr;
}

void CRZMainClientSubDlg::DoneSelected(CString& /*text*/)
{
    if (HasActionTarget(12))
        PostRowsInWorkflowStates(12, {"verified"}, true, nullptr, {});
}

void CRZMainClientSubDlg::UndoneSelected()
{
    if (HasActionTarget(13))
        PostRowsInWorkflowStates(13, {"done"}, false, nullptr, {});
}

void CRZMainClientSubDlg::SubmitSelected(CString& /*text*/)
{
    std::string remark;
    if (HasActionTarget(16) && AskRemark("申请说明", remark))
        PostRowsInWorkflowStates(16, {"verified", "reject", "0", "4", "5"}, false, "remark", remark);
}

void CRZMainClientSubDlg::UnsubmitSelected(CString& /*text*/)
{
    if (HasActionTarget(17))
        PostRowsInWorkflowStates(17, {"w_approve", "1"}, false, nullptr, {});
}

void CRZMainClientSubDlg::ApproveSelected(CString& /*text*/)
{
    std::string remark;
    if (HasActionTarget(18) && AskRemark("审批意见", remark))
        PostRowsInWorkflowStates(18, {"waiting", "1"}, false, "approve_remark", remark);
}

void CRZMainClientSubDlg::RejectSelected(CString& /*text*/)
{
    std::string remark;
    if (HasActionTarget(20) && AskRemark("审批意见", remark))
        // The rows approve takes: a request in another state is never rejected by accident.
        PostRowsInWorkflowStates(20, {"waiting", "1"}, false, "approve_remark", remark);
}

void CRZMainClientSubDlg::UnapproveSelected()
{
    if (HasActionTarget(19))
        PostRowsInWorkflowStates(19, {"approved", "3"}, false, nullptr, {});
}

void CRZMainClientSubDlg::UncloseCurrent()
{
    if (!HasActionTarget(22))
        return;
    const CRZTable* current = GetCurrentRecord(FindItem(m_mainListName));
    if (!current)
        return;
    CAPPParamItem params;
    if (AddRowItem(params.AddChild("items", ""), *current, nullptr, {}, nullptr, true))
        PostSave(m_apiPaths[kPathUnclose], m_mainListName, &params, 0);
}

// ---- verification of statements and bills ----

bool CRZMainClientSubDlg::VerifiesByState() const
{
    static constexpr const char* kStatementTables[] = {
        "RZ_SHIPPING_ORDER_STATEMENT", "RZ_TRANSPORT_ORDER_STATEMENT", "RZ_TRANSFER_ORDER_STATEMENT",
        "RZ_DRAYAGE_ORDER_STATEMENT", "RZ_DRAYAGE_STATEMENT", "WMS_BILL", "RZ_CUSTOMER_BILL",
        // Fleet dispatch orders are verified while waiting, like the statements.
        "DISPATCH",
        // So are transport exceptions.
        "RZ_EXCEPTION"};
    for (const char* table : kStatementTables) {
        if (m_tableName == table)
            return true;
    }
    return m_tableName == "RZ_DISTRIBUTION_FEE" &&
           m_mainListName != "ui_table_rz_distribution_verification_mg";
}

void CRZMainClientSubDlg::PostVerification(int pathIndex, bool verify)
{
    if (!HasActionTarget(pathIndex))
        return;
    const bool byState = VerifiesByState();
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    // The current row as much as the ticked ones: a key or a post reaches here whatever the
    // row's state, and the service refuses a step the record is not in.
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& record, bool) {
        bool takes = false;
        if (byState) {
            const CString state = record.GetValue(m_stateField);
            takes = verify ? state == "waiting" : (state == "verified" || state == "reject");
        } else {
            takes = (record.GetValue("is_verified") == "1") != verify;
        }
        if (takes)
            (void)AddRowItem(items, record, nullptr, {}, nullptr, true);
    });
    if (!items->children.empty())
        PostSave(m_apiPaths[pathIndex], m_mainListName, &params, 0);
}

void CRZMainClientSubDlg::VerifySelected(CString& /*text*/)
{
    PostVerification(10, true);
}

void CRZMainClientSubDlg::UnverifySelected()
{
    PostVerification(11, false);
}
