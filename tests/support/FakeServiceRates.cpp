// The stand-in's TMS rates on the record store: a rate saved on the tariff page is in force until
// disabled; a binding ties one held rate to a customer, a project or a supplier and is listed
// with the rate's prices as they are now held, so that the order forms price by the rate last
// saved. The oil prices of the customers' projects are records of the store too.

#include "tests/support/FakeServiceRates.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreLookupLists.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreSaves.h"

#include "src/params/ParamItem.h"

#include <string>
#include <vector>

namespace tms_rates
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// The fields of its rate a binding shows beside its own, as held now.
constexpr const char* kRatePrices[] = {"rate_id",     "fee_type",    "price_type", "q_type", "price",
                                       "weight_unit", "volume_unit", "range1",     "price1", "range2",
                                       "price2",      "begin_date",  "end_date"};
// The road of its rate a new binding takes.
constexpr const char* kRateRoad[] = {"origin_station", "dest_station", "origin_address", "dest_address"};

struct Bindings {
    const char* noun; // "CustomerTMSRate" in "/api/insertCustomerTMSRate"
    const StoreTable* table;
    const char* owner;     // "customer_id"
    const char* ownerName; // "customer_name"
};

const Bindings kBindings[] = {
    {"CustomerTMSRate", &kCustomerTmsRateRecords, "customer_id", "customer_name"},
    {"ProjectTMSRate", &kProjectTmsRateRecords, "project_id", "project_name"},
    {"SupplierTMSRate", &kSupplierTmsRateRecords, "supplier_id", "supplier_name"},
};

const std::vector<StoreLookupList> kRateLists = {
    {"/api/queryTMSRate", &kTmsRateRecords, {"id", "is_disabled", "rate_id"}},
    {"/api/queryOilPrice", &kOilPriceRecords, {"id", "project_type"}, {"customer_name", "project_name"}},
};

std::string Path(const char* verb, const char* noun)
{
    return std::string("/api/") + verb + noun;
}

Record WithRate(FakeRecordStore& store, Record binding)
{
    if (const std::optional<Record> rate = store.Find(kTmsRateRecords, Field(binding, "tms_rate_id")))
        for (const char* field : kRatePrices)
            binding[field] = Field(*rate, field);
    return binding;
}

std::string BindingList(FakeRecordStore& store, const Bindings& kind, const CAPPParamItem& params)
{
    const StoreLookupList list = {"",
                                  kind.table,
                                  {"id", kind.owner, "is_disabled", "tms_rate_id"},
                                  {kind.ownerName, "origin_station", "dest_station"}};
    std::vector<Record> shown;
    for (Record& binding : store.Query(*kind.table, {})) {
        Record row = WithRate(store, std::move(binding));
        if (store_lookups::Listed(list, row, params))
            shown.push_back(std::move(row));
    }
    return store_replies::ListOf(store, shown, params);
}

// Each new binding names a held rate and takes its road and prices.
std::string Bind(FakeRecordStore& store, const Bindings& kind, const CAPPParamItem& params)
{
    CAPPParamItem bound;
    bound.CopyFrom(&params);
    if (CAPPParamItem* items = bound.FindChild("items"))
        for (const auto& item : items->children) {
            const std::string rateId = item->GetChildValue("tms_rate_id");
            if (rateId.empty())
                continue; // the save refuses it
            const std::optional<Record> rate = store.Find(kTmsRateRecords, rateId);
            if (!rate)
                return FakeRecordStore::UnknownRecord(kTmsRateRecords, rateId);
            for (const char* field : kRateRoad)
                if (item->GetChildValue(field).empty())
                    item->SetChildValue(field, Field(*rate, field));
        }
    const std::string saved = store_saves::Insert(store, *kind.table, bound);
    if (saved.find(R"("code":"0")") == std::string::npos)
        return saved;
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, saved.c_str(), static_cast<int>(saved.size()));
    std::vector<Record> rows;
    if (const CAPPParamItem* items = reply.FindChild("items"))
        for (const auto& item : items->children)
            rows.push_back(WithRate(store, *store.Find(*kind.table, item->GetChildValue("id"))));
    return store_replies::RecordsReply(store, rows);
}

// Enabling takes a disabled record, disabling an enabled one.
std::string Switch(FakeRecordStore& store, const StoreTable& table, bool enable, const CAPPParamItem& params)
{
    const char* from = enable ? "1" : "0";
    return master_store::ChangeAll(
        store, table, params,
        [enable](const Record&, const CAPPParamItem&) {
            return Record{{"is_disabled", enable ? "0" : "1"}};
        },
        [from, &table](const Record& held) {
            return Field(held, "is_disabled") == from ? std::string() : master_store::OutOfOrder(table, held);
        });
}

std::string KeptAnswer(FakeRecordStore& store, const StoreTable& table, const char* noun,
                       const std::string& path, const CAPPParamItem& params)
{
    if (path == Path("update", noun))
        return store_saves::Update(store, table, params);
    if (path == Path("enable", noun) || path == Path("disable", noun))
        return Switch(store, table, path == Path("enable", noun), params);
    if (path == Path("delete", noun))
        return master_store::RemoveAll(store, table, params);
    return {};
}

} // namespace tms_rates

std::string RateAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace tms_rates;
    if (std::string listed = store_lookups::Answer(store, kRateLists, path, params); !listed.empty())
        return listed;
    if (path == "/api/insertTMSRate")
        return store_saves::Insert(store, kTmsRateRecords, params);
    if (std::string rate = KeptAnswer(store, kTmsRateRecords, "TMSRate", path, params); !rate.empty())
        return rate;
    for (const Bindings& kind : kBindings) {
        if (path == Path("query", kind.noun))
            return BindingList(store, kind, params);
        if (path == Path("insert", kind.noun))
            return Bind(store, kind, params);
        if (std::string binding = KeptAnswer(store, *kind.table, kind.noun, path, params); !binding.empty())
            return binding;
    }
    if (path == "/api/insertOilPrice")
        return store_saves::Insert(store, kOilPriceRecords, params);
    if (path == "/api/updateOilPrice")
        return store_saves::Update(store, kOilPriceRecords, params);
    if (path == "/api/deleteOilPrice")
        return master_store::RemoveAll(store, kOilPriceRecords, params);
    return {};
}
