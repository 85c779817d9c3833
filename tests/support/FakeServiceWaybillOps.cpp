// The service's answers to the damage records' actions on the record store: each a step of the
// record's life cycle (waiting → verified → done by its process: repaired, back to the factory or
// claimed, and back again), an invalidation of a waiting record and the deletion of an invalidated
// one, as the list page offers them; a step out of order or for a record the store does not hold
// is refused and moves nothing. The quantity differences are records of the store too
// (FakeServiceFinanceLookups.cpp); the departure stock's waybills are the store's waybill list.
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreGuardedSteps.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <string>
#include <vector>

namespace
{

// An invalidated record keeps the state it had, shown as invalid; none of its steps are open.
const StoreGuard kValid = {"is_invalid", "1", false};

const std::vector<GuardedStep> kDamageSteps = {
    {{"/api/verifyRZDamaged", &kDamageRecords, {"waiting"}, "verified", {{"is_verified", "1"}}}, {kValid}},
    {{"/api/unverifyRZDamaged", &kDamageRecords, {"verified"}, "waiting", {{"is_verified", "0"}}}, {kValid}},
    {{"/api/invalidRZDamaged", &kDamageRecords, {"waiting"}, nullptr, {{"is_invalid", "1"}}}, {kValid}},
    {{"/api/repairRZDamaged", &kDamageRecords, {"verified"}, "done"},
     {kValid, {"damaged_process", "repair"}}},
    {{"/api/backRZDamaged", &kDamageRecords, {"verified"}, "done"}, {kValid, {"damaged_process", "back"}}},
    {{"/api/claimRZDamaged", &kDamageRecords, {"verified"}, "done"}, {kValid, {"damaged_process", "claim"}}},
    {{"/api/unrepairRZDamaged", &kDamageRecords, {"done"}, "verified"},
     {kValid, {"damaged_process", "repair"}}},
    {{"/api/unbackRZDamaged", &kDamageRecords, {"done"}, "verified"}, {kValid, {"damaged_process", "back"}}},
    {{"/api/unclaimRZDamaged", &kDamageRecords, {"done"}, "verified"},
     {kValid, {"damaged_process", "claim"}}},
};

} // namespace

std::string FakeService::WaybillOpsAnswer(const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = RecordStore();
    // The centre's pickup dialog's record of one waybill and the waybills an order took, asked on
    // the centre's path: the stored waybills as the branch's list has them (WaybillListAnswer).
    // Rule chosen: the waybill or order named is the whole condition, as a centre asks for
    // waybills of every branch.
    if (path == "/api/queryDCSOrder" &&
        ((params.GetChildValue("rz_query_type") == "fee|receipt" && !params.GetChildValue("id").empty()) ||
         !params.GetChildValue("transport_order_id").empty() ||
         !params.GetChildValue("transfer_order_id").empty())) {
        std::vector<FakeRecordStore::Condition> where;
        for (const char* field : {"id", "transport_order_id", "transfer_order_id"})
            if (const std::string value = params.GetChildValue(field); !value.empty())
                where.push_back({field, {value}});
        return store.ListReply(kWaybillRecords, where, store_replies::NumberOf(params, "offset"),
                               store_replies::NumberOf(params, "rows"));
    }
    if (path == "/api/deleteRZDamaged")
        return master_store::RemoveAll(store, kDamageRecords, params,
                                       [](const FakeRecordStore::Record& held) {
                                           return store_replies::Field(held, "is_invalid") == "1"
                                                      ? std::string()
                                                      : master_store::OutOfOrder(kDamageRecords, held);
                                       });
    for (const GuardedStep& step : kDamageSteps)
        if (path == step.step.path)
            return ApplyGuarded(store, step, params);
    return {};
}
