// The service's side of the small administration and settings pages, records of the store: the
// head office's approvers of expense claims, of the T-order and carrier statements and of
// warehouse bills; each account's own record; the operation log's page (StoreChangeLog.h); the users given an
// account set; the data migrations started; the dedicated lines; and the column layouts of the lists.

#include "tests/support/FakeServiceSettings.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceAccountSets.h"
#include "tests/support/StoreChangeLog.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace
{

using LateRow = std::map<std::string, std::string>;
using store_replies::Field;

// In C++20 a u8 literal is an array of char8_t, which std::string does not take, so the bytes are
// read through a char pointer and copied as they stand. The text must be non-null and end in a
// zero byte.
std::string LateU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The sample rows in plain maps, built before any store is touched. SeedSettings moves each group
// into its own table, except that me and people both go to the user table.
struct LateSamples {
    std::vector<LateRow> approvers;
    // The record of the account "demo", kept apart from the others because it alone fills in the
    // address, vehicle and score fields.
    LateRow me;
    // The person of every other sample account, as 个人信息 and the header show them.
    std::vector<LateRow> people;
    // Each row pairs one account_set_id with one username, so a set given to two users takes two
    // rows.
    std::vector<LateRow> setGrants;
    std::vector<LateRow> lines;
};

// The accounts of the sample employees, by user name.
const std::map<std::string, std::string>& LateAccountNames()
{
    // Built on the first call and shared afterwards. These keys are also the limit on who can
    // become an approver: insertApproveAuth refuses a user name that is not here, even one that
    // has a person record, such as "finance".
    static const std::map<std::string, std::string> names = {
        {"demo", LateU8(u8"王晓明")},   {"zhengxm", LateU8(u8"郑晓明")}, {"linfang", LateU8(u8"林芳")},
        {"zhaoht", LateU8(u8"赵海涛")}, {"wangqiang", LateU8(u8"王强")},
    };
    return names;
}

// Builds the rows without a store, with fixed ids, so that callers can name a record by id right
// after seeding. The ids are kept by range: 3001 on for people, 4101 for the line, 6001 on for
// approvers and 7101 on for account set grants.
LateSamples SampleSettings()
{
    LateSamples books;
    // Each user here must be a key of LateAccountNames, since the loop below looks the name up
    // with at(), which throws std::out_of_range for an unknown key. One account may approve
    // several types, one row for each: "demo" has expense, t_order and wms_bill.
    const struct {
        const char* id;
        const char* type;
        const char* user;
    } samples[] = {
        {"6001", "expense", "demo"},           {"6002", "expense", "zhaoht"}, {"6003", "t_order", "demo"},
        {"6004", "t_order_expense", "zhaoht"}, {"6005", "wms_bill", "demo"},
    };
    for (const auto& s : samples)
        books.approvers.push_back({{"id", s.id},
                                   {"approve_type", s.type},
                                   {"username", s.user},
                                   {"name", LateAccountNames().at(s.user)},
                                   {"department_id", "7"},
                                   {"company_id", "1001"}});
    // Of these fields, username, user_type, evaluate, likes and id cannot be changed through
    // updateMe; the rest can be overwritten by what the user sends.
    books.me = {{"id", "3001"},
                {"username", "demo"},
                {"name", LateU8(u8"王晓明")},
                {"display_name", LateU8(u8"小王")},
                {"user_type", "admin"},
                {"sex", "1"},
                {"birthday", "1988-05-16"},
                {"email", "wangxm@shunyuan56.com"},
                {"mobile_bk", "13857112345"},
                {"address", LateU8(u8"杭州市西湖区文三路90号")},
                {"city", LateU8(u8"杭州")},
                {"evaluate", "96"},
                {"likes", "128"},
                {"vehicle_number", LateU8(u8"浙A8K321")},
                {"vehicle_type", ""},
                {"vehicle_license", "330106198805160011"},
                {"driving_license", "330106198805160011"},
                {"font_size", "1"}};
    // Each sample account is a person of its own (the README names 张伟): the header's 姓名 and
    // 个人信息 show that person, who saves there as demo's 王晓明 does. The kind is the app the
    // person works in, one of the service's own "user_type" constants.
    const struct {
        const char* id;
        const char* user;
        const char* type;
        const char8_t* name;
    } people[] = {
        {"3002", "admin", "admin", u8"刘建国"},   {"3003", "sysadmin", "admin", u8"黄涛"},
        {"3004", "counter", "tms", u8"李娜"},     {"3005", "dispatcher", "tms", u8"何军"},
        {"3006", "storekeeper", "wms", u8"钱进"}, {"3007", "fleetmgr", "tms", u8"马骏"},
        {"3008", "finance", "tms", u8"徐丽"},     {"3009", "tmsclerk", "tms", u8"谢芸"},
        {"3010", "project3pl", "wms", u8"高翔"},  {"3011", "pssclerk", "tms", u8"罗敏"},
        {"3012", "demo3pl", "wms", u8"陈晨"},     {"3013", "demodirect", "tms", u8"周立"},
        {"3014", "demov1", "tms", u8"吴刚"},      {"3015", "demodispatch", "tms", u8"郑浩"},
        {"3016", "demoround", "tms", u8"孙磊"},   {"3017", "zhangwei", "tms", u8"张伟"},
        {"3018", "hengda", "custom", u8"陈慧"},
    };
    // These people get six fields only. The others, such as mobile_bk or evaluate, are not in
    // their seeded records.
    for (const auto& person : people)
        books.people.push_back({{"id", person.id},
                                {"username", person.user},
                                {"name", LateU8(person.name)},
                                {"user_type", person.type},
                                {"city", LateU8(u8"杭州")},
                                {"font_size", "1"}});
    // std::tuple deduces const char* from each literal, so rows whose texts differ in length still
    // have one type and can stand in the same braced list. The result is set 801 for demo and
    // zhengxm, and set 802 for linfang.
    for (const auto& [id, set, user] :
         {std::tuple{"7101", "801", "demo"}, std::tuple{"7102", "801", "zhengxm"},
          std::tuple{"7103", "802", "linfang"}})
        books.setGrants.push_back({{"id", id}, {"account_set_id", set}, {"username", user}});
    books.lines.push_back({{"id", "4101"},
                           {"company_id", "1001"},
                           {"origin", LateU8(u8"杭州")},
                           {"dest", LateU8(u8"成都")},
                           {"distance", "1720"},
                           {"phone", "0571-86901234"},
                           {"mobile", "13906512345"},
                           {"fax", "0571-86901235"},
                           {"email", "hzcd@shunyuan56.com"},
                           {"contact", LateU8(u8"周建国")},
                           {"address", LateU8(u8"杭州市余杭区东湖北路1号物流园")}});
    return books;
}

// Turns a message into the store's refusal reply with code "400". Missing fields and unknown ids
// go through MissingField and UnknownRecord instead, which name the table.
std::string LateRefusal(const char8_t* message)
{
    return FakeRecordStore::Refusal("400", LateU8(message));
}

// The rows of one page, as the service pages a list.
std::string LateRowsReply(const std::vector<LateRow>& rows, const CAPPParamItem* params = nullptr)
{
    // Queries pass their parameters so that the requested page applies. Replies to writes pass
    // none and use the default page, so paging fields sent along with a write have no effect.
    const auto [offset, count] =
        params != nullptr ? store_replies::PageOf(*params) : store_replies::RequestedPage{};
    return store_replies::RowsReply(rows, offset, count);
}

// Lists, adds and deletes approvers. Both writes run in two passes, first checking every entry and
// then changing the store, so a refusal on the third item does not leave the first two applied. An
// empty string means the path is not one of these three.
std::string ApproverAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryApproveAuth") {
        // Strict: only the type asked for; an empty type lists none.
        return LateRowsReply(
            store.Query(kApproverRecords, {{"approve_type", {params.GetChildValue("approve_type")}},
                                           {"department_id", {params.GetChildValue("department_id")}}}),
            &params);
    }
    const std::vector<const CAPPParamItem*> items = store_replies::ItemsOf(params);
    if (path == "/api/insertApproveAuth") {
        // A request without items is refused rather than answered as a successful write of
        // nothing.
        if (items.empty())
            return FakeRecordStore::MissingField(kApproverRecords, "items");
        for (const CAPPParamItem* item : items) {
            // The user name is checked before the type, so an item lacking both is reported for
            // "username". The department is not checked and is stored as sent, even when empty.
            for (const char* field : {"username", "approve_type"})
                if (item->GetChildValue(field).empty())
                    return FakeRecordStore::MissingField(kApproverRecords, field);
            // This check is also what lets the second pass use at() on the same name without
            // throwing.
            if (LateAccountNames().count(item->GetChildValue("username")) == 0)
                return LateRefusal(u8"审批人账号不存在");
        }
        std::vector<LateRow> added;
        for (const CAPPParamItem* item : items) {
            const std::string user = item->GetChildValue("username");
            // The name comes from the account map and the company is fixed, so a name or company
            // sent with the item is ignored. The inserted record is what goes into the reply,
            // which is how the caller learns the stored fields.
            added.push_back(
                *store.Insert(kApproverRecords,
                              *store_replies::NodeOf({{"approve_type", item->GetChildValue("approve_type")},
                                                      {"username", user},
                                                      {"name", LateAccountNames().at(user)},
                                                      {"department_id", item->GetChildValue("department_id")},
                                                      {"company_id", "1001"}})));
        }
        return LateRowsReply(added);
    }
    if (path == "/api/deleteApproveAuth") {
        const std::vector<std::string> ids = store_replies::SentIds(params);
        if (ids.empty())
            return FakeRecordStore::MissingField(kApproverRecords, "items");
        // All ids must exist before the first one is removed; one unknown id refuses the whole
        // request.
        for (const std::string& id : ids)
            if (!store.Find(kApproverRecords, id))
                return FakeRecordStore::UnknownRecord(kApproverRecords, id);
        std::vector<LateRow> removed;
        for (const std::string& id : ids) {
            (void)store.Remove(kApproverRecords, id);
            // The record is gone by now, so the reply row is made by hand from the id and a
            // deleted mark.
            removed.push_back({{"id", id}, {"is_deleted", "1"}});
        }
        return LateRowsReply(removed);
    }
    return {};
}

// Finds the person record by account name, reading one row at most. An empty account name gives
// nothing, whatever the query returned, so a call without a user is never matched to a record.
std::optional<LateRow> OwnRecord(FakeRecordStore& store, const std::string& userName)
{
    std::vector<LateRow> found = store.Query(kUserInfoRecords, {{"username", {userName}}}, 0, 1);
    if (userName.empty() || found.empty())
        return std::nullopt;
    return found.front();
}

// Both requests work on the account that made the call, taken from call.userName and not from the
// parameters, so a user name sent in the request cannot select someone else's record.
std::string MyInfoAnswer(FakeRecordStore& store, const FakeCall& call, const CAPPParamItem& params)
{
    if (call.path == "/api/queryMe") {
        std::vector<LateRow> rows;
        // An account without a record gets a list with no rows here, while updateMe refuses it as
        // an unknown record.
        if (std::optional<LateRow> me = OwnRecord(store, call.userName))
            rows.push_back(*me);
        return LateRowsReply(rows);
    }
    if (call.path == "/api/updateMe") {
        const CAPPParamItem* sent = store_replies::FirstItem(params);
        if (sent == nullptr)
            return FakeRecordStore::MissingField(kUserInfoRecords, "items");
        const std::optional<LateRow> me = OwnRecord(store, call.userName);
        if (!me)
            return FakeRecordStore::UnknownRecord(kUserInfoRecords, call.userName);
        // The service keeps what the user may change; the account name, type and scores are its own.
        LateRow fields = store_replies::FieldsOf(*sent);
        // The protected fields are dropped without a refusal. A page can therefore send back the
        // whole record it read, and only the changeable part of it is written.
        for (const char* own : {"username", "user_type", "evaluate", "likes", "id"})
            fields.erase(own);
        (void)store.Update(kUserInfoRecords, Field(*me, "id"), fields);
        // Read again after the update, because me still holds the values from before it. The id is
        // taken from the stored record, as the one sent was erased above.
        return LateRowsReply({*store.Find(kUserInfoRecords, Field(*me, "id"))});
    }
    return {};
}

// The users given an account set, the one table the set list's grants write too.
std::string SetGrantAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    // Other pages list a user's account sets by user name; this dialog asks by account set.
    if (path == "/api/queryRZUserAccountSet" && !params.GetChildValue("account_set_id").empty()) {
        // The grant rows hold just the set's id and the user, so the set's number and name are
        // looked up once and added to each row. They go into the reply only and are not written
        // back to the grant table.
        const std::string set = params.GetChildValue("account_set_id");
        const LateRow account = AccountSetRow(store, set);
        std::vector<LateRow> shown;
        for (LateRow& row : store.Query(kAccountSetUserRecords, {{"account_set_id", {set}}})) {
            row["number"] = Field(account, "number");
            row["name"] = Field(account, "name");
            // The row belongs to the temporary query result, so it can be moved out instead of
            // copied.
            shown.push_back(std::move(row));
        }
        return LateRowsReply(shown, &params);
    }
    if (path == "/api/deleteRZUserAccountSet") {
        const std::vector<std::string> ids = store_replies::SentIds(params);
        if (ids.empty())
            return FakeRecordStore::MissingField(kAccountSetUserRecords, "items");
        // As with approvers, every id is checked before any grant is removed.
        for (const std::string& id : ids)
            if (!store.Find(kAccountSetUserRecords, id))
                return FakeRecordStore::UnknownRecord(kAccountSetUserRecords, id);
        std::vector<LateRow> removed;
        for (const std::string& id : ids) {
            (void)store.Remove(kAccountSetUserRecords, id);
            removed.push_back({{"id", id}, {"is_deleted", "1"}});
        }
        return LateRowsReply(removed);
    }
    return {};
}

// Reads one line by id, or inserts or updates the first item sent; further items are not looked
// at. A query without an id gets an empty answer, which leaves the path to whoever is asked next.
std::string LineAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    // A line read again by its id; the line list is the waybill side's (FakeServiceWaybillSummary.cpp).
    if (path == "/api/queryLine" && !params.GetChildValue("id").empty()) {
        if (const std::optional<LateRow> line = store.Find(kDedicatedLineRecords, params.GetChildValue("id")))
            return LateRowsReply({*line}, &params);
        // An id that is not in the table also gives the empty answer, so here it looks the same to
        // the caller as a path not handled.
        return {};
    }
    if (path != "/api/insertLine" && path != "/api/updateLine")
        return {};
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    // Both stations are required for an update too, even when only a phone number changes. This
    // check comes before the id is looked at, so a request lacking both is refused for its
    // stations.
    if (sent == nullptr || sent->GetChildValue("origin").empty() || sent->GetChildValue("dest").empty())
        return LateRefusal(u8"发站和到站不能为空");
    LateRow fields = store_replies::FieldsOf(*sent);
    // Indexing the map adds an empty "id" entry when none was sent. The erase below removes the
    // entry either way, so an insert does not pass on an id from the request and an update does
    // not write one as a field.
    const std::string id = fields["id"];
    fields.erase("id");
    if (path == "/api/insertLine")
        return LateRowsReply({*store.Insert(kDedicatedLineRecords, *store_replies::NodeOf(fields))});
    if (id.empty())
        return FakeRecordStore::MissingField(kDedicatedLineRecords, "id");
    if (!store.Find(kDedicatedLineRecords, id))
        return FakeRecordStore::UnknownRecord(kDedicatedLineRecords, id);
    (void)store.Update(kDedicatedLineRecords, id, fields);
    // The reply is the whole stored record read back, not just the fields that were sent.
    return LateRowsReply({*store.Find(kDedicatedLineRecords, id)});
}

} // namespace

// Puts the samples into their tables under their own ids. No migrations are seeded, so
// MigrationsStarted begins with what the requests themselves add.
void SeedSettings(FakeRecordStore& store)
{
    const LateSamples samples = SampleSettings();
    store_replies::Adopt(store, kApproverRecords, samples.approvers);
    std::vector<LateRow> people = samples.people;
    // The samples are const, so the list is copied before demo's person is put in front; the user
    // table then receives ids 3001 to 3018 in ascending order.
    people.insert(people.begin(), samples.me);
    store_replies::Adopt(store, kUserInfoRecords, people);
    store_replies::Adopt(store, kAccountSetUserRecords, samples.setGrants);
    store_replies::Adopt(store, kDedicatedLineRecords, samples.lines);
}

// Asks each group of handlers in turn and returns the first non-empty answer. Handlers signal "not
// my path" with an empty string, so a new one must never return an empty string for a request it
// has carried out, or the chain goes on. An empty result from here means nobody answered.
std::string SettingsAnswer(FakeRecordStore& store, const FakeCall& call, const CAPPParamItem& params)
{
    const std::string& path = call.path;
    if (std::string me = MyInfoAnswer(store, call, params); !me.empty())
        return me;
    if (std::string log = OpLogAnswer(store, path, params); !log.empty())
        return log;
    if (std::string grant = SetGrantAnswer(store, path, params); !grant.empty())
        return grant;
    if (std::string line = LineAnswer(store, path, params); !line.empty())
        return line;
    // Both migrations are only recorded, no waybill or customer is moved. Just the company is
    // required; the dates and the department may be empty and are stored that way.
    if (path == "/api/transferShippingOrder" || path == "/api/transferCustomer") {
        const CAPPParamItem* item = store_replies::FirstItem(params);
        if (item == nullptr || item->GetChildValue("company_id").empty())
            return LateRefusal(u8"公司不能为空");
        (void)store.Insert(kMigrationRecords,
                           *store_replies::NodeOf({{"path", path},
                                                   {"rz_start_date", item->GetChildValue("rz_start_date")},
                                                   {"rz_stop_date", item->GetChildValue("rz_stop_date")},
                                                   {"company_id", item->GetChildValue("company_id")},
                                                   {"department_id", item->GetChildValue("department_id")}}));
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        reply.AddChild("msg", LateU8(u8"迁移任务已提交"));
        return reply.ToJson();
    }
    return ApproverAnswer(store, path, params);
}

// Gives account names, not the persons' display names. With the samples as seeded, department "7"
// and type "expense" give "demo" and "zhaoht"; a pair without approvers gives an empty list.
std::vector<std::string> ApproverNames(FakeRecordStore& store, const std::string& departmentId,
                                       const std::string& type)
{
    std::vector<std::string> names;
    for (const LateRow& row :
         store.Query(kApproverRecords, {{"department_id", {departmentId}}, {"approve_type", {type}}}))
        names.push_back(Field(row, "username"));
    return names;
}

// Empty when the account has no record, so a caller cannot tell that case from a field that holds
// an empty text.
std::string MyInfoField(FakeRecordStore& store, const std::string& userName, const std::string& field)
{
    const std::optional<LateRow> me = OwnRecord(store, userName);
    return me ? Field(*me, field) : std::string();
}

// The user names of one set's grants, read from the same table that deleteRZUserAccountSet removes
// from, so a removed grant no longer shows here. As seeded, "801" gives demo and zhengxm.
std::vector<std::string> AccountSetGrantees(FakeRecordStore& store, const std::string& setId)
{
    std::vector<std::string> users;
    for (const LateRow& row : store.Query(kAccountSetUserRecords, {{"account_set_id", {setId}}}))
        users.push_back(Field(row, "username"));
    return users;
}

// One text per migration with its parts in a fixed order: path, start, stop, company, department.
// Empty parts keep their bars, so a customer migration for company 1001 without dates or
// department reads "/api/transferCustomer|||1001|".
std::vector<std::string> MigrationsStarted(FakeRecordStore& store)
{
    std::vector<std::string> started;
    for (const LateRow& row : store.Query(kMigrationRecords, {}))
        started.push_back(Field(row, "path") + "|" + Field(row, "rz_start_date") + "|" +
                          Field(row, "rz_stop_date") + "|" + Field(row, "company_id") + "|" +
                          Field(row, "department_id"));
    return started;
}

std::string LineField(FakeRecordStore& store, const std::string& id, const std::string& field)
{
    const std::optional<LateRow> line = store.Find(kDedicatedLineRecords, id);
    return line ? Field(*line, field) : std::string();
}

size_t LineCount(FakeRecordStore& store)
{
    // Query reports the number of matches through the pointer. The rows themselves are thrown
    // away, so only their "id" is asked for.
    int total = 0;
    (void)store.Query(kDedicatedLineRecords, {}, 0, 0, &total, {"id"});
    return static_cast<size_t>(total);
}

// A layout is one account's for one list: the query names it by id (the start-up), or by code and
// account; saved again, the account's layout of the code takes the columns sent and the next
// version, and the start-up's next version list shows it.
std::string UserLayoutAnswer(FakeRecordStore& store, const FakeCall& call, const CAPPParamItem& params)
{
    if (call.path == "/api/queryUITableUserVersion") {
        std::vector<FakeRecordStore::Record> versions;
        // Only three fields are read, as this list is for comparing versions and not for drawing
        // columns. It is not narrowed by account: layouts of all users are listed.
        for (const FakeRecordStore::Record& layout :
             store.Query(kUserLayoutRecords, {}, 0, 0, nullptr, {"id", "code", "version"}))
            versions.push_back(layout);
        return store_replies::RowsReply(versions, store_replies::NumberOf(params, "offset"),
                                        store_replies::NumberOf(params, "rows"));
    }
    if (call.path == "/api/queryUITableUser") {
        std::vector<FakeRecordStore::Condition> where;
        // Each field that was sent adds a condition, and an empty one adds none. The user name
        // here comes from the request, unlike in the update below, which uses the calling account.
        for (const char* field : {"id", "code", "username"})
            if (const std::string value = params.GetChildValue(field); !value.empty())
                where.push_back({field, {value}});
        return store.ListReply(kUserLayoutRecords, where, store_replies::NumberOf(params, "offset"),
                               store_replies::NumberOf(params, "rows"));
    }
    if (call.path != "/api/updateUITableUser")
        return {};
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kUserLayoutRecords, "items");
    // All layouts are checked before the first is saved, so one without a code refuses the whole
    // request with nothing stored.
    for (const CAPPParamItem* layout : sent)
        if (layout->GetChildValue("code").empty())
            return FakeRecordStore::MissingField(kUserLayoutRecords, "code");
    std::vector<FakeRecordStore::Record> saved;
    for (const CAPPParamItem* layout : sent) {
        const std::string code = layout->GetChildValue("code");
        // Looked up inside the loop, so a code sent twice in one request finds the record its
        // first copy made: the first is stored as version 1 and the second raises it to 2.
        const std::vector<FakeRecordStore::Record> held =
            store.Query(kUserLayoutRecords, {{"username", {call.userName}}, {"code", {code}}});
        CAPPParamItem record;
        record.AddChild("company_id", "1001");
        record.AddChild("username", call.userName);
        record.AddChild("code", code);
        record.AddChild("ui_table_code", layout->GetChildValue("ui_table_code"));
        record.AddChild("name", code);
        // A new layout starts at 1 and a held "4" becomes "5". atoi gives 0 for an empty or
        // non-numeric text, so such a version restarts at 1.
        record.AddChild(
            "version",
            std::to_string(
                held.empty() ? 1 : std::atoi(store_replies::Field(held.front(), "version").c_str()) + 1));
        std::string id;
        if (held.empty()) {
            // The record is inserted before it has columns, because each column carries the
            // layout's id and that id is known only after the insert. The update after the loop
            // then adds the columns.
            const std::optional<FakeRecordStore::Record> made = store.Insert(kUserLayoutRecords, record);
            id = made ? store_replies::Field(*made, "id") : std::string();
        } else {
            id = store_replies::Field(held.front(), "id");
        }
        // The columns sent, each numbered under its layout.
        CAPPParamItem* columns = record.AddArray("UI_TABLE_USER_ITEM");
        if (const CAPPParamItem* columnsSent = layout->FindChild("UI_TABLE_USER_ITEM"))
            for (const auto& node : columnsSent->children) {
                // Nodes without children carry no column data and are skipped, so they do not use
                // up a number either.
                if (node->children.empty())
                    continue;
                CAPPParamItem* column = columns->AddObject("item");
                // The whole column is copied, then its name, id and layout id are set. This order
                // matters, as the values sent must not win over the new ones.
                column->CopyFrom(node.get());
                column->name = "item";
                // The new column is already counted in children, so numbering starts at 101: the
                // first two columns of layout "12" get "12101" and "12102". The numbers are given
                // afresh at each save.
                column->SetChildValue("id", id + std::to_string(100 + columns->children.size()));
                column->SetChildValue("ui_table_user_id", id);
            }
        (void)store.Update(kUserLayoutRecords, id, record);
        saved.push_back(*store.Find(kUserLayoutRecords, id));
    }
    return store_replies::RecordsReply(store, saved);
}

void SeedLayouts(FakeRecordStore& store)
{
    // The head office calls its transport orders' numbers and batches its own way.
    CAPPParamItem layout;
    // Adopted under the fixed id 511 at version 1, so the first updateUITable for this code raises
    // it to 2.
    layout.AddChild("id", "511");
    layout.AddChild("company_id", "1001");
    layout.AddChild("code", "RZ_TRANSPORT_ORDER");
    layout.AddChild("name", LateU8(u8"运输单"));
    layout.AddChild("department_id", "7");
    layout.AddChild("version", "1");
    CAPPParamItem* columns = layout.AddArray("UI_TABLE_ITEM");
    // As elsewhere, the tuple turns the literals into pointers. The name stays a char8_t pointer
    // and goes through LateU8, while code and seq are plain ASCII.
    for (const auto& [code, name, seq] :
         {std::tuple{"number", u8"车次单号", "1"}, std::tuple{"batch_number", u8"发车批号", "3"},
          std::tuple{"no_such_column", u8"旧列", "9"}}) {
        CAPPParamItem* column = columns->AddObject("item");
        column->AddChild("code", code);
        column->AddChild("name", LateU8(name));
        column->AddChild("seq", seq);
    }
    (void)store.Adopt(kLayoutRecords, layout);
}

// The start-up caches the layouts by id and a list checks its version by its code
// ("ui_table_code"); the layout page reads and saves them by code. Saved again, a layout keeps its
// record and takes the columns sent and the next version; deleted, the list's own columns apply.
std::string LayoutAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryUITableVersion")
        return store_replies::RowsReply(
            store.Query(kLayoutRecords, {}, 0, 0, nullptr, {"id", "code", "version"}),
            store_replies::NumberOf(params, "offset"), store_replies::NumberOf(params, "rows"));
    if (path == "/api/queryUITable") {
        std::vector<FakeRecordStore::Condition> where;
        if (const std::string id = params.GetChildValue("id"); !id.empty())
            where.push_back({"id", {id}});
        // The request may name the list by either field, and ui_table_code wins when both are
        // sent. Either way the value is compared with the record's "code". With no id and no code,
        // all layouts are listed.
        const std::string code = params.GetChildValue("ui_table_code").empty()
                                     ? params.GetChildValue("code")
                                     : params.GetChildValue("ui_table_code");
        if (!code.empty())
            where.push_back({"code", {code}});
        return store.ListReply(kLayoutRecords, where, store_replies::NumberOf(params, "offset"),
                               store_replies::NumberOf(params, "rows"));
    }
    if (path != "/api/updateUITable" && path != "/api/deleteUITable")
        return {};
    const CAPPParamItem* first = store_replies::FirstItem(params);
    // A request without items yields an empty code and is refused just below, so first is not null
    // anywhere after that check.
    const std::string code = first != nullptr ? first->GetChildValue("code") : std::string();
    if (code.empty())
        return LateRefusal(u8"界面编码不能为空");
    const std::vector<FakeRecordStore::Record> held = store.Query(kLayoutRecords, {{"code", {code}}});
    if (path == "/api/deleteUITable") {
        // Every record with this code is removed. A code that has none still gets the success
        // reply, so deleting twice is not an error.
        for (const FakeRecordStore::Record& layout : held)
            (void)store.Remove(kLayoutRecords, store_replies::Field(layout, "id"));
        return R"({"code":"0","msg":"ok"})";
    }
    // Built anew from the request, not from the held record, so a name or department left out is
    // written as empty text.
    CAPPParamItem layout;
    layout.AddChild("code", code);
    layout.AddChild("name", first->GetChildValue("name"));
    layout.AddChild("department_id", first->GetChildValue("department_id"));
    layout.AddChild(
        "version",
        std::to_string(held.empty() ? 1
                                    : std::atoi(store_replies::Field(held.front(), "version").c_str()) + 1));
    CAPPParamItem* columns = layout.AddArray("UI_TABLE_ITEM");
    if (const CAPPParamItem* sent = first->FindChild("UI_TABLE_ITEM"))
        for (const auto& column : sent->children) {
            CAPPParamItem* kept = columns->AddObject("item");
            kept->AddChild("code", column->GetChildValue("code"));
            kept->AddChild("name", column->GetChildValue("name"));
            kept->AddChild("seq", column->GetChildValue("iseq"));
        }
    std::string id;
    // An insert adds the fixed company, while an update passes no company_id at all. The id is
    // kept in both cases, since the reply below reads the record back by it.
    if (held.empty()) {
        layout.AddChild("company_id", "1001");
        const std::optional<FakeRecordStore::Record> made = store.Insert(kLayoutRecords, layout);
        id = made ? store_replies::Field(*made, "id") : std::string();
    } else {
        id = store_replies::Field(held.front(), "id");
        (void)store.Update(kLayoutRecords, id, layout);
    }
    return store_replies::RecordsReply(store, {*store.Find(kLayoutRecords, id)});
}

// The column captions stored for a code, as "code=name" texts in stored order. The seeded
// transport order layout gives "number=车次单号" first.
std::vector<std::string> SavedLayoutNames(FakeRecordStore& store, const std::string& code)
{
    std::vector<std::string> names;
    for (const FakeRecordStore::Record& layout : store.Query(kLayoutRecords, {{"code", {code}}})) {
        // A queried record is a flat map of texts, so its columns cannot be walked there.
        // WriteRecord lays the record out as a node, where UI_TABLE_ITEM is a child with one entry
        // per column.
        CAPPParamItem node;
        store.WriteRecord(layout, node);
        if (const CAPPParamItem* columns = node.FindChild("UI_TABLE_ITEM"))
            for (const auto& column : columns->children)
                names.push_back(column->GetChildValue("code") + "=" + column->GetChildValue("name"));
    }
    return names;
}

// True for any layout in the table, including the seeded one for RZ_TRANSPORT_ORDER, and false
// again once deleteUITable has removed it.
bool HasSavedLayout(FakeRecordStore& store, const std::string& code)
{
    return !store.Query(kLayoutRecords, {{"code", {code}}}).empty();
}
