// The service's side of the account sets: the head office's and a branch's bank accounts in
// use and an old, stopped one; the balance is the opening balance plus what the journal moved.
// Starting and stopping are the set's life cycle; only a stopped set may be deleted.

#include "tests/support/FakeServiceAccountSets.h"

#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <optional>

// Answers the account-set requests from a record store: AccountSetAnswer picks a handler by path,
// and the handler checks what was sent, changes the store and builds the reply. Starting, stopping
// and refreshing go through kSetSteps and the store's own Apply instead of a handler. Grants are
// records of their own that point at a set through account_set_id, so a set must be stored before
// a user can be given it. The store passed in holds all the state that changes, and the remaining
// functions read it back by id, number or grant, or put the sample sets in again.
const StoreTable kAccountSetRecords = {"rz_account_set", "帐套", "api_queryRZAccountSet.json", nullptr, "",
                                       "is_stoped",      "0",    {"number", "name"},           901};

// AssignSetUsers walks this required list, so a field added to it is at once demanded of each
// grant sent.
const StoreTable kAccountSetUserRecords = {"rz_user_account_set",
                                           "用户账套",
                                           "api_queryRZUserAccountSet.json",
                                           nullptr,
                                           "",
                                           nullptr,
                                           nullptr,
                                           {"account_set_id", "username"},
                                           0};

namespace account_sets
{

using Record = FakeRecordStore::Record;
using store_replies::Field;
using store_replies::Wire;

// Each step names the states it starts from and the state it leaves: enabling takes a set from "1"
// to "0", disabling from "0" to "1". Refreshing has neither, so it writes no state.
const std::vector<StoreStep> kSetSteps = {
    {"/api/enableRZAccountSet", &kAccountSetRecords, {"1"}, "0"},
    {"/api/disableRZAccountSet", &kAccountSetRecords, {"0"}, "1"},
    // The balance is worked out again from the journal; the set stays as it is.
    {"/api/refreshRZAccountSet", &kAccountSetRecords, {}, nullptr},
};

std::string ListSets(FakeRecordStore& store, const CAPPParamItem& params)
{
    // A field that is empty or not sent adds no condition, so a request with none of the three
    // lists every set.
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : {"id", "number", "is_stoped"})
        if (const std::string value = params.GetChildValue(field); !value.empty())
            where.push_back({field, {value}});
    const std::vector<Record> sets = store.Query(kAccountSetRecords, where);
    return store_replies::RowsReply(sets, store_replies::NumberOf(params, "offset"),
                                    store_replies::NumberOf(params, "rows"));
}

// A new set opens with its opening balance; a set's opening balance is the service's once it
// exists, and its balance is always the service's.
std::string SaveSet(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    // Only the first item of the request is read. All checks come before the first write, so a
    // refused save leaves the store as it was.
    const CAPPParamItem* sent = store_replies::FirstItem(params);
    if (sent == nullptr)
        return FakeRecordStore::MissingField(kAccountSetRecords, "items");
    const std::string id = sent->GetChildValue("id");
    if (!insert && id.empty())
        return FakeRecordStore::MissingField(kAccountSetRecords, "id");
    for (const char* field : kAccountSetRecords.required)
        if (sent->GetChildValue(field).empty())
            return FakeRecordStore::MissingField(kAccountSetRecords, field);
    if (!insert && !store.Find(kAccountSetRecords, id))
        return FakeRecordStore::UnknownRecord(kAccountSetRecords, id);
    const std::string number = sent->GetChildValue("number");
    // On insert, a stored set with this number is enough to refuse. On update the set finds itself
    // here, so its own id is let through: set 5 may be saved again under its number, but set 6 may
    // not take it.
    for (const Record& other : store.Query(kAccountSetRecords, {{"number", {number}}}))
        if (insert || Field(other, "id") != id)
            return FakeRecordStore::Refusal("409", Wire("帐套编号已存在(") + number + ")");
    Record fields = store_replies::FieldsOf(*sent);
    // The id is not a field to write: a new set gets one from the store, and a changed set is
    // addressed by the id read above.
    fields.erase("id");
    fields.erase("balance");
    if (insert) {
        // An opening balance of "500.00" becomes the balance too, and an empty or missing one
        // starts the balance at "0.00".
        fields["balance"] = fields["init_balance"].empty() ? "0.00" : fields["init_balance"];
        fields.erase("is_stoped");
        // The new id is known only after the insert, so account_set_id, which repeats it, takes a
        // second write. The set is then read again so that the reply carries both.
        const std::optional<Record> made = store.Insert(kAccountSetRecords, *store_replies::NodeOf(fields));
        (void)store.Update(kAccountSetRecords, made->at("id"), Record{{"account_set_id", made->at("id")}});
        return store_replies::RowsReply({*store.Find(kAccountSetRecords, made->at("id"))}, 0, 0);
    }
    fields.erase("init_balance");
    (void)store.Update(kAccountSetRecords, id, fields);
    return store_replies::RowsReply({*store.Find(kAccountSetRecords, id)}, 0, 0);
}

// A set in use is not deleted; every set named is checked before any goes.
std::string DeleteSets(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kAccountSetRecords, "id");
    // With set 1 stopped and set 2 in use, a request for both is refused here and set 1 stays
    // stored as well.
    for (const std::string& id : ids) {
        const std::optional<Record> set = store.Find(kAccountSetRecords, id);
        if (!set)
            return FakeRecordStore::UnknownRecord(kAccountSetRecords, id);
        if (Field(*set, "is_stoped") != "1")
            return FakeRecordStore::Refusal("409",
                                            Wire("使用中的帐套不能删除(") + Field(*set, "number") + ")");
    }
    std::vector<Record> gone;
    for (const std::string& id : ids) {
        (void)store.Remove(kAccountSetRecords, id);
        gone.push_back({{"id", id}, {"is_deleted", "1"}});
    }
    return store_replies::RowsReply(gone, 0, 0);
}

// A grant names a stored set and a user; it is listed with the set's name and state.
std::string AssignSetUsers(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kAccountSetUserRecords, "items");
    // This pass proves that each item has its fields and a stored set, which is why the next loop
    // can use the result of Find without testing it.
    for (const CAPPParamItem* item : sent) {
        for (const char* field : kAccountSetUserRecords.required)
            if (item->GetChildValue(field).empty())
                return FakeRecordStore::MissingField(kAccountSetUserRecords, field);
        if (!store.Find(kAccountSetRecords, item->GetChildValue("account_set_id")))
            return FakeRecordStore::UnknownRecord(kAccountSetRecords, item->GetChildValue("account_set_id"));
    }
    std::vector<Record> granted;
    for (const CAPPParamItem* item : sent) {
        const Record set = *store.Find(kAccountSetRecords, item->GetChildValue("account_set_id"));
        // The set's name and state are copied as they are at this moment, and nothing here
        // rewrites a grant when its set is renamed or stopped later. The time set here is what
        // AccountSetUsers goes by.
        const Record grant = {
            {"account_set_id", Field(set, "id")},   {"account_set_name", Field(set, "name")},
            {"name", Field(set, "name")},           {"username", item->GetChildValue("username")},
            {"is_stoped", Field(set, "is_stoped")}, {"created_time", GetNowString()}};
        granted.push_back(*store.Insert(kAccountSetUserRecords, *store_replies::NodeOf(grant)));
    }
    return store_replies::RowsReply(granted, 0, 0);
}

} // namespace account_sets

std::string AccountSetAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace account_sets;
    if (path == "/api/queryRZAccountSet")
        return ListSets(store, params);
    if (path == "/api/insertRZAccountSet")
        return SaveSet(store, params, true);
    if (path == "/api/updateRZAccountSet")
        return SaveSet(store, params, false);
    if (path == "/api/deleteRZAccountSet")
        return DeleteSets(store, params);
    if (const StoreStep* step = FakeRecordStore::StepOf(kSetSteps, path)) {
        const std::string applied = store.Apply(*step, params);
        // Apply answers with reply text, so success is told by its code field. A refusal goes back
        // word for word, and only after success are the sets read again, in the order sent, with
        // their new state.
        if (applied.find(R"("code":"0")") == std::string::npos)
            return applied;
        std::vector<FakeRecordStore::Record> sets;
        for (const std::string& id : store_replies::SentIds(params))
            sets.push_back(*store.Find(kAccountSetRecords, id));
        return store_replies::RowsReply(sets, 0, 0);
    }
    if (path == "/api/insertRZUserAccountSet")
        return AssignSetUsers(store, params);
    return {};
}

FakeRecordStore::Record AccountSetRow(FakeRecordStore& store, const std::string& id)
{
    using namespace account_sets;
    return store.Find(kAccountSetRecords, id).value_or(FakeRecordStore::Record{});
}

int AccountSetsNumbered(FakeRecordStore& store, const std::string& number)
{
    using namespace account_sets;
    // The query reports the number of matches through total; the rows are not used, so only their
    // id is asked for.
    int total = 0;
    (void)store.Query(kAccountSetRecords, {{"number", {number}}}, 0, 0, &total, {"id"});
    return total;
}

std::vector<std::string> AccountSetUsers(FakeRecordStore& store, const std::string& id)
{
    using namespace account_sets;
    std::vector<std::string> users;
    // The sample grants carry no time: the grant dialog keeps its own samples of them.
    for (const FakeRecordStore::Record& grant :
         store.Query(kAccountSetUserRecords, {{"account_set_id", {id}}}))
        if (!store_replies::Field(grant, "created_time").empty())
            users.push_back(store_replies::Field(grant, "username"));
    return users;
}

void AccountSetBookReset(FakeRecordStore& store)
{
    using namespace account_sets;
    // The old sets go first so that the sample sets can come back under their own ids without
    // meeting a stored one. The grants in the user table are left as they are.
    for (const FakeRecordStore::Record& set : store.Query(kAccountSetRecords, {}, 0, 0, nullptr, {"id"}))
        (void)store.Remove(kAccountSetRecords, store_replies::Field(set, "id"));
    const std::string text = FakeService::FixtureText(kAccountSetRecords.seedFixture);
    CAPPParamItem sample;
    (void)ParseJsonText(&sample, text.c_str(), static_cast<int>(text.size()));
    for (const CAPPParamItem* set : store_replies::ItemsOf(sample))
        (void)store.Adopt(kAccountSetRecords, *set);
}
