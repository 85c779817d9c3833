// The drayage runs on the record store. A run saved in its editor is stored with the id and the
// number the service gives it, its goods lines apart, each under the run and showing its waybill
// as the store holds it; an update writes over the run and leaves it the lines it sends (a line it
// no longer carries goes). The run list and the editor's reload read the stored runs; the runs'
// steps move a run and its lines together, the lines' steps (FakeServiceDrayageGoods.cpp) one
// line. A step names only stored records in the states it leaves, or nothing moves.
//
// Rules chosen where the program does not say: a run saved without a state is loaded; a run is
// deleted only once invalidated, and only a loaded or working run not yet invalid is invalidated;
// the list shows the newest run first.

#include "tests/support/FakeServiceDrayage.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

const StoreTable kDrayageOrderRecords = {"rz_drayage_order", "短驳单", nullptr, "number", "", "drayage_order_state",
                                         nullptr, {"transport_type"}, 90001};

const StoreTable kDrayageLineRecords = {"rz_drayage_order_relate_goods", "短驳运单", nullptr, nullptr, "",
                                        "drayage_order_state", nullptr, {"shipping_order_id"}, 91001};

// A named namespace: the support files are compiled in unity batches.
namespace drayage_runs
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

constexpr const char* kLines = "RZ_DRAYAGE_ORDER_RELATE_GOODS";

// The waybill fields a line shows, as the store holds its waybill.
constexpr const char* kWaybillShown[] = {"number",    "consignor_name", "consignor_contact", "consignee_name",
                                         "consignee_contact", "goods_name", "package_name", "piece",
                                         "weight",    "volume"};

std::vector<Record> LinesOf(FakeRecordStore& store, const std::string& runId)
{
    return store.Query(kDrayageLineRecords, {{"drayage_order_id", {runId}}});
}

// A run as the editor reads it back: the run with its lines.
void WriteRun(FakeRecordStore& store, const Record& run, CAPPParamItem& node, bool withLines)
{
    store.WriteRecord(run, node);
    if (!withLines)
        return;
    node.RemoveChildren(kLines);
    CAPPParamItem* lines = node.AddArray(kLines);
    for (const Record& line : LinesOf(store, Field(run, "id")))
        store.WriteRecord(line, *lines->AddObject("item"));
}

std::string RunsReply(FakeRecordStore& store, const std::vector<Record>& runs, bool withLines, int offset, int total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& run : runs)
        WriteRun(store, run, *items->AddObject("item"), withLines);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(runs.size()));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

// The number of the day's next run of the kind: its prefix, the day, a four-digit serial.
std::string NextRunNumber(FakeRecordStore& store, const std::string& kind)
{
    const char* prefix = kind.rfind("pickup", 0) == 0 ? "TH" : kind == "transport" ? "ZK" : "SH";
    const std::string day = std::string(prefix) + FakeRecordStore::kServiceDay;
    int serial = 0;
    for (const Record& run : store.Query(kDrayageOrderRecords, {}, 0, 0, nullptr, {"number"})) {
        const std::string number = Field(run, "number");
        if (number.size() == day.size() + 4 && number.rfind(day, 0) == 0)
            serial = std::max(serial, std::atoi(number.substr(day.size()).c_str()));
    }
    char text[8];
    std::snprintf(text, sizeof text, "%04d", serial + 1);
    return day + text;
}

// The stored waybill of a line, as the stock row a drayage line starts from; none when the
// store holds no such waybill.
std::optional<Record> StockRow(FakeRecordStore& store, const std::string& waybillId)
{
    std::optional<Record> waybill = store.Find(kWaybillRecords, waybillId);
    if (!waybill)
        return std::nullopt;
    Record row = *waybill;
    row.erase("id");
    row["shipping_order_id"] = waybillId;
    // A waybill of the counter that names no quantities is one package of the stand-in's sizes.
    for (const auto& [field, value] : {std::pair{"piece", "4"}, std::pair{"weight", "60"}, std::pair{"volume", "0.5"},
                                       std::pair{"unit_of_weight", "kg"}, std::pair{"unit_of_volume", "m3"}})
        if (Field(row, field).empty())
            row[field] = value;
    row["split_type"] = "not";
    row["site_type"] = "origin";
    return row;
}

// The line as stored: under its run, in the run's state unless it has its own, showing its
// waybill's fields as the store holds them.
void FillLine(FakeRecordStore& store, CAPPParamItem& line, const std::string& runId, const std::string& runState)
{
    line.SetChildValue("drayage_order_id", runId);
    if (line.GetChildValue("drayage_order_state").empty())
        line.SetChildValue("drayage_order_state", runState);
    if (const std::optional<Record> stock = StockRow(store, line.GetChildValue("shipping_order_id")))
        for (const char* shown : kWaybillShown)
            line.SetChildValue(shown, Field(*stock, shown));
}

std::string SaveRun(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* item = store_replies::FirstItem(params);
    if (item == nullptr)
        return FakeRecordStore::MissingField(kDrayageOrderRecords, "items");
    const std::string sentId = item->GetChildValue("id");
    std::optional<Record> held;
    if (!insert) {
        if (sentId.empty())
            return FakeRecordStore::MissingField(kDrayageOrderRecords, "id");
        held = store.Find(kDrayageOrderRecords, sentId);
        if (!held)
            return FakeRecordStore::UnknownRecord(kDrayageOrderRecords, sentId);
    } else if (item->GetChildValue("transport_type").empty()) {
        return FakeRecordStore::MissingField(kDrayageOrderRecords, "transport_type");
    }
    // Every line is checked before anything is written: a line named by an id is the run's.
    const CAPPParamItem* sentLines = item->FindChild(kLines);
    std::set<std::string> keptLines;
    if (sentLines != nullptr)
        for (const auto& line : sentLines->children) {
            const std::string lineId = line->GetChildValue("id");
            if (lineId.empty()) {
                if (line->GetChildValue("shipping_order_id").empty())
                    return FakeRecordStore::MissingField(kDrayageLineRecords, "shipping_order_id");
                continue;
            }
            const std::optional<Record> stored = store.Find(kDrayageLineRecords, lineId);
            if (!stored || insert || Field(*stored, "drayage_order_id") != sentId)
                return FakeRecordStore::UnknownRecord(kDrayageLineRecords, lineId);
            keptLines.insert(lineId);
        }
    CAPPParamItem run;
    for (const auto& field : item->children)
        if (field->name != kLines && field->name != "id")
            run.AppendCopy(field.get());
    std::string id = sentId;
    if (insert) {
        run.SetChildValue("number", NextRunNumber(store, item->GetChildValue("transport_type")));
        if (run.GetChildValue("drayage_order_state").empty())
            run.SetChildValue("drayage_order_state", "loaded");
        id = store.Insert(kDrayageOrderRecords, run)->at("id");
    } else {
        run.RemoveChildren("number");
        (void)store.Update(kDrayageOrderRecords, id, run);
    }
    const Record stored = *store.Find(kDrayageOrderRecords, id);
    if (sentLines != nullptr) {
        for (const Record& line : LinesOf(store, id))
            if (keptLines.count(Field(line, "id")) == 0)
                (void)store.Remove(kDrayageLineRecords, Field(line, "id"));
        for (const auto& sent : sentLines->children) {
            CAPPParamItem line;
            line.CopyFrom(sent.get());
            line.name = "item";
            FillLine(store, line, id, Field(stored, "drayage_order_state"));
            if (const std::string lineId = line.GetChildValue("id"); !lineId.empty())
                (void)store.Update(kDrayageLineRecords, lineId, line);
            else
                (void)store.Insert(kDrayageLineRecords, line);
        }
    }
    return RunsReply(store, {stored}, true, 0, 1);
}

// The runs of the list page, newest first, without their lines: by state and by a part of the number.
std::string ListRuns(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    if (const std::string state = params.GetChildValue("drayage_order_state"); !state.empty())
        where.push_back({"drayage_order_state", {state}});
    std::vector<Record> runs;
    for (Record& run : store.Query(kDrayageOrderRecords, where))
        if (store_replies::Matches(run, params, "number", false))
            runs.push_back(std::move(run));
    std::stable_sort(runs.begin(), runs.end(), [](const Record& one, const Record& other) {
        return std::atoll(Field(one, "id").c_str()) > std::atoll(Field(other, "id").c_str());
    });
    const auto [offset, count] = store_replies::PageOf(params);
    std::vector<Record> page;
    for (int n = offset; n < static_cast<int>(runs.size()) && n < offset + count; ++n)
        page.push_back(runs[static_cast<size_t>(n)]);
    return RunsReply(store, page, false, offset, static_cast<int>(runs.size()));
}

// The runs' steps. The time a departure is sent with is the run's 发车时间; its 派车时间 stays.
const std::vector<StoreStep> kRunSteps = {
    {"/api/departRZDrayageOrder", &kDrayageOrderRecords, {"loaded"}, "working", {{"depart_time", "$sent:dispatch_time"}}},
    {"/api/undepartRZDrayageOrder", &kDrayageOrderRecords, {"working"}, "loaded"},
    {"/api/arrivedRZDrayageOrder", &kDrayageOrderRecords, {"working"}, "arrived", {{"arrived_time", "$sent:arrived_time"}}},
    {"/api/unarrivedRZDrayageOrder", &kDrayageOrderRecords, {"arrived"}, "working"},
    {"/api/cancelRZDrayageOrder", &kDrayageOrderRecords, {"working"}, "cancelled"},
    {"/api/uncancelRZDrayageOrder", &kDrayageOrderRecords, {"cancelled"}, "working"},
    {"/api/rejectRZDrayageOrder", &kDrayageOrderRecords, {"working"}, "rejected"},
    {"/api/unrejectRZDrayageOrder", &kDrayageOrderRecords, {"rejected"}, "working"},
    {"/api/invalidRZDrayageOrder", &kDrayageOrderRecords, {"loaded", "working"}, nullptr, {{"is_invalid", "1"}}},
    {"/api/v1/invalidRZDrayageOrder", &kDrayageOrderRecords, {"loaded", "working"}, nullptr, {{"is_invalid", "1"}}},
};

// The ids of the records a step moved; none when it was refused.
std::vector<std::string> MovedIds(const std::string& answer)
{
    CAPPParamItem moved;
    (void)ParseJsonText(&moved, answer.c_str(), static_cast<int>(answer.size()));
    std::vector<std::string> ids;
    if (moved.GetChildValue("code") == "0")
        if (const CAPPParamItem* items = moved.FindChild("items"))
            for (const auto& item : items->children)
                ids.push_back(item->GetChildValue("id"));
    return ids;
}

// A run already invalid takes no step that invalidates; a run is deleted only once invalid.
std::string RefusedByInvalid(FakeRecordStore& store, const CAPPParamItem& params, bool wantInvalid)
{
    std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        ids.push_back(params.GetChildValue("id"));
    for (const std::string& id : ids) {
        const std::optional<Record> run = store.Find(kDrayageOrderRecords, id);
        if (run && (Field(*run, "is_invalid") == "1") != wantInvalid)
            return FakeRecordStore::OutOfOrder(kDrayageOrderRecords, Field(*run, "number"));
    }
    return {};
}

std::string DeleteRuns(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kDrayageOrderRecords, "items");
    for (const std::string& id : ids) {
        if (id.empty())
            return FakeRecordStore::MissingField(kDrayageOrderRecords, "id");
        if (!store.Find(kDrayageOrderRecords, id))
            return FakeRecordStore::UnknownRecord(kDrayageOrderRecords, id);
    }
    if (std::string refused = RefusedByInvalid(store, params, true); !refused.empty())
        return refused;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* gone = reply.AddArray("items");
    for (const std::string& id : ids) {
        for (const Record& line : LinesOf(store, id))
            (void)store.Remove(kDrayageLineRecords, Field(line, "id"));
        (void)store.Remove(kDrayageOrderRecords, id);
        CAPPParamItem* row = gone->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

bool IsStockQuery(const std::string& path, const CAPPParamItem& params)
{
    if (path != "/api/queryRZSOrderInventory" && path != "/api/queryDCSOrderInventory")
        return false;
    const std::string kind = params.GetChildValue("rz_query_type");
    return kind == "fee|pickup" || kind == "receipt|delivery|fee" || kind == "pickup|fee";
}

bool IsRunQuery(const std::string& path)
{
    return path == "/api/queryRZDrayageOrder" || path == "/api/v1/queryRZDrayageOrder" ||
           path == "/api/v2/queryRZDrayageOrder" || path == "/api/queryDCDrayageOrder";
}

} // namespace drayage_runs

void SeedDrayageRuns(FakeRecordStore& store)
{
    store_replies::AdoptWithLines(store, FakeService::FixtureText("drayage_orders.json"), kDrayageOrderRecords,
                                  drayage_runs::kLines, kDrayageLineRecords, "drayage_order_id");
}

std::string DrayageAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace drayage_runs;
    if (IsStockQuery(path, params)) {
        const std::optional<FakeRecordStore::Record> row = StockRow(store, params.GetChildValue("id"));
        return store_replies::ListOf(store, row ? std::vector<FakeRecordStore::Record>{*row} : std::vector<FakeRecordStore::Record>{}, params);
    }
    if (path == "/api/insertRZDrayageOrder" || path == "/api/v1/insertRZDrayageOrder")
        return SaveRun(store, params, true);
    if (path == "/api/updateRZDrayageOrder" || path == "/api/v1/updateRZDrayageOrder")
        return SaveRun(store, params, false);
    if (IsRunQuery(path)) {
        const std::string id = params.GetChildValue("id");
        if (id.empty())
            return ListRuns(store, params);
        const std::optional<FakeRecordStore::Record> run = store.Find(kDrayageOrderRecords, id);
        // An order the runs do not hold may be one of the write-off form's documents, answered
        // from their own samples further on.
        if (!run && !params.GetChildValue("rz_query_type").empty())
            return {};
        return run ? RunsReply(store, {*run}, true, 0, 1) : RunsReply(store, {}, true, 0, 0);
    }
    if (path == "/api/deleteRZDrayageOrder")
        return DeleteRuns(store, params);
    if (const StoreStep* step = FakeRecordStore::StepOf(kRunSteps, path)) {
        const bool invalidates = std::string(step->path).find("invalid") != std::string::npos;
        // Unknown runs and missing ids are the step's to refuse; an invalid run is refused here.
        if (std::string refused = invalidates ? RefusedByInvalid(store, params, false) : std::string();
            !refused.empty())
            return refused;
        const std::string answer = store.Apply(*step, params);
        const std::vector<std::string> moved = MovedIds(answer);
        if (moved.empty())
            return answer;
        // A line travels with its run: the run's departure, arrival or return moves its lines.
        std::vector<FakeRecordStore::Record> runs;
        for (const std::string& id : moved) {
            if (step->to != nullptr)
                for (const FakeRecordStore::Record& line : LinesOf(store, id))
                    (void)store.Update(kDrayageLineRecords, Field(line, "id"), FakeRecordStore::Record{{"drayage_order_state", step->to}});
            runs.push_back(*store.Find(kDrayageOrderRecords, id));
        }
        return RunsReply(store, runs, false, 0, static_cast<int>(runs.size()));
    }
    return {};
}
