// The service's answers to the T-order page: the sample T orders of the branch for its list
// query and its re-reads (by order, by transport), the new orders of the poll, and the order
// actions, each posted order coming back by its id with what the action set.

#include "tests/support/FakeService.h"

#include "src/ParamItem.h"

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

// The list query and its re-reads carry these words first.
bool IsListQuery(const CAPPParamItem& params)
{
    return params.GetChildValue("rz_query_type").rfind("income|cargo", 0) == 0;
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
