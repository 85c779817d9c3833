// The distribution records of the branch's centre (FakeServiceVehicleDispatchDistribution.cpp):
// the distribution list and one waybill's distribution fee read from the stored fee rows, whose
// edited fees and audit the page writes back.

#include "tests/support/FakeServiceVehicleDispatch.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <string>
#include <vector>

// The centre's distribution fee rows, as its distribution list shows them.
const StoreTable kCentreDistributionRecords = {"rz_centre_distribution", "分流记录", "distribution_list.json", nullptr, "",
                                               "is_verified", nullptr, {"shipping_order_id"}, 0};

namespace
{

// The waybills standing at the centre, as the centre lists them: the stored waybills it holds
// (a centre state, "dc_state", given: the samples the day began with, and each waybill whose truck
// arrived at its destination), each under the centre's own state, delivery kind and branch of
// it. The centre does not hold a waybill still standing in a branch's warehouse for itself: the
// samples of the departure stock carry the centre's view beside their branch's.
std::vector<FakeRecordStore::Record> CentreWaybills(FakeRecordStore& store, const CAPPParamItem& params)
{
    using store_replies::Field;
    const std::string kinds = "|" + params.GetChildValue("delivery_type") + "|";
    const std::string state = params.GetChildValue("shipping_order_state");
    const std::string id = params.GetChildValue("id");
    std::vector<FakeRecordStore::Record> rows;
    for (FakeRecordStore::Record& row : store.Query(kWaybillRecords, {})) {
        const std::string held = Field(row, "dc_state");
        if (held.empty() || (!id.empty() && Field(row, "id") != id))
            continue;
        row["shipping_order_state"] = held;
        row["delivery_type"] = Field(row, "dc_delivery_type");
        if (const std::string branch = Field(row, "dc_department_id"); !branch.empty())
            row["department_id"] = branch;
        row["dispatch_station_name"] = Field(row, "dc_dispatch_station_name");
        if ((kinds != "||" && kinds.find("|" + row["delivery_type"] + "|") == std::string::npos) ||
            (!state.empty() && held != state))
            continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

namespace centre_distribution
{

// A fee row is audited once and the audit undone once; a row never audited carries nothing.
const std::vector<StoreStep> kAuditSteps = {
    {"/api/verifyRZDistribution", &kCentreDistributionRecords, {"0", ""}, "1"},
    {"/api/unverifyRZDistribution", &kCentreDistributionRecords, {"1"}, "0"},
};

// The page's edited fees written over the rows they name; an audited row keeps its fees, and
// every row is checked before any is written.
std::string SaveFees(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    if (sent.empty())
        return FakeRecordStore::MissingField(kCentreDistributionRecords, "items");
    // The centre's distribution list and the branch's 分流费 page edit the fees of their own rows.
    const auto tableOf = [&store](const std::string& id) -> const StoreTable* {
        if (store.Find(kCentreDistributionRecords, id))
            return &kCentreDistributionRecords;
        return store.Find(kDistributionFeeListRecords, id) ? &kDistributionFeeListRecords : nullptr;
    };
    for (const CAPPParamItem* item : sent) {
        const std::string id = item->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(kCentreDistributionRecords, "id");
        const StoreTable* table = tableOf(id);
        if (table == nullptr)
            return FakeRecordStore::UnknownRecord(kCentreDistributionRecords, id);
        const auto held = store.Find(*table, id);
        if (store_replies::Field(*held, "is_verified") == "1")
            return FakeRecordStore::OutOfOrder(*table, store_replies::Field(*held, "number"));
    }
    std::vector<FakeRecordStore::Record> saved;
    for (const CAPPParamItem* item : sent) {
        const std::string id = item->GetChildValue("id");
        const StoreTable& table = *tableOf(id);
        FakeRecordStore::Record fields = store_replies::FieldsOf(*item);
        fields.erase("is_verified");
        (void)store.Update(table, id, fields);
        saved.push_back(*store.Find(table, id));
    }
    return store_replies::RowsReply(saved, 0, 0);
}

} // namespace centre_distribution

std::string DistributionRecordAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace centre_distribution;
    if (path == "/api/queryRZDistributionList") {
        const std::vector<FakeRecordStore::Condition> where =
            params.GetChildValue("shipping_order_state").empty()
                ? std::vector<FakeRecordStore::Condition>{}
                : std::vector<FakeRecordStore::Condition>{{"shipping_order_state", {params.GetChildValue("shipping_order_state")}}};
        std::vector<FakeRecordStore::Record> rows = store.Query(kCentreDistributionRecords, where);
        const std::string number = params.GetChildValue("number");
        std::erase_if(rows, [&number](const FakeRecordStore::Record& row) {
            return store_replies::Field(row, "number").find(number) == std::string::npos;
        });
        return store_replies::RowsReply(rows, 0, 0);
    }
    // One waybill's fees; the transport-order editor's own query names its order instead.
    if (path == "/api/queryRZDistribution" && params.GetChildValue("transport_order_id").empty())
        return store_replies::RowsReply(
            store.Query(kCentreDistributionRecords, {{"shipping_order_id", {params.GetChildValue("shipping_order_id")}}}),
            0, 0);
    if (const StoreStep* step = FakeRecordStore::StepOf(kAuditSteps, path)) {
        const std::string applied = store.Apply(*step, params);
        if (applied.find(R"("code":"0")") == std::string::npos)
            return applied;
        std::vector<FakeRecordStore::Record> rows;
        for (const std::string& id : store_replies::SentIds(params))
            rows.push_back(*store.Find(kCentreDistributionRecords, id));
        return store_replies::RowsReply(rows, 0, 0);
    }
    if (path == "/api/updateRZDistributionFee")
        return SaveFees(store, params);
    // The centre's waybills, received from the branches, by delivery kind and state.
    const bool centre = path == "/api/queryDCSOrder" || path == "/api/queryDCSOrderInventory";
    if (centre && params.GetChildValue("rz_query_type").rfind("receipt|fee", 0) == 0 &&
        params.FindChild("wms") == nullptr && params.GetChildValue("id").empty() &&
        params.GetChildValue("rz_query_type").find("goods") == std::string::npos)
        return store_replies::ListOf(store, CentreWaybills(store, params), params);
    // One of the centre's waybills by its id, as its stock: what a transfer of it starts from.
    if (path == "/api/queryDCSOrderInventory" && !params.GetChildValue("id").empty() &&
        params.FindChild("wms") == nullptr) {
        const std::vector<FakeRecordStore::Record> rows = CentreWaybills(store, params);
        if (!rows.empty())
            return store_replies::ListOf(store, rows, params);
    }
    return {};
}
