// The fleet's traffic violations on the record store. A violation is checked once and taken back
// once checked, voided only unchecked, changed only while neither, and deleted only once voided.
//
// Rules chosen where the program does not say (also in the closing note):
// - a violation may be entered before its vehicle is known (the editor requires no plate); one
//   naming a plate names a vehicle of the register, and takes its driver where it names none;
// - a new violation's time is the moment it is entered when the editor sends none.

#include "tests/support/FakeServiceFleetViolationChain.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetChain.h"
#include "tests/support/StoreReplies.h"

#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

const StoreTable kViolationRecords = {
    "violation", "违章记录", "fleet_violations.json", nullptr, "", nullptr, nullptr, {}, 81101};

// A named namespace: the support files are compiled in unity batches.
namespace fleet_violation_chain
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

std::optional<Record> VehicleOf(FakeRecordStore& store, const std::string& plate)
{
    const std::vector<Record> found = store.Query(kVehicleRecords, {{"vehicle_number", {plate}}});
    if (found.empty())
        return std::nullopt;
    return found.front();
}

// The list: the bar's fields exactly, the day's new violations first.
std::string List(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> today;
    std::vector<Record> rows;
    for (Record& record : store.Query(kViolationRecords, {})) {
        bool takes = true;
        for (const char* field : {"id", "vehicle_number", "driver_name", "notice_number"}) {
            const std::string wanted = params.GetChildValue(field);
            if (!wanted.empty() && wanted != "-1" && Field(record, field) != wanted)
                takes = false;
        }
        if (takes)
            (std::atoll(Field(record, "id").c_str()) >= kViolationRecords.firstId ? today : rows)
                .push_back(std::move(record));
    }
    rows.insert(rows.begin(), today.rbegin(), today.rend());
    return store_replies::ListOf(store, rows, params);
}

const char* const kServiceFields[] = {"id", "iseq", "is_verified", "is_invalid", "total_fee"};

std::string Save(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kViolationRecords, "items");
    std::string id = posted->GetChildValue("id");
    if (!insert) {
        if (id.empty())
            return FakeRecordStore::MissingField(kViolationRecords, "id");
        const std::optional<Record> held = store.Find(kViolationRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kViolationRecords, id);
        if (Field(*held, "is_verified") == "1" || Field(*held, "is_invalid") == "1")
            return FakeRecordStore::OutOfOrder(kViolationRecords, Field(*held, "notice_number"));
    } else if (!id.empty() && id != "0") {
        return FakeRecordStore::Refusal("400", store_replies::Wire("新的违章记录不能带编号"));
    }
    const std::string plate = posted->GetChildValue("vehicle_number");
    std::optional<Record> vehicle;
    if (!plate.empty() && !(vehicle = VehicleOf(store, plate)))
        return FakeRecordStore::UnknownRecord(kVehicleRecords, plate);
    CAPPParamItem fields;
    fields.name = "item";
    for (const auto& field : posted->children)
        if (field->children.empty() && std::none_of(std::begin(kServiceFields), std::end(kServiceFields),
                                                    [&](const char* own) { return field->name == own; }))
            fields.AppendCopy(field.get());
    if (vehicle) {
        fields.SetChildValue("vehicle_id", Field(*vehicle, "id"));
        if (fields.GetChildValue("driver_name").empty())
            fields.SetChildValue("driver_name", Field(*vehicle, "driver_name"));
    }
    // 合计金额 is the service's: the fine and the fee for handling it.
    const double fine = std::atof(fields.GetChildValue("fine").c_str());
    const double handling = std::atof(fields.GetChildValue("processed_fee").c_str());
    char total[32];
    std::snprintf(total, sizeof total, "%.2f", fine + handling);
    fields.SetChildValue("total_fee", total);
    if (insert) {
        fields.SetChildValue("is_verified", "0");
        fields.SetChildValue("is_invalid", "0");
        if (fields.GetChildValue("violation_time").empty())
            fields.SetChildValue("violation_time", GetNowString());
        id = Field(*store.Insert(kViolationRecords, fields), "id");
    } else {
        (void)store.Update(kViolationRecords, id, fields);
    }
    return store_replies::RecordsReply(store, {*store.Find(kViolationRecords, id)});
}

// A step: each field of `when` holds one of its values (empty: never set), then the fields of
// `sets` take theirs, or the violation leaves the store.
struct ViolationStep {
    const char* path;
    std::vector<std::pair<const char*, std::vector<const char*>>> when;
    std::vector<std::pair<const char*, const char*>> sets;
    bool remove = false;
};

const std::vector<const char*> kNo = {"0", ""};

const std::vector<ViolationStep> kSteps = {
    {"/api/verifyViolation", {{"is_invalid", kNo}, {"is_verified", kNo}}, {{"is_verified", "1"}}},
    {"/api/unverifyViolation", {{"is_verified", {"1"}}}, {{"is_verified", "0"}}},
    {"/api/invalidViolation", {{"is_invalid", kNo}, {"is_verified", kNo}}, {{"is_invalid", "1"}}},
    {"/api/deleteViolation", {{"is_invalid", {"1"}}}, {}, true},
};

// Every posted violation takes the step, or none does.
std::string Move(FakeRecordStore& store, const ViolationStep& step, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kViolationRecords, "items");
    for (const std::string& id : ids) {
        const std::optional<Record> held = store.Find(kViolationRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kViolationRecords, id);
        const bool fits = std::all_of(step.when.begin(), step.when.end(), [&](const auto& condition) {
            const std::string value = Field(*held, condition.first);
            return std::any_of(condition.second.begin(), condition.second.end(),
                               [&](const char* allowed) { return value == allowed; });
        });
        if (!fits)
            return FakeRecordStore::OutOfOrder(kViolationRecords, Field(*held, "notice_number"));
    }
    std::vector<Record> moved;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const std::string& id : ids) {
        if (step.remove) {
            (void)store.Remove(kViolationRecords, id);
            CAPPParamItem* item = changed->AddObject("item");
            item->AddChild("id", id);
            item->AddChild("is_deleted", "1");
            continue;
        }
        Record fields;
        for (const auto& [field, value] : step.sets)
            fields[field] = value;
        (void)store.Update(kViolationRecords, id, fields);
        store.WriteRecord(*store.Find(kViolationRecords, id), *changed->AddObject("item"));
    }
    return reply.ToJson();
}

} // namespace fleet_violation_chain

std::string FleetViolationChainAnswer(FakeService& service, const std::string& path,
                                      const CAPPParamItem& params)
{
    using namespace fleet_violation_chain;
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryViolation")
        return List(store, params);
    if (path == "/api/insertViolation" || path == "/api/updateViolation")
        return Save(store, params, path == "/api/insertViolation");
    for (const ViolationStep& step : kSteps)
        if (path == step.path)
            return Move(store, step, params);
    return {};
}
