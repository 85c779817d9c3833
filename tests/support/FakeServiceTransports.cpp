// The order tasks (发包) their editor saves, in a book of their own beside the record store: a new
// one gets its id and number, an update is stored as sent, one is read back by id with its lines,
// and an order task's supplier has T orders in stock.

#include "tests/support/FakeServiceTransports.h"

#include "tests/support/FakeService.h"

#include "src/Json.h"
#include "src/ParamItem.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace
{

struct DispatchShelf {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<CAPPParamItem>> nodes; // by id
    int nextId = 81001;
    int nextLineId = 910001;
};

DispatchShelf& DispatchShelfOf()
{
    static DispatchShelf shelf;
    return shelf;
}

// An order task's saved line as the service keeps it: the T order it carries, with the line's
// own id, quantities and fees over the order's fields, and the task's supplier.
void JoinTOrder(CAPPParamItem& line, const CAPPParamItem& tOrders, const std::string& supplier)
{
    const CAPPParamItem* order = tOrders.FindChildWhere("id", line.GetChildValue("order_id"));
    if (order == nullptr)
        return;
    CAPPParamItem own;
    own.CopyFrom(&line);
    line.children.clear();
    for (const auto& field : order->children) {
        // The order's id is the line's order_id; the line's id is its own.
        if (field->name != "id")
            line.SetChildValue(field->name, field->value);
    }
    for (const auto& field : own.children)
        line.SetChildValue(field->name, field->value);
    line.SetChildValue("supplier", supplier);
}

std::string DispatchReply(const CAPPParamItem* node)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    if (node != nullptr) {
        CAPPParamItem* copy = items->AddObject("item");
        copy->CopyFrom(node);
        copy->name = "item";
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", node != nullptr ? "1" : "0");
    return reply.ToJson();
}

} // namespace

void ResetTransportNodes()
{
    DispatchShelf& shelf = DispatchShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    shelf.nodes.clear();
    shelf.nextId = DispatchShelf{}.nextId;
    shelf.nextLineId = DispatchShelf{}.nextLineId;
}

std::string TransportNodeAnswer(const std::string& path, const CAPPParamItem& params)
{
    DispatchShelf& shelf = DispatchShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    // A supplier's T orders in stock for an order task: the first samples.
    if (path == "/api/queryRZTOrder" && params.GetChildValue("rz_query_type") == "change_id" &&
        (params.GetChildValue("m_state") == "stock" || params.GetChildValue("p_state") == "stock"))
        return FakeService::PagedFixture("api_queryRZTOrder_list.json", 0, 3, {});
    const std::string prefix = "/api/v1/OrderTask/";
    if (path.rfind(prefix, 0) != 0)
        return {};
    const std::string verb = path.substr(prefix.size());
    if (verb == "query") {
        auto found = shelf.nodes.find(params.GetChildValue("id"));
        // The order tasks of other pages' samples are answered elsewhere.
        if (found == shelf.nodes.end())
            return {};
        return DispatchReply(found->second.get());
    }
    if (verb != "insert" && verb != "update")
        return {};
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* sent = items != nullptr ? items->FindChild("item") : nullptr;
    if (sent == nullptr)
        return R"({"code":"400","msg":"no dispatch"})";
    std::string id = sent->GetChildValue("id");
    const bool insert = verb == "insert";
    if (insert)
        id = std::to_string(shelf.nextId++);
    else if (shelf.nodes.count(id) == 0)
        return R"({"code":"404","msg":"no such dispatch"})";
    auto node = std::make_unique<CAPPParamItem>();
    node->CopyFrom(sent);
    node->name = "item";
    node->SetChildValue("id", id);
    if (insert) {
        node->SetChildValue("t_number", "FB2612190" + id.substr(id.size() - 3));
        node->SetChildValue("t_s", "working");
    } else {
        node->SetChildValue("t_number", shelf.nodes[id]->GetChildValue("t_number"));
        node->SetChildValue("t_s", shelf.nodes[id]->GetChildValue("t_s"));
    }
    // Saved lines get ids of their own and set off with the task, and come back as the T orders
    // they carry, as the service answers them.
    CAPPParamItem tOrders;
    const std::string text = FakeService::FixtureText("api_queryRZTOrder_list.json");
    CAPPParamItem listed;
    (void)ParseJsonText(&listed, text.c_str(), static_cast<int>(text.size()));
    if (CAPPParamItem* rows = listed.FindChild("items"))
        tOrders.AppendCopiesOf(rows);
    if (CAPPParamItem* lines = node->FindChild("RZ_T_ORDER_TASK")) {
        lines->name = "RZ_T_ORDER";
        for (auto& item : lines->children) {
            JoinTOrder(*item, tOrders, node->GetChildValue("supplier"));
            if (item->GetChildValue("id").empty())
                item->SetChildValue("id", std::to_string(shelf.nextLineId++));
            if (item->GetChildValue("t_s").empty()) {
                item->SetChildValue("t_s", "working");
                item->SetChildValue("transport_state", "working");
            }
        }
    }
    shelf.nodes[id] = std::move(node);
    return DispatchReply(shelf.nodes[id].get());
}
