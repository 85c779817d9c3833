// The master-data routes' reads and writes of the record store, refused whole as the service
// refuses them.

#include "tests/support/FakeServiceMasterDataStore.h"

#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

namespace master_store
{

using store_replies::Field;

namespace
{

// Carries out the list, save, change and remove requests shared by the master-data answers. Each
// write makes two passes over the sent items: the first only checks and returns the refusal at the
// first fault, the second writes, so a refused request changes nothing. The second pass
// dereferences lookups the first one proved, which holds only while no other request alters the
// table in between. Replies are built from records read back from the store, or for removals from
// the ids taken out.
const CAPPParamItem* SentItems(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    // A missing list and an empty one both give null, so callers need a single test to refuse
    // them.
    return items != nullptr && !items->children.empty() ? items : nullptr;
}

// The plain fields of a sent item: the lists it carries are not the master record's.
Record PlainFields(const CAPPParamItem& sent)
{
    Record fields;
    // The type is tested as well as the children because an empty list has no children and would
    // otherwise pass as a plain field.
    for (const auto& field : sent.children)
        if (field->children.empty() && field->type != "array" && field->type != "object")
            fields[field->name] = field->value;
    return fields;
}

// Turns a record back into a parameter item, the form that Insert takes.
void WriteFields(const Record& record, CAPPParamItem& node)
{
    for (const auto& [field, value] : record)
        node.AddChild(field, value);
}

} // namespace

std::string ListOf(FakeRecordStore& store, const std::vector<Record>& records, const CAPPParamItem& params)
{
    return store_replies::ListOf(store, records, params);
}

// An empty keep function lets every row through. ListOf receives the request's parameters together
// with rows already filtered, so it works on the matches alone.
std::string List(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                 const std::function<bool(const Record&)>& keep)
{
    std::vector<Record> kept;
    for (Record& record : store.Query(table, {}))
        if (!keep || keep(record))
            kept.push_back(std::move(record));
    return ListOf(store, kept, params);
}

// An item with an id updates that record, one without creates a new record from the fresh
// defaults.
std::string Save(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                 const Record& fresh)
{
    const CAPPParamItem* items = SentItems(params);
    if (items == nullptr)
        return FakeRecordStore::MissingField(table, "items");
    for (const auto& sent : items->children) {
        const std::string id = sent->GetChildValue("id");
        if (!id.empty() && !store.Find(table, id))
            return FakeRecordStore::UnknownRecord(table, id);
        // Required fields are asked of new records only, so an update may send just what changes.
        // A non-empty default in fresh also meets the requirement.
        if (id.empty())
            for (const char* field : table.required)
                if (sent->GetChildValue(field).empty() && Field(fresh, field).empty())
                    return FakeRecordStore::MissingField(table, field);
    }
    std::vector<Record> saved;
    for (const auto& sent : items->children) {
        Record fields = PlainFields(*sent);
        // Reading through the brackets adds an empty id when none was sent; the erase that follows
        // keeps it out of both the update and the insert.
        const std::string id = fields["id"];
        fields.erase("id");
        if (!id.empty()) {
            (void)store.Update(table, id, fields);
            saved.push_back(*store.Find(table, id));
            continue;
        }
        // Defaults go in first and sent fields over them: with a default is_disabled of "0", a
        // sent "1" is what gets stored.
        Record made = fresh;
        for (const auto& [field, value] : fields)
            made[field] = value;
        CAPPParamItem node;
        WriteFields(made, node);
        if (std::optional<Record> stored = store.Insert(table, node))
            saved.push_back(std::move(*stored));
    }
    return store_replies::RecordsReply(store, saved);
}

// The change function sees both the stored record and the sent item, and returns the fields to
// write. An empty check allows every record.
std::string ChangeAll(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                      const Change& change, const Check& check)
{
    const CAPPParamItem* items = SentItems(params);
    if (items == nullptr)
        return FakeRecordStore::MissingField(table, "items");
    for (const auto& sent : items->children) {
        const std::string id = sent->GetChildValue("id");
        const std::optional<Record> held = store.Find(table, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(table, id);
        if (check)
            if (std::string refusal = check(*held); !refusal.empty())
                return refusal;
    }
    std::vector<Record> changed;
    // The record is looked up anew for each item, so when an id is sent twice the second change
    // works on the result of the first.
    for (const auto& sent : items->children) {
        const std::string id = sent->GetChildValue("id");
        (void)store.Update(table, id, change(*store.Find(table, id), *sent));
        changed.push_back(*store.Find(table, id));
    }
    return store_replies::RecordsReply(store, changed);
}

std::string RemoveAll(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                      const Check& check)
{
    const CAPPParamItem* items = SentItems(params);
    if (items == nullptr)
        return FakeRecordStore::MissingField(table, "items");
    for (const auto& sent : items->children) {
        const std::string id = sent->GetChildValue("id");
        const std::optional<Record> held = store.Find(table, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(table, id);
        if (check)
            if (std::string refusal = check(*held); !refusal.empty())
                return refusal;
    }
    // A record enters the reply only if Remove reports success, so the reply can be shorter than
    // the request.
    std::vector<Record> removed;
    for (const auto& sent : items->children) {
        const std::string id = sent->GetChildValue("id");
        // The service marks each deleted record, which is what takes its row off a list.
        if (store.Remove(table, id))
            removed.push_back({{"id", id}, {"is_deleted", "1"}});
    }
    return store_replies::RecordsReply(store, removed);
}

// Names the record in the refusal by its number, or by its id when the table has no number field
// or the number is empty.
std::string OutOfOrder(const StoreTable& table, const Record& held)
{
    const std::string number = table.numberField != nullptr ? Field(held, table.numberField) : std::string();
    return FakeRecordStore::OutOfOrder(table, number.empty() ? Field(held, "id") : number);
}

void Adopt(FakeRecordStore& store, const StoreTable& table, const std::vector<Record>& rows)
{
    store_replies::Adopt(store, table, rows);
}

} // namespace master_store
