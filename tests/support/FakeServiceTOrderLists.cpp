// The service's answer to the goods-line list (订单明细): the goods lines the T orders of the
// store carry ("RZ_T_ORDER_CARGO_LIST", FakeServiceTOrderChain.cpp), each with its order's
// columns beside it, by the order list's conditions and paged, so a line saved with its order in
// the editor is listed at once.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTOrderChain.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <string>
#include <utility>
#include <vector>

namespace torder_goods_lines
{

using Record = FakeRecordStore::Record;

// The order's columns a goods line shows beside its own.
constexpr const char* kOrderColumns[] = {"order_time",        "order_number",
                                         "order_type",        "tos",
                                         "customer_name",     "origin_station",
                                         "dest_station",      "consignor_name",
                                         "package_name",      "consignee_name",
                                         "consignee_contact", "consignee_phone",
                                         "consignee_address", "consignor_contact",
                                         "consignor_phone",   "consignor_address",
                                         "price_type",        "remark"};

// The orders' conditions that the list's query bar sends, each the whole value.
std::vector<FakeRecordStore::Condition> OrderConditions(const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const auto& [sent, kept] :
         {std::pair{"number", "order_number"}, std::pair{"order_number", "order_number"},
          std::pair{"customer_name", "customer_name"}, std::pair{"tos", "tos"},
          std::pair{"consignee_name", "consignee_name"}})
        if (const std::string value = params.GetChildValue(sent); !value.empty())
            where.push_back({kept, {value}});
    return where;
}

std::string GoodsLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> rows;
    for (const Record& order : store.Query(kTOrderRecords, OrderConditions(params))) {
        CAPPParamItem held;
        store.WriteRecord(order, held);
        const CAPPParamItem* lines = held.FindChild("RZ_T_ORDER_CARGO_LIST");
        for (size_t i = 0; lines != nullptr && i < lines->children.size(); ++i) {
            Record row;
            for (const char* column : kOrderColumns)
                row[column] = store_replies::Field(order, column);
            for (const auto& field : lines->children[i]->children)
                row[field->name] = field->value;
            row["order_id"] = store_replies::Field(order, "id");
            rows.push_back(std::move(row));
        }
    }
    return store_replies::ListOf(store, rows, params);
}

} // namespace torder_goods_lines

std::string FakeService::TOrderGoodsLineAnswer(const std::string& path, const CAPPParamItem& params)
{
    // The consignor's shipping history asks the same path by its consignor; the goods-line page
    // names none.
    if (path == "/api/queryRZTOrderCargo" && params.GetChildValue("rz_query_type") == "cargo|order" &&
        params.GetChildValue("consignor_name").empty())
        return torder_goods_lines::GoodsLines(RecordStore(), params);
    return {};
}
