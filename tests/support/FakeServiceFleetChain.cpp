// The fleet manager's day on the record store. The register's vehicles, 派车's waiting vehicles and
// the fleet pages' vehicle pickers read one table; a simple dispatch order takes a waiting vehicle
// out ("working") and its arrival, or its voiding, lets it wait again; a fuel record names a
// vehicle the register holds and carries its department.
//
// Rules chosen where the program does not say (also in the closing note):
// - a vehicle entered waits for dispatch, whatever state the editor sends;
// - a dispatch order needs its vehicle's plate; the plate must be a vehicle of the register that
//   is waiting; the order takes the vehicle's driver and phone where the request names none
//   (派车's batch sends only the plate);
// - 取消到货 sends the vehicle out again, refused when it has been dispatched since;
// - the fleet pages ask for line vehicles (`vehicle_business_type` "line"); the register keeps a
//   vehicle's business type as its own ("own"), and the service answers those pages with every
//   vehicle of the register;
// - a fuel record names a vehicle the register holds, or none yet (the editor requires no
//   field); it is stored with the vehicle's id and department;
// - an accident names a vehicle the register holds and its time; it waits for its check, a
//   verified one may be completed, and only a waiting one voided; a completed one is taken back
//   to verified before it can be unverified, and only a voided one is deleted.

#include "tests/support/FakeServiceFleetChain.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

const StoreTable kVehicleRecords = {"rz_vehicle",    "车辆",    "fleet_vehicles.json", nullptr, "",
                                    "vehicle_state", "waiting", {"vehicle_number"},    8201};

const StoreTable kSimpleDispatchRecords = {
    "rz_dispatch",      "派车单", "fleet_simple_dispatches.json", "number", "PD", "dispatch_state", "working",
    {"vehicle_number"}, 78101};

// The editor marks no field as needed: a refuelling may be entered before its vehicle is known.
const StoreTable kFuelRecords = {
    "fuel_list", "加油记录", "fleet_fuel_records.json", nullptr, "", nullptr, nullptr, {}, 7601};

const StoreTable kAccidentRecords = {"accident",       "事故记录", "fleet_accidents.json", nullptr, "",
                                     "accident_state", "waiting",  {"accident_time"},      83101};

// A named namespace: the support files are compiled in unity batches.
namespace fleet_chain
{

using Record = FakeRecordStore::Record;

std::string Field(const Record& record, const char* field)
{
    const auto found = record.find(field);
    return found != record.end() ? found->second : std::string();
}

std::string Wire(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

bool Matches(const Record& record, const CAPPParamItem& params, std::initializer_list<const char*> fields)
{
    const std::string id = params.GetChildValue("id");
    if (!id.empty() && Field(record, "id") != id)
        return false;
    for (const char* field : fields) {
        const std::string wanted = params.GetChildValue(field);
        // "-1" and, for the closed filter, "2" are the bars' 全部.
        if (wanted.empty() || wanted == "-1" || (wanted == "2" && std::string(field) == "is_closed"))
            continue;
        if (Field(record, field).find(wanted) == std::string::npos)
            return false;
    }
    return true;
}

std::vector<std::string> PostedIds(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

// The vehicle of the plate, as the register holds it.
std::optional<Record> VehicleOf(FakeRecordStore& store, const std::string& plate)
{
    if (plate.empty())
        return std::nullopt;
    const std::vector<Record> found = store.Query(kVehicleRecords, {{"vehicle_number", {plate}}});
    if (found.empty())
        return std::nullopt;
    return found.front();
}

void SetVehicleState(FakeRecordStore& store, const std::string& plate, const char* state)
{
    if (const std::optional<Record> vehicle = VehicleOf(store, plate))
        (void)store.Update(kVehicleRecords, Field(*vehicle, "id"), Record{{"vehicle_state", state}});
}

// ---- Simple dispatch orders ------------------------------------------------------------

// Each item a vehicle sent out: all are checked before any is stored.
std::string InsertDispatchOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kSimpleDispatchRecords, "items");
    std::set<std::string> plates;
    for (const auto& item : items->children) {
        const std::string plate = item->GetChildValue("vehicle_number");
        if (plate.empty())
            return FakeRecordStore::MissingField(kSimpleDispatchRecords, "vehicle_number");
        const std::optional<Record> vehicle = VehicleOf(store, plate);
        if (!vehicle)
            return FakeRecordStore::UnknownRecord(kVehicleRecords, plate);
        // A vehicle is out once: not again while out, nor twice in one batch.
        if (Field(*vehicle, "vehicle_state") != "waiting" || !plates.insert(plate).second)
            return FakeRecordStore::OutOfOrder(kVehicleRecords, plate);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& item : items->children) {
        const Record vehicle = *VehicleOf(store, item->GetChildValue("vehicle_number"));
        CAPPParamItem order;
        order.CopyFrom(item.get());
        order.name = "item";
        for (const char* own : {"id", "iseq", "d_type", "dispatch_state"})
            order.RemoveChildren(own);
        if (order.GetChildValue("driver_name").empty())
            order.SetChildValue("driver_name", Field(vehicle, "driver_name"));
        if (order.GetChildValue("driver_mobile").empty())
            order.SetChildValue("driver_mobile", Field(vehicle, "driver_phone"));
        if (order.GetChildValue("customer_name").empty() && !Field(vehicle, "up_customer").empty())
            order.SetChildValue("customer_name", Field(vehicle, "up_customer"));
        if (order.GetChildValue("department_id").empty())
            order.SetChildValue("department_id", Field(vehicle, "department_id"));
        if (order.GetChildValue("dispatch_time").empty())
            order.SetChildValue("dispatch_time", "2026-12-19 09:00:00");
        order.SetChildValue("vehicle_id", Field(vehicle, "id"));
        order.SetChildValue("is_verified", "0");
        order.SetChildValue("is_closed", "0");
        order.SetChildValue("is_invalid", "0");
        const std::optional<Record> stored = store.Insert(kSimpleDispatchRecords, order);
        (void)store.Update(kVehicleRecords, Field(vehicle, "id"), Record{{"vehicle_state", "working"}});
        CAPPParamItem* answered = saved->AddObject("item");
        store.WriteRecord(*stored, *answered);
        answered->SetChildValue("iseq", item->GetChildValue("iseq"));
    }
    return reply.ToJson();
}

struct DispatchStep {
    StoreStep step;
    const char* vehicleFrom; // the state the order's vehicle must be in; null: any
    const char* vehicleTo;   // the state it takes; null keeps it
};

const std::vector<DispatchStep> kDispatchSteps = {
    {{"/api/arrivedRZDispatch",
      &kSimpleDispatchRecords,
      {"working"},
      "arrived",
      {{"arrived_time", "$sent:arrived_time"}}},
     nullptr,
     "waiting"},
    {{"/api/unarrivedRZDispatch", &kSimpleDispatchRecords, {"arrived"}, "working", {{"arrived_time", ""}}},
     "waiting",
     "working"},
    {{"/api/invalidRZDispatch",
      &kSimpleDispatchRecords,
      {"working", "arrived"},
      "invalid",
      {{"is_invalid", "1"}}},
     nullptr,
     nullptr},
};

bool Succeeded(const std::string& reply)
{
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, reply.c_str(), static_cast<int>(reply.size()));
    return parsed.GetChildValue("code") == "0";
}

std::string MoveDispatchOrders(FakeRecordStore& store, const DispatchStep& move, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = PostedIds(params);
    // The vehicles are checked first: the order's step must not leave its vehicle behind.
    std::vector<std::pair<std::string, bool>> vehicles; // plate, order was out
    for (const std::string& id : ids) {
        const std::optional<Record> order = store.Find(kSimpleDispatchRecords, id);
        if (!order)
            continue; // Apply refuses it
        const std::string plate = Field(*order, "vehicle_number");
        vehicles.emplace_back(plate, Field(*order, "dispatch_state") == "working");
        if (move.vehicleFrom != nullptr) {
            const std::optional<Record> vehicle = VehicleOf(store, plate);
            if (vehicle && Field(*vehicle, "vehicle_state") != move.vehicleFrom)
                return FakeRecordStore::OutOfOrder(kVehicleRecords, plate);
        }
    }
    const std::string reply = store.Apply(move.step, params);
    if (!Succeeded(reply))
        return reply;
    for (const auto& [plate, wasOut] : vehicles) {
        if (move.vehicleTo != nullptr)
            SetVehicleState(store, plate, move.vehicleTo);
        else if (wasOut)
            SetVehicleState(store, plate, "waiting"); // a voided run lets its vehicle wait again
    }
    return reply;
}

std::string DeleteDispatchOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = PostedIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kSimpleDispatchRecords, "id");
    for (const std::string& id : ids)
        if (!store.Find(kSimpleDispatchRecords, id))
            return FakeRecordStore::UnknownRecord(kSimpleDispatchRecords, id);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const std::string& id : ids) {
        const Record order = *store.Find(kSimpleDispatchRecords, id);
        if (Field(order, "dispatch_state") == "working")
            SetVehicleState(store, Field(order, "vehicle_number"), "waiting");
        (void)store.Remove(kSimpleDispatchRecords, id);
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// ---- Fuel records ----------------------------------------------------------------------

std::string SaveFuelRecords(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kFuelRecords, "items");
    for (const auto& item : items->children) {
        const std::string plate = item->GetChildValue("vehicle_number");
        const std::string id = item->GetChildValue("id");
        const bool held = !id.empty() && store.Find(kFuelRecords, id);
        if (!insert && !held)
            return id.empty() ? FakeRecordStore::MissingField(kFuelRecords, "id")
                              : FakeRecordStore::UnknownRecord(kFuelRecords, id);
        if (!plate.empty() && !VehicleOf(store, plate))
            return FakeRecordStore::UnknownRecord(kVehicleRecords, plate);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& item : items->children) {
        CAPPParamItem fuel;
        fuel.CopyFrom(item.get());
        fuel.name = "item";
        fuel.RemoveChildren("iseq");
        const std::string plate = fuel.GetChildValue("vehicle_number");
        if (const std::optional<Record> vehicle = VehicleOf(store, plate)) {
            fuel.SetChildValue("vehicle_id", Field(*vehicle, "id"));
            fuel.SetChildValue("department_id", Field(*vehicle, "department_id"));
            fuel.SetChildValue("department_name", Field(*vehicle, "department_name"));
        }
        std::string id = fuel.GetChildValue("id");
        if (id.empty() || !store.Find(kFuelRecords, id)) {
            // A new record is the service's: unverified, valid, made by the signed-in user.
            fuel.RemoveChildren("id");
            fuel.SetChildValue("is_verified", "0");
            fuel.SetChildValue("is_invalid", "0");
            fuel.SetChildValue("op_name", Wire(u8"王晓明"));
            fuel.SetChildValue("op", "demo");
            fuel.SetChildValue("created_time", "2026-12-19 10:00:00");
            id = store.Insert(kFuelRecords, fuel)->at("id");
        } else {
            (void)store.Update(kFuelRecords, id, fuel);
        }
        store.WriteRecord(*store.Find(kFuelRecords, id), *saved->AddObject("item"));
    }
    return reply.ToJson();
}

// ---- Accidents -------------------------------------------------------------------------

std::string SaveAccidents(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kAccidentRecords, "items");
    // Every record is checked before any is written.
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const std::string plate = item->GetChildValue("vehicle_number");
        if (insert) {
            if (!id.empty() && id != "0")
                return FakeRecordStore::Refusal("400", Wire(u8"新的事故记录不能带编号"));
            for (const char* field : {"accident_time", "vehicle_number"})
                if (item->GetChildValue(field).empty())
                    return FakeRecordStore::MissingField(kAccidentRecords, field);
        } else {
            if (id.empty())
                return FakeRecordStore::MissingField(kAccidentRecords, "id");
            const std::optional<Record> held = store.Find(kAccidentRecords, id);
            if (!held)
                return FakeRecordStore::UnknownRecord(kAccidentRecords, id);
            if (Field(*held, "accident_state") == "invalid")
                return FakeRecordStore::OutOfOrder(kAccidentRecords, id);
            if (item->FindChild("accident_time") != nullptr && item->GetChildValue("accident_time").empty())
                return FakeRecordStore::MissingField(kAccidentRecords, "accident_time");
        }
        if ((insert || !plate.empty()) && !VehicleOf(store, plate))
            return FakeRecordStore::UnknownRecord(kVehicleRecords, plate);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& item : items->children) {
        CAPPParamItem accident;
        accident.CopyFrom(item.get());
        accident.name = "item";
        // The flags and the state are the steps' own.
        for (const char* own : {"id", "iseq", "accident_state", "is_verified", "is_done", "is_invalid"})
            accident.RemoveChildren(own);
        std::string id = item->GetChildValue("id");
        if (insert) {
            const Record vehicle = *VehicleOf(store, item->GetChildValue("vehicle_number"));
            if (accident.GetChildValue("department_id").empty())
                accident.SetChildValue("department_id", Field(vehicle, "department_id"));
            accident.SetChildValue("is_verified", "0");
            accident.SetChildValue("is_done", "0");
            accident.SetChildValue("is_invalid", "0");
            accident.SetChildValue("op_name", Wire(u8"王晓明"));
            accident.SetChildValue("created_time", "2026-12-19 10:00:00");
            id = store.Insert(kAccidentRecords, accident)->at("id");
        } else {
            (void)store.Update(kAccidentRecords, id, accident);
        }
        // What the insurer will not pay: the assessed value less the one paid.
        const Record kept = *store.Find(kAccidentRecords, id);
        char difference[32];
        std::snprintf(difference, sizeof difference, "%.2f",
                      std::atof(Field(kept, "assess_value").c_str()) -
                          std::atof(Field(kept, "actual_value").c_str()));
        (void)store.Update(kAccidentRecords, id, Record{{"difference_value", difference}});
        CAPPParamItem* answered = saved->AddObject("item");
        store.WriteRecord(*store.Find(kAccidentRecords, id), *answered);
        if (!item->GetChildValue("iseq").empty())
            answered->SetChildValue("iseq", item->GetChildValue("iseq"));
    }
    return reply.ToJson();
}

const std::vector<StoreStep> kAccidentSteps = {
    {"/api/verifyAccident", &kAccidentRecords, {"waiting"}, "verified", {{"is_verified", "1"}}},
    {"/api/unverifyAccident", &kAccidentRecords, {"verified"}, "waiting", {{"is_verified", "0"}}},
    {"/api/doneAccident", &kAccidentRecords, {"verified"}, "done", {{"is_done", "1"}}},
    {"/api/undoneAccident", &kAccidentRecords, {"done"}, "verified", {{"is_done", "0"}}},
    {"/api/invalidAccident", &kAccidentRecords, {"waiting"}, "invalid", {{"is_invalid", "1"}}},
};

std::string DeleteAccidents(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = PostedIds(params);
    if (ids.empty() || std::find(ids.begin(), ids.end(), std::string()) != ids.end())
        return FakeRecordStore::MissingField(kAccidentRecords, "id");
    for (const std::string& id : ids) {
        const std::optional<Record> held = store.Find(kAccidentRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kAccidentRecords, id);
        if (Field(*held, "accident_state") != "invalid")
            return FakeRecordStore::OutOfOrder(kAccidentRecords, id);
    }
    return FleetStoreChange(store, kAccidentRecords, params, {}, true);
}

} // namespace fleet_chain

std::string FleetStoreQuery(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                            std::initializer_list<const char*> fields, const char* sumField)
{
    using namespace fleet_chain;
    // The day's records first, the newest on top, then the earlier days' as they were kept: the
    // samples hold ids below the table's first, the service's new ones take ids from it on.
    std::vector<Record> today;
    std::vector<Record> rows;
    for (Record& record : store.Query(table, {}))
        if (Matches(record, params, fields))
            (std::atoll(Field(record, "id").c_str()) >= table.firstId ? today : rows)
                .push_back(std::move(record));
    rows.insert(rows.begin(), today.rbegin(), today.rend());
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const std::string rowsText = params.GetChildValue("rows");
    const int count =
        rowsText.empty() || std::atoi(rowsText.c_str()) <= 0 ? 1000 : std::atoi(rowsText.c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    double sum = 0;
    for (int n = 0; n < static_cast<int>(rows.size()); ++n) {
        if (sumField != nullptr)
            sum += std::atof(Field(rows[n], sumField).c_str());
        if (n >= offset && n < offset + count)
            store.WriteRecord(rows[n], *items->AddObject("item"));
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    CAPPParamItem* totals = reply.AddObject("sum");
    totals->AddChild("total_rows", std::to_string(rows.size()));
    if (sumField != nullptr) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", sum);
        totals->AddChild(sumField, text);
    }
    return reply.ToJson();
}

std::string FleetStoreSave(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                           const std::vector<std::string>& onlyFields, bool inserts)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(table, "items");
    const auto idOf = [](const CAPPParamItem& posted) {
        const std::string id = posted.GetChildValue("id");
        return id.empty() ? posted.GetChildValue("vehicle_id") : id;
    };
    // Every record is checked before any is written.
    for (const auto& posted : items->children) {
        const std::string id = idOf(*posted);
        if (!id.empty() && store.Find(table, id))
            continue;
        if (!inserts)
            return id.empty() ? FakeRecordStore::MissingField(table, "id")
                              : FakeRecordStore::UnknownRecord(table, id);
        for (const char* field : table.required)
            if (posted->GetChildValue(field).empty())
                return FakeRecordStore::MissingField(table, field);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& posted : items->children) {
        CAPPParamItem fields;
        fields.name = "item";
        for (const auto& field : posted->children) {
            if (field->name == "id" || field->name == "vehicle_id" || field->name == "iseq")
                continue;
            if (!onlyFields.empty() &&
                std::find(onlyFields.begin(), onlyFields.end(), field->name) == onlyFields.end())
                continue;
            fields.AppendCopy(field.get());
        }
        std::string id = idOf(*posted);
        if (id.empty() || !store.Find(table, id)) {
            fields.SetChildValue("created_time", "2026-12-19 10:00:00");
            id = store.Insert(table, fields)->at("id");
        } else {
            (void)store.Update(table, id, fields);
        }
        CAPPParamItem* item = saved->AddObject("item");
        store.WriteRecord(*store.Find(table, id), *item);
        // A field emptied goes back empty, and each row answers under the sent row's place.
        for (const auto& field : fields.children)
            if (field->value.empty() && field->children.empty())
                item->SetChildValue(field->name, "");
        if (!posted->GetChildValue("iseq").empty())
            item->SetChildValue("iseq", posted->GetChildValue("iseq"));
    }
    return reply.ToJson();
}

std::string FleetStoreChange(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                             const std::vector<std::pair<std::string, std::string>>& fields, bool remove)
{
    using namespace fleet_chain;
    const std::vector<std::string> ids = PostedIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(table, "id");
    for (const std::string& id : ids)
        if (!store.Find(table, id))
            return FakeRecordStore::UnknownRecord(table, id);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const std::string& id : ids) {
        CAPPParamItem* item = changed->AddObject("item");
        if (remove) {
            (void)store.Remove(table, id);
            item->AddChild("id", id);
            item->AddChild("is_deleted", "1");
            continue;
        }
        Record values;
        for (const auto& [name, value] : fields)
            values[name] = value;
        (void)store.Update(table, id, values);
        store.WriteRecord(*store.Find(table, id), *item);
        // A field emptied goes back empty: the page writes the answer over its row.
        for (const auto& [name, value] : fields)
            item->SetChildValue(name, value);
    }
    return reply.ToJson();
}

std::string FleetChainAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    using namespace fleet_chain;
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryVehicle") {
        // 派车's list: the vehicles waiting for dispatch.
        if (!params.GetChildValue("vehicle_state").empty())
            return FleetStoreQuery(store, kVehicleRecords, params,
                                   {"vehicle_state", "up_customer", "vehicle_number", "driver_name", "line"});
        // The fleet pages' pickers of line vehicles.
        if (params.GetChildValue("rz_query_type") == "driver" &&
            params.GetChildValue("vehicle_business_type") == "line")
            return FleetStoreQuery(store, kVehicleRecords, params, {"vehicle_number", "is_trailer"});
        return {};
    }
    if (path == "/api/queryRZDispatch")
        return FleetStoreQuery(
            store, kSimpleDispatchRecords, params,
            {"number", "vehicle_number", "driver_name", "customer_name", "dispatch_state", "is_closed"},
            "freight");
    if (path == "/api/insertRZDispatch")
        return InsertDispatchOrders(store, params);
    if (path == "/api/deleteRZDispatch")
        return DeleteDispatchOrders(store, params);
    for (const DispatchStep& move : kDispatchSteps)
        if (path == move.step.path)
            return MoveDispatchOrders(store, move, params);
    return {};
}

std::string FleetFuelAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    using namespace fleet_chain;
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryFuelList")
        return FleetStoreQuery(store, kFuelRecords, params,
                               {"card_number", "vehicle_number", "driver_name", "is_invalid"});
    if (path == "/api/insertFuelList" || path == "/api/updateFuelList")
        return SaveFuelRecords(store, params, path == "/api/insertFuelList");
    if (path == "/api/invalidFuelList")
        return FleetStoreChange(store, kFuelRecords, params, {{"is_invalid", "1"}}, false);
    if (path == "/api/deleteFuelList")
        return FleetStoreChange(store, kFuelRecords, params, {}, true);
    if (path == "/api/verifyFuelList")
        return FleetStoreChange(store, kFuelRecords, params, {{"is_verified", "1"}}, false);
    if (path == "/api/unverifyFuelList")
        return FleetStoreChange(store, kFuelRecords, params, {{"is_verified", "0"}}, false);
    return {};
}

std::string FleetAccidentAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    using namespace fleet_chain;
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryAccident")
        return FleetStoreQuery(store, kAccidentRecords, params, {"vehicle_number", "driver_name"});
    if (path == "/api/insertAccident" || path == "/api/updateAccident")
        return SaveAccidents(store, params, path == "/api/insertAccident");
    if (path == "/api/deleteAccident")
        return DeleteAccidents(store, params);
    if (const StoreStep* step = FakeRecordStore::StepOf(kAccidentSteps, path))
        return store.Apply(*step, params);
    return {};
}
