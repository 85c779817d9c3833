// The service's answers to the T-order page: the sample T orders of the branch for its list
// query and its re-reads (by order, by transport), the new orders of the poll, and the order
// actions, each posted order coming back by its id with what the action set.

#include "tests/support/FakeService.h"

#include "src/ParamItem.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{

struct TOrderAction {
    const char* path;
    std::vector<std::pair<const char*, const char*>> fields; // what the action sets
};

const TOrderAction kTOrderActions[] = {
    {"/api/invalidRZTOrder", {{"is_invalid", "1"}}},
    {"/api/uninvalidRZTOrder", {{"is_invalid", "0"}}},
    {"/api/deleteRZTOrder", {{"is_deleted", "1"}}},
    {"/api/verifyRZTOrder", {{"is_verified", "1"}}},
    {"/api/unverifyRZTOrder", {{"is_verified", "0"}}},
};

// The list query and its re-reads carry these words first, the editor's record query "fee|track".
bool IsListQuery(const CAPPParamItem& params)
{
    const std::string words = params.GetChildValue("rz_query_type");
    return words.rfind("income|cargo", 0) == 0 || words.rfind("fee|track", 0) == 0;
}

// A saved order comes back with its id: the one it had, or the next the service gives.
std::string SavedTOrders(const CAPPParamItem& params)
{
    static std::atomic<int> nextId{88301};
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有订单"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* saved = reply.AddArray("items");
    for (const auto& item : items->children) {
        CAPPParamItem* row = saved->AddObject("item");
        std::string id = item->GetChildValue("id");
        if (std::atoi(id.c_str()) <= 0)
            id = std::to_string(nextId++);
        row->AddChild("id", id);
        row->AddChild("order_number", item->GetChildValue("order_number").empty()
                                          ? "TO2612" + id
                                          : item->GetChildValue("order_number"));
    }
    return reply.ToJson();
}

} // namespace

std::string FakeService::TOrderAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryRZTOrder" && IsListQuery(params)) {
        FixtureFilter filter;
        for (const char* key : {"id", "transport_id", "tos", "order_number"}) {
            const std::string value = params.GetChildValue(key);
            if (!value.empty())
                filter.emplace_back(key, value);
        }
        return PagedFixture("api_queryRZTOrder_list.json", std::atoi(params.GetChildValue("offset").c_str()),
                            std::atoi(params.GetChildValue("rows").c_str()), filter);
    }
    if (path == "/api/insertRZTOrder" || path == "/api/updateRZTOrder")
        return SavedTOrders(params);
    for (const TOrderAction& action : kTOrderActions) {
        if (path != action.path)
            continue;
        const CAPPParamItem* items = params.FindChild("items");
        if (items == nullptr || items->children.empty())
            return R"({"code":"400","msg":"没有订单"})";
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* changed = reply.AddArray("items");
        for (const auto& item : items->children) {
            CAPPParamItem* row = changed->AddObject("item");
            row->AddChild("id", item->GetChildValue("id"));
            for (const auto& [name, value] : action.fields)
                row->AddChild(name, value);
        }
        return reply.ToJson();
    }
    return {};
}
