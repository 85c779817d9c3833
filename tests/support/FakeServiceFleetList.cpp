// The company's fleets on the record store: the sample fleets, then what the fleet list saved and
// deleted. A new fleet gets the next id, a changed one keeps its id, and every reader (the list,
// the pickers, a waybill's assigned fleet) finds both; a deleted fleet is gone from them. A
// request naming a fleet the store does not hold, or a fleet without its name, is refused whole.

#include "tests/support/FakeServiceFleetList.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <vector>

namespace fleet_list
{

using Record = FakeRecordStore::Record;

// Rule chosen: the fleets are the company's, so
// the list is not narrowed by the department a page sends (the employee editor asks them for the
// employee's branch, the fleet pages for the session's), only by the id and a part of the name.
std::string QueryFleets(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> found;
    for (Record& fleet : store.Query(kFleetRecords, {}))
        if (store_replies::Matches(fleet, params, "id") &&
            store_replies::Matches(fleet, params, "fleet_name", false))
            found.push_back(std::move(fleet));
    // A request naming no rows asks for all of them.
    return store_replies::RowsReply(found, store_replies::NumberOf(params, "offset"),
                                    store_replies::NumberOf(params, "rows"));
}

// What makes a sent fleet unfit to store: no name for a new one or a changed one whose name is
// sent empty, no id or an id the store does not hold for a change.
std::string RefusalOf(FakeRecordStore& store, const CAPPParamItem& sent, bool insert)
{
    const CAPPParamItem* name = sent.FindChild("fleet_name");
    if ((insert || name != nullptr) && (name == nullptr || name->value.empty()))
        return FakeRecordStore::MissingField(kFleetRecords, "fleet_name");
    if (insert)
        return {};
    const std::string id = sent.GetChildValue("id");
    if (id.empty())
        return FakeRecordStore::MissingField(kFleetRecords, "id");
    return store.Find(kFleetRecords, id) ? std::string() : FakeRecordStore::UnknownRecord(kFleetRecords, id);
}

// Every sent fleet is checked before any is written: a refused request changes none.
std::string SaveFleets(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kFleetRecords, "items");
    for (const CAPPParamItem* item : sent)
        if (std::string refusal = RefusalOf(store, *item, insert); !refusal.empty())
            return refusal;
    std::vector<Record> saved;
    for (const CAPPParamItem* item : sent) {
        Record fields = store_replies::FieldsOf(*item);
        const std::string id = fields["id"];
        fields.erase("id");
        if (insert) {
            if (std::optional<Record> stored = store.Insert(kFleetRecords, *store_replies::NodeOf(fields)))
                saved.push_back(std::move(*stored));
            continue;
        }
        (void)store.Update(kFleetRecords, id, fields);
        saved.push_back(*store.Find(kFleetRecords, id));
    }
    return store_replies::RecordsReply(store, saved);
}

std::string DeleteFleets(FakeRecordStore& store, const CAPPParamItem& params)
{
    for (const std::string& id : store_replies::SentIds(params))
        if (id.empty())
            return FakeRecordStore::MissingField(kFleetRecords, "id");
    return master_store::RemoveAll(store, kFleetRecords, params);
}

} // namespace fleet_list

std::string FleetListAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace fleet_list;
    if (path == "/api/queryFleet")
        return QueryFleets(store, params);
    if (path == "/api/insertFleet" || path == "/api/updateFleet")
        return SaveFleets(store, params, path == "/api/insertFleet");
    if (path == "/api/deleteFleet")
        return DeleteFleets(store, params);
    return {};
}
