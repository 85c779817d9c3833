// The service's answers to the waybill-service pages: damage records moved through their states,
// each posted item coming back by its id with what the service set. The quantity differences are
// records of the store (FakeServiceFinanceLookups.cpp).
#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <string>
#include <utility>
#include <vector>

namespace
{

struct WaybillOpsMove {
    const char* path;
    std::vector<std::pair<const char*, const char*>> fields;
};

const WaybillOpsMove kWaybillOpsMoves[] = {
    {"/api/verifyRZDamaged", {{"damaged_state", "verified"}, {"is_verified", "1"}}},
    {"/api/unverifyRZDamaged", {{"damaged_state", "waiting"}, {"is_verified", "0"}}},
    {"/api/invalidRZDamaged", {{"damaged_state", "invalid"}, {"is_invalid", "1"}}},
    {"/api/deleteRZDamaged", {{"is_deleted", "1"}}},
    {"/api/repairRZDamaged", {{"damaged_state", "done"}}},
    {"/api/backRZDamaged", {{"damaged_state", "done"}}},
    {"/api/claimRZDamaged", {{"damaged_state", "done"}}},
    {"/api/unrepairRZDamaged", {{"damaged_state", "verified"}}},
    {"/api/unbackRZDamaged", {{"damaged_state", "verified"}}},
    {"/api/unclaimRZDamaged", {{"damaged_state", "verified"}}},
};

// The departure stock's waybills as the waybill queries read them: one by id for the pickup
// dialog, or those an order took (no longer waiting) for the events of the departure page.
std::string StockWaybills(const std::string& path, const CAPPParamItem& params)
{
    if (path != "/api/queryRZSOrder" && path != "/api/queryDCSOrder")
        return {};
    const std::string transport = params.GetChildValue("transport_order_id");
    const std::string transfer = params.GetChildValue("transfer_order_id");
    if (!transport.empty() || !transfer.empty()) {
        const std::string text = FakeService::PagedFixture("api_queryRZSOrderInventory.json", 0, 2);
        CAPPParamItem reply;
        (void)ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size()));
        if (CAPPParamItem* items = reply.FindChild("items"))
            for (const auto& item : items->children)
                item->SetChildValue("shipping_order_state", transport.empty() ? "transfer" : "loaded");
        return reply.ToJson();
    }
    if (params.GetChildValue("rz_query_type") != "fee|receipt" || params.GetChildValue("id").empty())
        return {};
    const std::string answer =
        FakeService::PagedFixture("api_queryRZSOrderInventory.json", 0, 1, {{"id", params.GetChildValue("id")}});
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, answer.c_str(), static_cast<int>(answer.size()));
    const CAPPParamItem* items = parsed.FindChild("items");
    return items != nullptr && !items->children.empty() ? answer : std::string();
}

} // namespace

std::string FakeService::WaybillOpsAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (std::string waybills = StockWaybills(path, params); !waybills.empty())
        return waybills;
    for (const WaybillOpsMove& move : kWaybillOpsMoves) {
        if (path != move.path)
            continue;
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        reply.AddChild("msg", "ok");
        CAPPParamItem* items = reply.AddArray("items");
        if (const CAPPParamItem* posted = params.FindChild("items")) {
            for (const auto& record : posted->children) {
                CAPPParamItem* item = items->AddObject("item");
                item->AddChild("id", record->GetChildValue("id"));
                for (const auto& [name, value] : move.fields)
                    item->AddChild(name, value);
            }
        }
        return reply.ToJson();
    }
    return {};
}
