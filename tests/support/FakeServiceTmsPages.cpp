// The transport list pages' own steps on the stored records: a customer fetching waybills at the
// branch (客户自提) and taking the fetch back, direct delivery of distribution fee rows, and the
// freight of waybills worked out again; the 3PL workspace's transports departing and arriving.
// The other transport steps are taken where their records are kept (transport orders
// FakeServiceTransportOrderList.cpp, transfer orders FakeServiceTransfers.cpp, drayage runs and
// lines, dispatch bills, the branch's transports, fees and weights): a request for them that
// reaches here names a record none of those books holds, or none at all, and is refused.
//
// Rules chosen where the program does not say (also in the closing note):
// - a waiting waybill fetched by its customer is served (已送达) and its receipt signed, as the
//   program offers 取消自提 and 自提信息 on a served, signed waybill; it leaves the departure
//   warehouse, and the fetch keeps its day and what the pickup form sent (count, signer,
//   collected money, remark); taken back, the waybill waits in the warehouse again, its receipt
//   unsigned;
// - direct delivery marks a distribution fee row direct or no longer; a row already so is out of
//   order;
// - the freight worked out again is the waybill's weight at 2.00 a kilogram, at least 30.00; its
//   total moves by the freight's change; a voided waybill is not worked out again.

#include "tests/support/FakeService.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceTransportChain.h"
#include "tests/support/StoreGuardedSteps.h"
#include "tests/support/StoreReplies.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tms_pages
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// The 3PL workspace's transports move as the branch's do.
const std::vector<GuardedStep> kThreePLTransportSteps = {
    {{"/api/v1/transport/depart",
      &kThreePLTransportRecords,
      {"loaded"},
      "working",
      {{"disp_time", "$sent:dispatch_time"}}}},
    {{"/api/v1/transport/undepart", &kThreePLTransportRecords, {"working"}, "loaded", {{"disp_time", ""}}}},
    {{"/api/v1/transport/arrived",
      &kThreePLTransportRecords,
      {"working"},
      "arrived",
      {{"arrived_time", "$sent:arrived_time"}}}},
    {{"/api/v1/transport/unarrived",
      &kThreePLTransportRecords,
      {"arrived"},
      "working",
      {{"arrived_time", ""}}}},
};

const std::vector<GuardedStep> kPickupSteps = {
    {{"/api/takeRZSOrder",
      &kWaybillRecords,
      {"waiting"},
      "served",
      {{"receipt_state", "signed"}, {"op_date", "$today"}, {"wms", ""}}}},
    {{"/api/untakeRZSOrder",
      &kWaybillRecords,
      {"served"},
      "waiting",
      {{"receipt_state", "waiting"}, {"op_date", ""}, {"wms", "depart"}}},
     {{"receipt_state", "signed"}}},
};

// What the pickup form sends of the fetch, kept on the waybill as sent.
constexpr const char* kPickupFields[] = {
    "op_date",     "number_of_op",       "receipt_signer", "receipt_signer_idnumber",
    "r_c_collect", "r_c_collection_fee", "remark"};

// The steps taken where other books are kept, and the book that names a record unknown to them.
struct HeldElsewhere {
    const char* path;
    const StoreTable* table;
};

const HeldElsewhere kHeldElsewhere[] = {
    {"/api/departRZTransportOrder", &kTransportOrderRecords},
    {"/api/undepartRZTransportOrder", &kTransportOrderRecords},
    {"/api/arrivedRZTransportOrder", &kTransportOrderRecords},
    {"/api/unarrivedRZTransportOrder", &kTransportOrderRecords},
    {"/api/arrivedInboundRZTransportOrder", &kTransportOrderRecords},
    {"/api/unarrivedInboundRZTransportOrder", &kTransportOrderRecords},
    {"/api/updateRZTransferOrder", &kTransferOrderRecords},
};

const GuardedStep* GuardedStepOf(const std::vector<GuardedStep>& steps, const std::string& path)
{
    const auto found = std::find_if(steps.begin(), steps.end(),
                                    [&](const GuardedStep& each) { return path == each.step.path; });
    return found != steps.end() ? &*found : nullptr;
}

// Refuses a request naming no id, or naming one the table does not hold; empty when it holds
// every one.
std::string RefuseUnheld(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(table, "id");
    for (const std::string& id : ids) {
        if (id.empty())
            return FakeRecordStore::MissingField(table, "id");
        if (!store.Find(table, id))
            return FakeRecordStore::UnknownRecord(table, id);
    }
    return {};
}

std::string TakeWaybills(FakeRecordStore& store, const GuardedStep& guarded, const CAPPParamItem& params)
{
    const std::string reply = ApplyGuarded(store, guarded, params);
    if (reply.find(R"("code":"0")") == std::string::npos)
        return reply;
    const bool taking = std::string(guarded.step.path) == "/api/takeRZSOrder";
    std::vector<Record> rows;
    for (const CAPPParamItem* item : store_replies::ItemsOf(params)) {
        const std::string id = item->GetChildValue("id");
        if (taking) {
            Record fetch;
            for (const char* field : kPickupFields)
                if (const std::string value = item->GetChildValue(field); !value.empty())
                    fetch[field] = value;
            (void)store.Update(kWaybillRecords, id, fetch);
            TrackWaybill(store, id, "signed", store_replies::Wire("客户已自提"));
        }
        // The receipt the waybill carries is signed by the fetch, and unsigned with it.
        if (const std::optional<Record> receipt = store.Find(kReceiptRecords, id))
            if (Field(*receipt, "receipt_state") == (taking ? "waiting" : "signed"))
                (void)store.Update(kReceiptRecords, id,
                                   Record{{"receipt_state", taking ? "signed" : "waiting"}});
        rows.push_back(*store.Find(kWaybillRecords, id));
    }
    return store_replies::RecordsReply(store, rows);
}

// Each row named is marked as sent ("is_direct"), none of them when one is unknown or so already.
std::string SetDirectDelivery(FakeRecordStore& store, const CAPPParamItem& params)
{
    const StoreTable& table = kDistributionFeeListRecords;
    if (std::string refused = RefuseUnheld(store, table, params); !refused.empty())
        return refused;
    const std::vector<const CAPPParamItem*> items = store_replies::ItemsOf(params);
    for (const CAPPParamItem* item : items) {
        const std::string direct = item->GetChildValue("is_direct");
        if (direct != "0" && direct != "1")
            return FakeRecordStore::MissingField(table, "is_direct");
        const Record held = *store.Find(table, item->GetChildValue("id"));
        if ((Field(held, "is_direct") == "1") == (direct == "1"))
            return FakeRecordStore::OutOfOrder(table, Field(held, "number"));
    }
    std::vector<Record> rows;
    for (const CAPPParamItem* item : items) {
        const std::string id = item->GetChildValue("id");
        (void)store.Update(table, id, Record{{"is_direct", item->GetChildValue("is_direct")}});
        rows.push_back(*store.Find(table, id));
    }
    return store_replies::RecordsReply(store, rows);
}

constexpr int kMoneyDecimals = 2;

// An amount as the waybill holds its money: two places, "185.00".
std::string Money(INT64 amount)
{
    return FixedPlacesText128(static_cast<unsigned __int128>(amount < 0 ? -amount : amount), amount < 0,
                              kMoneyDecimals);
}

std::string RecalculateFreight(FakeRecordStore& store, const CAPPParamItem& params)
{
    if (std::string refused = RefuseUnheld(store, kWaybillRecords, params); !refused.empty())
        return refused;
    const std::vector<std::string> ids = store_replies::SentIds(params);
    for (const std::string& id : ids)
        if (const Record held = *store.Find(kWaybillRecords, id); Field(held, "is_invalid") == "1")
            return FakeRecordStore::OutOfOrder(kWaybillRecords, Field(held, "number"));
    constexpr INT64 kRatePerKilogram = 200; // 2.00
    constexpr INT64 kLeast = 3000;          // 30.00
    std::vector<Record> rows;
    for (const std::string& id : ids) {
        const Record held = *store.Find(kWaybillRecords, id);
        const INT64 weight = ParseFixedPoint(Field(held, "weight"), kMoneyDecimals);
        const INT64 freight = std::max(kLeast, weight * kRatePerKilogram / 100);
        const INT64 total = ParseFixedPoint(Field(held, "total_fee"), kMoneyDecimals) -
                            ParseFixedPoint(Field(held, "freight"), kMoneyDecimals) + freight;
        (void)store.Update(kWaybillRecords, id,
                           Record{{"freight", Money(freight)}, {"total_fee", Money(total)}});
        rows.push_back(*store.Find(kWaybillRecords, id));
    }
    return store_replies::RecordsReply(store, rows);
}

} // namespace tms_pages

std::string FakeService::TmsPageAction(const std::string& path, const CAPPParamItem& params)
{
    using namespace tms_pages;
    FakeRecordStore& store = *m_records;
    if (const GuardedStep* step = GuardedStepOf(kPickupSteps, path))
        return TakeWaybills(store, *step, params);
    if (const GuardedStep* step = GuardedStepOf(kThreePLTransportSteps, path))
        return ApplyGuarded(store, *step, params);
    if (path == "/api/setRZDistributionDirect")
        return SetDirectDelivery(store, params);
    if (path == "/api/calcRZSOrderFreight")
        return RecalculateFreight(store, params);
    for (const HeldElsewhere& step : kHeldElsewhere)
        if (path == step.path)
            return RefuseUnheld(store, *step.table, params);
    return {};
}
