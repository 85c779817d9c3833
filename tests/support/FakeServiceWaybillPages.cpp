// The service's answers to the waybill management page's batch operations that change a
// waybill's fleet, consignor, state or warehouse, on the record store: each waybill posted is
// changed as stored and comes back whole (an assigned fleet with its name from the stored
// fleets); a request naming a waybill the store does not hold changes none. The list and the life-cycle
// actions are the store's too (FakeServiceWaybillChain.cpp).

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <string>
#include <utility>
#include <vector>

namespace
{

struct WaybillAction {
    const char* path;
    std::vector<std::pair<const char*, const char*>> fields; // what the operation sets
    bool takesSent;                                          // the posted values are kept too
};

const WaybillAction kWaybillActions[] = {
    {"/api/assignRZSOrder", {}, true},
    {"/api/unassignRZSOrder", {{"fleet_id", "0"}, {"fleet_name", ""}}, false},
    {"/api/updateRZSOrderConsignorName", {}, true},
    {"/api/setRZSOrderState", {}, true},
    {"/api/setRZSOrderWarehouse", {}, true},
};

// The name of a stored fleet, as the service fills it in beside an assigned id.
std::string FleetName(FakeRecordStore& store, const std::string& id)
{
    const std::optional<FakeRecordStore::Record> fleet = store.Find(kFleetRecords, id);
    return fleet ? store_replies::Field(*fleet, "fleet_name") : std::string();
}

// What the action writes over one waybill: the posted fields (the sender's branch is not the
// waybill's) and the action's own.
FakeRecordStore::Record ChangeOf(FakeRecordStore& store, const WaybillAction& action,
                                 const CAPPParamItem& sent)
{
    FakeRecordStore::Record change;
    if (action.takesSent)
        for (const auto& [field, value] : store_replies::FieldsOf(sent))
            if (field != "id" && field != "department_id")
                change[field] = value;
    for (const auto& [field, value] : action.fields)
        change[field] = value;
    if (std::string(action.path) == "/api/assignRZSOrder")
        change["fleet_name"] = FleetName(store, sent.GetChildValue("fleet_id"));
    return change;
}

} // namespace

std::string FakeService::WaybillPageAnswer(const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = RecordStore();
    for (const WaybillAction& action : kWaybillActions) {
        if (path != action.path)
            continue;
        const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
        if (sent.empty())
            return FakeRecordStore::MissingField(kWaybillRecords, "items");
        for (const CAPPParamItem* item : sent) {
            const std::string id = item->GetChildValue("id");
            if (id.empty())
                return FakeRecordStore::MissingField(kWaybillRecords, "id");
            if (!store.Find(kWaybillRecords, id))
                return FakeRecordStore::UnknownRecord(kWaybillRecords, id);
            // A waybill is assigned to a fleet the service holds.
            if (std::string(action.path) == "/api/assignRZSOrder") {
                const std::string fleet = item->GetChildValue("fleet_id");
                if (fleet.empty())
                    return FakeRecordStore::MissingField(kWaybillRecords, "fleet_id");
                if (!store.Find(kFleetRecords, fleet))
                    return FakeRecordStore::UnknownRecord(kFleetRecords, fleet);
            }
        }
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* changed = reply.AddArray("items");
        for (const CAPPParamItem* item : sent) {
            const std::string id = item->GetChildValue("id");
            const FakeRecordStore::Record change = ChangeOf(store, action, *item);
            (void)store.Update(kWaybillRecords, id, change);
            CAPPParamItem* row = changed->AddObject("item");
            store.WriteRecord(*store.Find(kWaybillRecords, id), *row);
            // A field emptied comes back empty, so that the row shows it gone.
            for (const auto& [field, value] : change)
                row->SetChildValue(field, value);
        }
        return reply.ToJson();
    }
    return {};
}
