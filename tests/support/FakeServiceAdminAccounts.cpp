// The stand-in's user accounts: a Hangzhou logistics company's accounts (a clerk, a dispatcher
// bound to an employee and a scanner gun, a stopped customer's account bound to its customer
// and a carrier's account), the role each holds, the branches each account may see and each account's
// data privileges. The books keep what the service did, so that a list queried again shows it.
// Each command needs its right, whatever the client showed; the service never stops the
// account that asks.

#include "tests/support/FakeServiceAdminAccounts.h"
#include "tests/support/FakeServiceAdminRoles.h"

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace
{

using AccountRow = std::map<std::string, std::string>;

std::string AccountText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

struct AccountBooks {
    std::vector<AccountRow> accounts;
    // User name -> the branch ids the account may see.
    std::map<std::string, std::vector<std::string>> branches;
    std::map<std::string, std::string> digests;
    int nextId = 6100;
};

std::mutex g_accountLock;

AccountRow SampleAccount(const char* id, const char* userName, const char* type, const char* state,
                         const char8_t* role, const char* roleId)
{
    return {{"id", id},
            {"username", userName},
            {"account_type", type},
            {"account_state", state},
            {"user_role_id", roleId},
            {"user_role_name", AccountText(role)},
            {"user_type", "tms"},
            {"privileges", "0"},
            {"date_lt", "0"},
            {"date_limit", ""},
            {"binding_employee", "0"},
            {"binding_custom", "0"},
            {"binding_carrier", "0"},
            {"scanner_name", ""},
            {"scanner_descr", ""},
            {"employee_name", ""},
            {"employee_job_number", ""},
            {"employee_state", ""},
            {"department_name", AccountText(u8"杭州总部")},
            {"customer_name", ""},
            {"carrier_name", ""}};
}

AccountBooks SampleAccountBooks()
{
    AccountBooks books;
    // The four accounts the account pickers of other pages list too.
    books.accounts = {
        SampleAccount("301", "zhangwei", "company", "enabled", u8"仓管员", "64"),
        SampleAccount("302", "lina", "custom", "disabled", u8"仓管员", "64"),
        SampleAccount("303", "wangqiang", "company", "enabled", u8"调度员", "62"),
        SampleAccount("304", "chenfang", "carrier", "enabled", u8"财务", "63"),
    };
    for (const auto& [user, name] : {std::pair{"zhangwei", u8"张伟"}, std::pair{"lina", u8"李娜"},
                                     std::pair{"wangqiang", u8"王强"}, std::pair{"chenfang", u8"陈芳"}}) {
        AccountRow& row = *std::find_if(books.accounts.begin(), books.accounts.end(),
                                        [user](const AccountRow& r) { return r.at("username") == user; });
        row["name"] = AccountText(name);
        row["role_name"] = row["user_role_name"];
        row["is_disabled"] = row["account_state"] == "disabled" ? "1" : "0";
    }
    // A customer's account bound to its customer.
    AccountRow& customer = books.accounts[1];
    customer["user_type"] = "custom";
    customer["binding_custom"] = "3101";
    customer["customer_name"] = AccountText(u8"杭州天禾电器有限公司");
    // The dispatcher, bound to an employee and a scanner gun.
    AccountRow& dispatcher = books.accounts[2];
    dispatcher["binding_employee"] = "5101";
    dispatcher["employee_name"] = AccountText(u8"郑晓明");
    dispatcher["employee_job_number"] = "HZ0001";
    dispatcher["employee_state"] = "on";
    dispatcher["scanner_name"] = "SC-0571-08";
    dispatcher["scanner_descr"] = AccountText(u8"一号仓手持终端");
    // 李娜 sees and changes only her own waybills; 王强 may not switch branch, sees only his own
    // drayage orders, holds a bit this client has no box for (0x400) and has a date limit; 陈芳
    // sees only her own stock-in orders.
    customer["privileges"] = "33554944";
    dispatcher["privileges"] = "268701824";
    dispatcher["date_lt"] = "1";
    dispatcher["date_limit"] = "2026-12-31";
    books.accounts[3]["privileges"] = "2147483648";
    books.branches = {{"zhangwei", {"12"}}, {"wangqiang", {"12", "18", "21"}}};
    return books;
}

AccountBooks& AccountBooksNow()
{
    static AccountBooks books = SampleAccountBooks();
    return books;
}

// The right each command needs.
const std::map<std::string, std::string>& AccountGuards()
{
    static const std::map<std::string, std::string> guards = {
        {"/api/bindEmployee", "account_bind"},
        {"/api/unbindEmployee", "account_unbind"},
        {"/api/bindCustomer", "account_bind_customer"},
        {"/api/unbindCustomer", "account_unbind_customer"},
        {"/api/bindCarrier", "account_bind_carrier"},
        {"/api/unbindCarrier", "account_unbind_carrier"},
        {"/api/bindScanner", "scanner_bind"},
        {"/api/unbindScanner", "scanner_unbind"},
        {"/api/enableAccount", "account_enable"},
        {"/api/disableAccount", "account_disable"},
        {"/api/resetPassword", "account_reset_password"},
        {"/api/setRole", "account_set_role"},
        {"/api/setUserType", "account_set_user_type"},
        {"/api/setAccountDepartment", "account_set_department"},
        {"/api/setUserPrivilege", "account_set_user_privilege"},
    };
    return guards;
}

// The sample people, customers and carriers an account can be bound to: id -> name (and job
// number for employees).
const std::map<std::string, std::pair<std::string, std::string>>& BindableEmployees()
{
    static const std::map<std::string, std::pair<std::string, std::string>> employees = {
        {"5101", {AccountText(u8"郑晓明"), "HZ0001"}}, {"5102", {AccountText(u8"何静"), "HZ0002"}},
        {"5103", {AccountText(u8"孙立伟"), "YW0003"}}, {"5104", {AccountText(u8"林芳"), "YW0004"}},
        {"5105", {AccountText(u8"赵海涛"), "HZ0005"}},
    };
    return employees;
}

const std::map<std::string, std::string>& BindableCustomers()
{
    static const std::map<std::string, std::string> customers = {
        {"3101", AccountText(u8"杭州天禾电器有限公司")}, {"3102", AccountText(u8"义乌市恒丰小商品贸易公司")},
        {"3103", AccountText(u8"宁波港城五金制品厂")},   {"3104", AccountText(u8"绍兴柯桥锦纶纺织有限公司")},
        // The warehouse's customers, as the customer picker offers them.
        {"3001", AccountText(u8"杭州恒达纺织有限公司")},   {"3002", AccountText(u8"宁波海润电器有限公司")},
    };
    return customers;
}

const std::map<std::string, std::string>& BindableCarriers()
{
    static const std::map<std::string, std::string> carriers = {
        {"4101", AccountText(u8"浙江安吉物流有限公司")},
        {"4102", AccountText(u8"上海佳吉快运")},
        {"4103", AccountText(u8"德邦物流杭州分拨中心")},
    };
    return carriers;
}

std::string AccountRefusal(const char8_t* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", "400");
    reply.AddChild("msg", AccountText(message));
    return reply.ToJson();
}

void AddAccountRow(CAPPParamItem& items, const AccountRow& row)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [field, value] : row)
        item->AddChild(field, value);
}

std::string AccountRowsReply(const std::vector<const AccountRow*>& rows, const CAPPParamItem& params)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    int count = std::atoi(params.GetChildValue("rows").c_str());
    if (count <= 0)
        count = 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(rows.size()) && n < offset + count; ++n)
        AddAccountRow(*items, *rows[n]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    return reply.ToJson();
}

const CAPPParamItem* FirstAccountItem(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

AccountRow* FindAccount(AccountBooks& books, const std::string& userName)
{
    for (AccountRow& row : books.accounts)
        if (!userName.empty() && row["username"] == userName)
            return &row;
    return nullptr;
}

std::string AccountQuery(AccountBooks& books, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const std::string userName = params.GetChildValue("username");
    const std::string state = params.GetChildValue("account_state");
    std::vector<const AccountRow*> rows;
    for (const AccountRow& row : books.accounts) {
        if (!id.empty() && row.at("id") != id)
            continue;
        if (!userName.empty() && row.at("username").find(userName) == std::string::npos)
            continue;
        if (!state.empty() && row.at("account_state") != state)
            continue;
        rows.push_back(&row);
    }
    return AccountRowsReply(rows, params);
}

// The account of the request's first item changed by change, which answers a refusal or
// nothing; the changed account comes back.
template <class Change>
std::string ChangeAccount(AccountBooks& books, const CAPPParamItem& params, Change change)
{
    const CAPPParamItem* sent = FirstAccountItem(params);
    AccountRow* row = sent != nullptr ? FindAccount(books, sent->GetChildValue("username")) : nullptr;
    if (row == nullptr)
        return AccountRefusal(u8"账号不存在");
    if (std::string refused = change(*row, *sent); !refused.empty())
        return refused;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    AddAccountRow(*reply.AddArray("items"), *row);
    return reply.ToJson();
}

bool IsDigest(const std::string& text)
{
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string BindingAnswer(AccountBooks& books, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/bindEmployee")
        return ChangeAccount(books, params, [](AccountRow& row, const CAPPParamItem& item) {
            const auto found = BindableEmployees().find(item.GetChildValue("employee_id"));
            if (found == BindableEmployees().end())
                return AccountRefusal(u8"员工不存在");
            row["binding_employee"] = found->first;
            row["employee_name"] = found->second.first;
            row["employee_job_number"] = found->second.second;
            row["employee_state"] = "on";
            return std::string();
        });
    if (path == "/api/unbindEmployee")
        return ChangeAccount(books, params, [](AccountRow& row, const CAPPParamItem&) {
            row["binding_employee"] = "0";
            for (const char* field : {"employee_name", "employee_job_number", "employee_state"})
                row[field] = "";
            return std::string();
        });
    if (path == "/api/bindCustomer")
        return ChangeAccount(books, params, [](AccountRow& row, const CAPPParamItem& item) {
            const auto found = BindableCustomers().find(item.GetChildValue("customer_id"));
            if (row["account_type"] != "custom")
                return AccountRefusal(u8"该账号不是客户账号");
            if (found == BindableCustomers().end())
                return AccountRefusal(u8"客户不存在");
            row["binding_custom"] = found->first;
            row["customer_name"] = found->second;
            return std::string();
        });
    if (path == "/api/unbindCustomer")
        return ChangeAccount(books, params, [](AccountRow& row, const CAPPParamItem&) {
            row["binding_custom"] = "0";
            row["customer_name"] = "";
            return std::string();
        });
    if (path == "/api/bindCarrier")
        return ChangeAccount(books, params, [](AccountRow& row, const CAPPParamItem& item) {
            const auto found = BindableCarriers().find(item.GetChildValue("carrier_id"));
            if (row["account_type"] != "carrier")
                return AccountRefusal(u8"该账号不是承运商账号");
            if (found == BindableCarriers().end())
                return AccountRefusal(u8"承运商不存在");
            row["binding_carrier"] = found->first;
            row["carrier_name"] = found->second;
            return std::string();
        });
    if (path == "/api/unbindCarrier")
        return ChangeAccount(books, params, [](AccountRow& row, const CAPPParamItem&) {
            row["binding_carrier"] = "0";
            row["carrier_name"] = "";
            return std::string();
        });
    if (path == "/api/bindScanner")
        return ChangeAccount(books, params, [](AccountRow& row, const CAPPParamItem& item) {
            row["scanner_name"] = item.GetChildValue("scanner_name");
            row["scanner_descr"] = AccountText(u8"手持终端");
            return std::string();
        });
    if (path == "/api/unbindScanner")
        return ChangeAccount(books, params, [](AccountRow& row, const CAPPParamItem&) {
            row["scanner_name"] = "";
            row["scanner_descr"] = "";
            return std::string();
        });
    return {};
}

std::string RelationQuery(AccountBooks& books, const CAPPParamItem& params)
{
    std::vector<AccountRow> relations;
    for (const std::string& branch : books.branches[params.GetChildValue("username")])
        relations.push_back({{"username", params.GetChildValue("username")}, {"department_id", branch}});
    std::vector<const AccountRow*> rows;
    for (const AccountRow& relation : relations)
        rows.push_back(&relation);
    return AccountRowsReply(rows, params);
}

std::string SaveRelations(AccountBooks& books, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = FirstAccountItem(params);
    if (sent == nullptr || FindAccount(books, sent->GetChildValue("username")) == nullptr)
        return AccountRefusal(u8"账号不存在");
    std::vector<std::string>& kept = books.branches[sent->GetChildValue("username")];
    kept.clear();
    if (const CAPPParamItem* branches = sent->FindChild("department_items"))
        for (const auto& branch : branches->children)
            kept.push_back(branch->GetChildValue("id"));
    return R"({"code":"0","msg":"ok"})";
}

} // namespace

void ResetAdminAccountBooks()
{
    std::lock_guard<std::mutex> lock(g_accountLock);
    AccountBooksNow() = SampleAccountBooks();
}

std::string AdminAccountPasswordDigest(const std::string& userName)
{
    std::lock_guard<std::mutex> lock(g_accountLock);
    const auto found = AccountBooksNow().digests.find(userName);
    return found != AccountBooksNow().digests.end() ? found->second : std::string();
}

std::string AccountPrivilegeField(const std::string& userName, const std::string& field)
{
    std::lock_guard<std::mutex> lock(g_accountLock);
    const AccountRow* row = FindAccount(AccountBooksNow(), userName);
    if (row == nullptr)
        return {};
    const auto value = row->find(field);
    return value != row->end() ? value->second : std::string();
}

namespace
{

// The list each "sees only its own" bit narrows (the account data privileges' table).
struct OwnDocumentsList {
    uint32_t bit;
    const char* path;
};

const OwnDocumentsList kOwnDocumentsLists[] = {
    {0x1, "/api/queryRZOrder"},           {0x2, "/api/queryRZSOrder"},
    {0x4, "/api/queryRZTransferOrder"},   {0x8, "/api/queryRZTransportOrder"},
    {0x10, "/api/queryRZDrayageOrder"},
};

// The mask as the service stores it: the decimal text of the byte-reversed 32-bit value.
uint32_t StoredMask(const std::string& text)
{
    char* end = nullptr;
    const unsigned long long stored = std::strtoull(text.c_str(), &end, 10);
    if (end == text.c_str() || stored > 0xFFFFFFFFull)
        return 0;
    const auto value = static_cast<uint32_t>(stored);
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

} // namespace

std::string ApplyAccountDataPrivileges(const std::string& userName, const std::string& path,
                                       const std::string& reply)
{
    const auto list = std::find_if(std::begin(kOwnDocumentsLists), std::end(kOwnDocumentsLists),
                                   [&path](const OwnDocumentsList& entry) { return path == entry.path; });
    if (list == std::end(kOwnDocumentsLists))
        return reply;
    std::string maker;
    {
        std::lock_guard<std::mutex> lock(g_accountLock);
        const AccountRow* row = FindAccount(AccountBooksNow(), userName);
        if (row == nullptr || (StoredMask(row->at("privileges")) & list->bit) == 0)
            return reply;
        maker = row->at("name");
    }
    CAPPParamItem answer;
    if (ParseJsonText(&answer, reply.c_str(), static_cast<int>(reply.size())) == nullptr)
        return reply;
    CAPPParamItem* items = answer.FindChild("items");
    if (items == nullptr)
        return reply;
    auto& rows = items->children;
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&maker](const auto& row) { return row->GetChildValue("op_name") != maker; }),
               rows.end());
    if (answer.FindChild("total") != nullptr)
        answer.SetChildValue("total", std::to_string(rows.size()));
    return answer.ToJson();
}

std::string AdminAccountAnswer(const FakeCall& call, const CAPPParamItem& params, const FakeService& service)
{
    const std::string& path = call.path;
    const auto guard = AccountGuards().find(path);
    if (guard != AccountGuards().end() && service.RightWithheld(guard->second))
        return R"({"code":"403","msg":")" + AccountText(u8"没有该操作的权限") + R"("})";
    std::lock_guard<std::mutex> lock(g_accountLock);
    AccountBooks& books = AccountBooksNow();
    if (path == "/api/queryAccount")
        return AccountQuery(books, params);
    if (std::string binding = BindingAnswer(books, path, params); !binding.empty())
        return binding;
    if (path == "/api/enableAccount")
        return ChangeAccount(books, params, [](AccountRow& row, const CAPPParamItem&) {
            row["account_state"] = "enabled";
            return std::string();
        });
    if (path == "/api/disableAccount")
        return ChangeAccount(books, params, [&call](AccountRow& row, const CAPPParamItem&) {
            if (row["username"] == call.userName)
                return AccountRefusal(u8"不能停用当前登录的账号");
            row["account_state"] = "disabled";
            return std::string();
        });
    if (path == "/api/resetPassword" || path == "/api/changePassword")
        return ChangeAccount(books, params, [&books](AccountRow& row, const CAPPParamItem& item) {
            const std::string digest = item.GetChildValue("password");
            if (!IsDigest(digest))
                return AccountRefusal(u8"密码格式错误");
            books.digests[row["username"]] = digest;
            return std::string();
        });
    if (path == "/api/setRole")
        return ChangeAccount(books, params, [](AccountRow& row, const CAPPParamItem& item) {
            // The roles are the role page's own.
            const std::string roleId = item.GetChildValue("user_role_id");
            const std::string roleName = AdminRoleName(roleId);
            if (roleName.empty())
                return AccountRefusal(u8"请选择角色");
            row["user_role_id"] = roleId;
            row["user_role_name"] = roleName;
            return std::string();
        });
    if (path == "/api/setUserType")
        return ChangeAccount(books, params, [](AccountRow& row, const CAPPParamItem& item) {
            if (item.GetChildValue("user_type").empty())
                return AccountRefusal(u8"请选择APP类型");
            row["user_type"] = item.GetChildValue("user_type");
            return std::string();
        });
    if (path == "/api/setUserPrivilege")
        return ChangeAccount(books, params, [](AccountRow& row, const CAPPParamItem& item) {
            for (const char* field : {"privileges", "date_lt", "date_limit"})
                row[field] = item.GetChildValue(field);
            return std::string();
        });
    if (path == "/api/queryAccountRelateDepartment")
        return RelationQuery(books, params);
    if (path == "/api/setAccountDepartment")
        return SaveRelations(books, params);
    return {};
}
