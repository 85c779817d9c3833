// The service's answers to the waybill side pages. On the record store: the goods master records
// (货物信息), the transport exceptions (异常记录), a waybill's other expenses and fee changes and
// the dedicated lines (专线管理); the customer statements' drill-down reads one consignor's
// waybills of the store; the waybill summary (运单汇总) is assembled from the stored waybills and
// their legs (FakeServiceWaybillSummaryRows.cpp). The distribution quotations are the record
// store's too (FakeServiceQuotationSaves.cpp).
//
// Saves store what they are sent: an insert a new record whatever id the form carried, an update
// the held record its id names. The record actions are life-cycle steps of their flags: a record
// is verified while unverified and valid, unverified while verified, invalidated while valid and
// deleted only once invalidated (a line at any time). An expense or a fee change names a waybill
// the store holds, and its list shows that waybill's fields beside its own. Rules chosen where the
// program does not say: an invalidated record (and a verified fee change) takes no change; the
// query bars narrow by their fields exactly, the exceptions' carrier by a part of its name.

#include "tests/support/FakeService.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/FakeServiceWaybillSummaryRows.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreGuardedSteps.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreSaves.h"

#include "src/params/ParamItem.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace waybill_side
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// The record actions of the list pages, each a step of one flag's life cycle; a valid record only
// is verified.
const std::vector<GuardedStep> kWaybillSideSteps = {
    {{"/api/verifyCargo", &kGoodsMasterVerifications, {"0", ""}, "1"}, {{"is_invalid", "1", false}}},
    {{"/api/unverifyCargo", &kGoodsMasterVerifications, {"1"}, "0"}},
    {{"/api/invalidCargo", &kGoodsMasterInvalidations, {"0", ""}, "1"}},
    {{"/api/verifyRZException", &kExceptionStates, {"waiting"}, "verified", {{"is_verified", "1"}}},
     {{"is_invalid", "1", false}}},
    {{"/api/unverifyRZException",
      &kExceptionStates,
      {"verified", "reject"},
      "waiting",
      {{"is_verified", "0"}}}},
    {{"/api/invalidRZException", &kExceptionInvalidations, {"0", ""}, "1"}},
    {{"/api/invalidSOrderExpense", &kWaybillExpenseRecords, {"0", ""}, "1"}},
    {{"/api/invalidSOrderChange", &kWaybillChangeRecords, {"0", ""}, "1"}},
};

// The deletions: the record is gone from its list; a goods record or an exception only once
// invalidated.
struct WaybillSideRemoval {
    const char* path;
    const StoreTable* table;
    bool onlyInvalidated;
};

const WaybillSideRemoval kWaybillSideRemovals[] = {
    {"/api/deleteCargo", &kGoodsMasterVerifications, true},
    {"/api/deleteRZException", &kExceptionStates, true},
    {"/api/deleteLine", &kDedicatedLineRecords, false},
};

// The saves: what a new record starts with beside its table's first state, and whether it names
// a waybill of the store.
struct WaybillSideSave {
    const char* insertPath;
    const char* updatePath;
    const StoreTable* table;
    Record fresh;
    bool ofAWaybill;
};

const WaybillSideSave kWaybillSideSaves[] = {
    {"/api/insertCargo",
     "/api/updateCargo",
     &kGoodsMasterVerifications,
     {{"is_invalid", "0"}, {"is_disabled", "0"}},
     false},
    {"/api/insertRZException",
     "/api/updateRZException",
     &kExceptionStates,
     {{"is_invalid", "0"}, {"is_verified", "0"}},
     false},
    {"/api/insertSOrderExpense",
     "/api/updateSOrderExpense",
     &kWaybillExpenseRecords,
     {{"v_fee_value", "0.00"}},
     true},
    {"/api/insertSOrderChange",
     "/api/updateSOrderChange",
     &kWaybillChangeRecords,
     {{"is_verified", "0"}},
     true},
};

// The fields of its waybill a fee change or an expense is listed with.
constexpr const char* kWaybillFields[] = {"accept_date",    "number",     "origin_station", "dest_station",
                                          "consignor_name", "goods_name", "package_name",   "piece",
                                          "weight",         "volume"};

// A new record stored; every record sent is checked before anything is written.
std::string Save(FakeRecordStore& store, const WaybillSideSave& save, const CAPPParamItem& params,
                 bool insert)
{
    const StoreTable& table = *save.table;
    for (const CAPPParamItem* sent : store_replies::ItemsOf(params)) {
        if (save.ofAWaybill) {
            // A change of a held record may leave its waybill unsent.
            const std::string waybill = sent->GetChildValue("shipping_order_id");
            if (waybill.empty() && insert)
                return FakeRecordStore::MissingField(table, "shipping_order_id");
            if (!waybill.empty() && !store.Find(kWaybillRecords, waybill))
                return FakeRecordStore::UnknownRecord(kWaybillRecords, waybill);
        }
        if (insert)
            continue;
        const std::string id = sent->GetChildValue("id");
        const std::optional<Record> held = id.empty() ? std::nullopt : store.Find(table, id);
        if (held && (Field(*held, "is_invalid") == "1" ||
                     (&table == &kWaybillChangeRecords && Field(*held, "is_verified") == "1")))
            return master_store::OutOfOrder(table, *held);
    }
    return insert ? store_saves::Insert(store, table, params, save.fresh)
                  : store_saves::Update(store, table, params);
}

// The waybill's fields the record is listed with, from the waybill the store holds.
void AddWaybillFields(FakeRecordStore& store, Record& record)
{
    const std::optional<Record> waybill = store.Find(kWaybillRecords, Field(record, "shipping_order_id"));
    if (!waybill)
        return;
    for (const char* field : kWaybillFields)
        record[field] = Field(*waybill, field);
}

// The records of the table meeting the request's exact conditions and the test given, paged as
// asked, each with its waybill's fields when it has one.
std::string ListOf(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                   std::initializer_list<const char*> exactFields, bool withWaybill,
                   bool (*keep)(const Record&, const CAPPParamItem&) = nullptr)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : exactFields)
        if (const std::string sent = params.GetChildValue(field); !sent.empty())
            where.push_back({field, {sent}});
    std::vector<Record> listed;
    for (Record& record : store.Query(table, where)) {
        if (keep != nullptr && !keep(record, params))
            continue;
        if (withWaybill)
            AddWaybillFields(store, record);
        listed.push_back(std::move(record));
    }
    return store_replies::ListOf(store, listed, params);
}

bool CarrierNamed(const Record& exception, const CAPPParamItem& params)
{
    return store_replies::Matches(exception, params, "carrier_name", false);
}

// A fee change opened by its id, with its waybill's summary nested as the dialog reads it.
std::string ChangeById(FakeRecordStore& store, const std::string& id)
{
    std::vector<Record> found;
    if (std::optional<Record> change = store.Find(kWaybillChangeRecords, id)) {
        AddWaybillFields(store, *change);
        found.push_back(std::move(*change));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& change : found) {
        CAPPParamItem* item = items->AddObject("item");
        store.WriteRecord(change, *item);
        CAPPParamItem* summary = item->AddArray("RZ_SHIPPING_ORDER")->AddObject("item");
        for (const char* field : kWaybillFields)
            summary->AddChild(field, Field(change, field));
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(found.size()));
    reply.AddChild("total", std::to_string(found.size()));
    return reply.ToJson();
}

// The waybill is of the sent days: its acceptance day lies in the range the request gives.
bool AcceptedWithin(const Record& waybill, const CAPPParamItem& params)
{
    const std::string day = Field(waybill, "accept_date").substr(0, 10);
    const std::string from = params.GetChildValue("rz_start_date").substr(0, 10);
    const std::string to = params.GetChildValue("rz_stop_date").substr(0, 10);
    return (from.empty() || day >= from) && (to.empty() || day <= to);
}

// Something of the waybill's fees is still open. Rule chosen: a fee is open while what was
// written off of it (its "v_" field) is less than the fee.
bool StillOwes(const Record& waybill)
{
    for (const char* fee : {"prepay", "receipt_pay", "collect", "monthly", "card", "owed"})
        if (store_amounts::Cents(Field(waybill, std::string("v_") + fee)) <
            store_amounts::Cents(Field(waybill, fee)))
            return true;
    return false;
}

// One consignor's waybills of the store in the sent days, for the statements' drill-down; the
// unpaid list only those with a fee still open.
std::string DrillDownWaybills(FakeRecordStore& store, const CAPPParamItem& params, bool unpaidOnly)
{
    std::vector<Record> kept;
    for (Record& waybill :
         store.Query(kWaybillRecords, {{"consignor_name", {params.GetChildValue("consignor_name")}}}))
        if (AcceptedWithin(waybill, params) && (!unpaidOnly || StillOwes(waybill)))
            kept.push_back(std::move(waybill));
    const auto [offset, count] = store_replies::PageOf(params);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (size_t n = static_cast<size_t>(offset); n < kept.size() && n < static_cast<size_t>(offset + count);
         ++n)
        store.WriteRecord(kept[n], *items->AddObject("item"));
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(kept.size()));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(kept.size()));
    return reply.ToJson();
}

} // namespace waybill_side

std::string FakeService::WaybillSummaryAnswer(const std::string& path, const CAPPParamItem& params)
{
    using namespace waybill_side;
    FakeRecordStore& store = *m_records;
    // The drill-down asks for one consignor strictly, with the finance words and none of a list
    // page's bar (its "condition") or fee: a write-off page's query is its unpaid list's.
    if ((path == "/api/queryRZSOrderUnpayFee" || path == "/api/queryRZSOrder") &&
        params.GetChildValue("rz_query_type") == "fee|finance" && params.GetChildValue("strict") == "1" &&
        params.FindChild("consignor_name") != nullptr && params.FindChild("is_closed") == nullptr &&
        params.FindChild("condition") == nullptr && params.FindChild("fee_type") == nullptr)
        return DrillDownWaybills(store, params, path == "/api/queryRZSOrderUnpayFee");
    if (path == "/api/querySOrderSummary")
        return WaybillSummaryRows(store, params);
    if (path == "/api/queryCargo")
        return ListOf(store, kGoodsMasterVerifications, params,
                      {"id", "customer_name", "serial", "is_disabled"}, false);
    if (path == "/api/querySOrderChange") {
        if (const std::string id = params.GetChildValue("id"); !id.empty())
            return ChangeById(store, id);
        return ListOf(store, kWaybillChangeRecords, params, {"shipping_order_id"}, true);
    }
    if (path == "/api/querySOrderExpense")
        return ListOf(store, kWaybillExpenseRecords, params, {"id", "shipping_order_id"}, true);
    if (path == "/api/queryLine")
        return ListOf(store, kDedicatedLineRecords, params, {"id", "origin", "dest"}, false);
    if (path == "/api/queryRZException")
        return ListOf(store, kExceptionStates, params, {"id", "number", "s_number", "is_invalid"}, false,
                      CarrierNamed);
    for (const WaybillSideSave& save : kWaybillSideSaves) {
        if (path != save.insertPath && path != save.updatePath)
            continue;
        // Rows of the Excel import go to the import ledger.
        if (const CAPPParamItem* sent = store_replies::FirstItem(params);
            sent != nullptr && sent->GetChildValue("is_import") == "1")
            return {};
        return Save(store, save, params, path == save.insertPath);
    }
    for (const GuardedStep& step : kWaybillSideSteps)
        if (path == step.step.path)
            return ApplyGuarded(store, step, params);
    for (const WaybillSideRemoval& removal : kWaybillSideRemovals)
        if (path == removal.path)
            return master_store::RemoveAll(store, *removal.table, params, [&](const Record& held) {
                return removal.onlyInvalidated && Field(held, "is_invalid") != "1"
                           ? master_store::OutOfOrder(*removal.table, held)
                           : std::string();
            });
    return {};
}
