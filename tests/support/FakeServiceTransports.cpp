#include "tests/support/FakeServiceTransports.h"

#include "src/ParamItem.h"

#include <map>
#include <memory>
#include <mutex>

namespace
{

struct TransportShelf {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<CAPPParamItem>> nodes; // by id
    int nextId = 81001;
};

TransportShelf& TransportShelfOf()
{
    static TransportShelf shelf;
    return shelf;
}

constexpr const char* kTransportLines = "RZ_TRANSPORT_RELATE_ORDER";

std::string Reply(const CAPPParamItem* node)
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

std::string TransportNodeAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path != "/api/v1/transport/insert" && path != "/api/v1/transport/update" &&
        path != "/api/v1/transport/query")
        return {};
    TransportShelf& shelf = TransportShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    if (path == "/api/v1/transport/query") {
        auto found = shelf.nodes.find(params.GetChildValue("id"));
        return Reply(found != shelf.nodes.end() ? found->second.get() : nullptr);
    }
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* sent = items != nullptr ? items->FindChild("item") : nullptr;
    if (sent == nullptr)
        return R"({"code":"400","msg":"no transport"})";
    std::string id = sent->GetChildValue("id");
    const bool insert = path == "/api/v1/transport/insert";
    if (insert)
        id = std::to_string(shelf.nextId++);
    else if (shelf.nodes.count(id) == 0)
        return R"({"code":"404","msg":"no such transport"})";
    auto node = std::make_unique<CAPPParamItem>();
    node->CopyFrom(sent);
    node->name = "item";
    node->SetChildValue("id", id);
    if (insert) {
        node->SetChildValue("t_number", "YS2612190" + id.substr(id.size() - 3));
        node->SetChildValue("t_s", "working");
    } else {
        node->SetChildValue("t_number", shelf.nodes[id]->GetChildValue("t_number"));
    }
    // Saved lines get ids of their own.
    if (CAPPParamItem* lines = node->FindChild(kTransportLines)) {
        int line = 0;
        for (auto& item : lines->children) {
            if (item->GetChildValue("id").empty())
                item->SetChildValue("id", id + std::to_string(++line));
            item->SetChildValue("t_s", "working");
        }
    }
    shelf.nodes[id] = std::move(node);
    return Reply(shelf.nodes[id].get());
}
