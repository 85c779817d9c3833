// The warehouses' places on the record store: zones and regions seeded from the samples and
// added to by the locations saved in new ones; locations searched by the code typed; the goods
// in stock from the stored stock rows; the warehouse orders' open monthly fees from their stored
// charges; the remembered origin warehouses of the T orders.
//
// Rules the program's requests leave open, chosen plainly:
// - a warehouse named by its name stands for every stored warehouse of that name;
// - a location search finds the codes beginning with what was typed;
// - an order is offered for the monthly write-off while its monthly fee is not written off in
//   full.

#include "tests/support/FakeServiceWmsPlaces.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StockQuantities.h"
#include "tests/support/StoreReplies.h"

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// The records of the table in the warehouse the request names: by its id, else by its name (the
// stored warehouses of that name, and records that carry the name themselves); all when it
// names none.
std::vector<Record> PlacesInWarehouses(FakeRecordStore& store, const StoreTable& table,
                                       const CAPPParamItem& params)
{
    if (const std::string id = params.GetChildValue("warehouse_id"); !id.empty())
        return store.Query(table, {{"warehouse_id", {id}}});
    const std::string name = params.GetChildValue("warehouse_name");
    if (name.empty())
        return store.Query(table, {});
    std::vector<std::string> ids;
    for (const Record& warehouse : store.Query(kWarehouseRecords, {{"name", {name}}}))
        ids.push_back(Field(warehouse, "id"));
    std::vector<Record> found;
    for (Record& record : store.Query(table, {}))
        if (Field(record, "warehouse_name") == name ||
            std::find(ids.begin(), ids.end(), Field(record, "warehouse_id")) != ids.end())
            found.push_back(std::move(record));
    return found;
}

std::string PlaceZones(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> zones;
    for (Record& zone : PlacesInWarehouses(store, kWmsZoneRecords, params))
        if (store_replies::Matches(zone, params, "zone", false))
            zones.push_back(std::move(zone));
    return store_replies::ListOf(store, zones, params);
}

std::string PlaceLocations(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string typed = params.GetChildValue("code");
    std::vector<Record> locations;
    for (Record& location : PlacesInWarehouses(store, kWmsLocationRecords, params))
        if (Field(location, "code").rfind(typed, 0) == 0)
            locations.push_back(std::move(location));
    return store_replies::ListOf(store, locations, params);
}

// The stock rows with goods left, with the stock-in order ("in_name") and contract they came
// with; strictly of the number when asked so, else of the numbers beginning with it.
std::string PlaceGoodsInStock(FakeRecordStore& store, const CAPPParamItem& params)
{
    const bool strict = params.GetChildValue("strict") == "1";
    const std::string number = params.GetChildValue("number");
    const std::string contract = params.GetChildValue("in_contract_number");
    std::vector<Record> rows;
    for (Record& row : PlacesInWarehouses(store, kStockRecords, params)) {
        if (stock_quantities::Value(Field(row, "stock")) <= 0 ||
            !store_replies::Matches(row, params, "customer_id"))
            continue;
        if (!number.empty() &&
            (strict ? Field(row, "number") != number : Field(row, "number").rfind(number, 0) != 0))
            continue;
        if (!contract.empty() && Field(row, "contract_number") != contract)
            continue;
        const std::string name = params.GetChildValue("goods_name");
        if (!name.empty() && Field(row, "name").find(name) == std::string::npos)
            continue;
        row["in_name"] = Field(row, "note_number");
        row["in_contract_number"] = Field(row, "contract_number");
        rows.push_back(std::move(row));
    }
    return store_replies::ListOf(store, rows, params);
}

// A condition of the write-off's query, wherever the query carries it (a field of its own or a
// condition node of "name" and "value").
std::string PlaceCondition(const CAPPParamItem& node, const std::string& name)
{
    for (const auto& child : node.children) {
        if (child->name == name && !child->value.empty())
            return child->value;
        if (child->GetChildValue("name") == name)
            return child->GetChildValue("value");
        if (std::string inner = PlaceCondition(*child, name); !inner.empty())
            return inner;
    }
    return {};
}

// The orders whose fee of the write-off (the monthly fee when it names none) is still open: what
// their charges make it ("monthly", FakeServiceWmsFees.h) beyond what write-offs verified.
std::string PlaceOpenOrderFees(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string fee =
        PlaceCondition(params, "fee_type").empty() ? "monthly" : PlaceCondition(params, "fee_type");
    const std::string customer = PlaceCondition(params, "customer_name");
    std::vector<Record> orders;
    for (const auto& [table, kind] :
         {std::pair{&kStockInOrderRecords, "in"}, std::pair{&kStockOutOrderRecords, "out"}})
        for (const Record& order : store.Query(*table, {})) {
            if (!customer.empty() && Field(order, "customer_name").find(customer) == std::string::npos)
                continue;
            const INT64 due = ParseFixedPoint(Field(order, fee), 2);
            const INT64 verified = ParseFixedPoint(Field(order, "v_" + fee), 2);
            if (due - verified <= 0)
                continue;
            orders.push_back({{"id", Field(order, "id")},
                              {"number", Field(order, "note_number")},
                              {"making_time", Field(order, "making_time")},
                              {"order_type", kind},
                              {"customer_name", Field(order, "customer_name")},
                              {"department_id", Field(order, "department_id")},
                              {fee, FixedToString(due, 2)},
                              {"n_" + fee, FixedToString(due - verified, 2)},
                              {"v_" + fee, FixedToString(verified, 2)}});
        }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& order : orders)
        store.WriteRecord(order, *items->AddObject("item"));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(orders.size()));
    return reply.ToJson();
}

} // namespace

void KeepLocationPlaces(FakeRecordStore& store, const Record& location)
{
    const std::string warehouse = Field(location, "warehouse_id");
    if (warehouse.empty())
        return;
    for (const auto& [table, field] :
         {std::pair{&kWmsZoneRecords, "zone"}, std::pair{&kWarehouseRegionRecords, "region"}}) {
        const std::string place = Field(location, field);
        if (place.empty() ||
            !store.Query(*table, {{"warehouse_id", {warehouse}}, {field, {place}}}, 0, 1).empty())
            continue;
        CAPPParamItem made;
        made.AddChild("warehouse_id", warehouse);
        made.AddChild(field, place);
        (void)store.Insert(*table, made);
    }
}

std::string WmsPlacesAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryWMSZone")
        return PlaceZones(store, params);
    if (path == "/api/queryWarehouseRegion")
        return store_replies::ListOf(store, PlacesInWarehouses(store, kWarehouseRegionRecords, params),
                                     params);
    if (path == "/api/searchWMSLocation")
        return PlaceLocations(store, params);
    if (path == "/api/queryWMSGoodsInventory")
        return PlaceGoodsInStock(store, params);
    if (path == "/api/queryWMSOrderUnpay")
        return PlaceOpenOrderFees(store, params);
    if (path == "/api/queryHistory" && params.GetChildValue("type") == "warehouse")
        return store_replies::ListOf(store, store.Query(kWarehouseHistoryRecords, {}), params);
    return {};
}
