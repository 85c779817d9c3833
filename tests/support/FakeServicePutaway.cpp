// The service's answers to the putaway dialog's look-ups, from the stored records: the goods
// record of one number, asked strictly, and where that goods already lies in the warehouse.

#include "tests/support/FakeService.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// The fields of a goods record the dialog takes over.
constexpr const char* kGoodsFields[] = {"number",       "name",         "spec",          "model",
                                        "unit",         "package_unit", "package_piece", "stock_meter",
                                        "item_weight",  "item_volume",  "weight_unit",   "volume_unit",
                                        "customer_name"};

// For goods the goods master does not hold, the goods as the stored orders carry them (the first
// order's item of the number).
std::vector<Record> OrderGoodsOf(FakeRecordStore& store, const std::string& number)
{
    const std::vector<Record> found = store.Query(kWmsGoodsItemRecords, {{"number", {number}}}, 0, 1);
    std::vector<Record> goods;
    for (const Record& record : found) {
        Record kept{{"id", Field(record, "id")}};
        for (const char* field : kGoodsFields)
            if (record.count(field) != 0)
                kept[field] = Field(record, field);
        goods.push_back(std::move(kept));
    }
    return goods;
}

// The stock rows of the number (in the warehouse, when the dialog names one) with their whole
// packages and the pieces left over.
std::vector<Record> LocatedStock(FakeRecordStore& store, const std::string& number,
                                 const std::string& warehouse)
{
    std::vector<FakeRecordStore::Condition> where = {{"number", {number}}};
    if (!warehouse.empty())
        where.push_back({"warehouse_id", {warehouse}});
    std::vector<Record> rows = store.Query(kStockRecords, where);
    for (Record& row : rows) {
        const long long stock = std::atoll(Field(row, "stock").c_str());
        const long long piece = std::max(1LL, std::atoll(Field(row, "package_piece").c_str()));
        row["package_stock"] = std::to_string(stock / piece);
        row["bulk_stock"] = std::to_string(stock % piece);
    }
    return rows;
}

} // namespace

std::string FakeService::PutawayAnswer(const std::string& path, const CAPPParamItem& params)
{
    // Only the strict look-up of one number is the putaway's; the pickers ask otherwise.
    const std::string number = params.GetChildValue("number");
    if (params.GetChildValue("strict") != "1" || number.empty() || params.FindChild("rz_query_type") ||
        params.FindChild("customer_id"))
        return {};
    FakeRecordStore& store = RecordStore();
    // Goods the master holds are answered by the master's list.
    if (path == "/api/queryWMSGoods")
        return store.Query(kWmsGoodsRecords, {{"number", {number}}}, 0, 1).empty()
                   ? store_replies::ListOf(store, OrderGoodsOf(store, number), params)
                   : std::string();
    if (path == "/api/queryWMSLocationStock")
        return store_replies::ListOf(store, LocatedStock(store, number, params.GetChildValue("warehouse_id")),
                                     params);
    return {};
}
