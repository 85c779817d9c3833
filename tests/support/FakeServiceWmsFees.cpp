// The stand-in's charges and expenses of warehouse orders on the record store: the fees of an
// order listed and read by id, paged as asked; inserted in batches (each item answered with its
// new record, numbered by the service and named after its order as stored); verified,
// unverified and invalidated in order. A fee the store does not hold, an insert without the
// fields a fee needs and a step out of order (verifying a verified fee, invalidating a verified
// one) are refused, and a request with one refused fee changes none. The warehouse's rates, the
// order types' fee items, the fee links of the warehouse order types, the storage fees and the
// stock rows' dates are records of the record store too.

#include "tests/support/FakeServiceWmsFees.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceSorting.h"
#include "tests/support/FakeServiceStockTransfers.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{

using FeeFields = std::map<std::string, std::string>;

std::string Value(const FeeFields& record, const char* field)
{
    const auto found = field != nullptr ? record.find(field) : record.end();
    return found != record.end() ? found->second : std::string();
}

std::vector<FeeFields> ReadFeeRows(const CAPPParamItem& all, const char* name)
{
    std::vector<FeeFields> rows;
    if (const CAPPParamItem* list = all.FindChild(name)) {
        for (const auto& item : list->children) {
            FeeFields& row = rows.emplace_back();
            for (const auto& field : item->children)
                row[field->name] = field->value;
        }
    }
    return rows;
}

void AddFeeRow(CAPPParamItem* items, const FeeFields& row)
{
    CAPPParamItem* item = items->AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

int FeeNumber(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

// A quantity as the service writes it: no trailing zeros ("120", "12.5").
std::string FeeQuantity(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string written = text;
    written.erase(written.find_last_not_of('0') + 1);
    if (!written.empty() && written.back() == '.')
        written.pop_back();
    return written;
}

// The stock a stock-out order may take of the customer (all of it without one) in the warehouse,
// one row per goods and batch from the stored stock rows: no held row, none emptied. The stock
// is split into whole packages and the pieces left over.
std::string StockForOut(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : {"customer_id", "warehouse_id"})
        if (!params.GetChildValue(field).empty())
            where.push_back({field, {params.GetChildValue(field)}});
    std::vector<FeeFields> offered;
    std::map<std::string, size_t> at;
    for (const FeeFields& row : store.Query(kStockRecords, where)) {
        const double free = std::atof(Value(row, "valid_stock").c_str());
        if (Value(row, "is_hold") == "1" || free <= 0)
            continue;
        const std::string key =
            Value(row, "warehouse_id") + "|" + Value(row, "number") + "|" + Value(row, "batch");
        auto found = at.find(key);
        if (found == at.end()) {
            FeeFields first = row;
            first["stock"] = "0";
            found = at.emplace(key, offered.size()).first;
            offered.push_back(std::move(first));
        }
        FeeFields& total = offered[found->second];
        total["stock"] = FeeQuantity(std::atof(total["stock"].c_str()) + free);
    }
    for (FeeFields& row : offered) {
        const long long stock = std::llround(std::atof(row["stock"].c_str()));
        const long long piece = std::max(1LL, std::llround(std::atof(Value(row, "package_piece").c_str())));
        row["package_stock"] = std::to_string(stock / piece);
        row["bulk_stock"] = std::to_string(stock % piece);
    }
    const int offset = std::max(0, FeeNumber(params, "offset"));
    const int rows = FeeNumber(params, "rows") > 0 ? FeeNumber(params, "rows") : 100;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int sent = 0;
    for (size_t n = static_cast<size_t>(offset); n < offered.size() && sent < rows; ++n, ++sent)
        AddFeeRow(items, offered[n]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    reply.AddChild("total", std::to_string(offered.size()));
    return reply.ToJson();
}

// A rate in force is disabled, a disabled one enabled again.
const std::vector<StoreStep> kRateSteps = {
    {"/api/disableWMSRate", &kWmsRateRecords, {"0"}, "1"},
    {"/api/enableWMSRate", &kWmsRateRecords, {"1"}, "0"},
};

// A fee table and the paths that answer it.
struct Side {
    const StoreTable* table;
    const char* prefix;
    const char* noun;
    const char* statusField;
    bool expenses;
};

// A step of a fee: the field it sets, and whether the fee as held may take it.
struct Step {
    const char* verb;
    const char* field;
    const char* value;
    bool (*allowed)(const FeeFields& fee);
};

} // namespace

// The sample rates with what their editor shows, the order types' fee items and the storage fees,
// as the service held them before the day.
void SeedWmsFees(FakeRecordStore& store)
{
    const std::vector<FeeFields> links = store.Query(kWmsOrderFeeLinkRecords, {});
    const std::string rates = FakeService::FixtureText("api_queryWMSRate.json");
    CAPPParamItem rateRows;
    std::vector<FeeFields> sampleRates;
    if (ParseJsonText(&rateRows, rates.c_str(), static_cast<int>(rates.size())))
        sampleRates = ReadFeeRows(rateRows, "items");
    // A rate is made for its customer, or for the goods record of its goods number.
    std::map<std::string, std::string> goodsIds;
    const std::string goodsText = FakeService::FixtureText("api_queryWMSGoods.json");
    CAPPParamItem goods;
    if (ParseJsonText(&goods, goodsText.c_str(), static_cast<int>(goodsText.size())))
        for (const FeeFields& row : ReadFeeRows(goods, "items"))
            if (row.count("number") && row.count("id"))
                goodsIds.emplace(row.at("number"), row.at("id"));
    // The fee items of the order types, each under its order type's id; the warehouse order
    // types offer their fee links.
    std::map<std::string, std::string> typeIds;
    const std::string typesText = FakeService::FixtureText("api_queryOrderName.json");
    CAPPParamItem types;
    if (ParseJsonText(&types, typesText.c_str(), static_cast<int>(typesText.size())))
        for (const FeeFields& row : ReadFeeRows(types, "items"))
            typeIds.emplace(row.at("order_name"), row.at("id"));
    const std::string itemsText = FakeService::FixtureText("api_queryOrderFeeItem.json");
    CAPPParamItem feeItems;
    std::vector<FeeFields> sampleItems;
    if (ParseJsonText(&feeItems, itemsText.c_str(), static_cast<int>(itemsText.size())))
        sampleItems = ReadFeeRows(feeItems, "items");
    int nextItem = 1501;
    for (const FeeFields& link : links) {
        FeeFields& item = sampleItems.emplace_back();
        item["id"] = std::to_string(nextItem++);
        item["order_name"] = link.at("order_name");
        item["fee_name"] = link.at("fee_code");
        item["fee_descr"] = link.at("fee_name");
        item["has_quantity"] = "1";
        item["has_price"] = "1";
        item["is_deactive"] = "0";
    }
    for (FeeFields& item : sampleItems)
        item["order_name_id"] = typeIds[item["order_name"]];
    for (FeeFields& rate : sampleRates) {
        if (rate["relate_id"].empty())
            rate["relate_id"] = rate["number"].empty() ? rate["customer_id"] : goodsIds[rate["number"]];
        rate["rate_no"] = "FL" + rate["id"];
        rate["t"] = rate["number"].empty() ? "1" : "2";
        // The document type and fee item the rate editor shows, from the fee kind.
        const std::string kind = rate["f_type"];
        const char* order = kind == "1"                                  ? "WMS_GOODS_STOCK"
                            : kind == "2" || kind == "4" || kind == "11" ? "WMS_ORDER_IN"
                            : kind == "3" || kind == "5" || kind == "12" ? "WMS_ORDER_OUT"
                                                                         : "";
        if (rate["order_name"].empty() && *order != '\0') {
            rate["order_name"] = order;
            const char8_t* descr = kind == "1"                                  ? u8"库存仓储"
                                   : kind == "2" || kind == "4" || kind == "11" ? u8"入库订单"
                                                                                : u8"出库订单";
            rate["order_descr"] = reinterpret_cast<const char*>(descr);
            rate["fee_code"] = rate["fee_name"];
            rate["s_cond"] = "0";
            rate["begin_date"] = "2026-01-01";
            rate["end_date"] = "2026-12-31";
        }
    }
    // The sample rates with what their editor shows, and the order types' fee items, as the
    // service held them before the day.
    for (const auto& [table, samples] :
         {std::pair{&kWmsRateRecords, &sampleRates}, std::pair{&kOrderFeeItemRecords, &sampleItems}})
        for (const FeeFields& sample : *samples) {
            CAPPParamItem record;
            for (const auto& [name, value] : sample)
                record.SetChildValue(name, value);
            (void)store.Adopt(*table, record);
        }
    // The storage fees the service worked out, each under the section of the pages showing it;
    // a kept store holds them already.
    const std::string feesText = FakeService::FixtureText("wms_storage_fees.json");
    CAPPParamItem fees;
    int heldFees = 0;
    (void)store.Query(kWmsStorageFeeRecords, {}, 0, 1, &heldFees);
    if (heldFees == 0 && ParseJsonText(&fees, feesText.c_str(), static_cast<int>(feesText.size())))
        for (const auto& section : fees.children)
            for (const FeeFields& row : ReadFeeRows(fees, section->name.c_str())) {
                CAPPParamItem record;
                for (const auto& [name, value] : row)
                    record.SetChildValue(name, value);
                record.SetChildValue("fee_section", section->name);
                (void)store.Insert(kWmsStorageFeeRecords, record);
            }
    // The sample orders' monthly fees are their sample charges'.
    std::vector<std::string> charged;
    for (const FeeFields& charge : store.Query(kWmsOrderChargeRecords, {}, 0, 0, nullptr, {"transaction_id"}))
        if (std::find(charged.begin(), charged.end(), Value(charge, "transaction_id")) == charged.end())
            charged.push_back(Value(charge, "transaction_id"));
    for (const std::string& orderId : charged)
        KeepWmsOrderMonthlyFee(store, orderId);
    // The fees 进出库费 shows on some of the sample orders, as the service worked them out; an
    // order of a kept store that carries its fees already keeps what the day did to it.
    const std::string orderFeesText = FakeService::FixtureText("wms_fee_orders.json");
    CAPPParamItem orderFees;
    if (ParseJsonText(&orderFees, orderFeesText.c_str(), static_cast<int>(orderFeesText.size())))
        for (FeeFields& fees : ReadFeeRows(orderFees, "items")) {
            const std::string orderId = fees["id"];
            fees.erase("id");
            for (const StoreTable* orders : {&kStockInOrderRecords, &kStockOutOrderRecords})
                if (StoredField(store, *orders, orderId, "total_fee").empty() &&
                    store.Update(*orders, orderId, fees))
                    break;
        }
}

void KeepWmsOrderMonthlyFee(FakeRecordStore& store, const std::string& orderId)
{
    INT64 monthly = 0;
    for (const FeeFields& charge : store.Query(
             kWmsOrderChargeRecords,
             {{"transaction_id", {orderId}}, {"payment_type", {"monthly"}}, {"is_invalid", {"", "0"}}}))
        monthly += ParseFixedPoint(Value(charge, "total_fee"), 2);
    for (const StoreTable* orders : {&kStockInOrderRecords, &kStockOutOrderRecords})
        if (store.Update(*orders, orderId, FeeFields{{"monthly", FixedToString(monthly, 2)}}))
            return;
}

namespace
{

// A fee read by its id, or the fees of one order, in the order they were entered.
std::string WmsList(FakeRecordStore& store, const Side& side, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    const FakeRecordStore::Condition where =
        !id.empty() ? FakeRecordStore::Condition{"id", {id}}
                    : FakeRecordStore::Condition{"transaction_id", {params.GetChildValue("transaction_id")}};
    const int rows = FeeNumber(params, "rows") > 0 ? FeeNumber(params, "rows") : 50;
    return store.ListReply(*side.table, {where}, std::max(0, FeeNumber(params, "offset")), rows);
}

std::string WmsFeeName(FakeRecordStore& store, const std::string& code)
{
    const std::vector<FeeFields> links = store.Query(kWmsOrderFeeLinkRecords, {{"fee_code", {code}}}, 0, 1);
    return links.empty() ? std::string() : Value(links.front(), "fee_name");
}

std::string WmsInsert(FakeRecordStore& store, const Side& side, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = params.FindChild("items");
    if (!sent || sent->children.empty())
        return FakeRecordStore::MissingField(*side.table, "items");
    // Every fee carries what it needs before any is stored.
    for (const auto& item : sent->children)
        for (const char* field : side.table->required)
            if (item->GetChildValue(field).empty())
                return FakeRecordStore::MissingField(*side.table, field);
    // A fee is entered for an order the service holds: a stock-in or stock-out order of the store,
    // a sorting order or a transfer line.
    for (const auto& item : sent->children) {
        const std::string orderId = item->GetChildValue("transaction_id");
        const bool held =
            store.Find(kStockInOrderRecords, orderId) || store.Find(kStockOutOrderRecords, orderId) ||
            !SortingOrderRow(store, orderId).empty() || !StockTransferRow(store, orderId).empty();
        if (!held)
            return FakeRecordStore::Refusal("404", reinterpret_cast<const char*>(u8"仓储订单不存在(") +
                                                       orderId + ")");
    }
    std::vector<FeeFields> stored;
    for (const auto& item : sent->children) {
        CAPPParamItem fee;
        for (const auto& field : item->children)
            if (field->children.empty())
                fee.SetChildValue(field->name, field->value);
        // The id, the number and the fee's state are the service's own.
        for (const char* own : {"id", side.table->numberField})
            fee.RemoveChildren(own);
        fee.SetChildValue("fee_name", WmsFeeName(store, fee.GetChildValue("fee_code")));
        fee.SetChildValue("is_manual", "1");
        fee.SetChildValue("is_verified", "0");
        fee.SetChildValue("is_invalid", "0");
        fee.SetChildValue(side.statusField, "open");
        // The fee is named after its order as the store holds it.
        const std::string orderId = fee.GetChildValue("transaction_id");
        for (const StoreTable* orders : {&kStockInOrderRecords, &kStockOutOrderRecords})
            if (const std::optional<FeeFields> order = store.Find(*orders, orderId)) {
                fee.SetChildValue("order_number", Value(*order, "note_number"));
                if (!side.expenses)
                    fee.SetChildValue("customer_name", Value(*order, "customer_name"));
                break;
            }
        if (side.expenses) {
            // The service names the supplier the expense is owed to.
            fee.SetChildValue("supplier_id", fee.GetChildValue("supplier_name"));
            fee.SetChildValue("supplier_name",
                              StoredField(store, kSupplierRecords, fee.GetChildValue("supplier_id"), "name"));
        }
        std::string refusal;
        const std::optional<FeeFields> made = store.Insert(*side.table, fee, &refusal);
        if (!made)
            return refusal;
        stored.push_back(*made);
    }
    if (!side.expenses)
        for (const FeeFields& fee : stored)
            KeepWmsOrderMonthlyFee(store, Value(fee, "transaction_id"));
    return store_replies::RecordsReply(store, stored);
}

// Every fee the request names is held and may take the step before any fee moves.
std::string WmsMove(FakeRecordStore& store, const Side& side, const Step& step, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty() || std::find(ids.begin(), ids.end(), std::string()) != ids.end())
        return FakeRecordStore::MissingField(*side.table, "id");
    for (const std::string& id : ids) {
        const std::optional<FeeFields> fee = store.Find(*side.table, id);
        if (!fee)
            return FakeRecordStore::UnknownRecord(*side.table, id);
        if (!step.allowed(*fee))
            return FakeRecordStore::OutOfOrder(*side.table, Value(*fee, side.table->numberField));
    }
    std::vector<FeeFields> moved;
    for (const std::string& id : ids) {
        (void)store.Update(*side.table, id, FeeFields{{step.field, step.value}});
        moved.push_back(*store.Find(*side.table, id));
        if (!side.expenses)
            KeepWmsOrderMonthlyFee(store, Value(moved.back(), "transaction_id"));
    }
    return store_replies::RecordsReply(store, moved);
}

std::string WmsFeeLinks(FakeRecordStore& store, const CAPPParamItem& params)
{
    const int rows = FeeNumber(params, "rows") > 0 ? FeeNumber(params, "rows") : 200;
    return store.ListReply(kWmsOrderFeeLinkRecords, {{"order_name", {params.GetChildValue("order_name")}}},
                           std::max(0, FeeNumber(params, "offset")), rows);
}

std::string WmsSaveRate(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = params.FindChild("items");
    if (!sent || sent->children.size() != 1)
        return R"({"code":"400","msg":"one rate at a time"})";
    CAPPParamItem fields;
    for (const auto& field : sent->children.front()->children)
        fields.SetChildValue(field->name, field->value);
    std::string id = fields.GetChildValue("id");
    if (!id.empty()) {
        // The number and whether it is in force are the service's own.
        fields.RemoveChildren("rate_no");
        fields.RemoveChildren("is_disabled");
        if (!store.Update(kWmsRateRecords, id, fields))
            return FakeRecordStore::UnknownRecord(kWmsRateRecords, id);
    } else {
        fields.RemoveChildren("id");
        std::string refusal;
        const auto stored = store.Insert(kWmsRateRecords, fields, &refusal);
        if (!stored)
            return refusal;
        id = stored->at("id");
        (void)store.Update(kWmsRateRecords, id, FakeRecordStore::Record{{"rate_no", "FL" + id}});
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    store.WriteRecord(*store.Find(kWmsRateRecords, id), *reply.AddArray("items")->AddObject("item"));
    return reply.ToJson();
}

// 应用到其他客户: each item copies a rate of the customer it names ("from_id", the rate's own
// customer) to another stored customer ("to_id") for the period sent. The copy is a new rate of
// that customer, numbered as an entered one and in force; a goods item's rate stays the rate of
// the same goods record. A rate not held, or not the sending customer's, a customer not held and
// a disabled rate are refused, and one refused item stores no copy.
std::string WmsApplyRates(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = params.FindChild("items");
    if (sent == nullptr || sent->children.empty())
        return FakeRecordStore::MissingField(kWmsRateRecords, "items");
    std::vector<FeeFields> copies;
    for (const auto& item : sent->children) {
        for (const char* field : {"id", "from_id", "to_id", "begin_date", "end_date"})
            if (item->GetChildValue(field).empty())
                return FakeRecordStore::MissingField(kWmsRateRecords, field);
        const std::string id = item->GetChildValue("id");
        const std::optional<FeeFields> rate = store.Find(kWmsRateRecords, id);
        if (!rate || Value(*rate, "customer_id") != item->GetChildValue("from_id"))
            return FakeRecordStore::UnknownRecord(kWmsRateRecords, id);
        const std::string to = item->GetChildValue("to_id");
        const std::optional<FeeFields> customer = store.Find(kCustomerRecords, to);
        if (!customer)
            return FakeRecordStore::UnknownRecord(kCustomerRecords, to);
        if (Value(*rate, "is_disabled") == "1")
            return FakeRecordStore::OutOfOrder(kWmsRateRecords, Value(*rate, "rate_no"));
        FeeFields copy = *rate;
        for (const char* own : {"id", "rate_no"})
            copy.erase(own);
        copy["customer_id"] = to;
        copy["customer_name"] = Value(*customer, "name");
        if (Value(*rate, "t") != "2")
            copy["relate_id"] = to;
        copy["begin_date"] = item->GetChildValue("begin_date");
        copy["end_date"] = item->GetChildValue("end_date");
        copy["is_disabled"] = "0";
        copies.push_back(std::move(copy));
    }
    std::vector<FeeFields> made;
    for (const FeeFields& copy : copies) {
        CAPPParamItem record;
        for (const auto& [name, value] : copy)
            record.SetChildValue(name, value);
        std::string refusal;
        const std::optional<FeeFields> stored = store.Insert(kWmsRateRecords, record, &refusal);
        if (!stored)
            return refusal;
        const std::string id = stored->at("id");
        (void)store.Update(kWmsRateRecords, id, FakeRecordStore::Record{{"rate_no", "FL" + id}});
        made.push_back(*store.Find(kWmsRateRecords, id));
    }
    return store_replies::RecordsReply(store, made);
}

std::string WmsRates(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/insertWMSRate" || path == "/api/updateWMSRate")
        return WmsSaveRate(store, params);
    if (const StoreStep* step = FakeRecordStore::StepOf(kRateSteps, path)) {
        const std::string applied = store.Apply(*step, params);
        CAPPParamItem answer;
        (void)ParseJsonText(&answer, applied.c_str(), static_cast<int>(applied.size()));
        if (answer.GetChildValue("code") != "0")
            return applied;
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        if (const CAPPParamItem* moved = answer.FindChild("items"))
            for (const auto& item : moved->children)
                store.WriteRecord(*store.Find(kWmsRateRecords, item->GetChildValue("id")),
                                  *items->AddObject("item"));
        return reply.ToJson();
    }
    if (path == "/api/deleteWMSRate") {
        // Only a disabled rate goes, all or none.
        const CAPPParamItem* sent = params.FindChild("items");
        if (sent == nullptr || sent->children.empty())
            return FakeRecordStore::MissingField(kWmsRateRecords, "id");
        for (const auto& item : sent->children) {
            const std::string id = item->GetChildValue("id");
            const auto rate = store.Find(kWmsRateRecords, id);
            if (!rate)
                return FakeRecordStore::UnknownRecord(kWmsRateRecords, id);
            if (rate->count("is_disabled") == 0 || rate->at("is_disabled") != "1")
                return FakeRecordStore::OutOfOrder(kWmsRateRecords,
                                                   rate->count("rate_no") ? rate->at("rate_no") : id);
        }
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        for (const auto& item : sent->children) {
            (void)store.Remove(kWmsRateRecords, item->GetChildValue("id"));
            items->AddObject("item")->AddChild("id", item->GetChildValue("id"));
        }
        return reply.ToJson();
    }
    if (path == "/api/applyWMSRate")
        return WmsApplyRates(store, params);
    if (path != "/api/queryWMSRate")
        return {};
    const std::string id = params.GetChildValue("id");
    // The order editors' lookups of a goods item's or a customer's rates in force.
    // (The rate-settings dialog of a goods item asks for its rates by the goods record.)
    if (id.empty() && ((params.GetChildValue("t") == "2" && params.GetChildValue("relate_id").empty()) ||
                       (params.GetChildValue("strict") == "1" && params.GetChildValue("is_disabled") == "0")))
        return {};
    const int offset = FeeNumber(params, "offset");
    const int rows = FeeNumber(params, "rows") > 0 ? FeeNumber(params, "rows") : 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int index = 0;
    int sent = 0;
    for (const FeeFields& rate : store.Query(kWmsRateRecords, {})) {
        bool wanted = true;
        if (!id.empty()) {
            wanted = rate.at("id") == id;
        } else {
            for (const char* field :
                 {"customer_id", "customer_name", "warehouse_name", "t", "is_disabled", "relate_id"}) {
                const std::string value = params.GetChildValue(field);
                const auto have = rate.find(field);
                // A rate of no warehouse holds in every warehouse.
                const bool anyWarehouse =
                    std::string(field) == "warehouse_name" && (have == rate.end() || have->second.empty());
                if (!value.empty() && !anyWarehouse && (have == rate.end() || have->second != value))
                    wanted = false;
            }
        }
        if (!wanted || index++ < offset || sent >= rows)
            continue;
        AddFeeRow(items, rate);
        ++sent;
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(index));
    return reply.ToJson();
}

std::string WmsFeeItems(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    if (path == "/api/updateOrderFeeItem") {
        // Every item is held by the store before any changes.
        const CAPPParamItem* sent = params.FindChild("items");
        if (sent == nullptr || sent->children.empty())
            return FakeRecordStore::MissingField(kOrderFeeItemRecords, "id");
        for (const auto& item : sent->children) {
            const std::string id = item->GetChildValue("id");
            if (id.empty())
                return FakeRecordStore::MissingField(kOrderFeeItemRecords, "id");
            if (!store.Find(kOrderFeeItemRecords, id))
                return FakeRecordStore::UnknownRecord(kOrderFeeItemRecords, id);
        }
        for (const auto& item : sent->children) {
            const std::string id = item->GetChildValue("id");
            (void)store.Update(kOrderFeeItemRecords, id, *item);
            store.WriteRecord(*store.Find(kOrderFeeItemRecords, id), *items->AddObject("item"));
        }
        return reply.ToJson();
    }
    const std::string id = params.GetChildValue("id");
    const std::string type = params.GetChildValue("order_name_id");
    const int offset = FeeNumber(params, "offset");
    const int rows = FeeNumber(params, "rows") > 0 ? FeeNumber(params, "rows") : 40;
    // An order type's items in their saved order.
    const std::vector<FeeFields> held =
        store.Query(kOrderFeeItemRecords, {{id.empty() ? "order_name_id" : "id", {id.empty() ? type : id}}});
    std::vector<const FeeFields*> wanted;
    for (const FeeFields& item : held)
        wanted.push_back(&item);
    std::stable_sort(wanted.begin(), wanted.end(), [](const FeeFields* a, const FeeFields* b) {
        const auto seq = [](const FeeFields* f) {
            const auto found = f->find("iseq");
            return found == f->end() ? 0 : std::atoi(found->second.c_str());
        };
        return seq(a) < seq(b);
    });
    int sent = 0;
    for (size_t k = static_cast<size_t>(offset); k < wanted.size() && sent < rows; ++k, ++sent)
        AddFeeRow(items, *wanted[k]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    return reply.ToJson();
}

// Each row is named by its id and held by the store, checked before any row changes.
std::string WmsSetExpiry(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = params.FindChild("items");
    if (sent == nullptr || sent->children.empty())
        return FakeRecordStore::MissingField(kStockRecords, "id");
    for (const auto& item : sent->children) {
        const std::string id = item->GetChildValue("id");
        if (id.empty())
            return FakeRecordStore::MissingField(kStockRecords, "id");
        if (!store.Find(kStockRecords, id))
            return FakeRecordStore::UnknownRecord(kStockRecords, id);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& item : sent->children) {
        FeeFields dates;
        for (const char* field : {"production_date", "expiry_date"})
            dates[field] = item->GetChildValue(field);
        (void)store.Update(kStockRecords, item->GetChildValue("id"), dates);
        FeeFields row = dates;
        row["id"] = item->GetChildValue("id");
        AddFeeRow(items, row);
    }
    return reply.ToJson();
}

// The storage fees the service computed, by the page's path: rows of the period's customer (all
// without one), paged, with the sum of their fees.
std::string StorageFeeRows(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    static const std::map<std::string, const char*> kSections = {
        {"/api/v1/wms/area/fee/query", "area"},         {"/api/v1/wms/location/fee/day/query", "location"},
        {"/api/v1/wms/storage/fee/query", "monthly"},   {"/api/v1/wms/fee/monthly/query", "monthly"},
        {"/api/v1/wms/storage/day/query", "daily"},     {"/api/v1/wms/fee/day/query", "daily"},
        {"/api/v1/wms/stock/snapshot/query", "detail"}, {"/api/v1/wms/day/stock/query", "detail"}};
    const auto section = kSections.find(path);
    if (section == kSections.end())
        return {};
    const std::string customer = params.GetChildValue("customer_name");
    const int offset = FeeNumber(params, "offset");
    const int rows = FeeNumber(params, "rows") > 0 ? FeeNumber(params, "rows") : 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int index = 0;
    int sent = 0;
    long long cents = 0;
    std::vector<FakeRecordStore::Condition> where = {{"fee_section", {section->second}}};
    if (!customer.empty())
        where.push_back({"customer_name", {customer}});
    for (FeeFields row : store.Query(kWmsStorageFeeRecords, where)) {
        for (const char* own : {"id", "fee_section"})
            row.erase(own);
        cents += std::llround(std::atof(row.at("storage_fee").c_str()) * 100);
        if (index++ < offset || sent >= rows)
            continue;
        AddFeeRow(items, row);
        ++sent;
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    CAPPParamItem* sum = reply.AddObject("sum");
    sum->AddChild("total_rows", std::to_string(index));
    char fee[32];
    std::snprintf(fee, sizeof fee, "%lld.%02lld", cents / 100, cents % 100);
    sum->AddChild("storage_fee", fee);
    return reply.ToJson();
}

std::string FeeAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    // The stock picker's rows of a customer; the stock pages ask for stock in other manners.
    if (path == "/api/queryWMSStock" && params.GetChildValue("rz_query_type").rfind("select|", 0) == 0)
        return StockForOut(store, params);
    if (path.find("WMSRate") != std::string::npos)
        return WmsRates(store, path, params);
    if (path == "/api/updateOrderFeeItem" ||
        (path == "/api/queryOrderFeeItem" && (params.FindChild("order_name_id") || params.FindChild("id"))))
        return WmsFeeItems(store, path, params);
    // The fee links of the warehouse orders; the other order kinds keep their own sample.
    if (path == "/api/queryOrderRFee" && params.GetChildValue("order_name").rfind("WMS_", 0) == 0)
        return WmsFeeLinks(store, params);
    static const Side kSides[] = {
        {&kWmsOrderChargeRecords, "/api/", "Charge", "charge_status", false},
        {&kWmsOrderExpenseRecords, "/api/v2/", "Expense", "expense_status", true},
    };
    static const Step kSteps[] = {
        {"verify", "is_verified", "1",
         [](const FeeFields& fee) {
             return Value(fee, "is_verified") != "1" && Value(fee, "is_invalid") != "1";
         }},
        {"unverify", "is_verified", "0",
         [](const FeeFields& fee) {
             return Value(fee, "is_verified") == "1" && Value(fee, "is_invalid") != "1";
         }},
        // Only a fee not yet verified is invalidated.
        {"invalid", "is_invalid", "1",
         [](const FeeFields& fee) {
             return Value(fee, "is_verified") != "1" && Value(fee, "is_invalid") != "1";
         }},
    };
    for (const Side& side : kSides) {
        const std::string p = side.prefix;
        if (path == p + "query" + side.noun)
            return WmsList(store, side, params);
        if (path == p + "insert" + side.noun)
            return WmsInsert(store, side, params);
        for (const Step& step : kSteps)
            if (path == p + step.verb + side.noun)
                return WmsMove(store, side, step, params);
    }
    return {};
}

} // namespace

std::string FakeService::WmsFeeAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (std::string bills = WmsBillAnswer(path, params); !bills.empty())
        return bills;
    // One stock row by its id for the expiry dialog, with its dates.
    FakeRecordStore& store = RecordStore();
    if (path == "/api/queryWMSStock" && params.FindChild("id") &&
        params.GetChildValue("rz_query_type").empty()) {
        const auto row = store.Find(kStockRecords, params.GetChildValue("id"));
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        if (row)
            AddFeeRow(items, *row);
        reply.AddChild("rows", std::to_string(items->children.size()));
        return reply.ToJson();
    }
    if (path == "/api/setGoodsExpired")
        return WmsSetExpiry(store, params);
    if (std::string fees = StorageFeeRows(store, path, params); !fees.empty())
        return fees;
    return FeeAnswer(store, path, params);
}

std::string StoredField(FakeRecordStore& store, const StoreTable& table, const std::string& id,
                        const char* field)
{
    const auto record = store.Find(table, id);
    return record ? store_replies::Field(*record, field) : std::string();
}

std::vector<std::string> WmsOrderFeeIds(FakeRecordStore& store, const std::string& orderId, bool expenses)
{
    std::vector<std::string> ids;
    for (const FeeFields& fee : store.Query(expenses ? kWmsOrderExpenseRecords : kWmsOrderChargeRecords,
                                            {{"transaction_id", {orderId}}}, 0, 0, nullptr, {"id"}))
        ids.push_back(Value(fee, "id"));
    return ids;
}
