#include "tests/support/FakeServiceSorting.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreGuardedSteps.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// Each entry pairs a step (path, table, states it may leave, state it moves to, fields it sets)
// with its guards; a guard ending in false holds while the field does not have that value.
// Verifying and invalidating run on tables of their own, whose states are "0" and "1". The charge
// entry has no target state: it only checks that the orders are done and valid, and SortingAnswer
// works out the fees afterwards.
const std::vector<GuardedStep>& SortingSteps()
{
    // An invalidated order takes no step; a verified one is neither reopened nor invalidated.
    static const std::vector<GuardedStep> steps = {
        {{"/api/doneWMSSorting", &kWmsSortingStates, {"waiting"}, "done", {{"op_time", "$sent:op_time"}}},
         {{"is_invalid", "1", false}}},
        {{"/api/undoneWMSSorting", &kWmsSortingStates, {"done"}, "waiting", {{"op_time", ""}}},
         {{"is_invalid", "1", false}, {"is_verified", "1", false}}},
        {{"/api/verifyWMSSorting", &kWmsSortingVerifications, {"0"}, "1"}, {{"is_invalid", "1", false}}},
        {{"/api/unverifyWMSSorting", &kWmsSortingVerifications, {"1"}, "0"}, {{"is_invalid", "1", false}}},
        {{"/api/invalidWMSSorting", &kWmsSortingInvalidations, {"0"}, "1"}, {{"is_verified", "1", false}}},
        {{"/api/v1/wms/sorting/charge/calc", &kWmsSortingStates, {"done"}}, {{"is_invalid", "1", false}}},
    };
    return steps;
}

// Ties one kind of line to the path that lists it, the nested list a save sends it in and the
// table that keeps it.
struct LineList {
    const char* path;
    const char* sentUnder; // the save's nested list
    const StoreTable* table;
};

// Both the listing and the save loop over this table, so a new kind of line is served by both once
// it is added here. ResetSortingOrders names its tables separately and needs the new one too.
const LineList kLineLists[] = {
    {"/api/queryWMSSortingOutList", "WMS_ORDER_OUT_GOODS_LIST", &kWmsSortingOutLineRecords},
    {"/api/queryWMSSortingGoodsItem", "WMS_ORDER_GOODS_ITEM", &kWmsSortingItemRecords},
    {"/api/queryWMSSortingInList", "WMS_ORDER_IN_GOODS_LIST", &kWmsSortingInLineRecords},
};

// The key is "id" when orders are listed and "wms_order_id" when the lines of an order are.
std::string SortingListAnswer(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                              const char* key)
{
    // The request calls the state "sorting_status" while the rows hold "wms_order_state", so the
    // filters are rebuilt under the rows' names before matching.
    CAPPParamItem filters;
    filters.AddChild(key, params.GetChildValue(key));
    filters.AddChild("wms_order_state", params.GetChildValue("sorting_status"));
    std::vector<Record> passing;
    for (const Record& row : store.Query(table, {}))
        if (store_replies::Matches(row, filters, key) &&
            store_replies::Matches(row, filters, "wms_order_state"))
            passing.push_back(row);
    return store_replies::ListOf(store, passing, params);
}

// Takes only the fields without children, which keeps the nested line lists out of the order's
// record; a name sent twice keeps its last value.
Record SortingFlatFields(const CAPPParamItem& item)
{
    Record fields;
    for (const auto& field : item.children)
        if (field->children.empty())
            fields[field->name] = field->value;
    return fields;
}

// The order's lines of the kind are those the save sent, when it sent the list.
std::string SortingKeepLines(FakeRecordStore& store, const LineList& list, const CAPPParamItem& order,
                             const std::string& id)
{
    // A list that was not sent leaves the held lines alone, while one sent empty removes them all.
    const CAPPParamItem* lines = order.FindChild(list.sentUnder);
    if (lines == nullptr)
        return {};
    // The sent list replaces the held one as a whole, so the old lines go before the new ones are
    // inserted.
    for (const Record& held : store.Query(*list.table, {{"wms_order_id", {id}}}, 0, 0, nullptr, {"id"}))
        (void)store.Remove(*list.table, Field(held, "id"));
    for (const auto& line : lines->children) {
        CAPPParamItem kept;
        for (const auto& [field, value] : SortingFlatFields(*line))
            if (field != "id")
                kept.AddChild(field, value);
        // Set after the copy so that it overrides any order id the line was sent with; for a new
        // order the sender could not know the id yet.
        kept.SetChildValue("wms_order_id", id);
        std::string refusal;
        if (!store.Insert(*list.table, kept, &refusal))
            return refusal;
    }
    return {};
}

std::string SaveSorting(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    // Only the first item sent is saved.
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kWmsSortingStates, "items");
    Record fields = SortingFlatFields(*posted);
    const std::string sentId = Field(fields, "id");
    // These fields change through the store or the state steps, not through a save; the sent id is
    // read beforehand because an update still needs it.
    for (const char* kept : {"id", "note_number", "wms_order_state", "is_verified", "is_invalid"})
        fields.erase(kept);
    fields["order_type"] = "sort";
    std::string id = sentId;
    if (insert) {
        // Both flags start at "0", the state the verify and invalidate steps leave from.
        fields["is_verified"] = "0";
        fields["is_invalid"] = "0";
        // A constant time gives the same stamp in every run.
        fields["created_time"] = "2026-12-20 09:00:00";
        CAPPParamItem record;
        for (const auto& [field, value] : fields)
            record.AddChild(field, value);
        std::string refusal;
        const auto stored = store.Insert(kWmsSortingStates, record, &refusal);
        if (!stored)
            return refusal;
        // The lines are tied to the order by the id the store gave it, so the order has to be
        // inserted before them.
        id = Field(*stored, "id");
    } else if (!store.Update(kWmsSortingStates, id, fields)) {
        return FakeRecordStore::UnknownRecord(kWmsSortingStates, id);
    }
    for (const LineList& list : kLineLists)
        if (std::string refused = SortingKeepLines(store, list, *posted, id); !refused.empty())
            return refused;
    // Read back from the store, so the reply shows the whole record and not just the fields sent.
    return store_replies::RecordsReply(store, {*store.Find(kWmsSortingStates, id)});
}

// Invalidated orders go, all of those named or none; the reply names them as deleted.
std::string DeleteSorting(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kWmsSortingStates, "id");
    // The first pass only checks, so one unknown or still valid order refuses the request before
    // anything is removed.
    for (const std::string& id : ids) {
        const auto held = store.Find(kWmsSortingStates, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kWmsSortingStates, id);
        if (Field(*held, "is_invalid") != "1")
            return FakeRecordStore::OutOfOrder(kWmsSortingStates, Field(*held, "note_number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answered = reply.AddArray("items");
    for (const std::string& id : ids) {
        (void)store.Remove(kWmsSortingStates, id);
        CAPPParamItem* deleted = answered->AddObject("item");
        deleted->AddChild("id", id);
        deleted->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

// The charge of a sorted order: what was sorted at the order's rate.
void SortingCalculateCharges(FakeRecordStore& store, const CAPPParamItem& params)
{
    // Runs only after the guarded step has accepted the same ids, which is why the result of Find
    // is used unchecked.
    for (const std::string& id : store_replies::SentIds(params)) {
        const Record order = *store.Find(kWmsSortingStates, id);
        // Rounds to whole cents, halves away from zero: a count of 7 at a rate of 0.125 gives
        // 87.5, stored as 88 cents. An empty count or rate reads as 0 and gives a zero fee.
        const long long cents = std::llround(std::atof(Field(order, "sorting_count").c_str()) *
                                             std::atof(Field(order, "sorting_rate").c_str()) * 100.0);
        (void)store.Update(kWmsSortingStates, id, Record{{"r_total_fee", store_amounts::Money(cents)}});
    }
}

// 转换 names only the warehouse: it takes the warehouse's sorted (done), valid orders not converted
// yet and marks them "is_converted"; a warehouse with none to take is refused, as a second 转换 is.
std::string ConvertSorting(FakeRecordStore& store, const std::string& warehouse)
{
    if (warehouse.empty())
        return FakeRecordStore::MissingField(kWmsSortingStates, "warehouse_id");
    if (!store.Find(kWarehouseRecords, warehouse))
        return FakeRecordStore::UnknownRecord(kWarehouseRecords, warehouse);
    std::vector<Record> taken;
    // An "is_invalid" that is empty counts as valid, like "0". The conversion mark is tested in
    // the loop instead, where anything but "1" means not converted yet.
    for (Record& order : store.Query(
             kWmsSortingStates,
             {{"warehouse_id", {warehouse}}, {"wms_order_state", {"done"}}, {"is_invalid", {"0", ""}}}))
        if (Field(order, "is_converted") != "1")
            taken.push_back(std::move(order));
    if (taken.empty())
        return FakeRecordStore::Refusal("409", reinterpret_cast<const char*>(u8"没有可转换的分拣单"));
    std::vector<Record> converted;
    // Each order is read again after its update so that the reply carries the new mark.
    for (const Record& order : taken) {
        (void)store.Update(kWmsSortingStates, Field(order, "id"), Record{{"is_converted", "1"}});
        converted.push_back(*store.Find(kWmsSortingStates, Field(order, "id")));
    }
    return store_replies::RecordsReply(store, converted);
}

} // namespace

void ResetSortingOrders(FakeRecordStore& store)
{
    for (const StoreTable* table : {&kWmsSortingStates, &kWmsSortingOutLineRecords, &kWmsSortingItemRecords,
                                    &kWmsSortingInLineRecords}) {
        // Empties the table first, orders and lines added since included, so the samples are not
        // laid over changed rows.
        for (const Record& row : store.Query(*table, {}, 0, 0, nullptr, {"id"}))
            (void)store.Remove(*table, Field(row, "id"));
        const std::string text = FakeService::FixtureText(table->seedFixture);
        CAPPParamItem sample;
        (void)ParseJsonText(&sample, text.c_str(), static_cast<int>(text.size()));
        // A fixture without "items" leaves its table empty.
        if (const CAPPParamItem* items = sample.FindChild("items"))
            for (const auto& item : items->children)
                (void)store.Adopt(*table, *item);
    }
}

Record SortingOrderRow(FakeRecordStore& store, const std::string& id)
{
    return store.Find(kWmsSortingStates, id).value_or(Record{});
}

std::string SortingAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryWMSSorting")
        return SortingListAnswer(store, kWmsSortingStates, params, "id");
    if (path == "/api/insertWMSSorting" || path == "/api/updateWMSSorting")
        return SaveSorting(store, params, path == "/api/insertWMSSorting");
    for (const LineList& list : kLineLists)
        if (path == list.path)
            return SortingListAnswer(store, *list.table, params, "wms_order_id");
    for (const GuardedStep& step : SortingSteps()) {
        if (path != step.step.path)
            continue;
        const std::string applied = ApplyGuarded(store, step, params);
        // Success is recognised in the reply's text, so this depends on ToJson writing the code as
        // a string with no space after the colon. A refusal goes back as it is and no fee is
        // touched.
        if (path != "/api/v1/wms/sorting/charge/calc" || applied.find(R"("code":"0")") == std::string::npos)
            return applied;
        SortingCalculateCharges(store, params);
        // The step's own reply was built before the fees were stored, so the orders are read again
        // for the answer.
        std::vector<Record> rows;
        for (const std::string& id : store_replies::SentIds(params))
            rows.push_back(*store.Find(kWmsSortingStates, id));
        return store_replies::RecordsReply(store, rows);
    }
    if (path == "/api/deleteWMSSorting")
        return DeleteSorting(store, params);
    if (path == "/api/convertWMSSorting")
        return ConvertSorting(store, params.GetChildValue("warehouse_id"));
    return {};
}
