/*
 * Answers permission and department questions from the lists in the dialog environment, and picks
 * the row that applies to the logged-in user from a list of per-user rows. The permission and
 * department lookups share one session check, so without a session they find nothing. The pick by
 * user builds its company and user texts from the same session and leaves the matching to
 * FindAccountRow.
 */
#include "Tavo/framework/dialog/Permissions.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

namespace
{

const CAPPParamItem* SessionList(const CAPPParamItem* (CDialogEnvironment::*list)() const)
{
    if (!DialogEnvironment().HasSession())
        return nullptr;
    return (DialogEnvironment().*list)();
}

} // namespace

CAPPParamItem* FindPermission(const char* key)
{
    const CAPPParamItem* rights = SessionList(&CDialogEnvironment::GetPermissionList);
    if (!rights || !key)
        return nullptr;
    return rights->FindChildWhere("name", key);
}

bool HasPermission(const char* key)
{
    return FindPermission(key) != nullptr;
}

bool IsSessionDepartment(const char* departmentId)
{
    const CAPPParamItem* departments = SessionList(&CDialogEnvironment::GetDepartmentList);
    if (!departments || !departmentId)
        return false;
    return departments->FindChildWhere("id", departmentId) != nullptr;
}

CAPPParamItem* FindRowForUser(CAPPParamItem* rows)
{
    if (!rows || !DialogEnvironment().HasSession())
        return nullptr;
    const std::string company = DialogEnvironment().GetCompanyId().str();
    // Rows carry UTF-8; the session keeps the name as typed.
    const std::string user = platform::GbkToUtf8String(DialogEnvironment().GetLoginName().str());
    // Most specific first, one whole pass over the rows per pair: company "7" with user "li" tries
    // ("7", "li"), ("7", ""), then ("0", ""). A company row therefore wins even when the shared
    // row stands before it in the list.
    const std::pair<std::string, std::string> wanted[] = {{company, user}, {company, ""}, {"0", ""}};
    for (const auto& [companyId, userName] : wanted) {
        if (CAPPParamItem* row = FindAccountRow(rows, companyId.c_str(), userName.c_str()))
            return row;
    }
    return nullptr;
}

CAPPParamItem* FindAccountRow(CAPPParamItem* rows, const char* companyId, const char* userName)
{
    if (!rows || !companyId || !userName)
        return nullptr;
    // The list keeps ownership; the pointer returned is good only while the list holds the row.
    for (const auto& row : rows->children) {
        if (row->GetChildValue("company_id") == companyId && row->GetChildValue("username") == userName)
            return row.get();
    }
    return nullptr;
}
