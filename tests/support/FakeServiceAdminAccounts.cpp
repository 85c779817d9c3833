// The stand-in's user accounts: a Hangzhou logistics company's accounts (a clerk, a dispatcher
// bound to an employee and a scanner gun, a stopped customer's account bound to its customer
// and a carrier's account), the role each holds, the branches each account may see and each account's
// data privileges. Every account is a record of the store, so a list queried again shows what was done and a
// login checks the password and role an administrator last gave the account.
// Each command needs its right, whatever the client showed; the service never stops the
// account that asks.

#include "tests/support/FakeServiceAdminAccounts.h"
#include "tests/support/FakeServiceAdminRoles.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/crypto/MD5Builder.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{

using AccountRow = FakeRecordStore::Record;
using store_replies::Field;

// Turns a char8_t literal into a std::string by rereading the same bytes as char; nothing is
// converted, so the text stays UTF-8.
std::string AccountText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The company whose accounts the account page lists. The sign-in accounts the tests and the
// demo use are the service's own operators' (company "0"): a login knows them, the company's
// list does not show them.
constexpr const char* kCompany = "1001";
// AccountQuery asks for kCompany only, so an account stored under this value can sign in and be
// found by name but never appears in the list.
constexpr const char* kOperators = "0";

// Fills a complete row in which nothing is bound, so the caller sets only what differs. An unbound
// employee, customer or carrier is "0", while an unbound scanner is an empty name. The password
// starts empty, which keeps the account out of SignInAccounts until SeedAdminAccounts or a
// password reset gives it a digest. The state is compared as a std::string because comparing two
// char pointers would compare addresses.
AccountRow SampleAccount(const char* id, const char* userName, const char* type, const char* state,
                         const char8_t* role, const char* roleId, const char8_t* name)
{
    return {{"id", id},
            {"company_id", kCompany},
            {"username", userName},
            {"name", AccountText(name)},
            {"account_type", type},
            {"account_state", state},
            {"is_disabled", std::string(state) == "disabled" ? "1" : "0"},
            {"user_role_id", roleId},
            {"user_role_name", AccountText(role)},
            {"role_name", AccountText(role)},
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
            {"carrier_name", ""},
            {"password", ""}};
}

std::vector<AccountRow> SampleCompanyAccounts()
{
    // The four accounts the account pickers of other pages list too.
    std::vector<AccountRow> accounts = {
        SampleAccount("301", "zhangwei", "company", "enabled", u8"仓管员", "64", u8"张伟"),
        SampleAccount("302", "lina", "custom", "disabled", u8"仓管员", "64", u8"李娜"),
        SampleAccount("303", "wangqiang", "company", "enabled", u8"调度员", "62", u8"王强"),
        SampleAccount("304", "chenfang", "carrier", "enabled", u8"财务", "63", u8"陈芳"),
    };
    // A customer's account bound to its customer.
    AccountRow& customer = accounts[1];
    // The account type "custom" and this binding together are what OwnCustomerOf needs to narrow
    // the account's lists to customer 3101.
    customer["user_type"] = "custom";
    customer["binding_custom"] = "3101";
    customer["customer_name"] = AccountText(u8"杭州天禾电器有限公司");
    // The dispatcher, bound to an employee and a scanner gun.
    AccountRow& dispatcher = accounts[2];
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
    // The masks are in the stored form that StoredMask turns round. "268701824" is 0x10041080,
    // whose bytes reversed give 0x80100410; that holds 0x10, the drayage bit of
    // kOwnDocumentsLists, and the 0x400 named above.
    dispatcher["privileges"] = "268701824";
    dispatcher["date_lt"] = "1";
    dispatcher["date_limit"] = "2026-12-31";
    // "2147483648" is 0x80000000 and reads as 0x80 once reversed. No entry of kOwnDocumentsLists
    // has that bit, so ApplyAccountDataPrivileges drops no rows for this account.
    accounts[3]["privileges"] = "2147483648";
    return accounts;
}

// Gives the MD5 of the text in hexadecimal. Accounts are stored with this digest and not with the
// password, in the same field that a reset fills with the digest it was sent.
std::string PasswordDigest(const std::string& text)
{
    CMD5Builder builder;
    builder.Append(text);
    return builder.HexDigest();
}

// The right each command needs.
const std::map<std::string, std::string>& AccountGuards()
{
    // The map is built on the first call and shared from then on. Returning a reference to this
    // one map matters because AdminAccountAnswer compares an iterator from one call with the end
    // from another. A path that is not listed is let through without a check of rights.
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

// Used where the request is well formed but the change is not allowed or names something that does
// not exist; the message is the text the user reads.
std::string AccountRefusal(const char8_t* message)
{
    return FakeRecordStore::Refusal("400", AccountText(message));
}

// Looks through the accounts of both companies, so sign-in accounts are found as well. An empty
// name finds nothing and is not put to the store. The query asks for one row at most, as a user
// name is taken to stand for one account.
std::optional<AccountRow> FindAccount(FakeRecordStore& store, const std::string& userName)
{
    if (userName.empty())
        return std::nullopt;
    std::vector<AccountRow> found = store.Query(kAccountRecords, {{"username", {userName}}}, 0, 1);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

// The account as the page lists it: its digest stays the service's.
AccountRow Shown(AccountRow row)
{
    // The row came in by value, so only this copy loses its digest and the stored account keeps
    // it.
    row.erase("password");
    return row;
}

std::string AccountQuery(FakeRecordStore& store, const CAPPParamItem& params)
{
    // The company is always a condition, while id and state are added only when sent. The user
    // name is matched row by row afterwards, and the page is cut last, so offset and count refer
    // to the rows that passed all the filters.
    std::vector<FakeRecordStore::Condition> where = {{"company_id", {kCompany}}};
    for (const char* field : {"id", "account_state"})
        if (const std::string value = params.GetChildValue(field); !value.empty())
            where.push_back({field, {value}});
    std::vector<AccountRow> rows;
    for (AccountRow& row : store.Query(kAccountRecords, where))
        if (store_replies::Matches(row, params, "username", false))
            rows.push_back(Shown(std::move(row)));
    const auto [offset, count] = store_replies::PageOf(params);
    return store_replies::RowsReply(rows, offset, count);
}

// The account of the request's first item changed by change, which answers a refusal or
// nothing and writes the fields it changes; the stored account comes back.
template <class Change>
std::string ChangeAccount(FakeRecordStore& store, const CAPPParamItem& params, Change change)
{
    // Runs in a fixed order: find the account, let change judge it, write, read back. The callback
    // gets the stored row, the item sent and an empty set of fields, and must not write to the
    // store itself, since a refusal is expected to leave everything unchanged.
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    if (sent == nullptr || sent->GetChildValue("username").empty())
        return FakeRecordStore::MissingField(kAccountRecords, "username");
    const std::optional<AccountRow> row = FindAccount(store, sent->GetChildValue("username"));
    if (!row)
        return FakeRecordStore::UnknownRecord(kAccountRecords, sent->GetChildValue("username"));
    AccountRow fields;
    // Text from the callback means a refusal and ends the request before the update, even if some
    // fields were already filled in.
    if (std::string refused = change(*row, *sent, fields); !refused.empty())
        return refused;
    // The id comes from the stored row and not from the request, which names its account by user
    // name only. The account is read again so that the reply shows the stored result.
    const std::string id = Field(*row, "id");
    (void)store.Update(kAccountRecords, id, fields);
    return store_replies::RowsReply({Shown(*store.Find(kAccountRecords, id))}, 0, 0);
}

bool IsDigest(const std::string& text)
{
    // Accepts exactly 32 characters from 0-9 and a-f. A digest with capital letters is refused,
    // and so is a plain password of 8 characters.
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Answers the eight binding paths and returns an empty string for others. AdminAccountAnswer
// relies on this to go on looking, so a path handled here must not answer with empty text;
// ChangeAccount gives it either a refusal or a reply.
std::string BindingAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/bindEmployee")
        return ChangeAccount(
            store, params, [&store](const AccountRow&, const CAPPParamItem& item, AccountRow& fields) {
                // The employees are the staff page's own.
                const std::string employeeId = item.GetChildValue("employee_id");
                // An empty id counts as no employee and is not looked up.
                const std::optional<AccountRow> employee =
                    employeeId.empty() ? std::nullopt : store.Find(kEmployeeRecords, employeeId);
                if (!employee)
                    return AccountRefusal(u8"员工不存在");
                // The name and job number are copied from the staff record as it is now. A later
                // change there does not reach the account until it is bound again.
                fields = {{"binding_employee", employeeId},
                          {"employee_name", Field(*employee, "name")},
                          {"employee_job_number", Field(*employee, "job_number")},
                          {"employee_state", "on"}};
                // The empty text is spelled out as a std::string because the lambda's return type
                // is deduced: the refusal above returns the same type, and a bare pair of braces
                // would not compile.
                return std::string();
            });
    if (path == "/api/unbindEmployee")
        return ChangeAccount(store, params, [](const AccountRow&, const CAPPParamItem&, AccountRow& fields) {
            // Puts back the values SampleAccount starts with, so an account unbound once looks
            // like one that was never bound.
            fields = {{"binding_employee", "0"},
                      {"employee_name", ""},
                      {"employee_job_number", ""},
                      {"employee_state", ""}};
            return std::string();
        });
    // An account is bound to a customer or carrier of the master data's, as their pages and
    // pickers hold them.
    if (path == "/api/bindCustomer")
        return ChangeAccount(
            store, params, [&store](const AccountRow& row, const CAPPParamItem& item, AccountRow& fields) {
                const std::string customerId = item.GetChildValue("customer_id");
                const std::optional<AccountRow> customer =
                    customerId.empty() ? std::nullopt : store.Find(kCustomerRecords, customerId);
                // The account type is judged before the customer, so an account of another type is
                // told so even when the customer does not exist either.
                if (Field(row, "account_type") != "custom")
                    return AccountRefusal(u8"该账号不是客户账号");
                if (!customer)
                    return AccountRefusal(u8"客户不存在");
                fields = {{"binding_custom", customerId}, {"customer_name", Field(*customer, "name")}};
                return std::string();
            });
    if (path == "/api/unbindCustomer")
        return ChangeAccount(store, params, [](const AccountRow&, const CAPPParamItem&, AccountRow& fields) {
            // OwnCustomerOf reads "0" as no customer, so from here on the account's lists are no
            // longer narrowed.
            fields = {{"binding_custom", "0"}, {"customer_name", ""}};
            return std::string();
        });
    if (path == "/api/bindCarrier")
        return ChangeAccount(
            store, params, [&store](const AccountRow& row, const CAPPParamItem& item, AccountRow& fields) {
                const std::string carrierId = item.GetChildValue("carrier_id");
                const std::optional<AccountRow> carrier =
                    carrierId.empty() ? std::nullopt : store.Find(kCarrierRecords, carrierId);
                // The same order as for customers: first the account's type, then whether the
                // carrier exists.
                if (Field(row, "account_type") != "carrier")
                    return AccountRefusal(u8"该账号不是承运商账号");
                if (!carrier)
                    return AccountRefusal(u8"承运商不存在");
                // The id is kept for the link and the name for display; both are cleared together
                // when the carrier is unbound.
                fields = {{"binding_carrier", carrierId}, {"carrier_name", Field(*carrier, "name")}};
                return std::string();
            });
    if (path == "/api/unbindCarrier")
        return ChangeAccount(store, params, [](const AccountRow&, const CAPPParamItem&, AccountRow& fields) {
            fields = {{"binding_carrier", "0"}, {"carrier_name", ""}};
            return std::string();
        });
    if (path == "/api/bindScanner")
        return ChangeAccount(store, params,
                             [](const AccountRow&, const CAPPParamItem& item, AccountRow& fields) {
                                 // The name is the only thing asked of a scanner. It is not looked
                                 // up in a table, and the description is a fixed text whatever was
                                 // sent.
                                 if (item.GetChildValue("scanner_name").empty())
                                     return FakeRecordStore::MissingField(kAccountRecords, "scanner_name");
                                 fields = {{"scanner_name", item.GetChildValue("scanner_name")},
                                           {"scanner_descr", AccountText(u8"手持终端")}};
                                 return std::string();
                             });
    if (path == "/api/unbindScanner")
        return ChangeAccount(store, params, [](const AccountRow&, const CAPPParamItem&, AccountRow& fields) {
            // A scanner is held by name and not by id, so unbound is an empty name here and not
            // "0".
            fields = {{"scanner_name", ""}, {"scanner_descr", ""}};
            return std::string();
        });
    return {};
}

// Gives only the user name and the branch of each relation and leaves the record's own id out. A
// user without relations, or one that does not exist, gets an empty list and no refusal.
std::string RelationQuery(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string user = params.GetChildValue("username");
    std::vector<AccountRow> relations;
    for (const AccountRow& relation : store.Query(kAccountBranchRecords, {{"username", {user}}}))
        relations.push_back({{"username", user}, {"department_id", Field(relation, "department_id")}});
    const auto [offset, count] = store_replies::PageOf(params);
    return store_replies::RowsReply(relations, offset, count);
}

// The branches sent replace those the account saw.
std::string SaveRelations(FakeRecordStore& store, const CAPPParamItem& params)
{
    // The account must be found before anything is removed, so a mistyped user name costs nobody
    // their branches.
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    if (sent == nullptr || sent->GetChildValue("username").empty())
        return FakeRecordStore::MissingField(kAccountRecords, "username");
    const std::string user = sent->GetChildValue("username");
    if (!FindAccount(store, user))
        return FakeRecordStore::UnknownRecord(kAccountRecords, user);
    // Everything held is removed and the list sent is stored afresh: an account with branches 12,
    // 18 and 21 that is sent 12 and 30 ends with 12 and 30. A request without department_items, or
    // with an empty one, leaves the account no branches.
    for (const AccountRow& held :
         store.Query(kAccountBranchRecords, {{"username", {user}}}, 0, 0, nullptr, {"id"}))
        (void)store.Remove(kAccountBranchRecords, Field(held, "id"));
    if (const CAPPParamItem* branches = sent->FindChild("department_items"))
        for (const auto& branch : branches->children)
            (void)store.Insert(
                kAccountBranchRecords,
                *store_replies::NodeOf({{"username", user}, {"department_id", branch->GetChildValue("id")}}));
    return R"({"code":"0","msg":"ok"})";
}

// The list each "sees only its own" bit narrows (the account data privileges' table).
struct OwnDocumentsList {
    // The bit as it stands after StoredMask has reversed the bytes, not as it appears in the
    // stored decimal text.
    uint32_t bit;
    const char* path;
};

// ApplyAccountDataPrivileges takes the first entry whose path equals the request's, so a path
// belongs here once. Lists that are not named are never narrowed by these bits.
const OwnDocumentsList kOwnDocumentsLists[] = {
    {0x1, "/api/queryRZOrder"},         {0x2, "/api/queryRZSOrder"},
    {0x4, "/api/queryRZTransferOrder"}, {0x8, "/api/queryRZTransportOrder"},
    {0x10, "/api/queryRZDrayageOrder"},
};

// The mask as the service stores it: the decimal text of the byte-reversed 32-bit value.
uint32_t StoredMask(const std::string& text)
{
    // Text without a leading number gives 0, which means no restriction, and so does a number
    // above 32 bits. strtoull sets end to the start of the text when it finds no digits, which
    // tells "abc" from a real "0".
    char* end = nullptr;
    const unsigned long long stored = std::strtoull(text.c_str(), &end, 10);
    if (end == text.c_str() || stored > 0xFFFFFFFFull)
        return 0;
    const auto value = static_cast<uint32_t>(stored);
    // Swaps the first byte with the last and the two middle ones with each other. "33554944" is
    // 0x02000200 and becomes 0x00020002, in which the 0x2 is the bit of the queryRZSOrder entry.
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

} // namespace

// The company accounts must go in before the fixture is read, because the loop below looks each
// fixture user up among them and would otherwise add the same user a second time under kOperators.
void SeedAdminAccounts(FakeRecordStore& store)
{
    store_replies::Adopt(store, kAccountRecords, SampleCompanyAccounts());
    // The sign-in accounts, each under the password the fixture gives it; one that is a company
    // account too (张伟) is that account.
    const std::string text = FakeService::FixtureText("accounts.json");
    CAPPParamItem accounts;
    (void)ParseJsonText(&accounts, text.c_str(), static_cast<int>(text.size()));
    // The number moves on for each fixture entry, added or not. If the first entry is already a
    // company account, the second still gets 202, so an id depends only on the place in the
    // fixture.
    int id = 201;
    for (const CAPPParamItem* account : store_replies::ItemsOf(accounts)) {
        const std::string user = account->GetChildValue("username");
        const std::string digest = PasswordDigest(account->GetChildValue("password"));
        if (const std::optional<AccountRow> held = FindAccount(store, user)) {
            // Only an empty password is filled in. An account that already has a digest keeps it,
            // so a user name that comes twice in the fixture signs in with the first password.
            if (Field(*held, "password").empty())
                (void)store.Update(kAccountRecords, Field(*held, "id"), AccountRow{{"password", digest}});
            ++id;
            continue;
        }
        // These rows carry only what a sign-in needs. With no privileges field there is no mask to
        // restrict their lists.
        AccountRow row = {
            {"id", std::to_string(id++)}, {"company_id", kOperators},
            {"username", user},           {"account_type", account->GetChildValue("account_type")},
            {"account_state", "enabled"}, {"password", digest}};
        // A customer's own login, bound to its customer of the master data.
        if (const std::string customer = account->GetChildValue("binding_custom"); !customer.empty()) {
            // The binding is kept even if the store does not hold this customer; only the name is
            // then empty, and the name is what the shipping-order search is narrowed by.
            const std::optional<AccountRow> bound = store.Find(kCustomerRecords, customer);
            row["user_type"] = "custom";
            row["binding_custom"] = customer;
            row["customer_name"] = bound ? Field(*bound, "name") : std::string();
        }
        (void)store.Adopt(kAccountRecords, *store_replies::NodeOf(row));
    }
    // The relations get ids 1 to 4, giving the first user branch 12 and the second 12, 18 and 21.
    int relation = 1;
    for (const auto& [user, branch] : {std::pair{"zhangwei", "12"}, std::pair{"wangqiang", "12"},
                                       std::pair{"wangqiang", "18"}, std::pair{"wangqiang", "21"}})
        (void)store.Adopt(kAccountBranchRecords, *store_replies::NodeOf({{"id", std::to_string(relation++)},
                                                                         {"username", user},
                                                                         {"department_id", branch}}));
}

// An unknown account gives empty text, which the caller cannot tell from a field that is empty.
std::string StoredAccountField(FakeRecordStore& store, const std::string& userName, const std::string& field)
{
    const std::optional<AccountRow> row = FindAccount(store, userName);
    return row ? Field(*row, field) : std::string();
}

// The result is empty for an unknown account, for one that is not of type "custom" and for a
// customer account that is bound to "0". NarrowToOwnCustomer takes an empty result as nothing to
// narrow.
std::string OwnCustomerOf(FakeRecordStore& store, const std::string& userName)
{
    const std::optional<AccountRow> row = FindAccount(store, userName);
    if (!row || Field(*row, "account_type") != "custom")
        return {};
    const std::string customer = Field(*row, "binding_custom");
    return customer == "0" ? std::string() : customer;
}

// The stock and warehouse-order lists a customer's own login reads: the service narrows them to
// the account's customer from the session, as the pages send no customer of their own.
constexpr const char* kOwnCustomerLists[] = {
    "/api/queryWMSLocationStock", "/api/queryWMSStock",  "/api/queryWMSInventoryHistory",
    "/api/queryWMSQuality",       "/api/searchWMSGoods", "/api/v1/wms/in/query",
    "/api/v1/wms/out/query",
};

// 查货's search, which a customer's own login reads over the waybills its customer sent: the
// service narrows it to the account's customer by name, as waybills name their consignor so.
constexpr const char* kOwnConsignorSearch = "/api/queryRZShippingOrder";

// Rewrites the request before it is answered, so it must run ahead of the handler that reads
// params. The stock lists filter on the customer's id, and the shipping-order search on its name.
void NarrowToOwnCustomer(FakeRecordStore& store, const std::string& userName, const std::string& path,
                         CAPPParamItem& params)
{
    const bool stockList = std::find(std::begin(kOwnCustomerLists), std::end(kOwnCustomerLists), path) !=
                           std::end(kOwnCustomerLists);
    // Other paths leave before the store is asked, with params untouched.
    if (!stockList && path != kOwnConsignorSearch)
        return;
    // Staff, carriers and unbound customer accounts have no customer of their own, so their
    // request goes on as it was sent.
    const std::string own = OwnCustomerOf(store, userName);
    if (own.empty())
        return;
    // A customer sent by a customer's login cannot widen the list either.
    if (stockList)
        params.SetChildValue("customer_id", own);
    else
        params.SetChildValue("own_consignor_name", StoredAccountField(store, userName, "customer_name"));
}

// Lists the accounts that have a digest, whichever company they belong to. The sample accounts
// that the fixture gives no password are left out until a reset gives them one.
std::vector<FakeRecordStore::Record> SignInAccounts(FakeRecordStore& store)
{
    std::vector<FakeRecordStore::Record> accounts;
    for (AccountRow& row :
         store.Query(kAccountRecords, {}, 0, 0, nullptr, {"username", "password", "account_type"}))
        if (!Field(row, "password").empty())
            accounts.push_back(std::move(row));
    return accounts;
}

// Works on the finished reply, not on the query: rows made by others are taken out of the JSON
// afterwards. The reply comes back unchanged when the path is not a listed one, the account is
// unknown, its bit is not set, the text does not parse or there are no items, so a refusal passes
// through as it is.
std::string ApplyAccountDataPrivileges(FakeRecordStore& store, const std::string& userName,
                                       const std::string& path, const std::string& reply)
{
    const auto list = std::find_if(std::begin(kOwnDocumentsLists), std::end(kOwnDocumentsLists),
                                   [&path](const OwnDocumentsList& entry) { return path == entry.path; });
    if (list == std::end(kOwnDocumentsLists))
        return reply;
    const std::optional<AccountRow> row = FindAccount(store, userName);
    // Both sides are in plain bit order here. For "33554944" the mask is 0x00020002, so the entry
    // with 0x2 is narrowed and the one with 0x1 is not.
    if (!row || (StoredMask(Field(*row, "privileges")) & list->bit) == 0)
        return reply;
    // Rows name their maker by display name in op_name, so the account's name is compared and not
    // its user name. Two accounts with the same name would see each other's rows.
    const std::string maker = Field(*row, "name");
    CAPPParamItem answer;
    if (ParseJsonText(&answer, reply.c_str(), static_cast<int>(reply.size())) == nullptr)
        return reply;
    CAPPParamItem* items = answer.FindChild("items");
    if (items == nullptr)
        return reply;
    auto& rows = items->children;
    // remove_if moves the rows to keep to the front and erase cuts off the rest; without the erase
    // the list would keep its old length.
    rows.erase(
        std::remove_if(rows.begin(), rows.end(),
                       [&maker](const auto& listed) { return listed->GetChildValue("op_name") != maker; }),
        rows.end());
    // The total follows the rows left, so five rows of which two are the account's own give "2". A
    // reply that had no total does not gain one.
    if (answer.FindChild("total") != nullptr)
        answer.SetChildValue("total", std::to_string(rows.size()));
    return answer.ToJson();
}

// Checks the right first, then tries each path in turn, and answers with empty text when the path
// is not an account one. The withheld right must be tested before any handler runs, because the
// handlers write to the store without asking again.
std::string AdminAccountAnswer(const FakeCall& call, const CAPPParamItem& params, FakeService& service)
{
    const std::string& path = call.path;
    const auto guard = AccountGuards().find(path);
    if (guard != AccountGuards().end() && service.RightWithheld(guard->second))
        return R"({"code":"403","msg":")" + AccountText(u8"没有该操作的权限") + R"("})";
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryAccount")
        return AccountQuery(store, params);
    // The bindings are tried as a group; an empty result only says that the path is not one of
    // them.
    if (std::string binding = BindingAnswer(store, path, params); !binding.empty())
        return binding;
    if (path == "/api/enableAccount")
        return ChangeAccount(store, params, [](const AccountRow&, const CAPPParamItem&, AccountRow& fields) {
            // The state is held in two fields that must agree, as SampleAccount sets them, so
            // enabling and disabling each write both.
            fields = {{"account_state", "enabled"}, {"is_disabled", "0"}};
            return std::string();
        });
    if (path == "/api/disableAccount")
        return ChangeAccount(store, params,
                             [&call](const AccountRow& row, const CAPPParamItem&, AccountRow& fields) {
                                 // The account is compared with the caller of the request, not
                                 // with anything in params. Enabling has no such check.
                                 if (Field(row, "username") == call.userName)
                                     return AccountRefusal(u8"不能停用当前登录的账号");
                                 fields = {{"account_state", "disabled"}, {"is_disabled", "1"}};
                                 return std::string();
                             });
    // An administrator's reset and an account's change of its own password alike: the digest
    // is what the account's next login is checked against.
    if (path == "/api/resetPassword" || path == "/api/changePassword")
        return ChangeAccount(store, params,
                             [](const AccountRow&, const CAPPParamItem& item, AccountRow& fields) {
                                 const std::string digest = item.GetChildValue("password");
                                 if (digest.empty())
                                     return FakeRecordStore::MissingField(kAccountRecords, "password");
                                 // The client sends the digest and not the password, and it is
                                 // stored as sent. Text of another form could never equal a digest
                                 // at login, so it is refused here.
                                 if (!IsDigest(digest))
                                     return AccountRefusal(u8"密码格式错误");
                                 fields = {{"password", digest}};
                                 return std::string();
                             });
    if (path == "/api/setRole")
        return ChangeAccount(
            store, params, [&store](const AccountRow&, const CAPPParamItem& item, AccountRow& fields) {
                // The roles are the role page's own.
                const std::string roleId = item.GetChildValue("user_role_id");
                if (roleId.empty())
                    return AccountRefusal(u8"请选择角色");
                // The name is looked up from the id and any name sent is ignored. Empty text
                // stands for an unknown role, and the name found is stored in both role name
                // fields.
                const std::string roleName = AdminRoleName(store, roleId);
                if (roleName.empty())
                    return FakeRecordStore::UnknownRecord(kRoleRecords, roleId);
                fields = {{"user_role_id", roleId}, {"user_role_name", roleName}, {"role_name", roleName}};
                return std::string();
            });
    if (path == "/api/setUserType")
        return ChangeAccount(store, params,
                             [](const AccountRow&, const CAPPParamItem& item, AccountRow& fields) {
                                 if (item.GetChildValue("user_type").empty())
                                     return AccountRefusal(u8"请选择APP类型");
                                 fields = {{"user_type", item.GetChildValue("user_type")}};
                                 return std::string();
                             });
    if (path == "/api/setUserPrivilege")
        return ChangeAccount(store, params,
                             [](const AccountRow&, const CAPPParamItem& item, AccountRow& fields) {
                                 // All three fields are written each time, so one that is not sent
                                 // is stored as empty. A caller that changes the mask has to send
                                 // the date limit along with it. The mask is kept as the text it
                                 // came in and is only read by StoredMask later.
                                 for (const char* field : {"privileges", "date_lt", "date_limit"})
                                     fields[field] = item.GetChildValue(field);
                                 return std::string();
                             });
    if (path == "/api/queryAccountRelateDepartment")
        return RelationQuery(store, params);
    if (path == "/api/setAccountDepartment")
        return SaveRelations(store, params);
    return {};
}

// Reads the fixture and not the store, so it gives the passwords as plain text, where the store
// has only digests. A password changed through a request does not show here.
std::map<std::string, std::string> FakeService::SampleSignIns()
{
    const std::string text = FixtureText("accounts.json");
    CAPPParamItem accounts;
    (void)ParseJsonText(&accounts, text.c_str(), static_cast<int>(text.size()));
    std::map<std::string, std::string> passwords;
    for (const CAPPParamItem* account : store_replies::ItemsOf(accounts))
        passwords[account->GetChildValue("username")] = account->GetChildValue("password");
    return passwords;
}
