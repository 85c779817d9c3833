// The fleet's expense lines and the drivers' pay on the record store. 费用管理 and 管理费 list the
// lines booked on their own (against a dispatch order, or as a management fee); a claim's lines
// are listed on the claim. A line is voided only unverified, deleted only voided, verified once,
// taken back only while not closed, closed once and reopened once closed.
//
// Rules chosen where the program does not say (also in the closing note):
// - a line naming a dispatch order ("dispatch_id") names one the store holds, and carries that
//   order's number, vehicle, driver and branch where the editor sends none;
// - what was written off ("v_amount") and what stays open ("n_amount") are the service's: a new
//   line has nothing written off, and a change of its amount moves only what stays open;
// - a line is changed only while neither verified nor voided;
// - "is_manage_fee" is kept as "1" or "0", whichever way the editor writes it (the management
//   fee editor sends a JSON true).

#include "tests/support/FakeServiceFleetExpenseChain.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetClaimChain.h"
#include "tests/support/FakeServiceFleetDispatchChain.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

const StoreTable kDriverFeeRecords = {"driver_fee", "司机费用", "fleet_driver_fees.json", nullptr, "",
                                      nullptr,      nullptr,    {"vehicle_number"},       84101};

// A named namespace: the support files are compiled in unity batches.
namespace fleet_expense_chain
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// The request's filter on the field: empty, "-1" and (for 结清) "2" take every record.
bool Takes(const Record& record, const CAPPParamItem& params, const char* field,
           const char* recordField = nullptr)
{
    const std::string wanted = params.GetChildValue(field);
    if (wanted.empty() || wanted == "-1" || (wanted == "2" && std::string(field) == "is_closed"))
        return true;
    return Field(record, recordField != nullptr ? recordField : field) == wanted;
}

// The records the filters take, the day's new ones first, paged; "sum" adds sumField.
std::string ListOf(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                   std::initializer_list<std::pair<const char*, const char*>> filters,
                   bool (*kept)(const Record&), const char* sumField)
{
    std::vector<Record> today;
    std::vector<Record> rows;
    for (Record& record : store.Query(table, {})) {
        if (!kept(record))
            continue;
        if (std::all_of(filters.begin(), filters.end(), [&](const auto& filter) {
                return Takes(record, params, filter.first, filter.second);
            }))
            (std::atoll(Field(record, "id").c_str()) >= table.firstId ? today : rows)
                .push_back(std::move(record));
    }
    rows.insert(rows.begin(), today.rbegin(), today.rend());
    const std::string reply = store_replies::ListOf(store, rows, params);
    CAPPParamItem answer;
    (void)ParseJsonText(&answer, reply.c_str(), static_cast<int>(reply.size()));
    CAPPParamItem* totals = answer.AddObject("sum");
    totals->AddChild("total_rows", std::to_string(rows.size()));
    if (sumField != nullptr) {
        double sum = 0;
        for (const Record& row : rows)
            sum += std::atof(Field(row, sumField).c_str());
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", sum);
        totals->AddChild(sumField, text);
    }
    return answer.ToJson();
}

// A line booked on its own: not one of a claim's.
bool BookedAlone(const Record& line)
{
    return Field(line, "fleet_operation_id").empty();
}

bool Any(const Record&)
{
    return true;
}

std::string Amount(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// ---- Saves -------------------------------------------------------------------------------

const char* const kServiceFields[] = {"id",          "iseq",      "o_number",         "v_amount",  "n_amount",
                                      "is_verified", "is_closed", "is_amount_closed", "is_invalid"};

// Everything a save would write is checked first: a refused request changes nothing.
std::string CheckLine(FakeRecordStore& store, const CAPPParamItem& line)
{
    const std::string id = line.GetChildValue("id");
    if (!id.empty() && id != "0") {
        const std::optional<Record> held = store.Find(kFleetClaimLineRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kFleetClaimLineRecords, id);
        if (Field(*held, "is_verified") == "1" || Field(*held, "is_invalid") == "1")
            return FakeRecordStore::OutOfOrder(kFleetClaimLineRecords, Field(*held, "o_number"));
    } else if (line.GetChildValue("fee_type").empty()) {
        return FakeRecordStore::MissingField(kFleetClaimLineRecords, "fee_type");
    }
    if (const std::string order = line.GetChildValue("dispatch_id");
        !order.empty() && !FleetDispatchHeld(store, order))
        return FakeRecordStore::UnknownRecord(kFleetDispatchRecords, order);
    return {};
}

std::string SaveLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kFleetClaimLineRecords, "items");
    for (const auto& line : items->children)
        if (std::string refused = CheckLine(store, *line); !refused.empty())
            return refused;
    std::vector<Record> saved;
    for (const auto& line : items->children) {
        CAPPParamItem fields;
        fields.name = "item";
        for (const auto& field : line->children)
            if (field->children.empty() && std::none_of(std::begin(kServiceFields), std::end(kServiceFields),
                                                        [&](const char* own) { return field->name == own; }))
                fields.AppendCopy(field.get());
        if (const CAPPParamItem* kind = line->FindChild("is_manage_fee"))
            fields.SetChildValue("is_manage_fee", kind->value == "1" || kind->value == "true" ? "1" : "0");
        if (const std::string orderId = line->GetChildValue("dispatch_id"); !orderId.empty()) {
            const Record order = *store.Find(kFleetDispatchRecords, orderId);
            for (const char* field : {"number", "vehicle_number", "driver_name", "dispatch_time",
                                      "department_id", "department_name"})
                if (fields.GetChildValue(field).empty())
                    fields.SetChildValue(field, Field(order, field));
        }
        std::string id = line->GetChildValue("id");
        double written = 0;
        if (id.empty() || id == "0") {
            for (const auto& [field, value] : {std::pair{"is_invalid", "0"},
                                               {"is_verified", "0"},
                                               {"is_closed", "0"},
                                               {"is_amount_closed", "0"},
                                               {"v_amount", "0.00"}})
                fields.SetChildValue(field, value);
            if (fields.GetChildValue("is_manage_fee").empty())
                fields.SetChildValue("is_manage_fee", "0");
            id = Field(*store.Insert(kFleetClaimLineRecords, fields), "id");
        } else {
            written = std::atof(Field(*store.Find(kFleetClaimLineRecords, id), "v_amount").c_str());
            (void)store.Update(kFleetClaimLineRecords, id, fields);
        }
        const Record stored = *store.Find(kFleetClaimLineRecords, id);
        (void)store.Update(
            kFleetClaimLineRecords, id,
            Record{{"n_amount", Amount(std::atof(Field(stored, "amount").c_str()) - written)}});
        saved.push_back(*store.Find(kFleetClaimLineRecords, id));
    }
    return store_replies::RecordsReply(store, saved);
}

// ---- Steps -------------------------------------------------------------------------------

// A step of the lines: each field of `when` holds one of its values (empty: never set), then the
// fields of `sets` take theirs, or the line leaves the store.
struct LineStep {
    const char* path;
    std::vector<std::pair<const char*, std::vector<const char*>>> when;
    std::vector<std::pair<const char*, const char*>> sets;
    bool remove = false;
};

const std::vector<const char*> kNo = {"0", ""};

const std::vector<LineStep> kLineSteps = {
    {"/api/invalidExpense", {{"is_invalid", kNo}, {"is_verified", kNo}}, {{"is_invalid", "1"}}},
    {"/api/deleteExpense", {{"is_invalid", {"1"}}}, {}, true},
    {"/api/verifyExpense", {{"is_invalid", kNo}, {"is_verified", kNo}}, {{"is_verified", "1"}}},
    {"/api/unverifyExpense", {{"is_verified", {"1"}}, {"is_closed", kNo}}, {{"is_verified", "0"}}},
    {"/api/closeExpense",
     {{"is_invalid", kNo}, {"is_closed", kNo}},
     {{"is_closed", "1"}, {"is_amount_closed", "1"}}},
    {"/api/uncloseExpense", {{"is_closed", {"1"}}}, {{"is_closed", "0"}, {"is_amount_closed", "0"}}},
};

// Every posted line takes the step, or none does.
std::string MoveLines(FakeRecordStore& store, const LineStep& step, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kFleetClaimLineRecords, "items");
    for (const std::string& id : ids) {
        const std::optional<Record> line = store.Find(kFleetClaimLineRecords, id);
        if (!line)
            return FakeRecordStore::UnknownRecord(kFleetClaimLineRecords, id);
        const bool fits = std::all_of(step.when.begin(), step.when.end(), [&](const auto& condition) {
            const std::string value = Field(*line, condition.first);
            return std::any_of(condition.second.begin(), condition.second.end(),
                               [&](const char* allowed) { return value == allowed; });
        });
        if (!fits)
            return FakeRecordStore::OutOfOrder(kFleetClaimLineRecords, Field(*line, "o_number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const std::string& id : ids) {
        CAPPParamItem* item = changed->AddObject("item");
        item->AddChild("id", id);
        if (step.remove) {
            (void)store.Remove(kFleetClaimLineRecords, id);
            item->AddChild("is_deleted", "1");
            continue;
        }
        Record fields;
        for (const auto& [field, value] : step.sets) {
            fields[field] = value;
            item->AddChild(field, value);
        }
        (void)store.Update(kFleetClaimLineRecords, id, fields);
    }
    return reply.ToJson();
}

} // namespace fleet_expense_chain

std::string FleetExpenseChainAnswer(FakeService& service, const std::string& path,
                                    const CAPPParamItem& params)
{
    using namespace fleet_expense_chain;
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryExpense")
        return ListOf(store, kFleetClaimLineRecords, params,
                      {{"id", nullptr},
                       {"number", nullptr},
                       {"vehicle_number", nullptr},
                       {"claimant", nullptr},
                       {"driver_name", nullptr},
                       {"fee_type", nullptr},
                       {"is_manage_fee", nullptr},
                       {"is_closed", nullptr},
                       {"dispatch_id", nullptr}},
                      &BookedAlone, "amount");
    if (path == "/api/insertExpense" || path == "/api/updateExpense")
        return SaveLines(store, params);
    for (const LineStep& step : kLineSteps)
        if (path == step.path)
            return MoveLines(store, step, params);
    // The driver fee list names its plate filter driver_number.
    if (path == "/api/queryDriverFee")
        return ListOf(store, kDriverFeeRecords, params,
                      {{"id", nullptr},
                       {"driver_name", nullptr},
                       {"vehicle_number", nullptr},
                       {"driver_number", "vehicle_number"},
                       {"is_closed", nullptr}},
                      &Any, nullptr);
    return {};
}
