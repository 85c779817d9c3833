// The refresh chain of a dialog's main-list layouts: the UI table's version, the UI table when
// the server's is newer, the user layout's version, the user layout when newer, then the
// columns rebuilt from it. Every step is a quiet query whose reply starts the next.

#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreTransaction.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr const char* kUITablePath = "/api/queryUITable";
constexpr const char* kUserUITablePath = "/api/queryUITableUser";

// A version as the service and the store write it; anything else counts as 0.
long long VersionOf(const CAPPParamItem* node)
{
    return std::atoll(GetParamValue(node, "version").c_str());
}

// The user name on the wire (UTF-8).
std::string SessionUserUtf8()
{
    return platform::GbkToUtf8String(SessionValue(&CDialogEnvironment::GetLoginName).str());
}

// The element of "items" whose "code" is the code; null when none is.
const CAPPParamItem* FindByCode(const CAPPParamItem* items, const CString& code)
{
    if (!items)
        return nullptr;
    for (const auto& element : items->children) {
        if (element->GetChildValue("code") == code.str())
            return element.get();
    }
    return nullptr;
}

// The one local copy's version, or -1 when there is none or more than one (then it is not
// fetched: a double copy is the start-up synchronisation's to settle).
long long SingleLocalVersion(const CAPPParamItem& rows)
{
    return rows.children.size() == 1 ? VersionOf(rows.children.front().get()) : -1;
}

} // namespace

void CMyDialog::RequestUITableVersion(const CString& uiTableName)
{
    if (uiTableName.IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("ui_table_code", uiTableName.str());
    (void)ApiQuery(RequestIdentity(kRequestUITableVersion, 0, kUITablePath, uiTableName, kFlagQuiet), &params,
                   0, 1);
}

void CMyDialog::RequestAllUITables(const CString& uiTableName)
{
    if (uiTableName.IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("code", uiTableName.str());
    params.AddChild("rz_query_type", "all");
    (void)ApiQuery(RequestIdentity(kRequestUITables, 0, kUITablePath, uiTableName, kFlagQuiet), &params, 0,
                   500);
}

void CMyDialog::QueryUserLayout(const CString& uiTableName, const CString& listName, bool all)
{
    if (listName.IsEmpty())
        return;
    CAPPParamItem params;
    if (!uiTableName.IsEmpty())
        params.AddChild("ui_table_code", uiTableName.str());
    params.AddChild("code", listName.str());
    params.AddChild("username", SessionUserUtf8());
    if (all)
        params.AddChild("rz_query_type", "all");
    const UINT cmd = all ? kRequestUserUITables : kRequestUserUITableVersion;
    (void)ApiQuery(RequestIdentity(cmd, 0, kUserUITablePath, listName, kFlagQuiet), &params, 0,
                   all ? 500 : 1);
}

bool CMyDialog::ReportLayoutReplyError(CAPPParamItem* reply, const char* what)
{
    const std::string code = GetParamValue(reply, "code");
    if (ReplySucceeded(reply))
        return false;
    ShowWarning(CString(what) + CString(code) + CString("!"));
    return true;
}

void CMyDialog::OnUITableVersionReply(CAPPParamItem* reply)
{
    CControlItem* list = FindRefreshList();
    if (ReportLayoutReplyError(reply, "请求界面配置版本返回错误，错误号为")) {
        if (list)
            RequestUserUITableVersion(list->ui_table, list->name);
        return;
    }
    if (!list)
        return;
    bool newerRequested = false;
    if (const CAPPParamItem* server = FindByCode(reply->FindChild("items"), list->ui_table)) {
        CAPPParamItem local;
        const CString company = SessionValue(&CDialogEnvironment::GetCompanyId);
        if (theLogisticsDB.GetUITable(company, list->ui_table, CString(), &local)) {
            const long long version = SingleLocalVersion(local);
            if (version >= 0 && version < VersionOf(server)) {
                RequestAllUITables(list->ui_table);
                newerRequested = true;
            }
        }
    }
    if (!newerRequested)
        RequestUserUITableVersion(list->ui_table, list->name);
}

void CMyDialog::OnUITablesReply(CAPPParamItem* reply)
{
    if (!ReportLayoutReplyError(reply, "请求界面配置返回错误，错误号为")) {
        if (const CAPPParamItem* items = reply->FindChild("items"))
            StoreLayoutsLocally(items, &CMyDialog::StoreUITableLocally);
    }
    if (CControlItem* list = FindRefreshList())
        RequestUserUITableVersion(list->ui_table, list->name);
}

void CMyDialog::OnUserUITableVersionReply(CAPPParamItem* reply)
{
    if (ReportLayoutReplyError(reply, "请求界面配置版本返回错误，错误号为"))
        return;
    CControlItem* list = FindRefreshList();
    if (!list)
        return;
    const CAPPParamItem* server = FindByCode(reply->FindChild("items"), list->name);
    if (!server)
        return;
    CAPPParamItem local;
    const CString company = SessionValue(&CDialogEnvironment::GetCompanyId);
    const CString user = SessionValue(&CDialogEnvironment::GetLoginName);
    if (!theLogisticsDB.GetUITableUser(company, list->name, user, &local))
        return;
    const long long version = SingleLocalVersion(local);
    if (version >= 0 && version < VersionOf(server))
        RequestAllUserUITables(list->ui_table, list->name);
}

void CMyDialog::OnUserUITablesReply(CAPPParamItem* reply)
{
    if (ReportLayoutReplyError(reply, "请求界面配置返回错误，错误号为"))
        return;
    const CAPPParamItem* items = reply->FindChild("items");
    if (!items)
        return;
    // A layout that could not be stored whole is not shown: the old copy stays in use.
    if (!StoreLayoutsLocally(items, &CMyDialog::StoreUITableUserLocally))
        return;
    if (CControlItem* list = FindRefreshList())
        (void)LoadUserColumnsFromCache(list);
}

bool CMyDialog::StoreLayoutsLocally(const CAPPParamItem* items,
                                    bool (CMyDialog::*store)(const CAPPParamItem*))
{
    CStoreTransaction unit(theLogisticsDB);
    if (!unit.IsOpen()) {
        theLog.Write(kLogError, "%s,%d\n layout transaction could not be opened.", "Tavo", __LINE__);
        return false;
    }
    for (const auto& element : items->children) {
        if (!(this->*store)(element.get())) {
            // One failed statement undoes the whole reply's writes; the old copy stays.
            unit.Rollback();
            theLog.Write(kLogError, "%s,%d\n layout not stored, local copy kept.", "Tavo", __LINE__);
            return false;
        }
    }
    return unit.Commit();
}

void CMyDialog::RequestUserUITableVersion(const CString& uiTableName, const CString& listName)
{
    QueryUserLayout(uiTableName, listName, false);
}

void CMyDialog::RequestAllUserUITables(const CString& uiTableName, const CString& listName)
{
    QueryUserLayout(uiTableName, listName, true);
}

CControlItem* CMyDialog::FindRefreshList()
{
    return m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
}
