// The service's stock-in and stock-out orders as the editors save them: a new order gets the
// next id and a number, a changed one keeps its id, and the editor's record query of a saved
// order reads it back as it was saved.

#include "tests/support/FakeService.h"

#include "src/Json.h"
#include "src/ParamItem.h"

#include <string>

namespace
{

bool IsSave(const std::string& path)
{
    return path == "/api/v1/wms/in/insert" || path == "/api/v1/wms/in/update" || path == "/api/v1/wms/out/insert" ||
           path == "/api/v1/wms/out/update";
}

bool IsRecordQuery(const std::string& path, const CAPPParamItem& params)
{
    return (path == "/api/v1/wms/in/query" || path == "/api/v1/wms/out/query") && !params.GetChildValue("id").empty();
}

std::string Records(const CAPPParamItem* order)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    if (order != nullptr)
        items->AppendCopy(order);
    reply.AddChild("offset", "0");
    reply.AddChild("rows", order != nullptr ? "1" : "0");
    return reply.ToJson();
}

} // namespace

std::string FakeService::WmsOrderSaveAnswer(const std::string& path, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (IsRecordQuery(path, params)) {
        const auto found = m_savedWmsOrders.find(params.GetChildValue("id"));
        if (found == m_savedWmsOrders.end())
            return {};
        CAPPParamItem order;
        (void)ParseJsonText(&order, found->second.c_str(), static_cast<int>(found->second.size()));
        order.name = "item";
        return Records(&order);
    }
    if (!IsSave(path))
        return {};
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* posted = items != nullptr ? items->FindChild("item") : nullptr;
    if (posted == nullptr)
        return R"({"code":"400","msg":"no order"})";
    std::string id = posted->GetChildValue("id");
    if (id.empty() || id == "0")
        id = std::to_string(m_nextWmsOrderId++);
    // What was saved before stays unless the save sends it anew; the goods lines travel apart.
    CAPPParamItem order;
    if (const auto earlier = m_savedWmsOrders.find(id); earlier != m_savedWmsOrders.end())
        (void)ParseJsonText(&order, earlier->second.c_str(), static_cast<int>(earlier->second.size()));
    for (const auto& field : posted->children) {
        if (field->children.empty())
            order.SetChildValue(field->name, field->value);
    }
    order.SetChildValue("id", id);
    if (order.GetChildValue("note_number").empty()) {
        const bool stockIn = path.find("/in/") != std::string::npos;
        order.SetChildValue("note_number", std::string(stockIn ? "RK" : "CK") + "2612" + id);
    }
    if (order.GetChildValue("wms_order_state").empty() || order.GetChildValue("wms_order_state") == "draft")
        order.SetChildValue("wms_order_state", "waiting");
    m_savedWmsOrders[id] = order.ToJson();
    order.name = "item";
    return Records(&order);
}
