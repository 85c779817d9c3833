// The fleet's operating-expense claims on the record store: 运营费用's saves store the claim, its
// lines and the dispatch orders it covers; 报销记录 lists the stored claims, the editor reads their
// lines and orders back, 作废 and 删除 are store steps.
//
// Rules chosen where the program does not say (also in the closing note):
// - a claim names a vehicle of the register, or none yet (the editor requires no vehicle); it is
//   stored with the vehicle's id, and with the vehicle's branch name when it is of that branch;
// - its amount is the sum of its stored lines, whatever the header sends;
// - a line carries its fee type; a stored line sent again belongs to the claim it is sent with;
// - the dispatch orders it covers are orders the fleet's dispatch book holds; one sent again is
//   kept once;
// - a voided claim takes no change, no new line and no removal of its orders; only a voided claim
//   is deleted, with its lines and its orders' links.

#include "tests/support/FakeServiceFleetClaimChain.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetChain.h"

#include "src/params/ParamItem.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// Answers the expense-claim requests from three tables joined by id: a line and a dispatch link
// each carry their claim's id in "fleet_operation_id". FleetClaimChainAnswer picks the handler by
// path; the handlers that save, delete or unlink walk the whole request once to check it and start
// writing only after that, so a refusal leaves the store untouched. A claim's amount is derived
// from its stored lines, which is why saving a claim and deleting lines both go through SumLines.
// An empty string is no error: it tells the caller that the request is not answered here.
const StoreTable kFleetClaimRecords = {"fleet_operation",
                                       "运营费用报销单",
                                       "fleet_operations.json",
                                       "number",
                                       "YY",
                                       "is_invalid",
                                       "0",
                                       {"op_date"},
                                       76101};

// Lines have no number of their own and no state field, hence the null entries; whether a line may
// change is decided by the "is_invalid" of its claim.
const StoreTable kFleetClaimLineRecords = {
    "dispatch_expense", "费用明细", "fleet_operation_lines.json", nullptr, "", nullptr, nullptr,
    {"fee_type"},       79101};

// A link record only joins a claim to an order, so both ids are required. Removing a link leaves
// the dispatch order itself in its own table.
const StoreTable kFleetClaimDispatchRecords = {"fleet_operation_dispatch",
                                               "派车单",
                                               "fleet_operation_dispatches.json",
                                               nullptr,
                                               "",
                                               nullptr,
                                               nullptr,
                                               {"fleet_operation_id", "dispatch_id"},
                                               79601};

// A named namespace: the support files are compiled in unity batches.
namespace fleet_claim_chain
{

using Record = FakeRecordStore::Record;

// An absent field reads as empty, so callers can't tell the two apart. A claim without
// "is_invalid" therefore counts as live in the checks against "1", and can't be deleted.
std::string Field(const Record& record, const char* field)
{
    const auto found = record.find(field);
    return found != record.end() ? found->second : std::string();
}

// A char8_t literal does not convert to std::string; reading its bytes as char keeps the text in
// UTF-8 whatever character set the compiler uses for plain literals.
std::string Wire(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Ids come back in posted order, with duplicates kept and an item without an id giving an empty
// string. A request without "items" gives an empty list, which callers test before anything else.
std::vector<std::string> PostedIds(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

// Looks the plate up in the fleet manager's register and takes the first match, or nullopt when
// there is none. CheckClaim uses it to refuse a plate, SaveClaim to copy the vehicle's details.
std::optional<Record> VehicleOf(FakeRecordStore& store, const std::string& plate)
{
    const std::vector<Record> found = store.Query(kVehicleRecords, {{"vehicle_number", {plate}}});
    if (found.empty())
        return std::nullopt;
    return found.front();
}

std::vector<Record> LinesOf(FakeRecordStore& store, const std::string& claimId)
{
    return store.Query(kFleetClaimLineRecords, {{"fleet_operation_id", {claimId}}});
}

std::vector<Record> LinksOf(FakeRecordStore& store, const std::string& claimId)
{
    return store.Query(kFleetClaimDispatchRecords, {{"fleet_operation_id", {claimId}}});
}

// Recomputes the amount from what the store holds now, so it must run after the lines are written
// or removed. Lines of "120.50" and "30" give "150.50"; an empty or non-numeric amount counts as
// 0, and a claim with no lines left gets "0.00".
void SumLines(FakeRecordStore& store, const std::string& claimId)
{
    double total = 0;
    for (const Record& line : LinesOf(store, claimId))
        total += std::atof(Field(line, "amount").c_str());
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", total);
    (void)store.Update(kFleetClaimRecords, claimId, Record{{"amount", text}});
}

// The leaf fields of a posted record, without the keys the store gives.
void LeafFields(const CAPPParamItem& posted, std::initializer_list<const char*> skipped,
                CAPPParamItem& fields)
{
    fields.name = "item";
    for (const auto& field : posted.children) {
        // The type is tested as well as the children, because an empty array has no children and
        // would otherwise be stored as a plain field. Lines and orders have tables of their own
        // and must not end up inside the claim record.
        if (!field->children.empty() || field->type == "array" || field->type == "object")
            continue;
        bool skip = false;
        for (const char* name : skipped)
            skip = skip || field->name == name;
        if (!skip)
            fields.AppendCopy(field.get());
    }
}

// Everything the save would write is checked first: a refused claim changes nothing.
std::string CheckClaim(FakeRecordStore& store, const CAPPParamItem& header, bool insert,
                       bool (*isDispatch)(FakeRecordStore&, const std::string&))
{
    const std::string id = header.GetChildValue("id");
    // A new claim gets its id from the store, so only an empty id or "0" is accepted here.
    if (insert) {
        if (!id.empty() && id != "0")
            return FakeRecordStore::Refusal("400", Wire(u8"新的运营费用报销单不能带编号"));
        // Reads the required fields from the table, so a field added there is enforced for new
        // claims without a change here.
        for (const char* field : kFleetClaimRecords.required)
            if (header.GetChildValue(field).empty())
                return FakeRecordStore::MissingField(kFleetClaimRecords, field);
    } else {
        if (id.empty())
            return FakeRecordStore::MissingField(kFleetClaimRecords, "id");
        const std::optional<Record> held = store.Find(kFleetClaimRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kFleetClaimRecords, id);
        if (Field(*held, "is_invalid") == "1")
            return FakeRecordStore::OutOfOrder(kFleetClaimRecords, Field(*held, "number"));
        // An update may leave "op_date" out, which keeps the check silent, but may not send it
        // empty and so blank a required field.
        if (header.FindChild("op_date") != nullptr && header.GetChildValue("op_date").empty())
            return FakeRecordStore::MissingField(kFleetClaimRecords, "op_date");
    }
    // An empty plate passes, as a claim may have no vehicle yet. A plate that is sent must be in
    // the register, and SaveClaim relies on this when it dereferences the lookup.
    if (const std::string plate = header.GetChildValue("vehicle_number");
        !plate.empty() && !VehicleOf(store, plate))
        return FakeRecordStore::UnknownRecord(kVehicleRecords, plate);
    if (const CAPPParamItem* lines = header.FindChild("DISPATCH_EXPENSE"))
        for (const auto& line : lines->children) {
            if (line->GetChildValue("fee_type").empty())
                return FakeRecordStore::MissingField(kFleetClaimLineRecords, "fee_type");
            const std::string lineId = line->GetChildValue("id");
            // A line without an id is a new one, so there is no stored owner to compare.
            if (lineId.empty())
                continue;
            const std::optional<Record> stored = store.Find(kFleetClaimLineRecords, lineId);
            // A line can't be moved between claims: one stored under claim A and sent with claim B
            // is refused as unknown. A new claim owns no lines yet, so with insert any line id is
            // refused.
            if (!stored || insert || Field(*stored, "fleet_operation_id") != id)
                return FakeRecordStore::UnknownRecord(kFleetClaimLineRecords, lineId);
        }
    if (const CAPPParamItem* orders = header.FindChild("DISPATCH"))
        for (const auto& order : orders->children) {
            const std::string orderId = order->GetChildValue("id");
            if (orderId.empty())
                return FakeRecordStore::MissingField(kFleetClaimDispatchRecords, "id");
            // The dispatch table belongs to another chain; the callback answers for it, so this
            // code needs no knowledge of that table.
            if (!isDispatch(store, orderId))
                return FakeRecordStore::UnknownRecord(kFleetClaimDispatchRecords, orderId);
        }
    return {};
}

// Writes in a fixed order: the claim first, because an insert yields the id that lines and links
// need, then the lines, the links and the sum. Lines or orders left out of the request stay
// stored; they are taken off by DeleteLines and UnlinkDispatches.
std::string SaveClaim(FakeRecordStore& store, const CAPPParamItem& params, bool insert,
                      bool (*isDispatch)(FakeRecordStore&, const std::string&))
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kFleetClaimRecords, "items");
    // Only the first posted item is read; one save carries one claim.
    const CAPPParamItem& header = *items->children.front();
    if (std::string refused = CheckClaim(store, header, insert, isDispatch); !refused.empty())
        return refused;
    // The number, the amount and the voiding are the service's.
    CAPPParamItem fields;
    // These keys are dropped from the request, so a client can't renumber a claim, set its total
    // or void it through a save.
    LeafFields(header, {"id", "iseq", "number", "amount", "v_amount", "is_invalid"}, fields);
    if (const std::string plate = header.GetChildValue("vehicle_number"); !plate.empty()) {
        const Record vehicle = *VehicleOf(store, plate);
        // Set after the posted fields are copied, so the register's id replaces whatever vehicle
        // id was sent with the plate.
        fields.SetChildValue("vehicle_id", Field(vehicle, "id"));
        // The list shows the claim's branch by name: the vehicle's, when the claim is of its branch.
        if (header.GetChildValue("department_id") == Field(vehicle, "department_id"))
            fields.SetChildValue("department_name", Field(vehicle, "department_name"));
    }
    std::string id = header.GetChildValue("id");
    if (insert) {
        fields.SetChildValue("v_amount", "0.00");
        fields.SetChildValue("is_closed", "0");
        // A fixed time rather than the clock keeps the stored claim the same from run to run.
        fields.SetChildValue("created_time", "2026-12-19 10:00:00");
        id = store.Insert(kFleetClaimRecords, fields)->at("id");
    } else {
        (void)store.Update(kFleetClaimRecords, id, fields);
    }
    if (const CAPPParamItem* lines = header.FindChild("DISPATCH_EXPENSE"))
        for (const auto& line : lines->children) {
            CAPPParamItem kept;
            LeafFields(*line, {"id", "iseq"}, kept);
            // Comes after the copy, so the claim's id wins over any "fleet_operation_id" the line
            // itself carried.
            kept.SetChildValue("fleet_operation_id", id);
            const std::string lineId = line->GetChildValue("id");
            if (lineId.empty())
                (void)store.Insert(kFleetClaimLineRecords, kept);
            else
                (void)store.Update(kFleetClaimLineRecords, lineId, kept);
        }
    if (const CAPPParamItem* orders = header.FindChild("DISPATCH"))
        for (const auto& order : orders->children) {
            const std::string orderId = order->GetChildValue("id");
            // The query runs again for each order, after the earlier links are in, so it catches
            // an order already on the claim as well as one listed twice in the same request.
            if (!store
                     .Query(kFleetClaimDispatchRecords,
                            {{"fleet_operation_id", {id}}, {"dispatch_id", {orderId}}})
                     .empty())
                continue;
            CAPPParamItem link;
            link.AddChild("fleet_operation_id", id);
            link.AddChild("dispatch_id", orderId);
            (void)store.Insert(kFleetClaimDispatchRecords, link);
        }
    SumLines(store, id);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    // The claim is read back only after SumLines, so the reply shows the new amount together with
    // the fields the store gave.
    store.WriteRecord(*store.Find(kFleetClaimRecords, id), *reply.AddArray("items")->AddObject("item"));
    return reply.ToJson();
}

// Voiding takes a claim from "0" to "1". No step leads back, and since saves drop "is_invalid", a
// voided claim stays voided until it is deleted.
const std::vector<StoreStep> kClaimSteps = {
    {"/api/invalidOperation", &kFleetClaimRecords, {"0"}, "1", {}},
};

std::string DeleteClaims(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = PostedIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kFleetClaimRecords, "id");
    // All ids are checked before the first removal: with one voided and one live claim in the
    // request, neither is deleted.
    for (const std::string& id : ids) {
        const std::optional<Record> held = store.Find(kFleetClaimRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kFleetClaimRecords, id);
        if (Field(*held, "is_invalid") != "1")
            return FakeRecordStore::OutOfOrder(kFleetClaimRecords, Field(*held, "number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const std::string& id : ids) {
        // Lines and links are found through the claim's id, so they go along with it; left behind,
        // they would point to a claim that is gone.
        for (const Record& line : LinesOf(store, id))
            (void)store.Remove(kFleetClaimLineRecords, Field(line, "id"));
        for (const Record& link : LinksOf(store, id))
            (void)store.Remove(kFleetClaimDispatchRecords, Field(link, "id"));
        (void)store.Remove(kFleetClaimRecords, id);
        CAPPParamItem* item = removed->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// A claim's order taken off it: the claim held and live, the order on it.
std::string UnlinkDispatches(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return FakeRecordStore::MissingField(kFleetClaimDispatchRecords, "items");
    std::vector<std::string> links;
    for (const auto& posted : items->children) {
        const std::string claimId = posted->GetChildValue("fleet_operation_id");
        const std::string orderId = posted->GetChildValue("id");
        if (claimId.empty())
            return FakeRecordStore::MissingField(kFleetClaimDispatchRecords, "fleet_operation_id");
        const std::optional<Record> claim = store.Find(kFleetClaimRecords, claimId);
        if (!claim)
            return FakeRecordStore::UnknownRecord(kFleetClaimRecords, claimId);
        if (Field(*claim, "is_invalid") == "1")
            return FakeRecordStore::OutOfOrder(kFleetClaimRecords, Field(*claim, "number"));
        const std::vector<Record> link = store.Query(
            kFleetClaimDispatchRecords, {{"fleet_operation_id", {claimId}}, {"dispatch_id", {orderId}}});
        if (link.empty())
            return FakeRecordStore::UnknownRecord(kFleetClaimDispatchRecords, orderId);
        // One link id is added per posted item, so links[n] matches items->children[n]. The reply
        // depends on this to name the order ids that were sent.
        links.push_back(Field(link.front(), "id"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (size_t n = 0; n < links.size(); ++n) {
        (void)store.Remove(kFleetClaimDispatchRecords, links[n]);
        CAPPParamItem* item = removed->AddObject("item");
        item->AddChild("id", items->children[n]->GetChildValue("id"));
        item->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// Stored lines deleted, each claim's amount summed again; empty when an id is no claim's line (a
// line booked on its own is deleted by the expense chain's rules).
std::string DeleteLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = PostedIds(params);
    if (ids.empty())
        return {};
    for (const std::string& id : ids) {
        const std::optional<Record> line = id.empty() ? std::nullopt : store.Find(kFleetClaimLineRecords, id);
        // Giving up here comes before any removal, so a request mixing claim lines with a line
        // booked on its own is left whole for the other handler.
        if (!line || Field(*line, "fleet_operation_id").empty())
            return {};
        // A line whose claim is no longer held may still be deleted; only a voided claim blocks
        // it.
        const std::optional<Record> claim =
            store.Find(kFleetClaimRecords, Field(*line, "fleet_operation_id"));
        if (claim && Field(*claim, "is_invalid") == "1")
            return FakeRecordStore::OutOfOrder(kFleetClaimRecords, Field(*claim, "number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* removed = reply.AddArray("items");
    for (const std::string& id : ids) {
        // The owner is read before the removal, as the line is the only place that names it.
        const std::string claimId = Field(*store.Find(kFleetClaimLineRecords, id), "fleet_operation_id");
        (void)store.Remove(kFleetClaimLineRecords, id);
        if (store.Find(kFleetClaimRecords, claimId))
            SumLines(store, claimId);
        CAPPParamItem* item = removed->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

} // namespace fleet_claim_chain

// Gives ids, not orders: the dispatch chain looks each one up in its own table and skips those it
// no longer holds.
std::vector<std::string> FleetClaimDispatchIds(FakeRecordStore& store, const std::string& claimId)
{
    std::vector<std::string> ids;
    for (const FakeRecordStore::Record& link : fleet_claim_chain::LinksOf(store, claimId))
        ids.push_back(fleet_claim_chain::Field(link, "dispatch_id"));
    return ids;
}

std::string FleetClaimChainAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params,
                                  bool (*isDispatch)(FakeRecordStore&, const std::string& id))
{
    using namespace fleet_claim_chain;
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryOperation")
        return FleetStoreQuery(store, kFleetClaimRecords, params,
                               {"number", "vehicle_number", "claimant", "is_closed"}, "amount");
    // Without a claim id the request concerns expenses in general, so it falls through to the
    // empty answer.
    if (path == "/api/queryExpense" && !params.GetChildValue("fleet_operation_id").empty())
        return store.ListReply(kFleetClaimLineRecords,
                               {{"fleet_operation_id", {params.GetChildValue("fleet_operation_id")}}}, 0, 0);
    if (path == "/api/insertOperation" || path == "/api/updateOperation")
        return SaveClaim(store, params, path == "/api/insertOperation", isDispatch);
    if (path == "/api/deleteOperation")
        return DeleteClaims(store, params);
    if (path == "/api/deleteOperationDispatch")
        return UnlinkDispatches(store, params);
    // May still come back empty, when an id is not a claim's line; the caller has to treat that as
    // unanswered, not as a successful deletion.
    if (path == "/api/deleteExpense")
        return DeleteLines(store, params);
    if (const StoreStep* step = FakeRecordStore::StepOf(kClaimSteps, path))
        return store.Apply(*step, params);
    return {};
}
