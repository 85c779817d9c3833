// The master-data customer contracts with their items and states, and the oil-price ranges of
// the contracts: the contract lists filtered as the service filters them, the ranges and items of
// one contract, saves that come back with their ids, state changes and deletions echoed by id.

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace
{

enum class TariffChange { Insert, Update, Delete };

struct TariffPathChange {
    const char* path;
    TariffChange change;
};

constexpr TariffPathChange kTariffPathChanges[] = {
    {"/api/updateOilLink", TariffChange::Insert},
    {"/api/deleteOilLink", TariffChange::Delete},
    {"/api/insertCustomerContract", TariffChange::Insert},
    {"/api/updateCustomerContract", TariffChange::Update},
    {"/api/insertCustomerContractItem", TariffChange::Insert},
    {"/api/updateCustomerContractItem", TariffChange::Update},
    {"/api/deleteCustomerContract", TariffChange::Delete},
    {"/api/deleteCustomerContractItem", TariffChange::Delete},
};

// The contract state each action leads to, as the service decides it.
const std::pair<const char*, const char*> kContractActions[] = {
    {"submit", "waiting"}, {"approve", "valid"}, {"reject", "draft"}, {"pend", "waiting"},
    {"disable", "disabled"}, {"enable", "valid"}, {"invalid", "invalid"},
};

bool IsSavedTariffId(const std::string& id)
{
    return !id.empty() && id.find_first_not_of("0123456789") == std::string::npos && std::atoll(id.c_str()) > 0;
}

std::string TariffChangeReply(TariffChange change, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有记录"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* rows = reply.AddArray("items");
    int next = 0;
    for (const auto& item : items->children) {
        CAPPParamItem* row = rows->AddObject("item");
        std::string id = item->GetChildValue("id");
        if (change == TariffChange::Insert) {
            if (!IsSavedTariffId(id))
                id = std::to_string(7500 + ++next);
        } else if (!IsSavedTariffId(id)) {
            return R"({"code":"400","msg":"记录不存在"})";
        }
        row->AddChild("id", id);
        if (change == TariffChange::Insert || change == TariffChange::Update) {
            for (const auto& field : item->children) {
                if (field->name != "id")
                    row->AddChild(field->name, field->value);
            }
        }
        if (change == TariffChange::Delete)
            row->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

int TariffParamNumber(const CAPPParamItem& params, const char* name)
{
    return std::atoi(params.GetChildValue(name).c_str());
}

} // namespace

std::string FakeService::TariffAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryCustomerContract") {
        return PagedFixture("api_queryCustomerContract.json", TariffParamNumber(params, "offset"),
                            TariffParamNumber(params, "rows"),
                            {{"id", params.GetChildValue("id")},
                             {"contract_state", params.GetChildValue("contract_state")},
                             {"customer_name", params.GetChildValue("customer_name")}});
    }
    if (path == "/api/queryCustomerContractItem") {
        return PagedFixture("api_queryCustomerContractItem.json", TariffParamNumber(params, "offset"),
                            TariffParamNumber(params, "rows"),
                            {{"id", params.GetChildValue("id")},
                             {"contract_id", params.GetChildValue("contract_id")},
                             {"contract_state", params.GetChildValue("contract_state")}});
    }
    for (const auto& [action, state] : kContractActions) {
        if (path != std::string("/api/") + action + "CustomerContract")
            continue;
        std::string reply = TariffChangeReply(TariffChange::Update, params);
        CAPPParamItem tree;
        if (ParseJsonText(&tree, reply.c_str(), static_cast<int>(reply.size())) == nullptr)
            return reply;
        if (CAPPParamItem* rows = tree.FindChild("items")) {
            for (const auto& row : rows->children) {
                row->SetChildValue("contract_state", state);
                if (std::string(action) == "invalid")
                    row->SetChildValue("is_invalid", "1");
            }
        }
        return tree.ToJson();
    }
    if (path == "/api/queryOilLink") {
        return PagedFixture("api_queryOilLink.json", TariffParamNumber(params, "offset"),
                            TariffParamNumber(params, "rows"),
                            {{"contract_id", params.GetChildValue("contract_id")}, {"type", params.GetChildValue("type")}});
    }
    for (const TariffPathChange& known : kTariffPathChanges) {
        if (path == known.path)
            return TariffChangeReply(known.change, params);
    }
    return {};
}
