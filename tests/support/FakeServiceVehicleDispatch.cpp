// The vehicle dispatch bills (派车单) on the record store. A bill saved in its editor is stored
// with the id and number the service gives it and starts loaded; its cargo lines are records
// apart, each under its bill's "dispatch_id", showing its waybill's fields as the store holds
// them; an update writes over the bill and leaves it exactly the lines it sends, an empty set
// included. The list page, the pickers of the operations' bills and the editor's reload read the
// stored bills; the bills' steps move a bill and its lines together, the cargo steps one line; a
// step names only stored records in the states it leaves, or nothing moves. The write-off list of
// the bills writes off the same records (FakeServiceWriteOffLists.cpp).
//
// Rules chosen where the program does not say: a bill is deleted only once invalidated, and an
// invalid bill is not invalidated again; the list shows the day's bills first, the latest on top,
// then the earlier ones as they were held.

#include "tests/support/FakeServiceVehicleDispatch.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreLinedDocuments.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

const StoreTable kTmsDispatchRecords = {"rz_tms_dispatch", "派车单", nullptr, "number", "PC",
                                        "transport_state", "loaded", {},      6301};

const StoreTable kTmsDispatchLineRecords = {
    "rz_tms_dispatch_relate_goods", "派车明细", nullptr, nullptr, "", "transport_state", nullptr,
    {"shipping_order_id"},          931001};

// A named namespace: the support files are compiled in unity batches.
namespace dispatch_bills
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

constexpr const char* kBillPrefix = "/api/v1/tms/dispatch/";
constexpr const char* kBillLines = "RZ_TMS_DISPATCH_RELATE_GOODS";

const StoreLinedDocument kBills = {&kTmsDispatchRecords, &kTmsDispatchLineRecords, "dispatch_id", kBillLines};

// The list page's query and the operations' pickers: by state, number, carrier, driver and plate
// (each a part of the field), paged.
std::string ListBills(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> matching;
    for (Record& bill : store.Query(kTmsDispatchRecords, {})) {
        bool keep = true;
        for (const char* field :
             {"transport_state", "number", "carrier_name", "driver_name", "vehicle_number"})
            keep = keep && store_replies::Matches(bill, params, field, false);
        if (keep)
            matching.push_back(std::move(bill));
    }
    // The day's bills first, the latest on top; the earlier ones as they were held.
    const auto today = [&store](const Record& bill) {
        return Field(bill, "number").find(store.NumberDay()) == 2;
    };
    std::stable_sort(matching.begin(), matching.end(), [&](const Record& one, const Record& other) {
        if (today(one) != today(other))
            return today(one);
        return today(one) && std::atoll(Field(one, "id").c_str()) > std::atoll(Field(other, "id").c_str());
    });
    return lined_documents::PageReply(store, kBills, matching, params);
}

// A line shows its waybill's own fields where it names none, as the service joins them.
void JoinWaybillFields(FakeRecordStore& store, CAPPParamItem& line)
{
    const std::optional<Record> waybill =
        store.Find(kWaybillRecords, line.GetChildValue("shipping_order_id"));
    if (!waybill)
        return;
    for (const char* field : {"number", "consignee_name", "consignee_contact", "dest_station", "goods_name",
                              "package_name", "piece", "weight", "volume", "total_fee"})
        if (line.GetChildValue(field).empty())
            line.SetChildValue(field, Field(*waybill, field));
}

std::string SaveBill(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* item = store_replies::FirstItem(params);
    if (item == nullptr)
        return FakeRecordStore::MissingField(kTmsDispatchRecords, "items");
    const std::string sentId = item->GetChildValue("id");
    if (!insert) {
        if (sentId.empty())
            return FakeRecordStore::MissingField(kTmsDispatchRecords, "id");
        if (!store.Find(kTmsDispatchRecords, sentId))
            return FakeRecordStore::UnknownRecord(kTmsDispatchRecords, sentId);
    }
    const CAPPParamItem* sentLines = item->FindChild(kBillLines);
    std::set<std::string> keptLines;
    if (std::string refused = lined_documents::RefusedLines(store, kBills, sentLines,
                                                            insert ? std::string() : sentId, &keptLines);
        !refused.empty())
        return refused;
    CAPPParamItem bill;
    for (const auto& field : item->children)
        if (field->name != kBillLines && field->name != "id" && field->name != "number")
            bill.AppendCopy(field.get());
    std::string id = sentId;
    if (insert) {
        id = store.Insert(kTmsDispatchRecords, bill)->at("id");
    } else {
        (void)store.Update(kTmsDispatchRecords, id, bill);
    }
    if (sentLines != nullptr) {
        const std::string state = Field(*store.Find(kTmsDispatchRecords, id), "transport_state");
        lined_documents::WriteLines(store, kBills, id, *sentLines, keptLines,
                                    [&](CAPPParamItem& line, bool isNew) {
                                        if (!isNew)
                                            return;
                                        JoinWaybillFields(store, line);
                                        if (line.GetChildValue("transport_state").empty())
                                            line.SetChildValue("transport_state", state);
                                    });
    }
    // The bill counts its lines and their pieces.
    const std::vector<Record> lines = lined_documents::LinesOf(store, kBills, id);
    int piece = 0;
    for (const Record& line : lines)
        piece += std::atoi(Field(line, "r_piece").c_str());
    (void)store.Update(
        kTmsDispatchRecords, id,
        Record{{"total_orders", std::to_string(lines.size())}, {"total_piece", std::to_string(piece)}});
    return lined_documents::Reply(store, kBills, {*store.Find(kTmsDispatchRecords, id)}, true, 0, 1);
}

// The bills' steps (the lines follow their bill) and the cargo lines' own.
const std::vector<StoreStep> kBillSteps = {
    {"/api/v1/tms/dispatch/depart",
     &kTmsDispatchRecords,
     {"loaded"},
     "working",
     {{"dispatch_time", "$sent:dispatch_time"}}},
    {"/api/v1/tms/dispatch/undepart", &kTmsDispatchRecords, {"working"}, "loaded"},
    {"/api/v1/tms/dispatch/arrived",
     &kTmsDispatchRecords,
     {"working"},
     "arrived",
     {{"arrived_time", "$sent:arrived_time"}}},
    {"/api/v1/tms/dispatch/unarrived", &kTmsDispatchRecords, {"arrived"}, "working"},
    {"/api/v1/tms/dispatch/cancel", &kTmsDispatchRecords, {"working"}, "cancelled"},
    {"/api/v1/tms/dispatch/uncancel", &kTmsDispatchRecords, {"cancelled"}, "working"},
    {"/api/v1/tms/dispatch/reject",
     &kTmsDispatchRecords,
     {"working"},
     "rejected",
     {{"reject_remark", "$sent:reject_remark"}}},
    {"/api/v1/tms/dispatch/unreject", &kTmsDispatchRecords, {"rejected"}, "working"},
    {"/api/v1/tms/dispatch/back",
     &kTmsDispatchRecords,
     {"working"},
     "back",
     {{"back_remark", "$sent:back_remark"}}},
    {"/api/v1/tms/dispatch/unback", &kTmsDispatchRecords, {"back"}, "working"},
    {"/api/v1/tms/dispatch/invalid", &kTmsDispatchRecords, {}, nullptr, {{"is_invalid", "1"}}},
    {"/api/v1/tms/dispatch/cargo/arrived", &kTmsDispatchLineRecords, {"working"}, "arrived"},
    {"/api/v1/tms/dispatch/cargo/unarrived", &kTmsDispatchLineRecords, {"arrived"}, "working"},
    {"/api/v1/tms/dispatch/cargo/reject",
     &kTmsDispatchLineRecords,
     {"working", "arrived"},
     "rejected",
     {{"reject_remark", "$sent:reject_remark"}}},
    {"/api/v1/tms/dispatch/cargo/unreject", &kTmsDispatchLineRecords, {"rejected"}, "working"},
};

// The drivers and plates of the bills, for the list page's condition combos.
std::string BillLookup(FakeRecordStore& store, const char* field)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    std::vector<std::string> seen;
    for (const Record& bill : store.Query(kTmsDispatchRecords, {}, 0, 0, nullptr, {field})) {
        const std::string value = Field(bill, field);
        if (value.empty() || std::find(seen.begin(), seen.end(), value) != seen.end())
            continue;
        seen.push_back(value);
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(seen.size()));
        item->AddChild(field, value);
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(seen.size()));
    return reply.ToJson();
}

} // namespace dispatch_bills

void SeedDispatchBills(FakeRecordStore& store)
{
    store_replies::AdoptWithLines(store, FakeService::FixtureText("tms_dispatch_bills.json"),
                                  kTmsDispatchRecords, dispatch_bills::kBillLines, kTmsDispatchLineRecords,
                                  "dispatch_id");
}

std::string VehicleDispatchAnswer(FakeRecordStore& store, const std::string& path,
                                  const CAPPParamItem& params)
{
    using namespace dispatch_bills;
    if (path.rfind(kBillPrefix, 0) != 0)
        return {};
    const std::string verb = path.substr(std::string(kBillPrefix).size());
    if (verb == "query") {
        const std::string id = params.GetChildValue("id");
        if (id.empty())
            return ListBills(store, params);
        const std::optional<Record> bill = store.Find(kTmsDispatchRecords, id);
        return bill ? lined_documents::Reply(store, kBills, {*bill}, true, 0, 1)
                    : lined_documents::Reply(store, kBills, {}, true, 0, 0);
    }
    if (verb == "insert" || verb == "update")
        return SaveBill(store, params, verb == "insert");
    if (verb == "delete")
        return lined_documents::Delete(store, kBills, params);
    if (verb == "driver/query")
        return BillLookup(store, "driver_name");
    if (verb == "vehicle/query")
        return BillLookup(store, "vehicle_number");
    if (const StoreStep* step = FakeRecordStore::StepOf(kBillSteps, path))
        return lined_documents::Step(store, kBills, *step, params);
    return {};
}
