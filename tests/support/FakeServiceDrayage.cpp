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
#include "tests/support/StoreLinedDocuments.h"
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

const StoreTable kDrayageOrderRecords = {
    "rz_drayage_order", "短驳单", nullptr, "number", "", "drayage_order_state", nullptr,
    {"transport_type"}, 90001};

const StoreTable kDrayageLineRecords = {
    "rz_drayage_order_relate_goods", "短驳运单", nullptr, nullptr, "", "drayage_order_state", nullptr,
    {"shipping_order_id"},           91001};

// A named namespace: the support files are compiled in unity batches.
namespace drayage_runs
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

constexpr const char* kLines = "RZ_DRAYAGE_ORDER_RELATE_GOODS";

// The waybill fields a line shows, as the store holds its waybill.
constexpr const char* kWaybillShown[] = {"number",
                                         "consignor_name",
                                         "consignor_contact",
                                         "consignee_name",
                                         "consignee_contact",
                                         "goods_name",
                                         "package_name",
                                         "piece",
                                         "weight",
                                         "volume"};

const StoreLinedDocument kRuns = {&kDrayageOrderRecords, &kDrayageLineRecords, "drayage_order_id", kLines};

// The number of the day's next run of the kind: its prefix, the day, a four-digit serial.
std::string NextRunNumber(FakeRecordStore& store, const std::string& kind)
{
    const char* prefix = kind.rfind("pickup", 0) == 0 ? "TH" : kind == "transport" ? "ZK" : "SH";
    const std::string day = std::string(prefix) + store.NumberDay();
    int serial = 0;
    for (const Record& run : store.Query(kDrayageOrderRecords, {}, 0, 0, nullptr, {"number"})) {
        const std::string number = Field(run, "number");
        if (number.size() == day.size() + 4 && number.rfind(day, 0) == 0)
            serial = std::max(serial, std::atoi(number.substr(day.size()).c_str()));
    }
    char text[16];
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
    for (const auto& [field, value] :
         {std::pair{"piece", "4"}, std::pair{"weight", "60"}, std::pair{"volume", "0.5"},
          std::pair{"unit_of_weight", "kg"}, std::pair{"unit_of_volume", "m3"}})
        if (Field(row, field).empty())
            row[field] = value;
    row["split_type"] = "not";
    row["site_type"] = "origin";
    return row;
}

// The line as stored: under its run, in the run's state unless it has its own, showing its
// waybill's fields as the store holds them.
void FillLine(FakeRecordStore& store, CAPPParamItem& line, const std::string& runState)
{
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
    const CAPPParamItem* sentLines = item->FindChild(kLines);
    std::set<std::string> keptLines;
    if (std::string refused = lined_documents::RefusedLines(store, kRuns, sentLines,
                                                            insert ? std::string() : sentId, &keptLines);
        !refused.empty())
        return refused;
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
    if (sentLines != nullptr)
        lined_documents::WriteLines(store, kRuns, id, *sentLines, keptLines, [&](CAPPParamItem& line, bool) {
            FillLine(store, line, Field(stored, "drayage_order_state"));
        });
    return lined_documents::Reply(store, kRuns, {stored}, true, 0, 1);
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
    return lined_documents::PageReply(store, kRuns, runs, params);
}

// The runs' steps. The time a departure is sent with is the run's 发车时间; its 派车时间 stays.
const std::vector<StoreStep> kRunSteps = {
    {"/api/departRZDrayageOrder",
     &kDrayageOrderRecords,
     {"loaded"},
     "working",
     {{"depart_time", "$sent:dispatch_time"}}},
    {"/api/undepartRZDrayageOrder", &kDrayageOrderRecords, {"working"}, "loaded"},
    {"/api/arrivedRZDrayageOrder",
     &kDrayageOrderRecords,
     {"working"},
     "arrived",
     {{"arrived_time", "$sent:arrived_time"}}},
    {"/api/unarrivedRZDrayageOrder", &kDrayageOrderRecords, {"arrived"}, "working"},
    {"/api/cancelRZDrayageOrder", &kDrayageOrderRecords, {"working"}, "cancelled"},
    {"/api/uncancelRZDrayageOrder", &kDrayageOrderRecords, {"cancelled"}, "working"},
    {"/api/rejectRZDrayageOrder", &kDrayageOrderRecords, {"working"}, "rejected"},
    {"/api/unrejectRZDrayageOrder", &kDrayageOrderRecords, {"rejected"}, "working"},
    {"/api/invalidRZDrayageOrder",
     &kDrayageOrderRecords,
     {"loaded", "working"},
     nullptr,
     {{"is_invalid", "1"}}},
    {"/api/v1/invalidRZDrayageOrder",
     &kDrayageOrderRecords,
     {"loaded", "working"},
     nullptr,
     {{"is_invalid", "1"}}},
};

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
    store_replies::AdoptWithLines(store, FakeService::FixtureText("drayage_orders.json"),
                                  kDrayageOrderRecords, drayage_runs::kLines, kDrayageLineRecords,
                                  "drayage_order_id");
}

std::string DrayageAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace drayage_runs;
    if (IsStockQuery(path, params)) {
        const std::optional<FakeRecordStore::Record> row = StockRow(store, params.GetChildValue("id"));
        return store_replies::ListOf(
            store, row ? std::vector<FakeRecordStore::Record>{*row} : std::vector<FakeRecordStore::Record>{},
            params);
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
        return run ? lined_documents::Reply(store, kRuns, {*run}, true, 0, 1)
                   : lined_documents::Reply(store, kRuns, {}, true, 0, 0);
    }
    if (path == "/api/deleteRZDrayageOrder")
        return lined_documents::Delete(store, kRuns, params);
    if (const StoreStep* step = FakeRecordStore::StepOf(kRunSteps, path))
        return lined_documents::Step(store, kRuns, *step, params);
    return {};
}
