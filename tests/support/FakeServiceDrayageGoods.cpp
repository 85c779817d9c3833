// The drayage runs' goods lines as the per-goods lists read them, from the store's lines and
// their runs (FakeServiceDrayage.cpp), and the lines' own steps: each moves the lines it names
// from the states it leaves, or none of them.
//
// Rule chosen where the program does not say: a line without a run (a waybill's drayage fee
// entered on its own) is listed with its own fields only.

#include "tests/support/FakeServiceDrayage.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <optional>
#include <string>
#include <vector>

namespace drayage_goods
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// The run's fields a goods row carries beside the line's own.
constexpr const char* kGoodsRunFields[] = {"dispatch_time", "department_name", "vehicle_number",
                                           "driver_name",   "transport_type",  "carrier_name",
                                           "is_reconciled"};

// A line as the lists show it: the line, its run's vehicle, driver, kind and number, and the
// run's verification and invalidation unless the line has its own.
Record GoodsRow(const Record& line, const std::optional<Record>& run)
{
    Record row = line;
    if (run) {
        row["do_number"] = Field(*run, "number");
        for (const char* field : kGoodsRunFields)
            row[field] = Field(*run, field);
    }
    for (const char* flag : {"is_verified", "is_invalid"})
        if (Field(line, flag).empty())
            row[flag] = run && !Field(*run, flag).empty() ? Field(*run, flag) : "0";
    row["collect_freight"] = Field(line, "c_collect");
    row["collection_fee"] = Field(line, "c_collection_fee");
    return row;
}

std::optional<Record> RunOf(FakeRecordStore& store, const Record& line)
{
    const std::string runId = Field(line, "drayage_order_id");
    return runId.empty() ? std::nullopt : store.Find(kDrayageOrderRecords, runId);
}

// The lines the query's conditions allow; the centre lists the lines of its delivery runs.
std::string ListGoods(FakeRecordStore& store, const CAPPParamItem& params, bool centre)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : {"id", "drayage_order_id", "drayage_order_state"})
        if (const std::string value = params.GetChildValue(field); !value.empty())
            where.push_back({field, {value}});
    const std::string driver = params.GetChildValue("driver_name");
    std::vector<Record> rows;
    for (const Record& line : store.Query(kDrayageLineRecords, where)) {
        const std::optional<Record> run = RunOf(store, line);
        if (centre && (!run || Field(*run, "transport_type").rfind("delivery", 0) != 0))
            continue;
        if (!store_replies::Matches(line, params, "number", false))
            continue;
        if (!driver.empty() &&
            (!run || (Field(*run, "driver_name") != driver && Field(*run, "driver_id") != driver)))
            continue;
        rows.push_back(GoodsRow(line, run));
    }
    return store_replies::ListOf(store, rows, params);
}

// The lines' steps: those of the goods page, of the v1 page, its 作废 and its unloading time.
const std::vector<StoreStep> kLineSteps = {
    {"/api/cancelRZDrayageOrderRelateGoods", &kDrayageLineRecords, {"working", "arrived"}, "cancelled"},
    {"/api/uncancelRZDrayageOrderRelateGoods", &kDrayageLineRecords, {"cancelled"}, "working"},
    {"/api/rejectRZDrayageOrderRelateGoods", &kDrayageLineRecords, {"working", "arrived"}, "rejected"},
    {"/api/unrejectRZDrayageOrderRelateGoods", &kDrayageLineRecords, {"rejected"}, "working"},
    {"/api/v1/cancelRZDrayage", &kDrayageLineRecords, {"working"}, "cancelled"},
    {"/api/v1/uncancelRZDrayage", &kDrayageLineRecords, {"cancelled"}, "working"},
    {"/api/v1/rejectRZDrayage", &kDrayageLineRecords, {"working"}, "rejected"},
    {"/api/v1/unrejectRZDrayage", &kDrayageLineRecords, {"rejected"}, "working"},
    {"/api/v1/arrivedRZDrayage",
     &kDrayageLineRecords,
     {"working"},
     "arrived",
     {{"arrived_time", "$sent:arrived_time"}}},
    {"/api/v1/unarrivedRZDrayage", &kDrayageLineRecords, {"arrived"}, "working"},
    {"/api/v1/deleteRZDrayage", &kDrayageLineRecords, {}, nullptr, {{"is_invalid", "1"}}},
    {"/api/setUnloadTime", &kDrayageLineRecords, {}, nullptr, {{"unload_time", "$sent:unload_time"}}},
};

// What a step refuses beyond the store's rules: an invalid line invalidated again, an
// unloading time that names no time.
std::string RefusedBeyondStates(FakeRecordStore& store, const StoreStep& step, const CAPPParamItem& params)
{
    const std::string path = step.path;
    const CAPPParamItem* items = params.FindChild("items");
    for (size_t i = 0; items != nullptr && i < items->children.size(); ++i) {
        const CAPPParamItem& item = *items->children[i];
        if (path == "/api/setUnloadTime" && item.GetChildValue("unload_time").empty())
            return FakeRecordStore::MissingField(kDrayageLineRecords, "unload_time");
        const std::optional<Record> line = store.Find(kDrayageLineRecords, item.GetChildValue("id"));
        if (path == "/api/v1/deleteRZDrayage" && line && Field(*line, "is_invalid") == "1")
            return FakeRecordStore::OutOfOrder(kDrayageLineRecords, Field(*line, "number"));
    }
    return {};
}

std::string StepLines(FakeRecordStore& store, const StoreStep& step, const CAPPParamItem& params)
{
    if (std::string refused = RefusedBeyondStates(store, step, params); !refused.empty())
        return refused;
    const std::string answer = store.Apply(step, params);
    CAPPParamItem moved;
    (void)ParseJsonText(&moved, answer.c_str(), static_cast<int>(answer.size()));
    if (moved.GetChildValue("code") != "0")
        return answer;
    std::vector<Record> rows;
    for (const std::string& id : store_replies::SentIds(params)) {
        const Record line = *store.Find(kDrayageLineRecords, id);
        rows.push_back(GoodsRow(line, RunOf(store, line)));
    }
    return store_replies::RecordsReply(store, rows);
}

} // namespace drayage_goods

std::vector<FakeRecordStore::Record> DrayageRunGoods(FakeRecordStore& store,
                                                     const std::vector<std::string>& runIds)
{
    using namespace drayage_goods;
    std::vector<Record> rows;
    if (runIds.empty())
        return rows;
    for (const Record& line : store.Query(kDrayageLineRecords, {{"drayage_order_id", runIds}}))
        rows.push_back(GoodsRow(line, RunOf(store, line)));
    return rows;
}

FakeRecordStore::Record DrayageGoodsRow(FakeRecordStore& store, const FakeRecordStore::Record& line)
{
    return drayage_goods::GoodsRow(line, drayage_goods::RunOf(store, line));
}

std::string DrayageGoodsAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace drayage_goods;
    const std::string words = params.GetChildValue("rz_query_type");
    if ((path == "/api/queryRZDrayageOrderRelateGoods" || path == "/api/queryDCDrayageOrderRelateGoods") &&
        words == "s_order|fee|d_order")
        return ListGoods(store, params, path == "/api/queryDCDrayageOrderRelateGoods");
    if (path == "/api/v1/queryRZDrayage" && words.rfind("fee|sum", 0) == 0)
        return ListGoods(store, params, false);
    if (const StoreStep* step = FakeRecordStore::StepOf(kLineSteps, path))
        return StepLines(store, *step, params);
    return {};
}
