// The warehouse stock as the goods picker and 发地仓库 ask for it: the store's waybills standing
// in the warehouse (those carrying a warehouse side, "wms": the samples' stock and every waybill
// once accepted), one page at a time; a query by id answers that waybill alone. Each query
// carries a warehouse side ("wms"); the stand-in keeps one warehouse, so every side is answered
// from the same stock.

#include "tests/support/FakeServiceGoodsPicker.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

namespace
{

using store_replies::Record;

// The values of a condition the list sends joined by '|' ("waiting|waiting_pickup").
std::vector<std::string> Alternatives(const std::string& sent)
{
    std::vector<std::string> values;
    size_t start = 0;
    while (start <= sent.size()) {
        const size_t bar = sent.find('|', start);
        const size_t end = bar == std::string::npos ? sent.size() : bar;
        if (end > start)
            values.push_back(sent.substr(start, end - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return values;
}

bool IsStockQuery(const std::string& path, const CAPPParamItem& params)
{
    if (params.FindChild("wms") == nullptr)
        return false;
    if (path == "/api/queryRZSOrderInventory" || path == "/api/queryDCSOrderInventory")
        return true;
    // The picker's every-waybill mode asks the waybill list with its own query type.
    const std::string kind = params.GetChildValue("rz_query_type");
    return path == "/api/queryRZSOrder" && (kind == "fee" || kind == "fee|order");
}

} // namespace

std::string GoodsPickerAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    if (!IsStockQuery(path, params))
        return {};
    FakeRecordStore& store = service.RecordStore();
    std::vector<FakeRecordStore::Condition> where;
    if (const std::string id = params.GetChildValue("id"); !id.empty())
        where.push_back({"id", {id}});
    // The departure warehouse's stock is asked in the states the request names; the other sides
    // (pickup, delivery, the destination, a transfer kind) are the same one warehouse here, whose
    // stock offered to them is what waits in it, not yet on a vehicle.
    std::vector<std::string> states = Alternatives(params.GetChildValue("shipping_order_state"));
    if (params.GetChildValue("wms") != "depart")
        states = {"waiting"};
    if (!states.empty())
        where.push_back({"shipping_order_state", std::move(states)});
    std::vector<Record> stock;
    for (Record& waybill : store.Query(kWaybillRecords, where))
        if (!store_replies::Field(waybill, "wms").empty())
            stock.push_back(std::move(waybill));
    return store_replies::ListOf(store, stock, params);
}
