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
    std::map<std::string, std::unique_ptr<CAPPParamItem>> nodes; // by "<kind>:<id>"
    int nextId = 81001;
    int nextLineId = 910001;
};

DispatchShelf& DispatchShelfOf()
{
    static DispatchShelf shelf;
    return shelf;
}

// What differs between the two kinds of dispatch: paths, the node a save sends its lines in,
// the child a reply holds them in, and the numbers given out.
struct DispatchKind {
    const char* prefix;     // "/api/v1/transport/" or "/api/v1/OrderTask/"
    const char* sentLines;  // the line node of a save
    const char* replyLines; // the child of a reply record
    const char* numberHead; // the start of a new number
};

const DispatchKind kDispatchKinds[] = {
    {"/api/v1/transport/", "RZ_TRANSPORT_RELATE_ORDER", "RZ_TRANSPORT_RELATE_ORDER", "YS2612190"},
    {"/api/v1/OrderTask/", "RZ_T_ORDER_TASK", "RZ_T_ORDER", "FB2612190"}};

// The per-line actions of a transport and the line state each leaves.
const struct {
    const char* path;
    const char* state;
} kLineMoves[] = {{"/api/v1/transport/order/arrived", "arrived"},   {"/api/v1/transport/order/unarrived", "working"},
                  {"/api/v1/transport/order/cancel", "cancelled"},  {"/api/v1/transport/order/uncancel", "working"},
                  {"/api/v1/transport/order/reject", "rejected"},   {"/api/v1/transport/order/unreject", "working"}};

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

// The chosen lines in their new state, wherever they are stored.
std::string MoveLines(DispatchShelf& shelf, const CAPPParamItem& params, const char* state)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* rows = reply.AddArray("items");
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr)
        return reply.ToJson();
    for (const auto& chosen : items->children) {
        const std::string id = chosen->GetChildValue("id");
        for (auto& [key, node] : shelf.nodes) {
            CAPPParamItem* lines = node->FindChild("RZ_TRANSPORT_RELATE_ORDER");
            if (lines == nullptr)
                continue;
            for (auto& line : lines->children) {
                if (line->GetChildValue("id") != id)
                    continue;
                line->SetChildValue("t_s", state);
                line->SetChildValue("transport_state", state);
                if (const std::string remark = chosen->GetChildValue("reject_remark"); !remark.empty())
                    line->SetChildValue("reject_remark", remark);
                CAPPParamItem* row = rows->AddObject("item");
                row->CopyFrom(line.get());
                row->name = "item";
            }
        }
    }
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
    for (const auto& move : kLineMoves) {
        if (path == move.path)
            return MoveLines(shelf, params, move.state);
    }
    // A supplier's T orders in stock for an order task: the first samples.
    if (path == "/api/queryRZTOrder" && params.GetChildValue("rz_query_type") == "change_id" &&
        (params.GetChildValue("m_state") == "stock" || params.GetChildValue("p_state") == "stock"))
        return FakeService::PagedFixture("api_queryRZTOrder_list.json", 0, 3, {});
    const DispatchKind* kind = nullptr;
    for (const DispatchKind& candidate : kDispatchKinds) {
        if (path.rfind(candidate.prefix, 0) == 0)
            kind = &candidate;
    }
    if (kind == nullptr)
        return {};
    const std::string verb = path.substr(std::string(kind->prefix).size());
    if (verb != "insert" && verb != "update" && verb != "query")
        return {};
    const std::string prefix = kind->prefix;
    if (verb == "query") {
        auto found = shelf.nodes.find(prefix + params.GetChildValue("id"));
        // The order tasks of other pages' samples are answered elsewhere.
        if (found == shelf.nodes.end() && prefix == "/api/v1/OrderTask/")
            return {};
        return DispatchReply(found != shelf.nodes.end() ? found->second.get() : nullptr);
    }
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* sent = items != nullptr ? items->FindChild("item") : nullptr;
    if (sent == nullptr)
        return R"({"code":"400","msg":"no dispatch"})";
    std::string id = sent->GetChildValue("id");
    const bool insert = verb == "insert";
    if (insert)
        id = std::to_string(shelf.nextId++);
    else if (shelf.nodes.count(prefix + id) == 0)
        return R"({"code":"404","msg":"no such dispatch"})";
    auto node = std::make_unique<CAPPParamItem>();
    node->CopyFrom(sent);
    node->name = "item";
    node->SetChildValue("id", id);
    if (insert) {
        node->SetChildValue("t_number", kind->numberHead + id.substr(id.size() - 3));
        node->SetChildValue("t_s", "working");
    } else {
        node->SetChildValue("t_number", shelf.nodes[prefix + id]->GetChildValue("t_number"));
        node->SetChildValue("t_s", shelf.nodes[prefix + id]->GetChildValue("t_s"));
    }
    // Saved lines get ids of their own and set off with the dispatch; an order task's lines come
    // back as the T orders they carry, as the service answers them.
    CAPPParamItem tOrders;
    if (prefix == "/api/v1/OrderTask/") {
        const std::string text = FakeService::FixtureText("api_queryRZTOrder_list.json");
        CAPPParamItem listed;
        (void)ParseJsonText(&listed, text.c_str(), static_cast<int>(text.size()));
        if (CAPPParamItem* rows = listed.FindChild("items"))
            tOrders.AppendCopiesOf(rows);
    }
    if (CAPPParamItem* lines = node->FindChild(kind->sentLines)) {
        lines->name = kind->replyLines;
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
    shelf.nodes[prefix + id] = std::move(node);
    return DispatchReply(shelf.nodes[prefix + id].get());
}
