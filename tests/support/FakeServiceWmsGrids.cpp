// The service's answers to the grids inside the warehouse order editors: the picks and unpicks
// of goods lines, the goods items and their shelf operations, the related T orders, and the
// location and stock-in searches of typed lines. The goods lines themselves are the record
// store's (FakeServiceStockOrders.cpp).

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The service speaks UTF-8; the sources are compiled to code page 936.
#define U8(text) reinterpret_cast<const char*>(u8##text)

using Fields = std::vector<std::pair<const char*, const char*>>;

// The goods items of the sample orders: planned and actual quantities and the shelf flag.
const Fields kGoodsItems[] = {
    {{"id", "830011"}, {"wms_order_id", "71001"}, {"number", "HD-DT150"}, {"name", U8("涤纶长丝150D")},
     {"spec", "150D/48F"}, {"unit", U8("箱")}, {"p_quantity", "12"}, {"quantity", "12"}, {"is_off", "0"},
     {"batch", "20261201"}, {"stock_meter", "piece"}, {"item_weight", "6.5"}, {"weight_unit", "kg"},
     {"volume_unit", "m3"}},
    {{"id", "830012"}, {"wms_order_id", "71001"}, {"number", "HD-DT300"}, {"name", U8("涤纶长丝300D")},
     {"spec", "300D/96F"}, {"unit", U8("箱")}, {"p_quantity", "8"}, {"quantity", "5"}, {"is_off", "1"},
     {"batch", "20261201"}, {"stock_meter", "piece"}, {"item_weight", "9"}, {"weight_unit", "kg"},
     {"volume_unit", "m3"}},
    {{"id", "830013"}, {"wms_order_id", "71001"}, {"number", "HD-DT450"}, {"name", U8("涤纶长丝450D")},
     {"spec", "450D/144F"}, {"unit", U8("箱")}, {"p_quantity", "6"}, {"quantity", "0"}, {"is_off", ""},
     {"batch", "20261202"}, {"stock_meter", "piece"}, {"item_weight", "12"}, {"weight_unit", "kg"},
     {"volume_unit", "m3"}},
    {{"id", "840011"}, {"wms_order_id", "72001"}, {"number", "HD-DT150"}, {"name", U8("涤纶长丝150D")},
     {"spec", "150D/48F"}, {"unit", U8("箱")}, {"p_quantity", "10"}, {"quantity", "3"}, {"is_off", "0"},
     {"batch", "20261201"}, {"number_1", "HT-2026-118"}, {"stock_meter", "piece"}},
};

// The T orders related to the sample stock-out order 72001.
const Fields kRelatedTOrders[] = {
    {{"id", "77001"}, {"order_id", "77001"}, {"wms_order_id", "72001"}, {"number", "TD2612170001"},
     {"order_number", "DD-0001"}, {"customer_name", U8("杭州恒达纺织有限公司")}, {"goods_name", U8("涤纶长丝")},
     {"piece", "20"}, {"weight", "12.5"}, {"volume", "1.2"}, {"consignee_name", U8("绍兴柯桥布业")},
     {"consignee_contact", U8("王经理")}, {"consignee_phone", "13805750001"},
     {"consignee_address", U8("绍兴市柯桥区轻纺城大道1号")}},
    {{"id", "77002"}, {"order_id", "77002"}, {"wms_order_id", "72001"}, {"number", "TD2612170002"},
     {"order_number", "DD-0002"}, {"customer_name", U8("杭州恒达纺织有限公司")}, {"goods_name", U8("涤纶长丝")},
     {"piece", "8"}, {"weight", "4.2"}, {"volume", "0.5"}, {"consignee_name", U8("嘉兴秀洲纺织")}},
};

// The locations of the sample warehouse 21.
const char* const kLocations[] = {"A-01-01", "A-01-02", "A-02-05", "B-03-01"};
const char* const kSampleWarehouse = U8("杭州下沙一号仓");

std::string Rows(const std::vector<const Fields*>& rows)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Fields* row : rows) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : *row)
            item->AddChild(name, value);
    }
    const std::string count = std::to_string(rows.size());
    reply.AddChild("offset", "0");
    reply.AddChild("rows", count);
    reply.AddChild("total", count);
    return reply.ToJson();
}

template <size_t N>
std::string RowsOfOrder(const Fields (&table)[N], const char* key, const std::string& orderId)
{
    std::vector<const Fields*> rows;
    for (const Fields& line : table) {
        for (const auto& [name, value] : line) {
            if (std::string(name) == key && orderId == value)
                rows.push_back(&line);
        }
    }
    return Rows(rows);
}

// Each posted item comes back by its id with the fields the action set.
std::string EchoItems(const CAPPParamItem& params, const Fields& set)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no item"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos || id == "0")
            return R"({"code":"400","msg":"bad id"})";
        CAPPParamItem* row = changed->AddObject("item");
        row->AddChild("id", id);
        for (const auto& [field, value] : set)
            row->AddChild(field, value);
    }
    return reply.ToJson();
}

std::string Locations(const CAPPParamItem& params)
{
    const std::string typed = params.GetChildValue("code");
    std::string warehouse = params.GetChildValue("warehouse_name");
    if (warehouse.empty())
        warehouse = kSampleWarehouse;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int id = 9101;
    for (const char* code : kLocations) {
        if (std::string(code).rfind(typed, 0) != 0)
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(id++));
        item->AddChild("code", code);
        item->AddChild("warehouse_id", "21");
        item->AddChild("warehouse_name", warehouse);
    }
    return reply.ToJson();
}

// The stock-in lines of a contract: the stock-in order names and numbers a stock-out line can
// take its goods from.
std::string InOrders(const CAPPParamItem& params)
{
    const std::string contract = params.GetChildValue("in_contract_number");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const Fields orders[] = {
        {{"id", "810011"}, {"in_name", "RK202612170001"}, {"number_1", "HT-2026-118"}, {"batch", "20261201"}},
        {{"id", "810013"}, {"in_name", ""}, {"number_1", "HT-2026-119"}, {"batch", "20261202"}},
        {{"id", "810021"}, {"in_name", "RK202612170002"}, {"number_1", "HT-2026-120"}, {"batch", "B1202"}},
    };
    for (const Fields& order : orders) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : order)
            item->AddChild(name, value);
        item->AddChild("in_contract_number", contract);
    }
    return reply.ToJson();
}

} // namespace

// A goods item's shelf state as the sample says, or as the last shelf operation left it.
std::string FakeService::ShelfStateOf(const std::string& id) const
{
    const auto changed = m_goodsItemShelf.find(id);
    if (changed != m_goodsItemShelf.end())
        return changed->second;
    for (const Fields& item : kGoodsItems) {
        if (item.front().second == id) {
            for (const auto& [name, value] : item) {
                if (std::string(name) == "is_off")
                    return value;
            }
        }
    }
    return "0";
}

// A shelf operation: every item must be saved, and a put-on or take-off of an item already
// on (or off) the shelf is refused as a whole; the items come back with their new flag.
std::string FakeService::ShelfAnswer(const std::string& path, const CAPPParamItem& params)
{
    const bool forward = path == "/api/v1/wms/goods/on" || path == "/api/v1/wms/goods/off";
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"no item"})";
    std::lock_guard<std::mutex> lock(m_stateMutex);
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        const std::string order = item->GetChildValue("wms_order_id");
        for (const std::string& key : {id, order}) {
            if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos || key == "0")
                return R"({"code":"400","msg":"bad id"})";
        }
        if (forward && ShelfStateOf(id) == "1")
            return std::string(R"({"code":"409","msg":")") + U8("商品已上架") + R"("})";
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        m_goodsItemShelf[id] = forward ? "1" : "0";
        CAPPParamItem* row = changed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("is_off", m_goodsItemShelf[id]);
    }
    return reply.ToJson();
}

std::string FakeService::GoodsItemShelf(const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return ShelfStateOf(id);
}

// The goods items of an order, each with the shelf flag its last shelf operation left.
std::string FakeService::GoodsItemsOf(const std::string& orderId) const
{
    const std::string listed = RowsOfOrder(kGoodsItems, "wms_order_id", orderId);
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, listed.c_str(), static_cast<int>(listed.size()));
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (CAPPParamItem* items = reply.FindChild("items")) {
        for (const auto& item : items->children)
            item->SetChildValue("is_off", ShelfStateOf(item->GetChildValue("id")));
    }
    return reply.ToJson();
}

std::string FakeService::WmsGridAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/v1/wms/in/item/query" || path == "/api/v1/wms/out/item/query")
        return GoodsItemsOf(params.GetChildValue("wms_order_id"));
    if (path.rfind("/api/v1/wms/goods/", 0) == 0 &&
        (path.ends_with("/on") || path.ends_with("/unon") || path.ends_with("/off") || path.ends_with("/unoff")))
        return ShelfAnswer(path, params);
    if (path == "/api/v1/wms/order/relate/query")
        return RowsOfOrder(kRelatedTOrders, "wms_order_id", params.GetChildValue("id"));
    if (path == "/api/v1/wms/order/relate/insert")
        return EchoItems(params, {});
    if (path == "/api/v1/wms/order/relate/delete")
        return EchoItems(params, {{"is_deleted", "1"}});
    if (path == "/api/v1/wms/goods/pick")
        return EchoItems(params, {{"is_picked", "1"}});
    if (path == "/api/v1/wms/goods/unpick")
        return EchoItems(params, {{"is_picked", "0"}});
    if (path == "/api/searchWMSLocation" && !params.GetChildValue("code").empty())
        return Locations(params);
    if (path == "/api/queryWMSGoodsInventory" && !params.GetChildValue("in_contract_number").empty())
        return InOrders(params);
    return {};
}

#undef U8
