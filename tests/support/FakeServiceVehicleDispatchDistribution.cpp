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
const StoreTable kCentreDistributionRecords = {
    "rz_centre_distribution", "分流记录", "distribution_list.json", nullptr, "", "is_verified", nullptr,
    {"shipping_order_id"},    0};

namespace
{

// The waybills standing at the centre, as the centre lists them: the stored waybills it holds
// (a centre state, "dc_state", given: the samples the day began with, and each waybill whose truck
// arrived at its destination), each under the centre's own state, delivery kind and branch of
// it. The centre does not hold a waybill still standing in a branch's warehouse for itself: the
// samples of the departure stock carry the centre's view beside their branch's.
// A stored waybill as the centre shows it: under the centre's own state, kind and branch.
FakeRecordStore::Record CentreView(FakeRecordStore::Record row)
{
    using store_replies::Field;
    row["shipping_order_state"] = Field(row, "dc_state");
    row["delivery_type"] = Field(row, "dc_delivery_type");
    if (const std::string branch = Field(row, "dc_department_id"); !branch.empty())
        row["department_id"] = branch;
    row["dispatch_station_name"] = Field(row, "dc_dispatch_station_name");
    return row;
}

std::vector<FakeRecordStore::Record> CentreWaybills(FakeRecordStore& store, const CAPPParamItem& params)
{
    using store_replies::Field;
    const std::string kinds = "|" + params.GetChildValue("delivery_type") + "|";
    const std::string state = params.GetChildValue("shipping_order_state");
    const std::string id = params.GetChildValue("id");
    std::vector<FakeRecordStore::Record> rows;
    for (const FakeRecordStore::Record& held : store.Query(kWaybillRecords, {})) {
        if (Field(held, "dc_state").empty() || (!id.empty() && Field(held, "id") != id))
            continue;
        FakeRecordStore::Record row = CentreView(held);
        if ((kinds != "||" && kinds.find("|" + row["delivery_type"] + "|") == std::string::npos) ||
            (!state.empty() && row["shipping_order_state"] != state))
            continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

namespace centre_distribution
{

// The centre's hold of a stored waybill: the same waybill record, its life cycle at the centre
// moved in "dc_state" beside the branch's own state of it.
const StoreTable kCentreWaybillHolds = {
    "rz_shipping_order", "运单", "api_queryRZSOrder_origin.json",  "number", "HZ", "dc_state", nullptr,
    {"consignor_name"},  90001,  "api_queryRZSOrderInventory.json"};

// A waybill waiting at the centre is fetched by its customer (自提) and stands there done
// ("served", 已送达, which offers 取消自提 and 自提信息); the fetch undone, it waits again. A waybill the
// centre does not hold (no centre state) is out of order for both. The rule that any kind may be
// fetched, not only the 自提 ones, is the plain one: the centre's 客户自提 is offered on every
// waiting row.
const std::vector<StoreStep> kPickupSteps = {
    {"/api/takeDCSOrder", &kCentreWaybillHolds, {"waiting"}, "served", {{"dc_pickup_date", "$now"}}},
    {"/api/untakeDCSOrder", &kCentreWaybillHolds, {"served"}, "waiting", {{"dc_pickup_date", ""}}},
};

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

std::string DistributionRecordAnswer(FakeRecordStore& store, const std::string& path,
                                     const CAPPParamItem& params)
{
    using namespace centre_distribution;
    if (path == "/api/queryRZDistributionList") {
        const std::vector<FakeRecordStore::Condition> where =
            params.GetChildValue("shipping_order_state").empty()
                ? std::vector<FakeRecordStore::Condition>{}
                : std::vector<FakeRecordStore::Condition>{
                      {"shipping_order_state", {params.GetChildValue("shipping_order_state")}}};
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
            store.Query(kCentreDistributionRecords,
                        {{"shipping_order_id", {params.GetChildValue("shipping_order_id")}}}),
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
    // A fetch answers each waybill as the centre now lists it, so that its row shows the new state.
    if (const StoreStep* step = FakeRecordStore::StepOf(kPickupSteps, path)) {
        const std::string applied = store.Apply(*step, params);
        if (applied.find(R"("code":"0")") == std::string::npos)
            return applied;
        std::vector<FakeRecordStore::Record> rows;
        for (const std::string& id : store_replies::SentIds(params))
            rows.push_back(CentreView(*store.Find(kWaybillRecords, id)));
        return store_replies::RecordsReply(store, rows);
    }
    // The centre's waybills, received from the branches, by delivery kind and state; one of them
    // by its id too, as a list reads its row again after a fetch.
    const bool centre = path == "/api/queryDCSOrder" || path == "/api/queryDCSOrderInventory";
    if (centre && params.GetChildValue("rz_query_type").rfind("receipt|fee", 0) == 0 &&
        params.FindChild("wms") == nullptr &&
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
