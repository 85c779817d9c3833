// The batch write-offs' lists of what the vehicles' documents still owe, from the store: the
// fleet's dispatch bills, the drayage runs and the runs' goods lines whose fee (the query's
// "fee_type") is still open, each with what it still owes; and the plates of the fleet's dispatch
// bills, each once, for the query bars. A fee is open while its amount exceeds what was verified
// of it and neither it nor its document is closed: a fee written off in part stays listed with
// its remainder.
//
// Rules chosen where the program does not say: an invalidated document owes nothing; the bar's
// driver, plate and consignor narrow the list, its period and branch do not (the samples are of
// several days and branches).

#include "tests/support/FakeServiceDrayage.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceFleetDispatchChain.h"
#include "tests/support/FakeServiceTransportChain.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace unpaid_runs
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

struct UnpaidList {
    const char* path;
    const StoreTable* table;
};

const UnpaidList kUnpaidLists[] = {
    {"/api/queryDispatchUnpayFee", &kFleetDispatchRecords},
    {"/api/queryRZDrayageOrderUnpayFee", &kDrayageOrderRecords},
    {"/api/v1/queryRZDrayageUnpayFee", &kDrayageLineRecords},
};

// A line shows its run's driver and plate.
Record WithRun(FakeRecordStore& store, Record line)
{
    const std::string runId = Field(line, "drayage_order_id");
    if (const std::optional<Record> run =
            runId.empty() ? std::nullopt : store.Find(kDrayageOrderRecords, runId)) {
        line["do_number"] = Field(*run, "number");
        for (const char* field : {"driver_name", "vehicle_number"})
            if (Field(line, field).empty())
                line[field] = Field(*run, field);
    }
    return line;
}

std::string List(FakeRecordStore& store, const UnpaidList& list, const CAPPParamItem& params)
{
    std::vector<Record> documents = store.Query(*list.table, {});
    if (list.table == &kDrayageLineRecords)
        for (Record& line : documents)
            line = WithRun(store, std::move(line));
    return UnpaidFeeReply(store, documents, params, {"driver_name", "vehicle_number", "consignor_name"});
}

// The plates the fleet's dispatch bills name, each once with its vehicle type, in their order.
std::string DispatchVehicles(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> rows;
    std::map<std::string, bool> seen;
    for (const Record& bill :
         store.Query(kFleetDispatchRecords, {}, 0, 0, nullptr, {"vehicle_number", "vehicle_type"}))
        if (!Field(bill, "vehicle_number").empty() &&
            seen.emplace(Field(bill, "vehicle_number"), true).second)
            rows.push_back({{"vehicle_number", Field(bill, "vehicle_number")},
                            {"vehicle_type", Field(bill, "vehicle_type")}});
    return store_replies::ListOf(store, rows, params);
}

} // namespace unpaid_runs

std::string UnpaidRunsAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryDispatchVehicle")
        return unpaid_runs::DispatchVehicles(service.RecordStore(), params);
    for (const unpaid_runs::UnpaidList& list : unpaid_runs::kUnpaidLists)
        if (path == list.path)
            return unpaid_runs::List(service.RecordStore(), list, params);
    return {};
}
