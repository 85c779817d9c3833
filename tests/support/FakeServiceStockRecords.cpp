// The stand-in's stock record lists: the lines of stock-in and stock-out orders (finished ones
// when asked so), moves between locations, modifications of counted stock with their
// invalidation and conversion into orders by warehouse, the stock rows offered for counting,
// and unpack records with their invalidation.

#include "tests/support/FakeStockShelf.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>

namespace
{

std::string RecordFieldOf(const FakeService::StockShelf::Row& row, const char* name)
{
    const auto found = row.find(name);
    return found == row.end() ? std::string() : found->second;
}

std::string RecordDone()
{
    return R"({"code":"0"})";
}

void AddRecordTo(CAPPParamItem& items, const FakeService::StockShelf::Row& row)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
}

std::string RecordRefusal(const char* code, const char8_t* message)
{
    return std::string(R"({"code":")") + code + R"(","msg":")" + reinterpret_cast<const char*>(message) + R"("})";
}

// Exact fields, texts contained, and the state choices as the service reads them.
bool RecordPasses(const FakeService::StockShelf::Row& row, const CAPPParamItem& params)
{
    const std::string id = params.GetChildValue("id");
    if (!id.empty())
        return RecordFieldOf(row, "id") == id;
    for (const char* field : {"number", "batch", "warehouse_id", "order_type", "wms_order_state"}) {
        const std::string wanted = params.GetChildValue(field);
        if (!wanted.empty() && RecordFieldOf(row, field) != wanted)
            return false;
    }
    for (const char* field : {"customer_name", "name", "warehouse_location_code"}) {
        const std::string wanted = params.GetChildValue(field);
        if (!wanted.empty() && RecordFieldOf(row, field).find(wanted) == std::string::npos)
            return false;
    }
    // "0" lists every record, "1" only the invalidated ones.
    if (params.GetChildValue("is_invalid") == "1" && RecordFieldOf(row, "is_invalid") != "1")
        return false;
    return true;
}

} // namespace

void FakeService::StockShelf::LoadRecords()
{
    const std::string text = FakeService::FixtureText("wms_stock_records.json");
    CAPPParamItem all;
    if (!ParseJsonText(&all, text.c_str(), static_cast<int>(text.size())))
        return;
    const std::pair<const char*, std::vector<Row>*> lists[] = {
        {"lines", &m_lines}, {"moves", &m_moves}, {"modifications", &m_modifications}, {"unpacks", &m_unpacks}};
    for (const auto& [name, rows] : lists) {
        const CAPPParamItem* items = all.FindChild(name);
        if (items == nullptr)
            continue;
        for (const auto& item : items->children) {
            Row row;
            for (const auto& field : item->children)
                row[field->name] = field->value;
            rows->push_back(std::move(row));
        }
    }
}

std::string FakeService::StockShelf::ListRecords(const std::vector<Row>& rows, const CAPPParamItem& params,
                                                 const char* direction) const
{
    std::vector<const Row*> passing;
    for (const Row& row : rows) {
        if ((direction == nullptr || RecordFieldOf(row, "order_type") == direction) && RecordPasses(row, params))
            passing.push_back(&row);
    }
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    const int asked = std::atoi(params.GetChildValue("rows").c_str());
    const int count = asked > 0 ? asked : 40;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int sent = 0;
    for (int n = std::max(offset, 0); n < static_cast<int>(passing.size()) && sent < count; ++n, ++sent)
        AddRecordTo(*items, *passing[static_cast<size_t>(n)]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    reply.AddChild("total", std::to_string(passing.size()));
    return reply.ToJson();
}

std::string FakeService::StockShelf::InvalidateRecords(std::vector<Row>& rows, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return RecordRefusal("400", u8"没有要作废的记录");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        for (Row& row : rows) {
            if (RecordFieldOf(row, "id") == id) {
                row["is_invalid"] = "1";
                AddRecordTo(*changed, row);
            }
        }
    }
    return reply.ToJson();
}

std::string FakeService::StockShelf::ConvertModifications(const CAPPParamItem& params)
{
    // Converting without a warehouse would reach every warehouse of the company.
    const std::string warehouse = params.GetChildValue("warehouse_id");
    if (warehouse.empty())
        return RecordRefusal("400", u8"仓库不能为空");
    m_converted.push_back(warehouse);
    for (Row& row : m_modifications) {
        if (RecordFieldOf(row, "warehouse_id") == warehouse && RecordFieldOf(row, "is_invalid") != "1")
            row["is_converted"] = "1";
    }
    return RecordDone();
}

std::string FakeService::StockShelf::ListGoodsForSale(const CAPPParamItem& params) const
{
    const std::string customerId = params.GetChildValue("customer_id");
    const std::string customerName = params.GetChildValue("customer_name");
    const std::string warehouse = params.GetChildValue("warehouse_id");
    // A customer named beside another customer's id is not the order's to pick from.
    if (!customerId.empty() && !customerName.empty()) {
        for (const Row& row : Rows()) {
            if (RecordFieldOf(row, "customer_id") == customerId &&
                RecordFieldOf(row, "customer_name").find(customerName) == std::string::npos)
                return RecordRefusal("403", u8"无权查看该客户的货品");
        }
    }
    std::vector<Row> goods;
    for (const Row& row : Rows()) {
        if (!warehouse.empty() && RecordFieldOf(row, "warehouse_id") != warehouse)
            continue;
        if (!customerId.empty() && RecordFieldOf(row, "customer_id") != customerId)
            continue;
        if (!customerName.empty() && RecordFieldOf(row, "customer_name").find(customerName) == std::string::npos)
            continue;
        Row* same = nullptr;
        for (Row& listed : goods) {
            if (listed["customer_id"] == RecordFieldOf(row, "customer_id") && listed["number"] == RecordFieldOf(row, "number"))
                same = &listed;
        }
        if (same == nullptr) {
            Row listed;
            for (const char* field : {"customer_id", "customer_name", "warehouse_id", "number", "name", "spec",
                                      "unit", "package_piece", "stock_meter", "op_time"})
                listed[field] = RecordFieldOf(row, field);
            listed["id"] = std::to_string(9600 + goods.size() + 1);
            listed["stock"] = "0";
            goods.push_back(std::move(listed));
            same = &goods.back();
        }
        (*same)["stock"] = std::to_string(std::atoll((*same)["stock"].c_str()) +
                                          std::atoll(RecordFieldOf(row, "stock").c_str()));
    }
    CAPPParamItem paging;
    paging.AddChild("offset", params.GetChildValue("offset"));
    paging.AddChild("rows", params.GetChildValue("rows"));
    return ListRecords(goods, paging, nullptr);
}

std::string FakeService::StockShelf::AnswerRecords(const std::string& path, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The order goods paths serve the editors too; only the stock page asks without an order.
    const bool stockLines = params.GetChildValue("wms_order_id").empty();
    if (path == "/api/queryWMSInList" || (stockLines && path == "/api/v1/wms/in/list/query"))
        return ListRecords(m_lines, params, "in");
    if (path == "/api/queryWMSOutList" || (stockLines && path == "/api/v1/wms/out/list/query"))
        return ListRecords(m_lines, params, "out");
    if (path == "/api/v1/wms/order/goods/query")
        return ListRecords(m_lines, params, nullptr);
    // The goods items of every order, as the page across orders asks for them.
    if (stockLines && path == "/api/v1/wms/goods/item/query")
        return ListRecords(m_lines, params, nullptr);
    if (path == "/api/queryWMSGoods" && params.GetChildValue("rz_query_type").find("stock|select") != std::string::npos)
        return ListGoodsForSale(params);
    if (path == "/api/queryWMSMovementList")
        return ListRecords(m_moves, params, nullptr);
    if (path == "/api/queryWMSStockModifyList")
        return ListRecords(m_modifications, params, nullptr);
    if (path == "/api/invalidWMSStockModifyList")
        return InvalidateRecords(m_modifications, params);
    if (path == "/api/wms/stock/modify/convert")
        return ConvertModifications(params);
    if (path == "/api/queryWMSUnpackList")
        return ListRecords(m_unpacks, params, nullptr);
    if (path == "/api/invalidWMSUnpackList")
        return InvalidateRecords(m_unpacks, params);
    if (path == "/api/queryWMSInventoryCount") {
        std::vector<Row> counted;
        const std::string id = params.GetChildValue("id");
        for (const Row& row : Rows()) {
            if (id.empty() ? Passes(row, params) : RecordFieldOf(row, "id") == id)
                counted.push_back(row);
        }
        m_listed[path] += static_cast<int>(counted.size());
        CAPPParamItem paging;
        paging.AddChild("offset", params.GetChildValue("offset"));
        paging.AddChild("rows", params.GetChildValue("rows"));
        return ListRecords(counted, paging, nullptr);
    }
    return {};
}

FakeService::StockShelf::Row FakeService::StockShelf::FindRecord(const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::vector<Row>* rows : {&m_modifications, &m_unpacks}) {
        for (const Row& row : *rows) {
            if (RecordFieldOf(row, "id") == id)
                return row;
        }
    }
    return {};
}

std::vector<std::string> FakeService::StockShelf::ConvertedWarehouses() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_converted;
}
