// The service's answers to the waybill side pages. On the record store: the goods master records
// (货物信息), the transport exceptions (异常记录), a waybill's other expenses and fee changes and
// the dedicated lines (专线管理). Still from their samples: the waybill summary (运单汇总) and the
// customer statements' drill-down into one consignor's waybills. The distribution quotations are
// the record store's too (FakeServiceQuotationSaves.cpp).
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
#include "tests/support/StoreGuardedSteps.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreSaves.h"

#include "src/dates/DateTime.h"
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
    {{"/api/unverifyRZException", &kExceptionStates, {"verified", "reject"}, "waiting", {{"is_verified", "0"}}}},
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
    {"/api/insertCargo", "/api/updateCargo", &kGoodsMasterVerifications, {{"is_invalid", "0"}, {"is_disabled", "0"}},
     false},
    {"/api/insertRZException", "/api/updateRZException", &kExceptionStates, {{"is_invalid", "0"}, {"is_verified", "0"}},
     false},
    {"/api/insertSOrderExpense", "/api/updateSOrderExpense", &kWaybillExpenseRecords, {{"v_fee_value", "0.00"}}, true},
    {"/api/insertSOrderChange", "/api/updateSOrderChange", &kWaybillChangeRecords, {{"is_verified", "0"}}, true},
};

// The fields of its waybill a fee change or an expense is listed with.
constexpr const char* kWaybillFields[] = {"accept_date", "number",       "origin_station", "dest_station",
                                          "consignor_name", "goods_name", "package_name", "piece",
                                          "weight",      "volume"};

// A new record stored; every record sent is checked before anything is written.
std::string Save(FakeRecordStore& store, const WaybillSideSave& save, const CAPPParamItem& params, bool insert)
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
        if (held && (Field(*held, "is_invalid") == "1" || (&table == &kWaybillChangeRecords &&
                                                           Field(*held, "is_verified") == "1")))
            return master_store::OutOfOrder(table, *held);
    }
    return insert ? store_saves::Insert(store, table, params, save.fresh) : store_saves::Update(store, table, params);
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

// One consignor's waybills with what of their fees is still open, for the statements' drill-down.
struct DrillDownWaybill {
    const char8_t* consignor;
    const char* id;
    const char* number;
    int daysAgo;
    const char* totalFee;
    const char* monthly;
    const char* verifiedMonthly;
    const char8_t* goods;
};

const DrillDownWaybill kDrillDownWaybills[] = {
    {u8"杭州华联电器有限公司", "62201", "HZ2612180012", 1, "560.00", "560.00", "0.00", u8"电器"},
    {u8"杭州华联电器有限公司", "62202", "HZ2612170020", 2, "320.00", "320.00", "320.00", u8"电器"},
    {u8"杭州华联电器有限公司", "62203", "HZ2612160008", 3, "410.00", "410.00", "200.00", u8"小家电"},
    {u8"宁波舜宇光电科技", "62211", "HZ2612170031", 2, "235.00", "235.00", "0.00", u8"光学镜头"},
    {u8"宁波舜宇光电科技", "62212", "HZ2612150019", 4, "670.00", "670.00", "670.00", u8"模组"},
    {u8"浙江新和成贸易有限公司", "62221", "HZ2612150007", 4, "4150.00", "4150.00", "0.00", u8"化工原料"},
};

std::string WaybillSideText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::string DaysAgo(int days)
{
    return GetDateAfterDays(-days);
}

void AddDrillDownRow(CAPPParamItem* items, const DrillDownWaybill& w)
{
    CAPPParamItem* row = items->AddObject("item");
    for (const auto& [field, value] :
         {std::pair<const char*, std::string>{"id", w.id}, {"number", w.number}, {"accept_date", DaysAgo(w.daysAgo)},
          {"shipping_order_state", "arrived"}, {"origin_station", WaybillSideText(u8"杭州")},
          {"dest_station", WaybillSideText(u8"上海")}, {"goods_name", WaybillSideText(w.goods)},
          {"package_name", WaybillSideText(u8"纸箱")}, {"total_fee", w.totalFee}, {"settlement_type", "monthly"},
          {"monthly", w.monthly}, {"v_monthly", w.verifiedMonthly}, {"freight", w.totalFee}, {"piece", "6"},
          {"weight", "120.0"}, {"volume", "1.80"}, {"consignor_name", WaybillSideText(w.consignor)},
          {"consignor_contact", WaybillSideText(u8"周敏")}, {"consignor_phone", "13906521234"},
          {"consignee_name", WaybillSideText(u8"上海百联仓储有限公司")}, {"department_id", "12"}})
        row->AddChild(field, value);
}

// One waybill of the drill-down by its id, as the waybill editor reads it; empty for others.
std::string DrillDownWaybillById(const std::string& id)
{
    for (const DrillDownWaybill& w : kDrillDownWaybills) {
        if (id != w.id)
            continue;
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        AddDrillDownRow(reply.AddArray("items"), w);
        reply.AddObject("sum")->AddChild("total_rows", "1");
        return reply.ToJson();
    }
    return {};
}

std::string DrillDownWaybills(const CAPPParamItem& params, bool unpaidOnly)
{
    const std::string consignor = params.GetChildValue("consignor_name");
    const std::string start = params.GetChildValue("rz_start_date");
    const std::string stop = params.GetChildValue("rz_stop_date");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int total = 0;
    for (const DrillDownWaybill& w : kDrillDownWaybills) {
        const std::string day = DaysAgo(w.daysAgo);
        if (WaybillSideText(w.consignor) != consignor || (!start.empty() && day < start) ||
            (!stop.empty() && day > stop))
            continue;
        const bool open = std::string(w.monthly) != w.verifiedMonthly;
        if (unpaidOnly && !open)
            continue;
        AddDrillDownRow(items, w);
        ++total;
    }
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    return reply.ToJson();
}

} // namespace waybill_side

std::string FakeService::WaybillSummaryAnswer(const std::string& path, const CAPPParamItem& params)
{
    using namespace waybill_side;
    FakeRecordStore& store = *m_records;
    // The drill-down asks for one consignor strictly, with the finance words.
    if ((path == "/api/queryRZSOrderUnpayFee" || path == "/api/queryRZSOrder") &&
        params.GetChildValue("rz_query_type") == "fee|finance" && params.GetChildValue("strict") == "1" &&
        params.FindChild("consignor_name") != nullptr && params.FindChild("is_closed") == nullptr)
        return DrillDownWaybills(params, path == "/api/queryRZSOrderUnpayFee");
    if (path == "/api/queryRZSOrder") {
        const std::string id = params.GetChildValue("id");
        if (std::string waybill = DrillDownWaybillById(id); !waybill.empty())
            return waybill;
        // A summary row's waybill, as the waybill view reads it.
        if (!id.empty()) {
            const std::string summary = PagedFixture("api_querySOrderSummary.json", 0, 1, {{"id", id}});
            if (summary.find("\"number\"") != std::string::npos)
                return summary;
        }
    }
    if (path == "/api/querySOrderSummary") {
        FixtureFilter filter;
        for (const char* key : {"id", "consignor_name", "shipping_order_state", "dest_station"})
            filter.emplace_back(key, params.GetChildValue(key));
        return PagedFixture("api_querySOrderSummary.json", store_replies::NumberOf(params, "offset"),
                            store_replies::NumberOf(params, "rows"), filter);
    }
    if (path == "/api/queryCargo")
        return ListOf(store, kGoodsMasterVerifications, params, {"id", "customer_name", "serial", "is_disabled"}, false);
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
        return ListOf(store, kExceptionStates, params, {"id", "number", "s_number", "is_invalid"}, false, CarrierNamed);
    for (const WaybillSideSave& save : kWaybillSideSaves) {
        if (path != save.insertPath && path != save.updatePath)
            continue;
        // Rows of the Excel import go to the import ledger.
        if (const CAPPParamItem* sent = store_replies::FirstItem(params); sent != nullptr &&
                                                                         sent->GetChildValue("is_import") == "1")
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
