// The service's side of the expense types: travel, fuel, toll and repair costs of a trucking
// branch, each booked under its accounting item, kept in the record store. A claim keeps its
// type's name and accounting item when the type is deleted later, as the service's claims do.

#include "tests/support/FakeServiceClaims.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// Type "3" claims refer to the dispatch orders they were spent on.
const StoreTable kExpenseTypeRecords = {
    "rz_expense_type", "报销类型", "rz_expense_types.json", nullptr, "", nullptr, nullptr, {"name"}, 7401};

// A named namespace: the support files are compiled in unity batches.
namespace expense_types
{

// In C++20 a u8 literal is an array of char8_t, which does not convert to std::string, so its
// bytes are reread as char and stay UTF-8.
std::string TypeU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::string ListTypes(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    // A missing or non-numeric offset becomes 0 through atoi, and a negative one such as "-5" is
    // raised to 0.
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    std::vector<FakeRecordStore::Condition> where;
    // Without an id no condition is added, so the list is not narrowed.
    if (!id.empty())
        where.push_back({"id", {id}});
    return store.ListReply(kExpenseTypeRecords, where, offset, 0);
}

// Saves only the first entry of "items"; further entries are ignored. Every check comes before the
// first write, so a refused request changes nothing.
std::string SaveType(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* posted =
        items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kExpenseTypeRecords, "items");
    const std::string id = posted->GetChildValue("id");
    // An insert must come without an id (empty or "0") and an update with one. An insert posted
    // with id "12" compares true with false and is refused.
    if (insert != (id.empty() || id == "0"))
        return FakeRecordStore::Refusal("400", TypeU8(u8"报销类型不符"));
    if (posted->GetChildValue("name").empty())
        return FakeRecordStore::MissingField(kExpenseTypeRecords, "name");
    // The update path relies on this check again below, where the record is looked up by the same
    // id and dereferenced.
    if (!insert && !store.Find(kExpenseTypeRecords, id))
        return FakeRecordStore::UnknownRecord(kExpenseTypeRecords, id);
    CAPPParamItem fields;
    fields.name = "item";
    // Only plain values are copied; nested nodes are dropped. The id is left out of the fields
    // because it says which record to write and is not a value to change.
    for (const auto& child : posted->children)
        if (child->children.empty() && child->name != "id")
            fields.AppendCopy(child.get());
    std::string kept = id;
    if (insert)
        kept = store.Insert(kExpenseTypeRecords, fields)->at("id");
    else
        (void)store.Update(kExpenseTypeRecords, id, fields);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    // The record is read back from the store, so the reply shows what is held after the save and
    // not just what was posted.
    store.WriteRecord(*store.Find(kExpenseTypeRecords, kept), *reply.AddArray("items")->AddObject("item"));
    return reply.ToJson();
}

std::string DeleteTypes(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kExpenseTypeRecords, "items");
    // All ids are looked up before any is removed, so one unknown id leaves every type in place.
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        if (!store.Find(kExpenseTypeRecords, id))
            return FakeRecordStore::UnknownRecord(kExpenseTypeRecords, id);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    // An id sent twice passes the check above and is listed twice in the reply, since the result
    // of the removal is not looked at.
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        (void)store.Remove(kExpenseTypeRecords, id);
        CAPPParamItem* item = removed->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

} // namespace expense_types

std::string ExpenseTypeAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    using namespace expense_types;
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryExpenseType")
        return ListTypes(store, params);
    if (path == "/api/insertExpenseType" || path == "/api/updateExpenseType")
        return SaveType(store, params, path == "/api/insertExpenseType");
    if (path == "/api/deleteExpenseType")
        return DeleteTypes(store, params);
    return {};
}
