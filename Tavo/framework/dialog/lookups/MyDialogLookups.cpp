// Lookups (command 9): sent once and quietly, never remembered, their rows merged into a list
// or a record form; and the fixed small queries of the base (project users, interface types).

#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>

namespace
{

// The session's user name as the service expects it (UTF-8).
std::string SessionUserNameUtf8()
{
    return platform::GbkToUtf8String(DialogEnvironment().GetLoginName().str());
}

} // namespace

void CMyDialog::SendLookupQuery(const char* api, const char* tag, CAPPParamItem* params, int offset, int rows)
{
    if (params && GetParamValue(params, "department_id").empty()) {
        const CString department = DialogEnvironment().GetCurrentDepartmentId();
        if (IsPositiveIntString(department.str()))
            params->SetChildValue("department_id", department.str());
    }
    (void)ApiQuery(RequestIdentity(kRequestLookup, 0, api, tag, kFlagQuiet), params, offset, rows);
}

void CMyDialog::OnLookupReply(CAPPParamItem* reply)
{
    // A failed lookup is dropped without a word; the item keeps what it showed.
    if (!ReplySucceeded(reply))
        return;
    OnLookupData(reply);
    UpdateButtons();
}

void CMyDialog::OnLookupData(CAPPParamItem* reply)
{
    CAPPParamItem* items = reply ? reply->FindChild("items") : nullptr;
    if (!items)
        return;
    const CString tag(GetParamValue(reply, "tag"));
    CControlItem* target = FindItemByTag(tag);
    if (!target && !m_tableName.IsEmpty())
        target = FindItemIn(m_tableName, tag);
    if (!target)
        return;
    if (target->type == ControlKind::List)
        ApplyReplyRows(target, items);
    else if (target->type == ControlKind::Combo)
        FillItemFromLookup(items, target, std::atoi(GetParamValue(reply, "mflag").c_str()));
    else if (target->db_type == ValueKind::Table)
        ApplyReplyToForm(target, items);
}

CControlItem* CMyDialog::FindItemByTag(const CString& tag) const
{
    if (tag.IsEmpty())
        return nullptr;
    for (CControlItem* item : m_items) {
        const bool isList = item->type == ControlKind::List;
        if (item->name == tag || (isList && !item->alias.IsEmpty() && item->alias == tag))
            return item;
        if (!isList && item->type != ControlKind::Combo) {
            if (CControlItem* inside = item->FindItem(tag))
                return inside;
        }
    }
    return nullptr;
}

void CMyDialog::QueryProjectUsers(const char* tag)
{
    CAPPParamItem params;
    params.AddChild("username", SessionUserNameUtf8());
    params.AddChild("rz_query_type", "project_name");
    SendQuery("/api/queryProjectUser", tag, &params, 0, 100, kFlagQuiet);
}

void CMyDialog::QueryProjectUsersOf(const CString& projectName, const char* tag)
{
    CAPPParamItem params;
    params.AddChild("username", SessionUserNameUtf8());
    params.AddChild("project_name", projectName.str());
    params.AddChild("strict", "1");
    SendQuery("/api/queryProjectUser", tag, &params, 0, 100, kFlagQuiet);
}

void CMyDialog::QueryInterfaceTypes(const char* tag)
{
    CAPPParamItem params;
    SendQuery("/api/queryIFType", tag, &params, 0, 50, kFlagQuiet);
}

void CMyDialog::QueryCustomerTypeAhead(CControlItem* combo)
{
    if (combo == nullptr)
        return;
    CAPPParamItem params;
    const CString typed = combo->GetValue();
    if (!typed.IsEmpty())
        params.AddChild("name", typed.str());
    // Flag 1 leaves the request out of the remembered ones, as a type-ahead is asked again anyway.
    PostRequest(0, "/api/queryRZCustomer", combo->name, 1, &params, 0, 50);
}
