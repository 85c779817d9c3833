// The service's tariffs and their bindings to customers, projects and carriers, the oil prices
// and oil-price ranges, and the contracts (TMS and master-data customer contracts) with their
// items and states: the tariff and contract lists filtered as the service filters them, the
// ranges and items of one contract, saves that come back with their ids, state changes and
// deletions echoed by id, and new bindings that carry the tariff they name.

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace
{

constexpr const char* kTariffFixture = "api_queryTMSRate.json";

// The fields of a tariff a binding row shows beside its own.
constexpr const char* kTariffBoundFields[] = {"rate_id", "fee_type", "price_type", "q_type", "price",
                                        "origin_station", "dest_station", "begin_date", "end_date"};

enum class TariffChange { Insert, Update, Enable, Disable, Delete, Bind };

struct TariffPathChange {
    const char* path;
    TariffChange change;
};

constexpr TariffPathChange kTariffPathChanges[] = {
    {"/api/insertTMSRate", TariffChange::Insert},
    {"/api/updateTMSRate", TariffChange::Update},
    {"/api/enableTMSRate", TariffChange::Enable},
    {"/api/disableTMSRate", TariffChange::Disable},
    {"/api/deleteTMSRate", TariffChange::Delete},
    {"/api/insertCustomerTMSRate", TariffChange::Bind},
    {"/api/insertProjectTMSRate", TariffChange::Bind},
    {"/api/insertSupplierTMSRate", TariffChange::Bind},
    {"/api/enableCustomerTMSRate", TariffChange::Enable},
    {"/api/enableProjectTMSRate", TariffChange::Enable},
    {"/api/enableSupplierTMSRate", TariffChange::Enable},
    {"/api/disableCustomerTMSRate", TariffChange::Disable},
    {"/api/disableProjectTMSRate", TariffChange::Disable},
    {"/api/disableSupplierTMSRate", TariffChange::Disable},
    {"/api/deleteCustomerTMSRate", TariffChange::Delete},
    {"/api/deleteProjectTMSRate", TariffChange::Delete},
    {"/api/deleteSupplierTMSRate", TariffChange::Delete},
    {"/api/insertOilPrice", TariffChange::Insert},
    {"/api/updateOilPrice", TariffChange::Update},
    {"/api/deleteOilPrice", TariffChange::Delete},
    {"/api/updateOilLink", TariffChange::Insert},
    {"/api/deleteOilLink", TariffChange::Delete},
    {"/api/v1/insertCustomerContract", TariffChange::Insert},
    {"/api/v1/insertCarrierContract", TariffChange::Insert},
    {"/api/v1/updateCustomerContract", TariffChange::Update},
    {"/api/v1/updateCarrierContract", TariffChange::Update},
    {"/api/v1/insertCustomerContractItem", TariffChange::Insert},
    {"/api/v1/insertCarrierContractItem", TariffChange::Insert},
    {"/api/v1/updateCustomerContractItem", TariffChange::Update},
    {"/api/v1/updateCarrierContractItem", TariffChange::Update},
    {"/api/v1/deleteCustomerContract", TariffChange::Delete},
    {"/api/v1/deleteCarrierContract", TariffChange::Delete},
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

const CAPPParamItem* FindFixtureTariff(const CAPPParamItem& tariffs, const std::string& id)
{
    const CAPPParamItem* items = tariffs.FindChild("items");
    return items != nullptr ? items->FindChildWhere("id", id) : nullptr;
}

std::string TariffChangeReply(TariffChange change, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有记录"})";
    CAPPParamItem tariffs;
    const std::string text = FakeService::FixtureText(kTariffFixture);
    (void)ParseJsonText(&tariffs, text.c_str(), static_cast<int>(text.size()));
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* rows = reply.AddArray("items");
    int next = 0;
    for (const auto& item : items->children) {
        CAPPParamItem* row = rows->AddObject("item");
        std::string id = item->GetChildValue("id");
        if (change == TariffChange::Insert || change == TariffChange::Bind) {
            if (!IsSavedTariffId(id))
                id = std::to_string((change == TariffChange::Bind ? 7600 : 7500) + ++next);
        } else if (!IsSavedTariffId(id)) {
            return R"({"code":"400","msg":"记录不存在"})";
        }
        row->AddChild("id", id);
        if (change == TariffChange::Insert || change == TariffChange::Update || change == TariffChange::Bind) {
            for (const auto& field : item->children) {
                if (field->name != "id")
                    row->AddChild(field->name, field->value);
            }
        }
        if (change == TariffChange::Bind) {
            row->AddChild("is_disabled", "0");
            if (const CAPPParamItem* tariff = FindFixtureTariff(tariffs, item->GetChildValue("tms_rate_id"))) {
                for (const char* field : kTariffBoundFields)
                    row->SetChildValue(field, tariff->GetChildValue(field));
            }
        } else if (change == TariffChange::Delete) {
            row->AddChild("is_deleted", "1");
        } else if (change == TariffChange::Enable || change == TariffChange::Disable) {
            row->AddChild("is_disabled", change == TariffChange::Disable ? "1" : "0");
        }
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
    if (path == "/api/queryTMSRate") {
        return PagedFixture(kTariffFixture, TariffParamNumber(params, "offset"), TariffParamNumber(params, "rows"),
                            {{"id", params.GetChildValue("id")},
                             {"is_disabled", params.GetChildValue("is_disabled")},
                             {"rate_id", params.GetChildValue("rate_id")}});
    }
    if (path == "/api/v1/queryCustomerContractItem" || path == "/api/v1/queryCarrierContractItem") {
        const std::string name = "api_v1_" + path.substr(std::string("/api/v1/").size()) + ".json";
        return PagedFixture(name, TariffParamNumber(params, "offset"), TariffParamNumber(params, "rows"),
                            {{"id", params.GetChildValue("id")}, {"contract_id", params.GetChildValue("contract_id")}});
    }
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
        for (const char* pattern :
             {"/api/v1/%sCustomerContract", "/api/v1/%sCarrierContract", "/api/%sCustomerContract"}) {
            std::string wanted = pattern;
            wanted.replace(wanted.find("%s"), 2, action);
            if (path != wanted)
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
