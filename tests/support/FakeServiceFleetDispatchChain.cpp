// The fleet's dispatch orders and their delivery receipts on the record store. An order names a
// vehicle of the register (the editor requires the plate); it waits until verified, is voided
// only unverified, and only a voided one is deleted. Its receipt goes signed → taken back →
// returned, each step undone in the reverse order, and is verified once signed.
//
// Rules chosen where the program does not say (also in the closing note):
// - an order takes its vehicle's driver and phone where the editor names none, and keeps a
//   driver the editor names (a hired driver may drive a register vehicle);
// - verifying keeps the order's state and sets "is_verified": the list shows a verified order
//   still on its way or arrived, as the sample orders are;
// - an order is changed only while neither verified nor voided;
// - 回单管理 lists the orders that carry receipt copies ("number_of_receipt" above zero) and are
//   not voided; the receipt's verification is its own field, listed there as "is_verified";
// - the dispatch orders' status and verification fields, number and receipt steps are the
//   service's: a save never changes them.

#include "tests/support/FakeServiceFleetDispatchChain.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetChain.h"
#include "tests/support/FakeServiceFleetClaimChain.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

const StoreTable kFleetDispatchRecords = {
    "dispatch",       "派车单",  "fleet_dispatches.json", "number", "PC",
    "dispatch_state", "waiting", {"vehicle_number"},      74001};

// A named namespace: the support files are compiled in unity batches.
namespace fleet_dispatch_chain
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

constexpr const char* kGoods = "DISPATCH_GOODS_INFO";

std::string Wire(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::optional<Record> VehicleOf(FakeRecordStore& store, const std::string& plate)
{
    const std::vector<Record> found = store.Query(kVehicleRecords, {{"vehicle_number", {plate}}});
    if (found.empty())
        return std::nullopt;
    return found.front();
}

// The orders the query bar's fields match (each a part of the record's value; "-1" is 全部), the
// day's new orders first.
std::vector<Record> Matching(FakeRecordStore& store, const CAPPParamItem& params,
                             std::initializer_list<const char*> fields)
{
    std::vector<Record> today;
    std::vector<Record> earlier;
    const std::string id = params.GetChildValue("id");
    for (Record& record : store.Query(kFleetDispatchRecords, {})) {
        if (!id.empty() && Field(record, "id") != id)
            continue;
        bool matches = true;
        for (const char* field : fields) {
            const std::string wanted = params.GetChildValue(field);
            if (!wanted.empty() && wanted != "-1" && Field(record, field).find(wanted) == std::string::npos)
                matches = false;
        }
        if (matches)
            (std::atoll(Field(record, "id").c_str()) >= kFleetDispatchRecords.firstId ? today : earlier)
                .push_back(std::move(record));
    }
    earlier.insert(earlier.begin(), today.rbegin(), today.rend());
    return earlier;
}

// The list answer of the rows, paged as asked (every row when the request names no count).
using Rows = std::vector<std::unique_ptr<CAPPParamItem>>;

std::string Paged(const Rows& rows, const CAPPParamItem& params)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const int asked = std::atoi(params.GetChildValue("rows").c_str());
    const int count = asked > 0 ? asked : 1000;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(rows.size()) && n < offset + count; ++n) {
        CAPPParamItem* item = items->AddObject("item");
        item->CopyFrom(rows[static_cast<size_t>(n)].get());
        item->name = "item";
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(rows.size()));
    return reply.ToJson();
}

std::unique_ptr<CAPPParamItem> Written(FakeRecordStore& store, const Record& record)
{
    auto node = std::make_unique<CAPPParamItem>();
    node->name = "item";
    store.WriteRecord(record, *node);
    return node;
}

const std::initializer_list<const char*> kBarFields = {"number",         "dispatch_state", "consignor_name",
                                                       "consignee_name", "vehicle_number", "driver_name"};

std::string QueryOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    Rows rows;
    for (const Record& record : Matching(store, params, kBarFields))
        rows.push_back(Written(store, record));
    return Paged(rows, params);
}

// One row per goods line, under the line's id: its order's header with the line's own fields.
std::string QueryGoods(FakeRecordStore& store, const CAPPParamItem& params)
{
    Rows rows;
    for (const Record& record : Matching(store, params, kBarFields)) {
        const std::unique_ptr<CAPPParamItem> order = Written(store, record);
        const CAPPParamItem* goods = order->FindChild(kGoods);
        if (goods == nullptr)
            continue;
        for (const auto& line : goods->children) {
            auto row = std::make_unique<CAPPParamItem>();
            row->CopyFrom(order.get());
            row->RemoveChildren(kGoods);
            for (const auto& field : line->children)
                if (field->children.empty() && !field->value.empty())
                    row->SetChildValue(field->name, field->value);
            row->SetChildValue("dispatch_id", Field(record, "id"));
            rows.push_back(std::move(row));
        }
    }
    return Paged(rows, params);
}

// The drivers the orders name, each once.
std::string QueryDrivers(FakeRecordStore& store)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    std::set<std::string> seen;
    for (const Record& record :
         store.Query(kFleetDispatchRecords, {}, 0, 0, nullptr, {"driver_name", "driver_phone"})) {
        const std::string driver = Field(record, "driver_name");
        if (driver.empty() || !seen.insert(driver).second)
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("driver_name", driver);
        item->AddChild("driver_phone", Field(record, "driver_phone"));
    }
    return reply.ToJson();
}

// The dispatch orders an operating-expense claim covers, in the order they were added to it.
std::string ClaimOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string claim = params.GetChildValue("fleet_operation_id");
    Rows rows;
    for (const std::string& id : FleetClaimDispatchIds(store, claim))
        if (const std::optional<Record> order = store.Find(kFleetDispatchRecords, id)) {
            rows.push_back(Written(store, *order));
            rows.back()->SetChildValue("fleet_operation_id", claim);
        }
    return Paged(rows, params);
}

// ---- The editor's saves ------------------------------------------------------------------

// The fields the service keeps of an order: its number, states and receipt steps.
const char* const kServiceFields[] = {"id",
                                      "iseq",
                                      "number",
                                      "dispatch_state",
                                      "is_invalid",
                                      "is_verified",
                                      "is_closed",
                                      "rzs_is_reconciled",
                                      "receipt_state",
                                      "receipt_is_verified",
                                      "number_of_signed",
                                      "number_of_recved",
                                      "number_of_returned"};

void SentFields(const CAPPParamItem& order, CAPPParamItem& fields)
{
    for (const auto& field : order.children)
        if (std::none_of(std::begin(kServiceFields), std::end(kServiceFields),
                         [&](const char* own) { return field->name == own; }))
            fields.AppendCopy(field.get());
}

// Everything a save would write is checked first: a refused order changes nothing.
std::string CheckOrder(FakeRecordStore& store, const CAPPParamItem& order, bool insert)
{
    if (!insert) {
        const std::string id = order.GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(kFleetDispatchRecords, "id");
        const std::optional<Record> held = store.Find(kFleetDispatchRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kFleetDispatchRecords, id);
        if (Field(*held, "is_verified") == "1" || Field(*held, "dispatch_state") == "invalid")
            return FakeRecordStore::OutOfOrder(kFleetDispatchRecords, Field(*held, "number"));
    }
    if (insert || order.FindChild("vehicle_number") != nullptr) {
        const std::string plate = order.GetChildValue("vehicle_number");
        if (plate.empty())
            return FakeRecordStore::MissingField(kFleetDispatchRecords, "vehicle_number");
        if (!VehicleOf(store, plate))
            return FakeRecordStore::UnknownRecord(kVehicleRecords, plate);
    }
    return {};
}

// Each goods line under its order, numbered after the order.
void NumberGoodsLines(CAPPParamItem& fields, const std::string& orderId)
{
    CAPPParamItem* goods = fields.FindChild(kGoods);
    if (goods == nullptr)
        return;
    int serial = 0;
    for (const auto& line : goods->children) {
        ++serial;
        if (line->GetChildValue("id").empty())
            line->SetChildValue("id", orderId + std::to_string(serial));
        line->SetChildValue("dispatch_id", orderId);
    }
}

std::string SaveOrders(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kFleetDispatchRecords, "items");
    for (const auto& order : items->children)
        if (std::string refused = CheckOrder(store, *order, insert); !refused.empty())
            return refused;
    std::vector<Record> saved;
    for (const auto& order : items->children) {
        CAPPParamItem fields;
        fields.name = "item";
        SentFields(*order, fields);
        std::string id = order->GetChildValue("id");
        const std::string plate = order->GetChildValue("vehicle_number");
        if (!plate.empty()) {
            const Record vehicle = *VehicleOf(store, plate);
            fields.SetChildValue("vehicle_id", Field(vehicle, "id"));
            // The lists show the order's branch by name: the vehicle's, when the order is of its branch.
            if (order->GetChildValue("department_name").empty() &&
                order->GetChildValue("department_id") == Field(vehicle, "department_id"))
                fields.SetChildValue("department_name", Field(vehicle, "department_name"));
            if (fields.GetChildValue("driver_name").empty() && !Field(vehicle, "driver_name").empty()) {
                fields.SetChildValue("driver_name", Field(vehicle, "driver_name"));
                fields.SetChildValue("driver_phone", Field(vehicle, "driver_phone"));
            }
        }
        if (insert) {
            for (const auto& [field, value] :
                 {std::pair{"is_invalid", "0"}, {"is_verified", "0"}, {"is_closed", "0"}})
                fields.SetChildValue(field, value);
            const std::optional<Record> stored = store.Insert(kFleetDispatchRecords, fields);
            id = Field(*stored, "id");
        }
        NumberGoodsLines(fields, id);
        (void)store.Update(kFleetDispatchRecords, id, fields);
        saved.push_back(*store.Find(kFleetDispatchRecords, id));
    }
    return store_replies::RecordsReply(store, saved);
}

// ---- Steps -------------------------------------------------------------------------------

// A step of the orders or of their receipts: each field of `when` must hold one of its values
// (an empty value stands for a field never set), then the fields of `sets` take theirs ("$sent:"
// the item's own value), or the order leaves the store.
struct OrderStep {
    const char* path;
    std::vector<std::pair<const char*, std::vector<const char*>>> when;
    std::vector<std::pair<const char*, const char*>> sets;
    bool remove = false;
};

const std::vector<const char*> kLive = {"waiting", "to_departure", "working", "arrived", "verified"};
const std::vector<const char*> kNo = {"0", ""};

const std::vector<OrderStep> kOrderSteps = {
    {"/api/verifyDispatch", {{"dispatch_state", kLive}, {"is_verified", kNo}}, {{"is_verified", "1"}}},
    {"/api/unverifyDispatch", {{"is_verified", {"1"}}}, {{"is_verified", "0"}}},
    {"/api/invalidDispatch",
     {{"dispatch_state", kLive}, {"is_verified", kNo}},
     {{"dispatch_state", "invalid"}, {"is_invalid", "1"}}},
    {"/api/deleteDispatch", {{"dispatch_state", {"invalid"}}}, {}, true},
    // A receipt step leaves the receipt's state in order and records the copies it took.
    {"/api/signedDispatchReceipt",
     {{"receipt_state", {""}}, {"receipt_is_verified", kNo}},
     {{"receipt_state", "signed"},
      {"number_of_signed", "$sent:number_of_op"},
      {"receipt_signer", "$sent:receipt_signer"},
      {"receipt_signed_date", "$sent:op_date"},
      {"receipt_signed_remark", "$sent:remark"}}},
    {"/api/unsignedDispatchReceipt",
     {{"receipt_state", {"signed"}}, {"receipt_is_verified", kNo}},
     {{"receipt_state", ""},
      {"number_of_signed", "0"},
      {"receipt_signer", ""},
      {"receipt_signed_date", ""},
      {"receipt_signed_remark", ""}}},
    {"/api/recvedDispatchReceipt",
     {{"receipt_state", {"signed"}}, {"receipt_is_verified", kNo}},
     {{"receipt_state", "recved"}, {"number_of_recved", "$sent:number_of_op"}}},
    {"/api/unrecvedDispatchReceipt",
     {{"receipt_state", {"recved"}}, {"receipt_is_verified", kNo}},
     {{"receipt_state", "signed"}, {"number_of_recved", "0"}}},
    {"/api/returnedDispatchReceipt",
     {{"receipt_state", {"recved"}}, {"receipt_is_verified", kNo}},
     {{"receipt_state", "returned"}, {"number_of_returned", "$sent:number_of_op"}}},
    {"/api/unreturnedDispatchReceipt",
     {{"receipt_state", {"returned"}}, {"receipt_is_verified", kNo}},
     {{"receipt_state", "recved"}, {"number_of_returned", "0"}}},
    {"/api/verifyDispatchReceipt",
     {{"receipt_state", {"signed", "recved", "returned"}}, {"receipt_is_verified", kNo}},
     {{"receipt_is_verified", "1"}}},
    {"/api/unverifyDispatchReceipt", {{"receipt_is_verified", {"1"}}}, {{"receipt_is_verified", "0"}}},
};

bool Fits(const Record& order, const OrderStep& step)
{
    return std::all_of(step.when.begin(), step.when.end(), [&](const auto& condition) {
        const std::string value = Field(order, condition.first);
        return std::any_of(condition.second.begin(), condition.second.end(),
                           [&](const char* allowed) { return value == allowed; });
    });
}

std::string SentValue(const CAPPParamItem& item, const std::string& field)
{
    const std::string value = item.GetChildValue(field);
    // The sign-off's day, not its time.
    return field == "op_date" ? value.substr(0, 10) : value;
}

// Every posted order takes the step, or none does.
std::string MoveOrders(FakeRecordStore& store, const OrderStep& step, const CAPPParamItem& params,
                       bool receipt)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kFleetDispatchRecords, "items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const std::optional<Record> order = store.Find(kFleetDispatchRecords, id);
        if (!order)
            return FakeRecordStore::UnknownRecord(kFleetDispatchRecords, id);
        if (!Fits(*order, step))
            return FakeRecordStore::OutOfOrder(kFleetDispatchRecords, Field(*order, "number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        if (step.remove) {
            (void)store.Remove(kFleetDispatchRecords, id);
            changed->AddObject("item")->AddChild("id", id);
            continue;
        }
        Record fields;
        for (const auto& [field, value] : step.sets) {
            const std::string text = value;
            fields[field] = text.rfind("$sent:", 0) == 0 ? SentValue(*item, text.substr(6)) : text;
        }
        (void)store.Update(kFleetDispatchRecords, id, fields);
        const Record stored = *store.Find(kFleetDispatchRecords, id);
        CAPPParamItem* row = changed->AddObject("item");
        if (receipt) {
            row->CopyFrom(Written(store, stored).get());
            row->name = "item";
            row->RemoveChildren(kGoods);
            row->SetChildValue("is_verified", Field(stored, "receipt_is_verified"));
        } else {
            row->AddChild("id", id);
            for (const auto& [field, value] : fields)
                row->AddChild(field, value);
        }
    }
    return reply.ToJson();
}

// 回单管理's list: the orders with receipt copies, not voided, each with its receipt's
// verification as "is_verified".
std::string QueryReceipts(FakeRecordStore& store, const CAPPParamItem& params)
{
    Rows rows;
    for (const Record& record : Matching(store, params, {"number"})) {
        if (std::atoi(Field(record, "number_of_receipt").c_str()) <= 0 ||
            Field(record, "dispatch_state") == "invalid")
            continue;
        bool matches = true;
        for (const char* field : {"consignor_name", "receipt_state"})
            if (const std::string wanted = params.GetChildValue(field);
                !wanted.empty() && Field(record, field) != wanted)
                matches = false;
        if (!matches)
            continue;
        std::unique_ptr<CAPPParamItem> row = Written(store, record);
        row->RemoveChildren(kGoods);
        row->SetChildValue("is_verified", Field(record, "receipt_is_verified"));
        rows.push_back(std::move(row));
    }
    return Paged(rows, params);
}

} // namespace fleet_dispatch_chain

bool FleetDispatchHeld(FakeRecordStore& store, const std::string& id)
{
    return store.Find(kFleetDispatchRecords, id).has_value();
}

std::string FleetDispatchChainAnswer(FakeService& service, const std::string& path,
                                     const CAPPParamItem& params)
{
    using namespace fleet_dispatch_chain;
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/insertDispatch" || path == "/api/updateDispatch")
        return SaveOrders(store, params, path == "/api/insertDispatch");
    if (path == "/api/queryDispatch" && !params.GetChildValue("fleet_operation_id").empty())
        return ClaimOrders(store, params);
    if (path == "/api/queryDispatch")
        return QueryOrders(store, params);
    if (path == "/api/queryDispatchGoods")
        return QueryGoods(store, params);
    if (path == "/api/queryDispatchDriver")
        return QueryDrivers(store);
    if (path == "/api/queryDispatchReceipt")
        return QueryReceipts(store, params);
    for (const OrderStep& step : kOrderSteps)
        if (path == step.path)
            return MoveOrders(store, step, params, path.find("Receipt") != std::string::npos);
    return {};
}
